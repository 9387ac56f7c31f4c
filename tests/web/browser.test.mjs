// The web build in headless Chromium, as a player meets it: the page starts the game, a real
// click opens the first starter picture, two more clicks pick a colour and fill a region (seen
// on a screenshot), the back button leaves the picture, and after a reload the picture opens with
// the region still in its colour (IndexedDB kept it). Then the same without leaving the picture:
// the page reloaded, or the browser killed, more than a second after the paint; the next start
// keeps the paint.
// Needs the site built by scripts/web/build.sh; HUELEAF_WEB_SITE names another folder, CHROMIUM
// another browser; HUELEAF_WEB_SHOTS=DIR keeps screenshots of the steps (and of a failure) there,
// HUELEAF_WEB_LOG=1 prints the page's console.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../platform/web/serve.mjs";
import { clickUntilColour, close, launch, pause, pixel, waitForColour } from "./browser.mjs";
import { layout } from "./layout.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.HUELEAF_WEB_SITE ?? join(here, "../../build-web/site");
const shots = process.env.HUELEAF_WEB_SHOTS;

async function shoot(page, name) {
  if (shots) writeFileSync(join(shots, name), await page.screenshot());
}

// A page with the game's errors and last log lines collected for a failure's message.
async function openPage(browser) {
  const page = await browser.newPage();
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
    // The game's own log arrives as warnings; errors are the page's (a failed load, say).
    if (message.type() === "error") errors.push(message.text());
  });
  return page;
}

// From the first-visit screen: the first starter picture opened and its region painted.
async function openAndPaint(page) {
  await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, "the lobby");
  await clickUntilColour(page, [layout.starterCell], layout.gameplayProbe, layout.gameplayColour, "the picture");
  // The colouring screen takes taps once its opening has played (a little over a second).
  await pause(layout.openingSeconds);
  const before = await pixel(page, layout.region);
  await clickUntilColour(page, [layout.colourButton, layout.region], layout.region, layout.paint,
                         "the painted region");
  assert.ok(!close(before, layout.paint), `the region was already ${before} before painting`);
}

// After a start: the first starter picture opened shows the paint.
async function expectPaintKept(page, after) {
  await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, `the lobby after ${after}`);
  await clickUntilColour(page, [layout.starterCell], layout.gameplayProbe, layout.gameplayColour,
                         `the picture after ${after}`);
  await pause(layout.openingSeconds);
  await waitForColour(page, layout.region, layout.paint, `the region after ${after}`);
}

// The game in a browser of its own, a fresh profile and a server of its own, for `run`.
async function withBrowser(run) {
  const server = await serve(site);
  // No ads: the house network's app-open ad would cover the first screen.
  const address = `http://127.0.0.1:${server.address().port}/?seed=7&ads=off&consent-region=US`;
  const profile = mkdtempSync(join(tmpdir(), "hueleaf-chromium-"));
  const session = { address, profile, browser: await launch(profile) };
  try {
    await run(session);
  } finally {
    await session.browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

// A paint is kept in a recovery record of its own within a second (copied to IndexedDB after the
// frame that wrote it); this long after the paint, the page goes.
const recordedSeconds = 1.5;

test("a region painted in the browser is still painted after a reload", { timeout: 240000 }, async () => {
  await withBrowser(async ({ address, browser }) => {
    const page = await openPage(browser);
    await page.goto(address);
    await shoot(page, "lobby.png");
    await openAndPaint(page);
    await shoot(page, "painted.png");
    // Back to the first-visit screen, which stores the picture; saved once the copy of the data
    // folder to IndexedDB is done.
    await page.mouse.click(...layout.backButton);
    await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, "the way back");
    await page.waitForFunction(() => Module.hueleafData && Module.hueleafData.saved(), { timeout: 30000 });

    await page.reload();
    await expectPaintKept(page, "the reload");
    await shoot(page, "reloaded.png");
    assert.deepEqual(page.hueleafErrors, []);
  });
});

test("a paint on a picture still open survives a reload of the page", { timeout: 240000 }, async () => {
  await withBrowser(async ({ address, browser }) => {
    const page = await openPage(browser);
    await page.goto(address);
    await openAndPaint(page);
    await pause(recordedSeconds);
    await page.reload();
    await expectPaintKept(page, "a reload mid-picture");
    await shoot(page, "reloaded-mid-picture.png");
    assert.deepEqual(page.hueleafErrors, []);
  });
});

test("a paint on a picture still open survives the browser being killed", { timeout: 240000 }, async () => {
  await withBrowser(async (session) => {
    const page = await openPage(session.browser);
    await page.goto(session.address);
    await openAndPaint(page);
    await pause(recordedSeconds);
    // No pagehide, no last copy: the browser dies as a crash or a power cut would take it.
    const dead = new Promise((done) => session.browser.process().once("exit", done));
    session.browser.process().kill("SIGKILL");
    await dead;
    session.browser = await launch(session.profile);
    const next = await openPage(session.browser);
    await next.goto(session.address);
    await expectPaintKept(next, "the browser was killed");
    await shoot(next, "after-kill.png");
    assert.deepEqual(next.hueleafErrors, []);
  });
});
