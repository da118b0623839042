// The page around the game (given to emscripten as --pre-js): the store's
// and the album's folders in the browser's lasting storage, the loading
// card, the game's files that follow the first frame, and what a phone's
// browser allows only after the player's first touch (full screen, sound).

// Each folder is an IndexedDB file system of its own, read and written on
// its own (not through FS.syncfs, which takes every folder at once).
function lacquerSyncFolder(folder, populate, done) {
    var mount = FS.lookupPath(folder).node.mount;
    mount.type.syncfs(mount, populate, done);
}

// Writing the folders back to IndexedDB, one write at a time: a write
// asked for while one runs follows it, holding whatever changed meanwhile,
// so the last one asked for is never lost under an earlier one. The
// album's folder is written only once it has been read: written before,
// its empty copy would wipe the pictures kept.
var lacquerWrites = { busy: false, again: false, pictures: 'reading' };
function lacquerWriteBack() {
    if (typeof FS === 'undefined' || !FS.lookupPath) return;
    var writes = lacquerWrites;
    if (writes.busy) {
        writes.again = true;
        return;
    }
    writes.busy = true;
    writes.again = false;
    var folders = writes.pictures === 'kept' ? ['/save', '/pictures'] : ['/save'];
    (function next(i) {
        if (i === folders.length) {
            writes.busy = false;
            if (writes.again) lacquerWriteBack();
            return;
        }
        lacquerSyncFolder(folders[i], false, function (error) {
            if (error) console.error('cannot write ' + folders[i] + " to the browser's storage: " + error);
            next(i + 1);
        });
    })(0);
}
Module.lacquerWriteBack = lacquerWriteBack;
Module.lacquerPicturesRead = function () { return lacquerWrites.pictures !== 'reading'; };

// The store's folder is filled from IndexedDB before main() runs, so the
// game opens the store the last visit left. The album's pictures may be
// many and large: the game starts without waiting for them, its album
// lists them once they are read (web_album.h), and nothing is written back
// meanwhile.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('lacquer-store');
    lacquerSyncFolder('/save', true, function (error) {
        if (error) console.error('store: cannot read the browser\'s storage: ' + error);
        removeRunDependency('lacquer-store');
    });
    FS.mkdir('/pictures');
    FS.mount(IDBFS, {}, '/pictures');
    lacquerWrites.busy = true;
    lacquerSyncFolder('/pictures', true, function (error) {
        // Unread, the pictures kept stay in storage untouched; the ones
        // taken now last until the page closes.
        if (error) console.error("album: cannot read the pictures in the browser's storage: " + error);
        lacquerWrites.pictures = error ? 'in memory' : 'kept';
        Module.lacquerPicturesReadAt = performance.now();  // for the page's figures
        lacquerWrites.busy = false;
        if (lacquerWrites.again) lacquerWriteBack();
    });
});

// index.html?scene=N opens build index N first, as --scene N does.
(function () {
    var scene = new URLSearchParams(location.search).get('scene');
    if (scene) Module.arguments = ['--scene', scene];
})();

// The title's files come with the code (index.data); the rest follow in
// the packages tools/web/packages.py listed (Module.lacquerLaterPackages),
// fetched one after another once the first frame is up, so that the one
// needed next arrives first. Each goes into the file system whole and in
// their order, so a file there means every earlier package is there too;
// a screen whose scene file is still on its way waits for it (the game
// asks lacquerFileComing). A failed fetch is tried again a few times, then
// the page says which file failed and why, and tries again on a touch or
// when the network comes back. Once all are in, the site is kept for
// offline play.
var lacquerLater = { packages: Module.lacquerLaterPackages || [], coming: Object.create(null),
                     next: 0, tries: 0, started: false, done: function () {} };
lacquerLater.packages.forEach(function (pkg) {
    pkg.files.forEach(function (file) { lacquerLater.coming[file.filename] = true; });
});
Module.lacquerFileComing = function (path) { return path in lacquerLater.coming; };

function lacquerMountPackage(pkg, bytes) {
    pkg.files.forEach(function (file) {
        FS.mkdirTree(file.filename.slice(0, file.filename.lastIndexOf('/')));
        FS.writeFile(file.filename, bytes.subarray(file.start, file.end), { canOwn: true });
    });
    pkg.files.forEach(function (file) { delete lacquerLater.coming[file.filename]; });
    Module.lacquerArrived.push({ name: pkg.name, ms: performance.now() });
}
// When each package was in, for the page's figures.
Module.lacquerArrived = [];

var LACQUER_TRIES = 4;
function lacquerFetchLater() {
    var later = lacquerLater;
    if (later.next === later.packages.length) {
        later.done();
        return;
    }
    var pkg = later.packages[later.next];
    fetch(pkg.data).then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status + ' ' + response.statusText);
        return response.arrayBuffer();
    }).then(function (buffer) {
        if (buffer.byteLength !== pkg.size)
            throw new Error('cut short: ' + buffer.byteLength + ' of ' + pkg.size + ' bytes');
        lacquerMountPackage(pkg, new Uint8Array(buffer));
        later.next++;
        later.tries = 0;
        document.getElementById('unfetched').style.display = 'none';
        lacquerFetchLater();
    }).catch(function (e) {
        var why = 'cannot download ' + pkg.data + ' (' + ((e && e.message) || e) + ')';
        if (++later.tries < LACQUER_TRIES) {
            console.warn('the game\'s files: ' + why + '; trying again');
            setTimeout(lacquerFetchLater, 1000 * later.tries);
            return;
        }
        console.error('the game\'s files: ' + why);
        var card = document.getElementById('unfetched');
        card.textContent = lacquerWords('page.missing', 'Part of the game is missing: {why}. Touch to try again once the phone is online.', why);
        card.onclick = lacquerFetchAgain;
        card.style.display = 'flex';
    });
}
// The game's words for `key` in the language it speaks (its string
// tables), else `english`; `why` fills their {why}.
function lacquerWords(key, english, why) {
    var said = '';
    try {
        said = Module.ccall('lacquer_words', 'string', ['string'], [key]);
    } catch (e) {
        said = '';
    }
    return (said || english).split('{why}').join(why);
}
function lacquerFetchAgain() {
    var card = document.getElementById('unfetched');
    if (!card || card.style.display !== 'flex') return;
    card.style.display = 'none';
    lacquerLater.tries = 0;
    lacquerFetchLater();
}
window.addEventListener('online', lacquerFetchAgain);
Module.lacquerFetchLater = function () {
    if (lacquerLater.started) return;
    lacquerLater.started = true;
    lacquerLater.done = function () { Module.lacquerKeepOffline(); };
    lacquerFetchLater();
};

// A test hands the page an automation script before it loads
// (window.lacquerScript = { text: ..., arguments: [...] }): the game plays
// it as a headless run would, with the page's own screen and services, and
// leaves its screenshots in the page's file system (FS).
// A scripted run has every file before it starts, as a desktop run has.
if (window.lacquerScript) {
    Module.preRun.push(function () {
        FS.writeFile('/run.script', window.lacquerScript.text);
        lacquerLater.started = true;
        addRunDependency('lacquer-later');
        lacquerLater.done = function () { removeRunDependency('lacquer-later'); };
        lacquerFetchLater();
    });
    Module.arguments = (window.lacquerScript.arguments || []).concat(['--script', '/run.script']);
}

Module.setStatus = function (text) {
    var loaded = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    var bar = document.querySelector('#loading .bar div');
    if (loaded && bar) bar.style.width = (100 * loaded[1] / loaded[2]) + '%';
};

Module.onRuntimeInitialized = function () {
    document.getElementById('loading').style.display = 'none';
};

// Playable offline after the first visit (sw.js keeps the site). Asked for
// once every package is in: on a slow network the worker's copy of the
// site must not compete with the game's own downloads.
Module.lacquerKeepOffline = function () {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('the game will not start offline: ' + e);
    });
};

Module.lacquerFailed = function (why) {
    var card = document.getElementById('failed');
    card.textContent = lacquerWords('page.cannot_start', 'The game cannot start here: {why}', why);
    card.style.display = 'flex';
};

// A page in the background gets no frames; its sound holds until it returns.
document.addEventListener('visibilitychange', function () {
    var sound = Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
        lacquerWriteBack();
        if (sound) sound.suspend();
    } else if (sound && lacquerHeardTouch) {
        sound.resume();
    }
});
window.addEventListener('pagehide', lacquerWriteBack);

// Browsers start sound and full screen only from a touch or a key: the
// first touch asks for both (a mouse or a key only for sound). Sound
// resumes on every later touch too, since a phone suspends it when the
// page goes to the background.
var lacquerHeardTouch = false;
(function () {
    var asked_full_screen = false;
    function resume_sound() {
        var sdl = Module.SDL2;
        if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running')
            sdl.audioContext.resume();
    }
    function ask_full_screen() {
        if (asked_full_screen) return;
        asked_full_screen = true;
        var root = document.documentElement;
        var request = root.requestFullscreen || root.webkitRequestFullscreen;
        if (!request || document.fullscreenElement) return;
        var asked = request.call(root, { navigationUI: 'hide' });
        if (asked && asked.then)
            asked.then(function () {
                if (screen.orientation && screen.orientation.lock)
                    screen.orientation.lock('landscape').catch(function () {});
            }).catch(function () {});
    }
    function first_gesture(e) {
        lacquerHeardTouch = true;
        resume_sound();
        // Full screen on a phone or tablet only: a desktop browser's window
        // is the player's to size, and its first click is no request.
        if (e.type === 'touchend') ask_full_screen();
    }
    ['touchend', 'mouseup', 'keyup'].forEach(function (name) {
        window.addEventListener(name, first_gesture, true);
    });
    // No long-press menu, no pinch or double-tap zoom, no page scroll.
    ['contextmenu', 'gesturestart', 'dblclick'].forEach(function (name) {
        window.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
    });
    document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
})();
