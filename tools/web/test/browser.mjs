// The headless Chromium both web scripts drive: the system's, as a phone
// held sideways, with the flags a closed network needs.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';

export const VIEWPORT = { width: 844, height: 390 };

function findChromium() {
    if (process.env.LACQUER_CHROMIUM) return process.env.LACQUER_CHROMIUM;
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
        } catch { /* next */ }
    }
    throw new Error('no chromium on PATH (set LACQUER_CHROMIUM)');
}

// Chromium's own connections (updates, sync, field trials) are refused on
// a closed network; WebGL runs on its software rasteriser.
function launchArgs() {
    const args = ['--disable-quic', '--no-first-run', '--disable-background-networking',
                  '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
                  '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'];
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return args;
}

export async function launch() {
    return chromium.launch({ executablePath: findChromium(), headless: true, args: launchArgs() });
}

// `more`: further context options, such as the browser's `locale`.
export async function phone(browser, more = {}) {
    return browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 3, isMobile: true,
                                hasTouch: true, ...more });
}

// Milliseconds from the start of the page's load to its first frame.
export async function firstFrame(page) {
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.lacquerFirstFrame,
                               null, { timeout: 60000 });
    return page.evaluate(() => Module.lacquerFirstFrame);
}

// Plays an automation script in the page (page.js hands it to the game)
// and waits for its end: throws with what the page printed last when the
// script failed, or at once on a page error or a missing file. `script` is
// { text, args }.
export async function playScript(page, url, script, seconds = 240) {
    const problems = [], said = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('console', (m) => said.push(m.text()));
    await page.addInitScript((s) => { window.lacquerScript = s; },
                             { text: script.text, arguments: script.args });
    const broken = new Promise((_, reject) => {
        page.on('pageerror', (e) => reject(new Error(`page error: ${e.message}`)));
        page.on('response', (r) => {
            if (r.status() >= 400) reject(new Error(`${r.status()} for ${r.url()}`));
        });
    });
    await page.goto(url);
    await Promise.race([broken, page.waitForFunction(
        () => typeof Module !== 'undefined' && Module.lacquerScriptEnded, null,
        { timeout: seconds * 1000, polling: 250 })]);
    const ended = await page.evaluate(() => Module.lacquerScriptEnded);
    if (ended.exitCode !== 0)
        throw new Error(`the web build failed the script: ${ended.message}\n` +
                        `what the page printed last:\n  ${said.slice(-25).join('\n  ')}`);
    if (problems.length) throw new Error(problems.join('\n'));
    return said;
}

// A file of the page's file system, as bytes.
export async function readPageFile(page, file) {
    const base64 = await page.evaluate((f) => {
        const bytes = FS.readFile(f);
        let text = '';
        for (let at = 0; at < bytes.length; at += 0x8000)
            text += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
        return btoa(text);
    }, file);
    return Buffer.from(base64, 'base64');
}
