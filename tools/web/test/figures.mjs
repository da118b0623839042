// The web build's figures (make web-figures):
//   node figures.mjs SITE_DIR BARE_SITE_DIR
// The time from the start of the page's load to its first frame, median of
// five fresh loads, for the game and for a bare SDL2 page built the same
// way; then the mean work of a frame on each screen of the build table,
// opened directly (index.html?scene=N) and measured after it settled.
import { firstFrame, launch, phone } from './browser.mjs';
import { serve } from './static-server.mjs';

const [siteDir, bareDir] = process.argv.slice(2);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function startUp(browser, dir) {
    const server = await serve(dir);
    const times = [];
    for (let i = 0; i < 5; ++i) {
        const context = await phone(browser);
        const page = await context.newPage();
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
        times.push(await firstFrame(page));
        await context.close();
    }
    server.close();
    return median(times);
}

const browser = await launch();
try {
    const game = await startUp(browser, siteDir);
    const bare = await startUp(browser, bareDir);
    console.log(`first frame: game ${game.toFixed(0)} ms, bare SDL2 page ${bare.toFixed(0)} ms ` +
                `(median of 5 loads each)`);
    const server = await serve(siteDir);
    const context = await phone(browser);
    for (const scene of [0, 1, 2, 3, 4, 5, 6, 8]) {
        const page = await context.newPage();
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html?scene=${scene}`);
        await firstFrame(page);
        await page.waitForTimeout(4000);
        const ms = await page.evaluate(() => Module._lacquer_frame_ms());
        const shown = await page.evaluate(() => Module._lacquer_build_index());
        console.log(`build index ${scene} (showing ${shown}): ${ms.toFixed(2)} ms of work a frame`);
        await page.close();
    }
    server.close();
} finally {
    await browser.close();
}
