// The page's offline copy. Installed once the game runs (index.html), it stores the page and
// every file of this build; then a visit is served from that copy: the page itself from the
// network when the server answers (a new build shows at once) and from the copy when it does
// not, the content-hashed files always from the copy (a name is one content for good).
// The two tables are filled in when the site is published.
const version = "@HUELEAF_VERSION@";
const offline = "@HUELEAF_OFFLINE@";
const store = "hueleaf-" + version;
const hashed = /\.[0-9a-f]{12}\.[a-z]+$/;

self.addEventListener("install", (event) => {
  // The files come from the HTTP cache where the visit left them.
  event.waitUntil(caches.open(store).then((cache) => cache.addAll(offline)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name.startsWith("hueleaf-") && name !== store) await caches.delete(name);
    await self.clients.claim();
  })());
});

async function fromCopyFirst(request) {
  const cache = await caches.open(store);
  const kept = await cache.match(request);
  if (kept) return kept;
  const answer = await fetch(request);
  if (answer.ok) await cache.put(request, answer.clone());
  return answer;
}

async function fromNetworkFirst(request) {
  const cache = await caches.open(store);
  try {
    const answer = await fetch(request);
    if (answer.ok) await cache.put(request, answer.clone());
    return answer;
  } catch (error) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}

self.addEventListener("fetch", (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith(hashed.test(url.pathname) ? fromCopyFirst(event.request) : fromNetworkFirst(event.request));
});
