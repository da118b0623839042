// What the web platform asks of the page, as functions the C++ side
// declares extern "C" (given to emscripten as --js-library).
mergeInto(LibraryManager.library, {
    // web_browser.cpp: a link in a new tab that gets no handle back to the game's.
    lacquer_open_in_new_tab: function (url) {
        window.open(UTF8ToString(url), '_blank', 'noopener');
    },

    // web_album.cpp: the picture to the share sheet if the browser takes
    // files there (phones), else as a download; the answer goes back to
    // lacquer_album_outcome once the browser has given it (a share resolves
    // only when the sheet closes).
    lacquer_keep_picture__deps: ['malloc', 'free'],
    lacquer_keep_picture: function (png, size, name) {
        var fileName = UTF8ToString(name);
        var bytes = HEAPU8.slice(png, png + size);
        function report(ok, text) {
            var length = lengthBytesUTF8(text) + 1;
            var at = _malloc(length);
            stringToUTF8(text, at, length);
            Module['_lacquer_album_outcome'](ok ? 1 : 0, at);
            _free(at);
        }
        var blob = new Blob([bytes], { type: 'image/png' });
        var file = null;
        try {
            file = new File([blob], fileName, { type: 'image/png' });
        } catch (e) {
        }
        if (file && navigator.canShare && navigator.canShare({ files: [file] })) {
            navigator.share({ files: [file] }).then(function () {
                report(true, fileName);
            }).catch(function (e) {
                report(false, 'the picture ' + fileName + ' was not shared: ' + ((e && e.message) || e));
            });
            return;
        }
        try {
            var link = document.createElement('a');
            link.href = URL.createObjectURL(blob);
            link.download = fileName;
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
            report(true, fileName);
        } catch (e) {
            report(false, 'the browser refused the download of ' + fileName + ': ' + e);
        }
    },

    // store_flush.cpp: writes the IndexedDB file system back when the store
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
        if (!first) Module.lacquerFlushStore();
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
