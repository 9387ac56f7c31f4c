// Makes the site a production server can serve as it stands, from the linked page in BUNDLE:
//
//   publish.mjs BUNDLE PAGE ICONS SITE LISTING
//
// - the program, its worker, its wasm and the data packages get content-hashed names
//   (hueleaf.3f2a9c01b4d7.wasm), so they can be cached for good: a new build is new names;
// - PAGE's index.html, sw.js and manifest.webmanifest keep their names (a server revalidates
//   them) and learn the hashed names: the page through the file table it passes to the loader,
//   the service worker through the list it stores for offline play;
// - ICONS (the desktop build's icon folder) gives the manifest's icons;
// - every file that shrinks gets a brotli (.br) and a gzip (.gz) twin beside it, which a server
//   sends to a browser that accepts them (serve.mjs does).
// SITE is emptied first. LISTING receives the site's files with their sizes.
import { createHash } from "node:crypto";
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { basename, extname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [bundle, page, icons, site, listing] = process.argv.slice(2);
if (!listing) {
  console.error("usage: publish.mjs BUNDLE PAGE ICONS SITE LISTING");
  process.exit(2);
}

// The files the loader asks for by their built name (through Module.locateFile or a script tag).
const built = readdirSync(bundle).filter((name) => /\.(js|wasm|data)$/.test(name));
const iconSizes = [192, 256, 512];
const iconFile = (size) => join(icons, `${size}x${size}`, "apps", readdirSync(join(icons, `${size}x${size}`, "apps"))[0]);

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

function hashed(name, bytes) {
  const digest = createHash("sha256").update(bytes).digest("hex").slice(0, 12);
  const extension = extname(name);
  return `${basename(name, extension)}.${digest}${extension}`;
}

const files = {};
for (const name of built) {
  const bytes = readFileSync(join(bundle, name));
  files[name] = hashed(name, bytes);
  writeFileSync(join(site, files[name]), bytes);
}
const iconNames = iconSizes.map((size) => {
  const bytes = readFileSync(iconFile(size));
  const name = hashed(`icon-${size}.png`, bytes);
  writeFileSync(join(site, name), bytes);
  return { src: name, sizes: `${size}x${size}`, type: "image/png", purpose: "any" };
});

const manifest = JSON.parse(readFileSync(join(page, "manifest.webmanifest"), "utf8"));
manifest.icons = iconNames;
writeFileSync(join(site, "manifest.webmanifest"), JSON.stringify(manifest, null, 2) + "\n");

// The page and the service worker take their tables in place of a marker, as JSON.
const fill = (text, marker, value) => {
  if (!text.includes(marker)) throw new Error(`${marker} is missing`);
  return text.replace(marker, JSON.stringify(value));
};
const html = fill(readFileSync(join(page, "index.html"), "utf8"), '"@HUELEAF_FILES@"', files);
writeFileSync(join(site, "index.html"), html);
// The offline copy: the page's address, its manifest and every hashed file. Its name changes
// with any of them, so a new build replaces the old copy.
const offline = ["./", "manifest.webmanifest", ...Object.values(files), ...iconNames.map((icon) => icon.src)];
const version = createHash("sha256").update(html).update(JSON.stringify(offline)).digest("hex").slice(0, 12);
let worker = readFileSync(join(page, "sw.js"), "utf8");
worker = fill(worker, '"@HUELEAF_OFFLINE@"', offline);
worker = fill(worker, '"@HUELEAF_VERSION@"', version);
writeFileSync(join(site, "sw.js"), worker);

// Twins only where they save something: PNG icons are compressed already.
const shrinks = (name) => !name.endsWith(".png");
let total = 0;
const lines = [];
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  total += bytes.length;
  let line = `${name} ${bytes.length}`;
  if (shrinks(name)) {
    const quality = bytes.length > 4 << 20 ? 9 : 11;
    const br = brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: quality, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    });
    const gz = gzipSync(bytes, { level: 9 });
    writeFileSync(join(site, name + ".br"), br);
    writeFileSync(join(site, name + ".gz"), gz);
    line += ` (br ${br.length}, gz ${gz.length})`;
  }
  lines.push(line);
}
lines.push(`${readdirSync(site).length} files, ${total} bytes before compression`);
writeFileSync(listing, lines.join("\n") + "\n");
