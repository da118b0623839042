// The web build's figures (make web-figures):
//   node figures.mjs SITE_DIR BARE_SITE_DIR
// Over an emulated 4G link (150 ms latency, 9 Mbit/s each way), in one
// run, five fresh loads each: the time from the start of the page's load
// to its first frame, the game's against a bare SDL2 page built the same
// way, with when each of the game's later packages was in; then, with the
// main menu opened first (index.html?scene=2), when it first answers a tap
// on Play (the screen after it opens), the page's load to that tap. The
// site is served compressed where it has a precompressed copy, and a large
// file sent other than as brotli fails the run. Then the first frames on the
// loopback link, and the mean work of a frame on each screen of the build
// table, opened directly (index.html?scene=N) and measured after it
// settled; then the album: how long a capture takes to be saved, and the
// first frame and the moment the album's pictures are read from the
// browser's storage, with twenty pictures kept against none.
import { VIEWPORT, firstFrame, launch, phone } from './browser.mjs';
import { serve } from './static-server.mjs';

const [siteDir, bareDir] = process.argv.slice(2);
const LOADS = 5;
const FOUR_G = { offline: false, latency: 150, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };
const MENU = 2;

const spread = (xs) => {
    const sorted = [...xs].sort((a, b) => a - b);
    return `min ${sorted[0].toFixed(0)} / median ${sorted[Math.floor(sorted.length / 2)].toFixed(0)} / ` +
           `max ${sorted[sorted.length - 1].toFixed(0)} ms`;
};

// A fresh phone on the link, whose large files must come compressed, by
// the smallest copy the site holds.
const ENCODING = 'br';
async function freshPage(browser, link) {
    const context = await phone(browser);
    const page = await context.newPage();
    const plain = [];
    page.on('response', (r) => {
        if (/\.(wasm|data|js)$/.test(new URL(r.url()).pathname) && r.headers()['content-encoding'] !== ENCODING)
            plain.push(`${r.url()} (${r.headers()['content-encoding'] ?? 'plain'})`);
    });
    if (link) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', link);
    }
    const close = async () => {
        await context.close();
        if (plain.length) throw new Error(`not sent as ${ENCODING}: ${plain.join(', ')}`);
    };
    return { page, close };
}

async function startUp(browser, dir, link) {
    const server = await serve(dir);
    const times = [], arrived = {};
    for (let i = 0; i < LOADS; ++i) {
        const { page, close } = await freshPage(browser, link);
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html`);
        times.push(await firstFrame(page));
        const later = await page.evaluate(() => (Module.lacquerLaterPackages ?? []).length);
        if (later) {
            await page.waitForFunction((n) => Module.lacquerArrived.length === n, later, { timeout: 120000 });
            for (const { name, ms } of await page.evaluate(() => Module.lacquerArrived))
                (arrived[name] ??= []).push(ms);
        }
        await close();
    }
    server.close();
    return { times, arrived };
}

// Play on the menu, where it rests once its buttons have slid in.
function playButton() {
    const scale = Math.min(VIEWPORT.width / 16, VIEWPORT.height / 9);
    const w = 16 * scale, h = 9 * scale;
    return { x: (VIEWPORT.width - w) / 2 + 0.489 * w, y: (VIEWPORT.height - h) / 2 + 0.634 * h };
}

// The page's load to the first tap on Play that the menu answers, tapping
// every 50 ms from the menu's first frame; the menu then opens the next
// screen a moment later.
async function menuAnswers(browser, dir, link) {
    const server = await serve(dir);
    const times = [];
    const play = playButton();
    for (let i = 0; i < LOADS; ++i) {
        const { page, close } = await freshPage(browser, link);
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html?scene=${MENU}`);
        await page.waitForFunction((menu) => Module.lacquerFirstFrame && Module._lacquer_build_index() === menu, MENU,
                                   { timeout: 60000, polling: 20 });
        let answered = null;
        for (const until = Date.now() + 30000; answered === null && Date.now() < until;) {
            const at = await page.evaluate(() => performance.now());
            await page.touchscreen.tap(play.x, play.y);
            await page.waitForTimeout(50);
            // The tap plays the button's sound and leaves the menu 0.3 s later.
            const left = await page.waitForFunction((menu) => Module._lacquer_build_index() !== menu, MENU,
                                                    { timeout: 450, polling: 20 }).then(() => true, () => false);
            if (left) answered = at;
        }
        if (answered === null) throw new Error('the menu never answered a tap on Play');
        times.push(answered);
        await close();
    }
    server.close();
    return times;
}

// A phone's album of `count` pictures in the context's storage, copies of
// one capture of the menu; the capture's time, from the ask to the file.
async function fillAlbum(context, url, count) {
    const page = await context.newPage();
    await page.goto(url + '?scene=2');
    await firstFrame(page);
    await page.waitForFunction(() => Module.lacquerPicturesRead(), null, { timeout: 20000 });
    await page.waitForTimeout(2000);
    const taken = await page.evaluate(async (count) => {
        const asked = performance.now();
        Module._lacquer_capture_screen();
        let name = null;
        while (!name) {
            await new Promise((resolve) => setTimeout(resolve, 5));
            name = FS.readdir('/pictures').find((n) => n.endsWith('.png'));
        }
        const ms = performance.now() - asked;
        const png = FS.readFile('/pictures/' + name);
        const thumbnail = FS.readFile('/pictures/.thumbnails/' + name);
        for (let i = 1; i < count; ++i) {
            const copy = `Lacquer 2026-12-01 10-00-${String(i).padStart(2, '0')}.png`;
            FS.writeFile('/pictures/' + copy, png);
            FS.writeFile('/pictures/.thumbnails/' + copy, thumbnail);
        }
        Module.lacquerWriteBack();
        while (lacquerWrites.busy || lacquerWrites.again)
            await new Promise((resolve) => setTimeout(resolve, 20));
        return { ms, bytes: png.length };
    }, count);
    await page.close();
    return taken;
}

async function albumStart(context, url) {
    const times = { frame: [], read: [] };
    for (let i = 0; i < LOADS; ++i) {
        const page = await context.newPage();
        await page.goto(url);
        times.frame.push(await firstFrame(page));
        await page.waitForFunction(() => Module.lacquerPicturesReadAt, null, { timeout: 60000 });
        times.read.push(await page.evaluate(() => Module.lacquerPicturesReadAt));
        await page.close();
    }
    return times;
}

const browser = await launch();
try {
    const fourG = 'emulated 4G (150 ms, 9 Mbit/s)';
    const game = await startUp(browser, siteDir, FOUR_G);
    const bare = await startUp(browser, bareDir, FOUR_G);
    const menu = await menuAnswers(browser, siteDir, FOUR_G);
    console.log(`over ${fourG}, ${LOADS} fresh loads each, from the start of the page's load:`);
    console.log(`  first frame, game           ${spread(game.times)}`);
    console.log(`  first frame, bare SDL2 page ${spread(bare.times)}`);
    for (const [name, ms] of Object.entries(game.arrived))
        console.log(`  package ${name.padEnd(7)} in       ${spread(ms)}`);
    console.log(`  menu opened first, answers a tap on Play ${spread(menu)}`);

    const loopGame = await startUp(browser, siteDir, null);
    const loopBare = await startUp(browser, bareDir, null);
    console.log(`first frame over loopback, ${LOADS} fresh loads each:`);
    console.log(`  game           ${spread(loopGame.times)}`);
    console.log(`  bare SDL2 page ${spread(loopBare.times)}`);

    const server = await serve(siteDir);
    const context = await phone(browser);
    for (const scene of [0, 1, 2, 3, 4, 5, 6, 8]) {
        const page = await context.newPage();
        await page.goto(`http://127.0.0.1:${server.address().port}/index.html?scene=${scene}`);
        await firstFrame(page);
        await page.waitForFunction((s) => Module._lacquer_build_index() === s, scene, { timeout: 30000 });
        await page.waitForTimeout(4000);
        const ms = await page.evaluate(() => Module._lacquer_frame_ms());
        const shown = await page.evaluate(() => Module._lacquer_build_index());
        console.log(`build index ${scene} (showing ${shown}): ${ms.toFixed(2)} ms of work a frame`);
        await page.close();
    }
    await context.close();
    const url = `http://127.0.0.1:${server.address().port}/index.html`;
    const none = await phone(browser), twenty = await phone(browser);
    const capture = await fillAlbum(twenty, url, 20);
    console.log(`album: a capture saved ${capture.ms.toFixed(0)} ms after it was asked for ` +
                `(${(capture.bytes / 1e6).toFixed(2)} MB)`);
    for (const [name, context] of [['no pictures', none], ['20 pictures', twenty]]) {
        const times = await albumStart(context, url);
        console.log(`album of ${name}, ${LOADS} loads: first frame ${spread(times.frame)}, ` +
                    `pictures read ${spread(times.read)}`);
        await context.close();
    }
    server.close();
} finally {
    await browser.close();
}
