// The album in the browser (part of make web-test), as a phone plays it:
// a picture taken on one visit is in the album's grid after a reload, read
// back from the browser's lasting storage with its thumbnail; the open
// picture downloads as the same PNG; the share button shows only where the
// browser offers a share sheet for files, and hands it the picture; a
// picture deleted stays deleted across another reload. The album is played
// by script, whose taps come to the game as touch events on the page.
import fs from 'node:fs';
import path from 'node:path';
import { firstFrame, phone, playScript, readPageFile } from './browser.mjs';

// A browser with a share sheet for files (a phone's), or one without (the
// headless desktop's own, whatever it offers, is set aside).
function shareSheet(offered) {
    if (!offered) {
        delete Navigator.prototype.share;
        delete Navigator.prototype.canShare;
        return;
    }
    const shared = (window.lacquerShared = []);
    Object.defineProperty(Navigator.prototype, 'canShare', {
        configurable: true,
        value: (data) => !!data && Array.isArray(data.files) &&
                         data.files.every((f) => f instanceof File && f.type === 'image/png'),
    });
    Object.defineProperty(Navigator.prototype, 'share', {
        configurable: true,
        value: async (data) => {
            for (const f of data.files) shared.push({ name: f.name, type: f.type, size: f.size });
        },
    });
}

// Takes a picture on the menu as the camera button does, and waits until
// the album's folder holds it and has been written back to storage.
async function takePicture(page, url) {
    await page.goto(url + '?scene=2');
    await firstFrame(page);
    await page.waitForFunction(() => Module.lacquerPicturesRead(), null, { timeout: 20000 });
    const taken = await page.evaluate(async () => {
        Module._lacquer_capture_screen();
        for (let i = 0; i < 200; ++i) {
            await new Promise((resolve) => setTimeout(resolve, 50));
            const made = FS.readdir('/pictures').find((n) => n.endsWith('.png'));
            if (made && !lacquerWrites.busy && !lacquerWrites.again) return '/pictures/' + made;
        }
        return null;
    });
    if (!taken) throw new Error('album: the picture taken never reached the browser\'s storage');
    const thumbnail = path.posix.join(path.posix.dirname(taken), '.thumbnails', path.posix.basename(taken));
    if (!(await page.evaluate((f) => FS.analyzePath(f).exists, thumbnail)))
        throw new Error(`album: no thumbnail ${thumbnail} was kept with the picture`);
    return { path: taken, png: await readPageFile(page, taken) };
}

function albumScript(sheet) {
    const lines = [
        'set-store consent int 1',
        'wait 0.5',
        'tap Album_Button',
        // Read from storage while the game started, or once it has been.
        'await-log album: showing 1 picture of /pictures',
        'frames 3',
        'expect-active Album_Tile_1 true',
        'screenshot /shots/album-grid.png',
        'tap Album_Tile_1',
        'wait 0.5',
        'expect-active Album_Viewer true',
        'expect-active Album_Show_Folder false',
        'expect-active Album_Copy false',
        'expect-active Album_Download true',
        `expect-active Album_Share ${sheet}`,
        'screenshot /shots/album-viewer.png',
        'tap Album_Download',
        'wait 0.2',
        'expect-text Album_Share_Note Saved to your downloads',
    ];
    if (sheet) lines.push('tap Album_Share', 'await-log : shared');
    lines.push('tap Album_Delete', 'wait 0.3', 'tap Album_Delete_Yes', 'wait 0.3',
               'expect-log deleted /pictures/', 'expect-active Album_Viewer false');
    return { text: lines.join('\n') + '\n', args: ['--seed', '7', '--scene', '2'] };
}

const emptyAlbum = {
    text: ['set-store consent int 1', 'wait 0.5', 'tap Album_Button',
           'await-log album: showing 0 pictures of /pictures', 'expect-active Album_Note true',
           'expect-text Album_Note No pictures yet. Tap the camera on a finished design!'].join('\n') + '\n',
    args: ['--seed', '7', '--scene', '2'],
};

export async function albumInTheBrowser(browser, url, shotsDir) {
    for (const sheet of [true, false]) {
        const context = await phone(browser);
        try {
            await context.addInitScript(shareSheet, sheet);
            const taken = await takePicture(await context.newPage(), url);

            const page = await context.newPage();
            const downloads = [];
            page.on('download', (d) => downloads.push(d));
            await playScript(page, url, albumScript(sheet));
            for (const shot of ['album-grid', 'album-viewer']) {
                const file = path.join(shotsDir, `8-${shot}-${sheet ? 'share' : 'no-share'}.png`);
                fs.writeFileSync(file, await readPageFile(page, `/shots/${shot}.png`));
                console.log(`screenshot ${file}`);
            }
            for (let i = 0; i < 50 && !downloads.length; ++i) await page.waitForTimeout(100);
            if (downloads.length !== 1)
                throw new Error(`album: ${downloads.length} downloads for one tap on Download`);
            const name = path.posix.basename(taken.path);
            const kept = path.join(shotsDir, `8-downloaded-${sheet ? 'share' : 'no-share'}.png`);
            await downloads[0].saveAs(kept);
            if (downloads[0].suggestedFilename() !== name || !fs.readFileSync(kept).equals(taken.png))
                throw new Error(`album: the download ${downloads[0].suggestedFilename()} is not the picture ${name}`);
            if (sheet) {
                const shared = await page.evaluate(() => window.lacquerShared);
                if (shared.length !== 1 || shared[0].name !== name || shared[0].type !== 'image/png' ||
                    shared[0].size !== taken.png.length)
                    throw new Error(`album: the share sheet was handed ${JSON.stringify(shared)}, not ${name}`);
            }
            await page.close();

            await playScript(await context.newPage(), url, emptyAlbum);
            console.log(`album ${sheet ? 'with' : 'without'} a share sheet: kept across a reload, ` +
                        `downloaded${sheet ? ', shared' : ', no share button'}, deleted for good`);
        } finally {
            await context.close();
        }
    }
}
