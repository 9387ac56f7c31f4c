// Serves the web build's published site folder on 127.0.0.1 the way a production server should:
// serve.mjs FOLDER [PORT] (0: any free port). Prints "http://127.0.0.1:PORT/" once listening.
// Also imported by the browser test.
//
// What any server of the site must send (see README, "Playing in a browser"):
// - on every answer Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy:
//   require-corp: the game's threads need SharedArrayBuffer, which browsers give only to
//   cross-origin isolated pages;
// - the types below (application/wasm above all: streaming compilation needs it);
// - content-hashed names (name.0123456789ab.ext) with Cache-Control: public, max-age=31536000,
//   immutable; everything else (index.html, sw.js, manifest.webmanifest) with no-cache and a
//   validator (ETag), so a repeat visit asks and gets 304 Not Modified;
// - the precompressed twin (.br, else .gz) where the browser accepts it, with Content-Encoding
//   and Vary: Accept-Encoding.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { createHash } from "node:crypto";
import { extname, join, normalize, resolve, sep } from "node:path";
import { pathToFileURL } from "node:url";

const kinds = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".json": "application/json",
};
const hashedName = /\.[0-9a-f]{12}\.[a-z]+$/;
const encodings = [["br", ".br"], ["gzip", ".gz"]];

// The encodings the request accepts (a q of 0 refuses one).
function accepted(request) {
  const names = new Set();
  for (const part of (request.headers["accept-encoding"] ?? "").split(",")) {
    const [name, ...parameters] = part.trim().split(";");
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) names.add(name.toLowerCase());
  }
  return names;
}

// The file to send for a path and an encoding: the precompressed twin when there is one.
async function variant(file, request) {
  const accepts = accepted(request);
  for (const [encoding, suffix] of encodings) {
    if (!accepts.has(encoding)) continue;
    try {
      return { path: file + suffix, encoding, info: await stat(file + suffix) };
    } catch {
      // no such twin: try the next
    }
  }
  return { path: file, encoding: null, info: await stat(file) };
}

const etags = new Map();
async function etagOf(path, info) {
  const key = `${path}:${info.mtimeMs}:${info.size}`;
  if (!etags.has(key)) etags.set(key, `"${createHash("sha256").update(await readFile(path)).digest("hex").slice(0, 20)}"`);
  return etags.get(key);
}

export function serve(folder, port = 0) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const headers = {
      "Cross-Origin-Opener-Policy": "same-origin",
      "Cross-Origin-Embedder-Policy": "require-corp",
      "X-Content-Type-Options": "nosniff",
    };
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400, headers).end();
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403, headers).end();
      return;
    }
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { ...headers, Allow: "GET, HEAD" }).end();
      return;
    }
    let chosen;
    try {
      chosen = await variant(file, request);
      if (!chosen.info.isFile()) throw new Error("not a file");
    } catch {
      response.writeHead(404, { ...headers, "Cache-Control": "no-cache" }).end("not found");
      return;
    }
    const extension = extname(file);
    headers["Content-Type"] = kinds[extension] ?? "application/octet-stream";
    if (kinds[extension] !== "image/png") headers["Vary"] = "Accept-Encoding";
    if (chosen.encoding) headers["Content-Encoding"] = chosen.encoding;
    if (hashedName.test(file)) {
      headers["Cache-Control"] = "public, max-age=31536000, immutable";
    } else {
      headers["Cache-Control"] = "no-cache";
      headers["ETag"] = await etagOf(chosen.path, chosen.info);
      headers["Last-Modified"] = chosen.info.mtime.toUTCString();
      const asked = request.headers["if-none-match"];
      if (asked && asked.split(",").some((tag) => tag.trim().replace(/^W\//, "") === headers["ETag"])) {
        response.writeHead(304, headers).end();
        return;
      }
    }
    headers["Content-Length"] = chosen.info.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    response.end(await readFile(chosen.path));
  });
  return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await serve(process.argv[2] ?? ".", Number(process.argv[3] ?? 8080));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
