// The whole-game scenarios in the browser, screen by screen against the
// desktop build (part of make web-test):
//
//   node scenarios.mjs NATIVE_GAME SITE_DIR OUT_DIR SCRIPT...
//
// Each scenario script is played twice with a screenshot after every wait
// (where a screen has settled) and at its end: by the native game
// headless, at the size of the page's canvas, and by the web build in
// headless Chromium as a phone held sideways, which plays the same script
// (page.js hands it over) with its taps and drags made touch events on the
// page, read by the browser's and SDL's touch handling as a finger's
// (script_input.h). Both runs must pass the script's own checks, and
// each pair of screenshots must match within a small tolerance per pixel:
// the two builds draw with different GL drivers, so an edge may differ by a
// shade or half a pixel, but nothing may be missing, moved or of another
// size. A pair that
// differs is kept in OUT_DIR/NAME/ (desktop-NN.png, web-NN.png, diff-NN.png).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { launch, phone, playScript, readPageFile } from './browser.mjs';
import { decodePng, encodePng } from './png.mjs';
import { serve } from './static-server.mjs';

// A pixel differs when none of the other picture's pixels around it comes
// this close in every channel (of 255)...
const CHANNEL_TOLERANCE = 40;
// ...and a screen differs when more than this share of its pixels do.
const DIFFERING_SHARE = 0.002;
const SCRIPT_SECONDS = 240;

const [game, siteDir, outDir, ...scripts] = process.argv.slice(2);
if (!game || !siteDir || !outDir || !scripts.length) {
    console.error('usage: node scenarios.mjs NATIVE_GAME SITE_DIR OUT_DIR SCRIPT...');
    process.exit(2);
}

// The script with its screenshots, and the arguments of its "#! " line.
// A wait while the script is about to await a log line is no settled
// screen: what it awaits is done at the pace of real time (a picture
// encoded on a thread of its own), so it may show in either build's
// frame first; the screen is taken once the line came.
const AWAIT = /^\s*await-log\b/, WAIT = /^\s*wait\b/;
const INPUT = /^\s*(tap|tap-op|down|move|up|down-on|move-to|drag|wheel|slider|back)\b/;
function withScreenshots(text) {
    const lines = text.split('\n');
    const args = lines[0].startsWith('#! ') ? lines[0].slice(3).trim().split(/\s+/) : [];
    const awaited = new Array(lines.length).fill(false);
    for (let i = lines.length - 1, ahead = false; i >= 0; --i) {
        awaited[i] = ahead;
        if (AWAIT.test(lines[i])) ahead = true;
        else if (INPUT.test(lines[i])) ahead = false;
    }
    const out = [];
    let shots = 0;
    const shot = () => out.push(`screenshot shots/${String(++shots).padStart(2, '0')}.png`);
    lines.forEach((line, i) => {
        out.push(line);
        if (AWAIT.test(line) || (WAIT.test(line) && !awaited[i])) shot();
    });
    shot();
    return { text: out.join('\n') + '\n', args: ['--seed', '7', ...args], shots };
}

function playNatively(script, width, height, dir) {
    fs.writeFileSync(path.join(dir, 'run.script'), script.text);
    const run = spawnSync(game, ['--headless', '--data-dir', dir, '--screenshot-dir', path.join(dir, 'album'),
                                 '--size', `${width}x${height}`, ...script.args, '--script', 'run.script'],
                          { cwd: dir, encoding: 'utf8' });
    if (run.status !== 0) throw new Error(`the desktop build failed the script: ${run.stderr}`);
}

async function playInTheBrowser(browser, url, script) {
    const context = await phone(browser);
    try {
        const page = await context.newPage();
        await playScript(page, url, script, SCRIPT_SECONDS);
        const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
        const shots = [];
        for (let i = 1; i <= script.shots; ++i)
            shots.push(await readPageFile(page, `/shots/${String(i).padStart(2, '0')}.png`));
        return { size, shots };
    } finally {
        await context.close();
    }
}

// Whether the pixel at (x, y) of `a` is in `b` within the tolerance, there
// or one pixel away: the two GL drivers may place an edge half a pixel
// apart, which must not count, where a sprite moved or sized wrongly does.
function foundNearby(a, b, x, y) {
    const at = (y * a.width + x) * 4;
    for (let dy = -1; dy <= 1; ++dy) {
        const yy = y + dy;
        if (yy < 0 || yy >= b.height) continue;
        for (let dx = -1; dx <= 1; ++dx) {
            const xx = x + dx;
            if (xx < 0 || xx >= b.width) continue;
            const there = (yy * b.width + xx) * 4;
            if (Math.abs(a.rgba[at] - b.rgba[there]) <= CHANNEL_TOLERANCE &&
                Math.abs(a.rgba[at + 1] - b.rgba[there + 1]) <= CHANNEL_TOLERANCE &&
                Math.abs(a.rgba[at + 2] - b.rgba[there + 2]) <= CHANNEL_TOLERANCE)
                return true;
        }
    }
    return false;
}

// The share of pixels that differ either way, and a picture of where (red
// over the desktop's picture, dimmed).
function compare(a, b) {
    if (a.width !== b.width || a.height !== b.height)
        return { share: 1, why: `${a.width} x ${a.height} against ${b.width} x ${b.height}` };
    const diff = Buffer.from(a.rgba);
    let differing = 0;
    for (let y = 0; y < a.height; ++y) {
        for (let x = 0; x < a.width; ++x) {
            const i = (y * a.width + x) * 4;
            if (foundNearby(a, b, x, y) && foundNearby(b, a, x, y)) {
                for (let c = 0; c < 3; ++c) diff[i + c] = diff[i + c] >> 2;
                continue;
            }
            ++differing;
            diff.set([255, 0, 0, 255], i);
        }
    }
    const share = differing / (a.width * a.height);
    return { share, diff: { width: a.width, height: a.height, rgba: diff } };
}

const server = await serve(siteDir);
const url = `http://127.0.0.1:${server.address().port}/index.html`;
const browser = await launch();
let failed = 0;
try {
    for (const file of scripts) {
        const name = path.basename(file, '.script');
        const started = Date.now();
        const kept = path.join(outDir, name);
        fs.rmSync(kept, { recursive: true, force: true });
        const work = fs.mkdtempSync(path.join(os.tmpdir(), 'lacquer-web-scenario-'));
        try {
            const script = withScreenshots(fs.readFileSync(file, 'utf8'));
            const web = await playInTheBrowser(browser, url, script);
            playNatively(script, web.size[0], web.size[1], work);
            const differing = [];
            let most = 0;
            for (let i = 0; i < script.shots; ++i) {
                const number = String(i + 1).padStart(2, '0');
                const desktopBytes = fs.readFileSync(path.join(work, 'shots', `${number}.png`));
                const result = compare(decodePng(desktopBytes, `desktop ${number}`),
                                       decodePng(web.shots[i], `web ${number}`));
                most = Math.max(most, result.share);
                if (result.share <= DIFFERING_SHARE) continue;
                fs.mkdirSync(kept, { recursive: true });
                fs.writeFileSync(path.join(kept, `desktop-${number}.png`), desktopBytes);
                fs.writeFileSync(path.join(kept, `web-${number}.png`), web.shots[i]);
                if (result.diff) fs.writeFileSync(path.join(kept, `diff-${number}.png`), encodePng(result.diff));
                differing.push(`screenshot ${number}: ${result.why ??
                    (100 * result.share).toFixed(2) + ' % of the pixels differ'}`);
            }
            const seconds = ((Date.now() - started) / 1000).toFixed(1);
            if (differing.length) {
                ++failed;
                console.error(`scenario ${name}: FAILED, the web build draws otherwise (${kept}):\n  ` +
                              differing.join('\n  '));
            } else {
                console.log(`scenario ${name}: ${script.shots} screens as on the desktop, at most ` +
                            `${(100 * most).toFixed(3)} % of a screen's pixels apart (${seconds} s)`);
            }
        } catch (e) {
            ++failed;
            console.error(`scenario ${name}: FAILED: ${e.message}`);
        } finally {
            fs.rmSync(work, { recursive: true, force: true });
        }
    }
} finally {
    await browser.close();
    server.close();
}
process.exit(failed ? 1 : 0);
