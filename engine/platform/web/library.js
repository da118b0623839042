// What the web platform asks of the page, as functions the C++ side
// declares extern "C" (given to emscripten as --js-library).
mergeInto(LibraryManager.library, {
    // web_browser.cpp: a link in a new tab that gets no handle back to the game's.
    lacquer_open_in_new_tab: function (url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },

    // web_album.cpp: whether the album's folder has been read from the
    // browser's storage (page.js), and writing it back after a change.
    lacquer_pictures_ready: function () {
        return Module.lacquerPicturesRead() ? 1 : 0;
    },
    lacquer_keep_pictures: function () {
        // Asked once: storage the browser may clear when space runs short
        // would take the player's pictures with it.
        if (!Module.lacquerAskedToPersist && navigator.storage && navigator.storage.persist) {
            Module.lacquerAskedToPersist = true;
            navigator.storage.persist().catch(function () {});
        }
        Module.lacquerWriteBack();
    },

    // web_album.cpp: a capture's pixels (straight RGBA) encoded as a PNG by
    // the browser, which does it without holding up the game's frames; the
    // bytes go back to lacquer_picture_encoded, none when it failed. 0 when
    // this browser cannot, and the game encodes it itself.
    lacquer_encode_picture__deps: ['malloc', 'free'],
    lacquer_encode_picture: function (id, rgba, width, height) {
        var canvas;
        try {
            canvas = document.createElement('canvas');
            canvas.width = width;
            canvas.height = height;
            var pixels = new Uint8ClampedArray(HEAPU8.subarray(rgba, rgba + width * height * 4));
            canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
            if (!canvas.toBlob) return 0;
        } catch (e) {
            console.warn('album: the browser cannot encode the picture: ' + e);
            return 0;
        }
        function answer(bytes) {
            var at = _malloc(Math.max(bytes.length, 1));
            HEAPU8.set(bytes, at);
            Module['_lacquer_picture_encoded'](id, at, bytes.length);
            _free(at);
        }
        function failed(why) {
            console.error('album: the browser could not encode the picture: ' + why);
            answer(new Uint8Array(0));
        }
        canvas.toBlob(function (blob) {
            if (!blob) return failed('no picture came back');
            blob.arrayBuffer().then(function (buffer) { answer(new Uint8Array(buffer)); }, failed);
        }, 'image/png');
        return 1;
    },

    // web_album.cpp: a picture of the album handed on, as a download or
    // through the share sheet where the browser takes files there (phones).
    $lacquerPictureFile: function (path) {
        var name = path.split('/').pop();
        return new File([FS.readFile(path)], name, { type: 'image/png' });
    },
    lacquer_can_share_files: function () {
        try {
            var probe = new File([new Uint8Array(8)], 'Lacquer.png', { type: 'image/png' });
            return navigator.canShare && navigator.share && navigator.canShare({ files: [probe] }) ? 1 : 0;
        } catch (e) {
            return 0;
        }
    },
    lacquer_download_picture__deps: ['$lacquerPictureFile'],
    lacquer_download_picture: function (path) {
        try {
            var file = lacquerPictureFile(UTF8ToString(path));
            var link = document.createElement('a');
            link.href = URL.createObjectURL(file);
            link.download = file.name;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
            return 1;
        } catch (e) {
            console.error('album: the browser refused the download of ' + UTF8ToString(path) + ': ' + e);
            return 0;
        }
    },
    // The answer goes back to lacquer_share_outcome once the sheet closes:
    // 0 shared, 1 dismissed by the player, 2 failed.
    lacquer_share_picture__deps: ['$lacquerPictureFile', 'malloc', 'free'],
    lacquer_share_picture: function (id, path) {
        function answer(outcome, text) {
            var length = lengthBytesUTF8(text) + 1;
            var at = _malloc(length);
            stringToUTF8(text, at, length);
            Module['_lacquer_share_outcome'](id, outcome, at);
            _free(at);
        }
        var shared;
        try {
            shared = navigator.share({ files: [lacquerPictureFile(UTF8ToString(path))] });
        } catch (e) {
            console.error('album: no share sheet for ' + UTF8ToString(path) + ': ' + e);
            return 0;
        }
        shared.then(function () {
            answer(0, 'shared');
        }, function (e) {
            if (e && e.name === 'AbortError') answer(1, 'the share sheet was dismissed');
            else answer(2, 'the browser did not share it: ' + ((e && e.message) || e));
        });
        return 1;
    },

    // store_flush.cpp: writes the IndexedDB file systems back when the store
    // file changed since the last look, through the page's one queue of
    // writes (page.js). The time of change is read in milliseconds, which
    // no two frames' commits share (the C library's stat() has whole
    // seconds only here).
    lacquer_write_back_if_changed__deps: ['$FS'],
    lacquer_write_back_if_changed: function (path) {
        var changed;
        try {
            changed = FS.stat(UTF8ToString(path)).mtime.getTime();
        } catch (e) {
            return;
        }
        var first = Module.lacquerStoreSeen === undefined;
        if (changed === Module.lacquerStoreSeen) return;
        Module.lacquerStoreSeen = changed;
        // What the file held when the game opened it is in storage already.
        if (!first) Module.lacquerWriteBack();
    },

    // script_input.cpp: a script's finger, as touch events on whatever is at
    // that place of the page (the canvas, unless something covers it). A
    // finger lands on a whole CSS pixel, as the browser reports touches.
    $lacquerScriptPoint: function (x, y) {
        var rect = Module.canvas.getBoundingClientRect();
        return { x: Math.round(rect.left + x * rect.width), y: Math.round(rect.top + y * rect.height) };
    },
    lacquer_touch__deps: ['$lacquerScriptPoint'],
    lacquer_touch: function (phase, x, y) {
        var at = lacquerScriptPoint(x, y);
        var finger = Module.lacquerScriptFinger;
        if (phase === 0 || !finger) {
            var under = document.elementFromPoint(at.x, at.y) || document.body;
            finger = Module.lacquerScriptFinger = { id: finger ? finger.id + 1 : 1, target: under };
        }
        var touch = new Touch({ identifier: finger.id, target: finger.target, clientX: at.x,
                                clientY: at.y, pageX: at.x, pageY: at.y, screenX: at.x,
                                screenY: at.y, radiusX: 8, radiusY: 8, force: 1 });
        var held = phase === 2 ? [] : [touch];
        finger.target.dispatchEvent(new TouchEvent(['touchstart', 'touchmove', 'touchend'][phase], {
            bubbles: true, cancelable: true, composed: true, touches: held, targetTouches: held,
            changedTouches: [touch] }));
    },
    lacquer_wheel__deps: ['$lacquerScriptPoint'],
    lacquer_wheel: function (notches, x, y) {
        var at = lacquerScriptPoint(x, y);
        var under = document.elementFromPoint(at.x, at.y) || document.body;
        // SDL counts 100 pixels a notch, away from the player negative.
        under.dispatchEvent(new WheelEvent('wheel', { bubbles: true, cancelable: true,
            clientX: at.x, clientY: at.y, deltaMode: 0, deltaY: -100 * notches }));
    },

    // The back key: Escape pressed and let go on the canvas, which SDL reads
    // keys from, with the key code a browser's own event carries.
    lacquer_escape_key: function () {
        ['keydown', 'keyup'].forEach(function (type) {
            var key = new KeyboardEvent(type, { key: 'Escape', code: 'Escape', bubbles: true,
                                                cancelable: true });
            Object.defineProperty(key, 'keyCode', { value: 27 });
            Object.defineProperty(key, 'which', { value: 27 });
            Module.canvas.dispatchEvent(key);
        });
    },

    // web_main.cpp: for the page's figures and its error card. SDL's sound
    // code calls emscripten's helpers by name without asking for them; the
    // first frame, which every run shows, brings them in.
    lacquer_first_frame_shown__deps: ['$autoResumeAudioContext', '$dynCall'],
    lacquer_first_frame_shown: function () {
        Module.lacquerFirstFrame = performance.now();
        Module.lacquerFetchLater();
    },
    // web_platform.cpp: whether a file is in a package still on its way (page.js).
    lacquer_file_coming: function (path) {
        return Module.lacquerFileComing(UTF8ToString(path)) ? 1 : 0;
    },
    lacquer_start_failed: function (why) {
        Module.lacquerFailed(UTF8ToString(why));
    },
    // A scripted run's end (page.js), for the page's test to read.
    lacquer_script_ended: function (exitCode, message) {
        Module.lacquerScriptEnded = { exitCode: exitCode, message: UTF8ToString(message) };
    },
});
