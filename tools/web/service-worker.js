// The page's service worker: after one visit the game plays with no network. The build stamps this
// file with its version and its files (tools/web/stamp-worker.mjs), so a new build is a new worker
// that fills a cache of its own and deletes the older ones once it takes over.
const version = '@VERSION@';
const files = @FILES@;
const cacheName = 'skirmora-' + version;

self.addEventListener('install', (event) => {
    // (reload: past the browser's HTTP cache, which may still hold the previous build's files.)
    event.waitUntil(caches.open(cacheName)
        .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' }))))
        .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('skirmora-') && name !== cacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

// The build's own files come from the cache; the page's other files (a settings file it names) from
// the network, kept for the next visit without one. Other origins (the maker's services) are left to
// the network, so they fail offline as they do on the desktop.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin) return;
    event.respondWith(caches.open(cacheName).then(async (cache) => {
        const own = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
        if (own) return own;
        try {
            const answer = await fetch(request);
            if (answer.ok) cache.put(request, answer.clone());
            return answer;
        } catch (error) {
            const kept = await cache.match(request);
            if (kept) return kept;
            throw error;
        }
    }));
});
