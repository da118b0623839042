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

export async function phone(browser) {
    return browser.newContext({ viewport: VIEWPORT, deviceScaleFactor: 3, isMobile: true,
                                hasTouch: true });
}

// Milliseconds from the start of the page's load to its first frame.
export async function firstFrame(page) {
    await page.waitForFunction(() => typeof Module !== 'undefined' && Module.lacquerFirstFrame,
                               null, { timeout: 60000 });
    return page.evaluate(() => Module.lacquerFirstFrame);
}
