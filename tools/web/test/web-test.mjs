// make web-test: the web build in the system's Chromium, headless, as a
// phone held sideways (844 x 390 CSS pixels, touch, device scale 3).
//
//   node web-test.mjs SITE_DIR SHOTS_DIR [SCRIPT...]
//
// Serves SITE_DIR on a loopback port, plays from the title splash through
// the consent panel to the main menu by taps, reloads and checks that the
// consent was kept (the menu comes with no tap), and saves screenshots into
// SHOTS_DIR. The screen shown is read from the page by the game's build
// index (lacquer_build_index). Checks that the lasting folders are written
// back one write at a time; in a desktop browser, that a click asks for no
// full screen and the wheel scrolls the level list; that a browser set to
// German gets a German game without storing a choice; the album across
// reloads, with its download and share sheet (album.mjs); that a screen
// whose files fail to come waits, while the page says which failed and
// fetches it again on a touch; and that after one visit the game installs
// and plays with no network. Prints the timings the build note quotes.
// Each SCRIPT is then played in the page, its taps and drags touch events
// and its back key the Escape key, and must pass its own checks: among
// them the level list's drags and flicks, whose glide depends on where a
// finger lands to the pixel, so they are not compared with the desktop's.
import fs from 'node:fs';
import path from 'node:path';
import { albumInTheBrowser } from './album.mjs';
import { VIEWPORT, firstFrame, launch, phone, playScript, readPageFile } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serve } from './static-server.mjs';

const [siteDir, shotsDir, ...touchScripts] = process.argv.slice(2);
if (!siteDir || !shotsDir) {
    console.error('usage: node web-test.mjs SITE_DIR SHOTS_DIR [SCRIPT...]');
    process.exit(2);
}
fs.mkdirSync(shotsDir, { recursive: true });

const TITLE = 0, CONSENT = 1, MENU = 2, LOADING = 3, SPA = 4;
// A point given as a fraction of the game's 16:9 view, in CSS pixels of the
// page (the view is letterboxed in the middle of the screen).
function viewPoint(fx, fy) {
    const scale = Math.min(VIEWPORT.width / 16, VIEWPORT.height / 9);
    const w = 16 * scale, h = 9 * scale;
    return { x: (VIEWPORT.width - w) / 2 + fx * w, y: (VIEWPORT.height - h) / 2 + fy * h };
}

const buildIndex = (page) => page.evaluate(() => Module._lacquer_build_index());

async function waitForScene(page, index, seconds, what) {
    const until = Date.now() + seconds * 1000;
    let seen = null;
    while (Date.now() < until) {
        seen = await buildIndex(page);
        if (seen === index) return;
        await page.waitForTimeout(100);
    }
    throw new Error(`${what}: expected build index ${index}, still ${seen} after ${seconds} s`);
}

async function tap(page, fx, fy) {
    const p = viewPoint(fx, fy);
    await page.touchscreen.tap(p.x, p.y);
}

async function shot(page, name) {
    const file = path.join(shotsDir, name);
    await page.screenshot({ path: file });
    console.log(`screenshot ${file}`);
}

// Installable and playable offline: the manifest says what a phone needs
// to install the game; after one visit the service worker holds the site,
// the packages fetched after the first frame included, so with the network
// gone the game starts, plays to the menu and on to the spa, and keeps
// what it saved across another start.
async function offline(browser, url) {
    const context = await phone(browser);
    try {
        const page = await context.newPage();
        await page.goto(url);
        await firstFrame(page);
        const manifest = await page.evaluate(async () => {
            const link = document.querySelector('link[rel=manifest]');
            return (await fetch(link.href)).json();
        });
        const icons = (manifest.icons ?? []).map((i) => i.sizes);
        if (manifest.name !== 'Lacquer' || manifest.display !== 'fullscreen' ||
            manifest.orientation !== 'landscape' || !manifest.theme_color ||
            !icons.includes('192x192') || !icons.includes('512x512'))
            throw new Error(`the manifest lacks what an install needs: ${JSON.stringify(manifest)}`);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => new Promise((resolve) => {
            if (navigator.serviceWorker.controller) resolve();
            else navigator.serviceWorker.addEventListener('controllerchange', resolve);
        })));
        await context.setOffline(true);
        await page.reload();
        await firstFrame(page);
        await page.waitForTimeout(1000);
        await tap(page, 0.5, 0.5);
        await waitForScene(page, CONSENT, 10, 'offline, the title splash leads to the consent splash');
        await page.waitForTimeout(1000);
        await tap(page, 0.635, 0.75);  // Accept
        await waitForScene(page, MENU, 15, 'offline, accepting leads to the main menu');
        await page.waitForTimeout(1000);
        await shot(page, '7-offline-menu.png');
        // The packages fetched after the first frame came from the worker
        // too: Play leads through the loading screen to the spa.
        await page.waitForFunction(() => Module.lacquerArrived.length === Module.lacquerLaterPackages.length,
                                   null, { timeout: 20000 });
        await tap(page, 0.489, 0.634);  // Play
        await waitForScene(page, SPA, 20, 'offline, Play leads through the loading screen to the spa');
        await page.waitForTimeout(1000);
        await shot(page, '7b-offline-spa.png');
        await page.reload();
        await firstFrame(page);
        await waitForScene(page, MENU, 20, 'offline, the consent kept leads to the menu untouched');
        if (await page.evaluate(() => fetch('/not-kept-' + Date.now()).then(() => true, () => false)))
            throw new Error('the page was not offline');
        console.log('offline: started, played to the menu and kept the consent with no network');
    } finally {
        await context.close();
    }
}

// The files fetched after the first frame: a screen whose files have not
// come waits on the screen before it (the loading screen, its bar run
// out), the page tries again and then says which file failed, and a touch
// on that notice once the network is back fetches it and plays on. The
// notice is in the browser's language, as the game is.
async function lateFiles(browser, url, locale, opening) {
    const context = await phone(browser, { locale });
    try {
        const page = await context.newPage();
        await page.route('**/game.*.data', (route) => route.abort('internetdisconnected'));
        await page.goto(url + '?scene=' + MENU);
        await firstFrame(page);
        await waitForScene(page, MENU, 20, 'the menu, opened first, once its package is in');
        await page.waitForTimeout(1500);
        await tap(page, 0.489, 0.634);  // Play
        await waitForScene(page, LOADING, 5, 'Play leads to the loading screen');
        const notice = page.locator('#unfetched');
        await notice.waitFor({ state: 'visible', timeout: 20000 });
        const said = await notice.textContent();
        if (!/game\.\w+\.data/.test(said))
            throw new Error(`the notice of a failed download does not name the file: ${said}`);
        if (!said.startsWith(opening))
            throw new Error(`a browser in ${locale} reads the notice of a failed download as: ${said}`);
        await page.waitForTimeout(2000);
        if (await buildIndex(page) !== LOADING)
            throw new Error('the loading screen did not wait for the spa\'s files');
        await shot(page, locale === 'en-US' ? '8-files-not-fetched.png' : `8-files-not-fetched-${locale}.png`);
        await page.unroute('**/game.*.data');
        await notice.click();
        await waitForScene(page, SPA, 20, 'once the files came, the loading screen leads to the spa');
        console.log(`late files (${locale}): the loading screen waited, the page said what failed, a touch fetched it`);
    } finally {
        await context.close();
    }
}

// The share of the pixels of two pictures of one size that are not alike.
function changedShare(a, b) {
    let changed = 0;
    for (let i = 0; i < a.rgba.length; i += 4) {
        const apart = Math.abs(a.rgba[i] - b.rgba[i]) + Math.abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                      Math.abs(a.rgba[i + 2] - b.rgba[i + 2]);
        if (apart > 30) ++changed;
    }
    return changed / (a.width * a.height);
}

// A browser set to German on a first visit: the game speaks German from the
// start, as a desktop in German does.
async function germanBrowser(browser, url) {
    const context = await phone(browser, { locale: 'de-DE' });
    try {
        await playScript(await context.newPage(), url, {
            text: 'set-store consent int 1\nwait 3\nexpect-text Language_Button/0 Deutsch\n' +
                  'expect-text Rate/0 Bewerten\nexpect-store language ""\n',
            args: ['--scene', '2'] });
        console.log('a German browser: the menu speaks German, and nothing is stored');
    } finally {
        await context.close();
    }
}

// A desktop browser: a mouse, no touch. Its first click asks for no full
// screen, and the wheel scrolls the level list.
async function desktopBrowser(browser, url) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
        const page = await context.newPage();
        await page.goto(url + '?scene=6');
        await firstFrame(page);
        await page.waitForTimeout(1500);
        await page.mouse.click(640, 650);
        if (await page.evaluate(() => document.fullscreenElement !== null))
            throw new Error('a mouse click asked for full screen');
        await page.waitForTimeout(500);
        const before = await page.screenshot();
        await page.mouse.move(640, 400);
        await page.mouse.wheel(0, 300);
        await page.waitForTimeout(1500);
        const after = await page.screenshot({ path: path.join(shotsDir, '6-desktop-wheel.png') });
        // The list's sparkles move on their own; a scroll moves most of the screen.
        const moved = changedShare(decodePng(before), decodePng(after));
        if (moved < 0.05)
            throw new Error(`the mouse wheel does not scroll the level list (${(100 * moved).toFixed(1)} % changed)`);
        console.log('desktop browser: no full screen on a click, the wheel scrolls the level list');
    } finally {
        await context.close();
    }
}

// A whole-game script played in the page, its taps, drags and back key the
// page's own events (script_input.h), to its own checks.
async function playedByTouch(browser, url, file) {
    const text = fs.readFileSync(file, 'utf8');
    const args = text.startsWith('#! ') ? text.split('\n')[0].slice(3).trim().split(/\s+/) : [];
    const context = await phone(browser);
    try {
        await playScript(await context.newPage(), url, { text, args: ['--seed', '7', ...args] });
        console.log(`${path.basename(file)}: played by touch in the page, every check held`);
    } finally {
        await context.close();
    }
}

const server = await serve(siteDir);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launch();
let failed = false;
try {
    const context = await phone(browser);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    // Everything any page of the site asks for is there.
    context.on('response', (r) => {
        if (r.status() >= 400) problems.push(`${r.status()} for ${r.url()}`);
    });
    page.on('console', (m) => {
        if (m.type() === 'error') problems.push(`console: ${m.text()}`);
    });

    await page.goto(url);
    const shown = await firstFrame(page);
    console.log(`first frame ${shown.toFixed(0)} ms after the page started loading`);
    if (await buildIndex(page) !== TITLE) throw new Error('the page does not open on the title splash');
    await page.waitForTimeout(1500);
    await shot(page, '1-title.png');
    // The first touch: sound may start, full screen is asked for.
    await tap(page, 0.5, 0.5);
    await waitForScene(page, CONSENT, 10, 'the title splash leads to the consent splash');
    await page.waitForTimeout(1500);
    await shot(page, '2-consent.png');
    // The privacy policy is one of the site's own pages, in a new tab.
    const [policy] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }),
                                        tap(page, 0.363, 0.75)]);
    await policy.waitForLoadState();
    if (!policy.url().endsWith('/web/privacy.html') || !(await policy.title()))
        throw new Error(`the privacy policy opened as ${policy.url()}`);
    await shot(policy, '2b-privacy-tab.png');
    await policy.close();
    if (await buildIndex(page) !== CONSENT) throw new Error('the policy link left the consent splash');
    const sound = await page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'none');
    console.log(`sound after the first touch: ${sound}`);
    if (sound === 'suspended') throw new Error('sound is still suspended after a touch');
    // One write of the lasting folders at a time, whatever asks for one.
    await page.evaluate(() => {
        const original = IDBFS.syncfs;
        window.lacquerSyncs = { running: 0, most: 0, done: 0 };
        IDBFS.syncfs = function (mount, populate, callback) {
            const seen = window.lacquerSyncs;
            seen.most = Math.max(seen.most, ++seen.running);
            return original.call(IDBFS, mount, populate, (error) => {
                --seen.running;
                ++seen.done;
                callback(error);
            });
        };
    });
    await tap(page, 0.635, 0.75);  // Accept
    await page.evaluate(() => {
        for (let i = 0; i < 3; ++i) window.dispatchEvent(new Event('pagehide'));
    });
    await waitForScene(page, MENU, 15, 'accepting leads to the main menu');
    await page.waitForTimeout(2500);
    await shot(page, '3-menu.png');
    const syncs = await page.evaluate(() => window.lacquerSyncs);
    console.log(`store writes: ${syncs.done}, at most ${syncs.most} at a time`);
    if (syncs.most > 1 || syncs.running !== 0 || syncs.done < 2)
        throw new Error(`the store's writes overlapped or were lost: ${JSON.stringify(syncs)}`);
    const menuMs = await page.evaluate(() => Module._lacquer_frame_ms());
    console.log(`frame work on the main menu ${menuMs.toFixed(2)} ms (mean of the last 120 frames)`);

    // The album: the screen as a PNG in the album's folder, kept in the
    // browser's storage (album.mjs plays the album itself).
    const picturePath = await page.evaluate(async () => {
        const before = new Set(FS.readdir('/pictures'));
        Module._lacquer_capture_screen();
        for (let i = 0; i < 100; ++i) {
            await new Promise((resolve) => setTimeout(resolve, 50));
            const made = FS.readdir('/pictures').find((n) => n.endsWith('.png') && !before.has(n));
            if (made) return '/pictures/' + made;
        }
        return null;
    });
    if (!picturePath) throw new Error("the album's picture never came into its folder");
    const png = await readPageFile(page, picturePath);
    fs.writeFileSync(path.join(shotsDir, '3a-album.png'), png);
    const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
    console.log(`album: ${picturePath}, ${width} x ${height}`);
    if (png.toString('latin1', 1, 4) !== 'PNG' || !/^\/pictures\/Lacquer .*\.png$/.test(picturePath))
        throw new Error(`the album saved ${picturePath}, not a picture`);
    // The game's 16:9 view at the phone's whole pixel ratio, without the bars.
    const viewHeight = VIEWPORT.height * 3;
    if (height !== viewHeight || Math.abs(width - viewHeight * 16 / 9) > 1)
        throw new Error(`the album's picture is ${width} x ${height}, not the view at the device's resolution`);
    const picture_pixels = decodePng(png);
    const corner = [...picture_pixels.rgba.subarray(0, 3)];
    if (corner.join() === '28,15,26')
        throw new Error("the album's picture holds the letterbox bars");

    // Held upright: the card, and the game stands still behind it.
    await page.setViewportSize({ width: VIEWPORT.height, height: VIEWPORT.width });
    await page.waitForTimeout(1000);
    await shot(page, '3b-upright-card.png');
    if (await buildIndex(page) !== MENU) throw new Error('turning the phone upright left the menu');
    await page.setViewportSize(VIEWPORT);
    await page.waitForTimeout(500);

    // A reload: the consent given before lets the menu come with no tap.
    await page.reload();
    await firstFrame(page);
    await waitForScene(page, CONSENT, 10, 'after a reload the title splash leads on');
    await page.waitForTimeout(1000);
    await shot(page, '4-reloaded-consent.png');
    await waitForScene(page, MENU, 15, 'after a reload the kept consent leads to the menu untouched');
    await page.waitForTimeout(1500);
    await shot(page, '5-reloaded-menu.png');

    if (problems.length) throw new Error(problems.join('\n'));
    await desktopBrowser(browser, url);
    await germanBrowser(browser, url);
    await albumInTheBrowser(browser, url, shotsDir);
    await lateFiles(browser, url, 'en-US', 'Part of the game is missing');
    await lateFiles(browser, url, 'de-DE', 'Ein Teil des Spiels fehlt');
    await offline(browser, url);
    for (const file of touchScripts) await playedByTouch(browser, url, file);
    console.log('web test passed');
} catch (e) {
    failed = true;
    console.error(`web test FAILED: ${e.message}`);
} finally {
    await browser.close();
    server.close();
}
process.exit(failed ? 1 : 0);
