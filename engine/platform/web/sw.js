// The site's service worker: keeps every file of the site in the browser
// so that the game starts and plays with no network after the first visit.
// make web writes the list of files and a version made from their
// contents below; a new version is fetched in the background and takes
// over at the next start, when no page of the old one is open.
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'lacquer-' + VERSION;

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) {
        return cache.addAll(FILES);
    }));
});

// The old versions' files go once this one has taken over; the first
// visit's page is served from here at once, so it works offline too.
self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name.indexOf('lacquer-') === 0 && name !== CACHE;
        }).map(function (name) { return caches.delete(name); }));
    }).then(function () { return self.clients.claim(); }));
});

// The site's own files from the cache (index.html?scene=4 is index.html,
// the site's folder is its index.html); anything else is left to the
// browser.
var SCOPE = new URL('./', self.location.href).href;
var KEPT = new Set(FILES);
self.addEventListener('fetch', function (event) {
    var request = event.request;
    var url = new URL(request.url);
    var file = (url.origin + url.pathname).slice(SCOPE.length) || 'index.html';
    if (request.method !== 'GET' || url.href.indexOf(SCOPE) !== 0 || !KEPT.has(file)) return;
    event.respondWith(caches.open(CACHE).then(function (cache) {
        return cache.match(file).then(function (kept) {
            return kept || fetch(request);
        });
    }));
});
