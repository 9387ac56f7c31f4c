// What a visit to the page costs on a 50 Mbit/s line (Chromium's network emulation through the
// DevTools protocol, 20 ms latency): the bytes the server sent and the time from navigation to
// the start-up screen and to the first-visit screen, first on a fresh profile, then again on a
// repeat visit (a reload once the first visit's offline copy, if the site makes one, is in):
//
//   node bench/web/transfer.mjs [SITE [SERVER]]
//
// SITE is the site folder (build-web/site unless given), SERVER a module whose serve(folder)
// serves it (platform/web/serve.mjs unless given; an older server compares). Bytes are counted on
// the server's sockets, headers included, so whatever the service worker answers costs nothing.
// Needs tests/web's npm packages (npm ci there).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { launch, press, waitForColour } from "../../tests/web/browser.mjs";
import { layout } from "../../tests/web/layout.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = resolve(process.argv[2] ?? join(here, "../../build-web/site"));
const { serve } = await import(pathToFileURL(resolve(process.argv[3] ?? join(here, "../../platform/web/serve.mjs"))));

const server = await serve(site);
const sockets = new Set();
server.on("connection", (socket) => sockets.add(socket));
let base = 0;
const sent = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0) - base;
const address = `http://127.0.0.1:${server.address().port}/?ads=off`;

async function visit(page, navigate) {
  base += sent();
  const start = Date.now();
  await navigate();
  await waitForColour(page, layout.startupProbe, layout.startupColour, "the start-up screen", 120);
  const startup = (Date.now() - start) / 1000;
  await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, "the first-visit screen", 120);
  return { startup, lobby: (Date.now() - start) / 1000, bytes: sent() };
}

const mb = (bytes) => (bytes / 1048576).toFixed(2).padStart(7);
const profile = mkdtempSync(join(tmpdir(), "hueleaf-bench-"));
const browser = await launch(profile);
try {
  const page = await browser.newPage();
  const devtools = await page.createCDPSession();
  await devtools.send("Network.enable");
  await devtools.send("Network.emulateNetworkConditions", {
    offline: false, latency: 20, downloadThroughput: 50e6 / 8, uploadThroughput: 50e6 / 8,
  });
  const first = await visit(page, () => page.goto(address));
  // The first tap (on a starter picture) brings the rest; the offline copy follows it.
  await press(page, layout.starterCell);
  // A site without a manifest (an older one) makes no offline copy to wait for.
  const offline = await page.waitForFunction(() => navigator.serviceWorker?.controller != null ||
                                                   document.querySelector('link[rel="manifest"]') === null,
                                             { timeout: 120000 })
    .then(() => page.evaluate(() => navigator.serviceWorker?.controller != null), () => false);
  const whole = sent();
  const repeat = await visit(page, () => page.reload());
  console.log(`site ${site}`);
  console.log("visit    startup_s  lobby_s  MiB_to_lobby  MiB_in_all");
  console.log(`first    ${first.startup.toFixed(2).padStart(9)}  ${first.lobby.toFixed(2).padStart(7)}  ` +
              `${mb(first.bytes).padStart(12)}  ${mb(whole).padStart(10)}`);
  console.log(`repeat   ${repeat.startup.toFixed(2).padStart(9)}  ${repeat.lobby.toFixed(2).padStart(7)}  ` +
              `${mb(repeat.bytes).padStart(12)}  (${repeat.bytes} bytes)`);
  console.log(offline ? "offline copy: made" : "offline copy: none");
} finally {
  await browser.close();
  server.close();
  server.closeAllConnections();
  rmSync(profile, { recursive: true, force: true });
}
