// The page around the game (given to emscripten as --pre-js): the store's
// folder in the browser's lasting storage, the loading card, and what a
// phone's browser allows only after the player's first touch (full screen,
// sound).

// The store's folder is filled from IndexedDB before main() runs, so the
// game opens the store the last visit left.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('lacquer-store');
    FS.syncfs(true, function (error) {
        if (error) console.error('store: cannot read the browser\'s storage: ' + error);
        removeRunDependency('lacquer-store');
    });
});

// index.html?scene=N opens build index N first, as --scene N does.
(function () {
    var scene = new URLSearchParams(location.search).get('scene');
    if (scene) Module.arguments = ['--scene', scene];
})();

// A test hands the page an automation script before it loads
// (window.lacquerScript = { text: ..., arguments: [...] }): the game plays
// it as a headless run would, with the page's own screen and services, and
// leaves its screenshots in the page's file system (FS).
if (window.lacquerScript) {
    Module.preRun.push(function () {
        FS.writeFile('/run.script', window.lacquerScript.text);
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
// once the first frame is up: on a slow network the worker's copy of the
// site must not compete with the game's own first download.
Module.lacquerKeepOffline = function () {
    if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('the game will not start offline: ' + e);
    });
};

Module.lacquerFailed = function (why) {
    var card = document.getElementById('failed');
    card.textContent = 'The game cannot start here: ' + why;
    card.style.display = 'flex';
};

// Writing the store's folder back to IndexedDB, one write at a time: a
// write asked for while one runs follows it, holding whatever changed
// meanwhile, so the last one asked for is never lost under an earlier one.
var lacquerStoreSync = { busy: false, again: false };
function lacquerFlushStore() {
    if (typeof FS === 'undefined' || !FS.syncfs) return;
    var sync = lacquerStoreSync;
    if (sync.busy) {
        sync.again = true;
        return;
    }
    sync.busy = true;
    sync.again = false;
    FS.syncfs(false, function (error) {
        sync.busy = false;
        if (error) console.error("store: cannot write to the browser's storage: " + error);
        if (sync.again) lacquerFlushStore();
    });
}
Module.lacquerFlushStore = lacquerFlushStore;
// A page in the background gets no frames; its sound holds until it returns.
document.addEventListener('visibilitychange', function () {
    var sound = Module.SDL2 && Module.SDL2.audioContext;
    if (document.visibilityState === 'hidden') {
        lacquerFlushStore();
        if (sound) sound.suspend();
    } else if (sound && lacquerHeardTouch) {
        sound.resume();
    }
});
window.addEventListener('pagehide', lacquerFlushStore);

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
