// The web build's figures (make web-figures):
//   node figures.mjs SITE_DIR BARE_SITE_DIR
// The time from the start of the page's load to its first frame over an
// emulated 4G link (150 ms latency, 9 Mbit/s each way), five fresh loads
// each of the game and of a bare SDL2 page built the same way, in one run,
// served compressed where the site has a precompressed copy; then the
// same on the loopback link; then the mean work of a frame on each screen
// of the build table, opened directly (index.html?scene=N) and measured
// after it settled.
import { firstFrame, launch, phone } from './browser.mjs';
import { serve } from './static-server.mjs';

const [siteDir, bareDir] = process.argv.slice(2);
const LOADS = 5;
const FOUR_G = { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

const spread = (xs) => {
    const sorted = [...xs].sort((a, b) => a - b);
    return `min ${sorted[0].toFixed(0)} / median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} / ` +
           `max ${sorted[sorted.length - 1].toFixed(0)} ms`;
};

async function startUp(browser, dir, link) {
    const server = await serve(dir);
    const times = [];
    for (let i = 0; i < LOADS; ++i) {
        const context = await phone(browser);
        const page = await context.newPage();
        if (link) {
            const cdp = await context.newCDPSession(page);
            await cdp.send('Network.enable');
            await cdp.send('Network.emulateNetworkConditions', link);
        }
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
        times.push(await firstFrame(page));
        await context.close();
    }
    server.close();
    return times;
}

const browser = await launch();
try {
    for (const [name, link] of [['emulated 4G (150 ms, 9 Mbit/s)', FOUR_G], ['loopback', null]]) {
        const game = await startUp(browser, siteDir, link);
        const bare = await startUp(browser, bareDir, link);
        console.log(`first frame over ${name}, ${LOADS} fresh loads each:`);
        console.log(`  game           ${spread(game)}`);
        console.log(`  bare SDL2 page ${spread(bare)}`);
    }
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
