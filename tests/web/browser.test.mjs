// The web build in headless Chromium, as a player meets it, at device pixel ratios 1 and 2 with a
// mouse and 3 with touch (a phone): the page starts the game and draws into every device pixel of
// its canvas, a real click or tap opens the first starter picture, two more pick a colour and fill
// a region where it shows (seen on a screenshot), the back button leaves the picture; then the
// server stops, and a reload starts the game from the service worker's offline copy and opens the
// picture with the region still in its colour (IndexedDB kept it).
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

for (const { ratio, touch } of screens) {
  test(`at a pixel ratio of ${ratio} with ${touch ? "touch" : "a mouse"}, a region painted is still painted after ` +
       "an offline reload", { timeout: 300000 }, async () => {
    const server = await serve(site);
    // No ads: the house network's app-open ad would cover the first screen.
    const address = `http://127.0.0.1:${server.address().port}/?seed=7&ads=off`;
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
