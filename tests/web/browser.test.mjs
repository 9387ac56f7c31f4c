// The web build in headless Chromium, as a player meets it, at device pixel ratios 1 and 2 with a
// mouse and 3 with touch (a phone): the page starts the game and draws into every device pixel of
// its canvas, a real click or tap opens the first starter picture, two more pick a colour and fill
// a region where it shows (seen on a screenshot), the back button leaves the picture; then the
// server stops, and a reload starts the game from the service worker's offline copy and opens the
// picture with the region still in its colour (IndexedDB kept it). Then the same without leaving
// the picture: the page reloaded, or the browser killed, more than a second after the paint; the
// next start keeps the paint.
// Needs the site built by scripts/web/build.sh; HUELEAF_WEB_SITE names another folder, CHROMIUM
// another browser; HUELEAF_WEB_SHOTS=DIR keeps screenshots of the steps (and of a failure) there,
// HUELEAF_WEB_LOG=1 prints the page's console.
import { test } from "node:test";
import { createServer } from "node:http";
import assert from "node:assert/strict";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../platform/web/serve.mjs";
import { clickUntilColour, close, launch, pause, pixel, press, screen, waitForColour } from "./browser.mjs";
import { layout } from "./layout.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.HUELEAF_WEB_SITE ?? join(here, "../../build-web/site");
const shots = process.env.HUELEAF_WEB_SHOTS;

async function shoot(page, name) {
  if (shots) writeFileSync(join(shots, name), await page.screenshot());
}

const screens = [
  { ratio: 1, touch: false },
  { ratio: 2, touch: false },
  { ratio: 3, touch: true },
];

// Stops the server at once, also the connections the browser keeps open for more requests.
function stop(server) {
  server.close();
  server.closeAllConnections();
}

function watch(page) {
  const errors = [];
  const log = [];
  page.hueleafErrors = errors;
  page.hueleafLog = log;
  page.hueleafOnFailure = () => shoot(page, "failed.png");
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (process.env.HUELEAF_WEB_LOG) console.log(message.type(), message.text());
    // The last few different lines go into a failure's message (the ad and remote
    // configuration layers repeat theirs while offline).
    if (!log.includes(message.text())) log.push(message.text());
    if (log.length > 30) log.shift();
    // The game's own log arrives as warnings; errors are the page's (a failed load, say), but
    // not the refused connections of a page whose server has stopped.
    if (message.type() === "error" && !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(message.text())) {
      errors.push(message.text());
    }
  });
  return errors;
}

async function openPicture(page, what) {
  await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, `the lobby${what}`);
  await clickUntilColour(page, [layout.starterCell], layout.gameplayProbe, layout.gameplayColour, `the picture${what}`);
  // The colouring screen takes taps once its opening has played (a little over a second).
  await pause(layout.openingSeconds);
}

// The phone turned to landscape and back: the canvas follows with every device pixel, the screen
// is laid out again, and back in portrait the painted region is where it was.
async function rotate(page, ratio) {
  const portrait = page.viewport();
  const sizeIs = (width, height) => page.waitForFunction(
    (w, h) => Module.canvas.width === w && Module.canvas.height === h, { timeout: 30000 }, width, height);
  await page.setViewport({ ...portrait, width: portrait.height, height: portrait.width, isLandscape: true });
  await sizeIs(portrait.height * ratio, portrait.width * ratio);
  await pause(1);
  await shoot(page, `landscape-ratio-${ratio}.png`);
  await page.setViewport(portrait);
  await sizeIs(portrait.width * ratio, portrait.height * ratio);
  await waitForColour(page, layout.region, layout.paint, "the painted region after turning back", 30);
}

for (const { ratio, touch } of screens) {
  test(`at a pixel ratio of ${ratio} with ${touch ? "touch" : "a mouse"}, a region painted is still painted after ` +
       "an offline reload", { timeout: 300000 }, async () => {
    const server = await serve(site);
    // No ads: the house network's app-open ad would cover the first screen; a region that asks for
    // no consent, so no consent form covers what the test taps.
    const address = `http://127.0.0.1:${server.address().port}/?seed=7&ads=off&consent-region=US`;
    const profile = mkdtempSync(join(tmpdir(), "hueleaf-chromium-"));
    const browser = await launch(profile, screen(ratio, touch));
    try {
      const page = await browser.newPage();
      const errors = watch(page);
      await page.goto(address);
      await openPicture(page, "");
      const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(canvas, [layout.width * ratio, layout.height * ratio], "the canvas has every device pixel");
      const before = await pixel(page, layout.region);
      await clickUntilColour(page, [layout.colourButton, layout.region], layout.region, layout.paint,
                             "the painted region");
      assert.ok(!close(before, layout.paint), `the region was already ${before} before painting`);
      await shoot(page, `painted-ratio-${ratio}.png`);
      if (touch) await rotate(page, ratio);
      // Back to the first-visit screen, which stores the picture; saved once the copy of the data
      // folder to IndexedDB is done. The offline copy is complete once its worker controls the page.
      await press(page, layout.backButton);
      await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, "the way back");
      await page.waitForFunction(() => Module.hueleafData && Module.hueleafData.saved(), { timeout: 30000 });
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });

      stop(server);
      await page.reload();
      await openPicture(page, " after the offline reload");
      await waitForColour(page, layout.region, layout.paint, "the region after the offline reload");
      await shoot(page, `reloaded-ratio-${ratio}.png`);
      // The taps brought the picture packs' full-size data in, from the offline copy too.
      await page.waitForFunction(() => window.hueleafPacksLoaded !== undefined, { timeout: 60000 });
      const missing = await page.evaluate(() => {
        const catalogue = JSON.parse(FS.readFile("/assets/catalogues/pictures.json", { encoding: "utf8" }));
        return catalogue.pictures.map((entry) => `/assets/pictures/${entry.Template}.full.pack`)
          .filter((path) => !FS.analyzePath(path).exists);
      });
      assert.deepEqual(missing, [], "every catalogue picture has its full-size data");
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      stop(server);
      rmSync(profile, { recursive: true, force: true });
    }
  });
}

// A paint is kept in a recovery record of its own within a second (copied to IndexedDB after the
// frame that wrote it); this long after the paint, the page goes.
const recordedSeconds = 1.5;

// The game in a browser of its own (a ratio of 1), a fresh profile and a server of its own, for `run`.
async function withBrowser(run) {
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}/?seed=7&ads=off&consent-region=US`;
  const profile = mkdtempSync(join(tmpdir(), "hueleaf-chromium-"));
  const session = { address, profile, browser: await launch(profile, screen(1, false)) };
  try {
    await run(session);
  } finally {
    await session.browser.close();
    stop(server);
    rmSync(profile, { recursive: true, force: true });
  }
}

// A fresh page of the session's browser at the game's address, its errors watched.
async function startPage(session) {
  const page = await session.browser.newPage();
  const errors = watch(page);
  await page.goto(session.address);
  return { page, errors };
}

async function openAndPaint(page) {
  await openPicture(page, "");
  const before = await pixel(page, layout.region);
  await clickUntilColour(page, [layout.colourButton, layout.region], layout.region, layout.paint, "the painted region");
  assert.ok(!close(before, layout.paint), `the region was already ${before} before painting`);
  await pause(recordedSeconds);
}

async function expectPaintKept(page, after) {
  await openPicture(page, ` after ${after}`);
  await waitForColour(page, layout.region, layout.paint, `the region after ${after}`);
}

test("a paint on a picture still open survives a reload of the page", { timeout: 240000 }, async () => {
  await withBrowser(async (session) => {
    const { page, errors } = await startPage(session);
    await openAndPaint(page);
    await page.reload();
    await expectPaintKept(page, "a reload mid-picture");
    await shoot(page, "reloaded-mid-picture.png");
    assert.deepEqual(errors, []);
  });
});

test("a paint on a picture still open survives the browser being killed", { timeout: 240000 }, async () => {
  await withBrowser(async (session) => {
    const { page } = await startPage(session);
    await openAndPaint(page);
    // No pagehide, no last copy: the browser dies as a crash or a power cut would take it.
    const dead = new Promise((done) => session.browser.process().once("exit", done));
    session.browser.process().kill("SIGKILL");
    await dead;
    session.browser = await launch(session.profile, screen(1, false));
    const next = await startPage(session);
    await expectPaintKept(next.page, "the browser was killed");
    await shoot(next.page, "after-kill.png");
    assert.deepEqual(next.errors, []);
  });
});

// IndexedDB refusing the copies once the game runs (storage full, or a private window): the
// saving-trouble band comes up over the picture, and goes once a copy succeeds again.
test("a copy to IndexedDB that fails brings up the saving-trouble band until one succeeds", { timeout: 240000 }, async () => {
  await withBrowser(async (session) => {
    const { page, errors } = await startPage(session);
    await openPicture(page, "");
    const under = await pixel(page, layout.saveTroubleProbe);
    assert.ok(!close(under, layout.saveTroubleColour), `the band's colour ${under} showed before any trouble`);
    await page.evaluate(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function () {
        throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      };
      window.hueleafRestorePut = () => { IDBObjectStore.prototype.put = put; };
    });
    await clickUntilColour(page, [layout.colourButton, layout.region], layout.region, layout.paint, "the painted region");
    await waitForColour(page, layout.saveTroubleProbe, layout.saveTroubleColour, "the saving-trouble band");
    await shoot(page, "save-trouble.png");
    await page.evaluate(() => window.hueleafRestorePut());
    await waitForColour(page, layout.saveTroubleProbe, under, "the picture once the copy succeeds");
    await page.waitForFunction(() => Module.hueleafData.saved(), { timeout: 30000 });
    assert.ok(page.hueleafLog.some((line) => /^Could not save the data folder to IndexedDB: QuotaExceededError/.test(line)),
              `the page said: ${page.hueleafLog.join(" | ")}`);
    assert.deepEqual(errors, []);
  });
});

// The player's own pictures and the export: line art chosen in the page's file input (at a
// ratio of 1) or dropped on the canvas (on the phone) becomes a picture of theirs; the SVG pages
// reach the game as PNGs the browser drew. The completion screen's save hands the PNG, named as
// the album names it, to the share sheet where the browser shares files (the phone, whose share
// is recorded here) and downloads it elsewhere.
const fixtures = join(here, "../fixtures/lineart");
const dataFolder = "/home/web_user/.local/share/Hueleaf";
const pngName = /^\d{1,3}\.png$/;

async function bringByInput(page, files) {
  const input = await page.$("#import-file");
  await input.uploadFile(...files);
}

async function bringByDrop(page, files) {
  const contents = files.map((file) => ({ name: file.split("/").pop(), text: readFileSync(file, "utf8") }));
  await page.evaluate((contents) => {
    const transfer = new DataTransfer();
    for (const { name, text } of contents) transfer.items.add(new File([text], name, { type: "image/svg+xml" }));
    Module.canvas.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, contents);
}

// The pictures the game has made of imports so far, from its own list in the data folder.
async function importedPictures(page) {
  return page.evaluate((catalogue) => {
    if (!FS.analyzePath(catalogue).exists) return [];
    return JSON.parse(FS.readFile(catalogue, { encoding: "utf8" })).pictures.map((entry) => entry.Name);
  }, `${dataFolder}/pictures/catalogue.json`);
}

const bringing = [
  { ratio: 1, touch: false, bring: bringByInput, how: "chosen in the file input", share: false },
  { ratio: 3, touch: true, bring: bringByDrop, how: "dropped on the canvas", share: true },
];

for (const { ratio, touch, bring, how, share } of bringing) {
  test(`at a pixel ratio of ${ratio}, line art ${how} is imported and a picture is ` +
       `${share ? "shared" : "downloaded"}`, { timeout: 300000 }, async () => {
    const server = await serve(site);
    const address = `http://127.0.0.1:${server.address().port}/?seed=7&ads=off&consent-region=US`;
    const profile = mkdtempSync(join(tmpdir(), "hueleaf-chromium-"));
    const downloads = mkdtempSync(join(tmpdir(), "hueleaf-downloads-"));
    const browser = await launch(profile, screen(ratio, touch));
    try {
      const page = await browser.newPage();
      const errors = watch(page);
      if (share) {
        // This Chromium has no share sheet: a stand-in takes the files as the system's would.
        await page.evaluateOnNewDocument(() => {
          window.hueleafShared = [];
          navigator.canShare = (data) => Array.isArray(data?.files);
          navigator.share = async (data) => {
            for (const file of data.files) {
              const bytes = new Uint8Array(await file.arrayBuffer());
              window.hueleafShared.push({ name: file.name, type: file.type, signature: Array.from(bytes.slice(1, 4)) });
            }
          };
        });
      }
      const devtools = await browser.target().createCDPSession();
      await devtools.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads,
                                                           eventsEnabled: true });
      const named = new Promise((done) => devtools.on("Browser.downloadWillBegin", (event) => done(event.suggestedFilename)));
      await page.goto(address);
      await openPicture(page, "");

      const pages = ["scanned-page.svg", "three-rings.svg"].map((name) => join(fixtures, name));
      await bring(page, pages);
      await page.waitForFunction(async (catalogue) => FS.analyzePath(catalogue).exists &&
                                   JSON.parse(FS.readFile(catalogue, { encoding: "utf8" })).pictures.length === 2,
                                 { timeout: 120000, polling: 500 }, `${dataFolder}/pictures/catalogue.json`);
      assert.deepEqual((await importedPictures(page)).length, 2);

      // The done button takes a picture with some paint on it.
      await clickUntilColour(page, [layout.colourButton, layout.region], layout.region, layout.paint,
                             "the painted region");
      await clickUntilColour(page, [layout.doneButton], layout.completionProbe, layout.completionColour,
                             "the completion screen");
      await pause(layout.openingSeconds);
      await press(page, layout.saveButton);
      if (share) {
        await page.waitForFunction(() => window.hueleafShared.length > 0, { timeout: 30000 });
        const [shared] = await page.evaluate(() => window.hueleafShared);
        assert.match(shared.name, pngName);
        assert.equal(shared.type, "image/png");
        assert.deepEqual(shared.signature, [0x50, 0x4e, 0x47], "the shared file is a PNG");
      } else {
        const name = await Promise.race([named, pause(30).then(() => "no download in 30 s")]);
        assert.match(name, pngName);
        for (let waited = 0; waited < 30 && !readdirSync(downloads).includes(name); waited++) await pause(1);
        assert.deepEqual(Array.from(readFileSync(join(downloads, name)).subarray(1, 4)), [0x50, 0x4e, 0x47],
                         "the downloaded file is a PNG");
      }
      await shoot(page, `exported-ratio-${ratio}.png`);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
      stop(server);
      rmSync(profile, { recursive: true, force: true });
      rmSync(downloads, { recursive: true, force: true });
    }
  });
}

// The online services through the page's fetch, by the desktop's rules, against two servers of
// the test's own on other loopback ports (so other origins, which allow the page's by CORS and
// expose the validator): the remote configuration is asked for as JSON, the analytics events
// arrive in batches with the project's key, each event once.
async function onlineServices() {
  const seen = { config: [], batches: [] };
  const cors = (request) => ({
    "Access-Control-Allow-Origin": request.headers.origin ?? "*",
    "Access-Control-Allow-Methods": "GET, POST",
    "Access-Control-Allow-Headers": "accept, content-type, if-none-match",
    "Access-Control-Expose-Headers": "ETag, Retry-After",
    "Vary": "Origin",
  });
  const server = createServer((request, response) => {
    if (request.method === "OPTIONS") {
      response.writeHead(204, cors(request)).end();
      return;
    }
    if (request.method === "GET" && request.url === "/config" && seen.config.length < 20) {
      seen.config.push({ accept: request.headers.accept, ifNoneMatch: request.headers["if-none-match"] });
      response.writeHead(200, { ...cors(request), "Content-Type": "application/json", ETag: '"pacing-1"' })
        .end(JSON.stringify({ appOpenAds: 1, time_load_startapp: 6, ads_interval_android: 25 }));
      return;
    }
    if (request.method === "POST" && request.url === "/batch/" && seen.batches.length < 50) {
      let body = "";
      request.on("data", (chunk) => { body += chunk; });
      request.on("end", () => {
        seen.batches.push(JSON.parse(body));
        response.writeHead(200, { ...cors(request), "Content-Type": "application/json" }).end('{"status":1}');
      });
      return;
    }
    response.writeHead(404, cors(request)).end();
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return { server, seen, base: `http://127.0.0.1:${server.address().port}` };
}

test("remote configuration and analytics go through the page's fetch to servers on loopback",
     { timeout: 240000 }, async () => {
  const server = await serve(site);
  const services = await onlineServices();
  const key = "phc_browser_test_key";
  const options = new URLSearchParams({ seed: "7", ads: "off", "consent-region": "US",
                                        "remote-config-url": `${services.base}/config`,
                                        "analytics-url": services.base, "analytics-key": key });
  const address = `http://127.0.0.1:${server.address().port}/?${options}`;
  const profile = mkdtempSync(join(tmpdir(), "hueleaf-chromium-"));
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    const errors = watch(page);
    await page.goto(address);
    // Opening a picture is an event ("picture_select").
    await openPicture(page, "");
    for (let waited = 0; waited < 60 && services.seen.batches.length === 0; waited++) await pause(1);
    assert.ok(services.seen.config.length >= 1, "the remote configuration was asked for");
    assert.equal(services.seen.config[0].accept, "application/json");
    assert.ok(services.seen.batches.length >= 1, "a batch of events arrived within a minute");
    const events = services.seen.batches.flatMap((batch) => batch.batch);
    assert.ok(services.seen.batches.every((batch) => batch.api_key === key), "every batch carries the key");
    assert.ok(events.length >= 1 && events.every((event) => event.event && event.distinct_id && event.uuid));
    assert.equal(new Set(events.map((event) => event.uuid)).size, events.length, "each event once");
    // The next visit asks with the validator of the answer it keeps.
    await page.waitForFunction(() => Module.hueleafData && Module.hueleafData.saved(), { timeout: 30000 });
    await page.reload();
    await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, "the lobby after the reload");
    for (let waited = 0; waited < 30 && services.seen.config.length < 2; waited++) await pause(1);
    assert.equal(services.seen.config.at(-1)?.ifNoneMatch, '"pacing-1"');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    stop(server);
    stop(services.server);
    rmSync(profile, { recursive: true, force: true });
  }
});
