// Driving the web build in the distribution's headless Chromium: start-up flags, the colour of a
// pixel on a screenshot, waiting for a colour. Used by the browser test and bench/web.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";
import { layout } from "./layout.mjs";

export function chromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync("sh", ["-c", "command -v chromium || command -v chromium-browser"]).toString().trim();
}

// A screen of the layout's size in CSS pixels at a device pixel ratio, a phone's (touch) or not.
export function screen(ratio = 1, touch = false) {
  return { width: layout.width, height: layout.height, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch };
}

export async function launch(profile, viewport = screen()) {
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync"];
  // Chromium refuses to start as root with its sandbox on; players are never root.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromium(), headless: true, userDataDir: profile, args,
                            defaultViewport: viewport });
}

// The colour of one pixel of a screenshot of the page.
export async function pixel(page, [x, y]) {
  // Within the viewport: a clip captured beyond it has Chromium resize the page to the clip for a
  // moment, and the game would follow that resize (a click in that moment lands off the canvas).
  const png = await page.screenshot({ clip: { x, y, width: 1, height: 1 }, encoding: "base64",
                                      captureBeyondViewport: false });
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = new OffscreenCanvas(1, 1);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, 1, 1).data.slice(0, 3));
  }, png);
}

export const pause = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));
export const close = (a, b, slack = 12) => a.every((value, i) => Math.abs(value - b[i]) <= slack);

// Waits until the pixel has the colour (the game animates between screens); with `fail` false,
// only tells whether it came.
export async function waitForColour(page, point, colour, what, seconds = 60, fail = true) {
  let seen = [];
  for (const end = Date.now() + seconds * 1000; Date.now() < end; ) {
    seen = await pixel(page, point);
    if (close(seen, colour)) return true;
    await pause(0.25);
  }
  if (!fail) return false;
  if (page.hueleafOnFailure) await page.hueleafOnFailure();
  // What the canvas itself holds there tells a page that stopped drawing from a wrong screen.
  const canvas = await page.evaluate(([x, y]) => {
    const element = document.getElementById("canvas");
    return `${element.width}x${element.height}, rgba ${element.getContext("2d").getImageData(x, y, 1, 1).data}`;
  }, point);
  assert.fail(`${what}: pixel ${point} is ${seen}, expected ${colour} (canvas ${canvas}); ` +
              `the page said: ${(page.hueleafErrors ?? []).join(" | ")}; ` +
              `its last lines: ${(page.hueleafLog ?? []).join(" | ")}`);
}


// A tap on a touch screen (the page's viewport has touch), a click elsewhere.
export async function press(page, [x, y]) {
  if (page.viewport()?.hasTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Clicks the targets in turn until the pixel has the colour: a screen that has just come in may
// still be playing its opening and let a click pass, and a slow machine (a frame longer than the
// game's longest step) stretches that opening; a few rounds a while apart, then the usual wait and
// its failure.
export async function clickUntilColour(page, targets, point, colour, what) {
  const clickAll = async () => {
    for (const target of targets) await press(page, target);
  };
  for (let attempt = 0; attempt < 3; ++attempt) {
    await clickAll();
    if (await waitForColour(page, point, colour, what, 10, false)) return;
    console.log(`${what}: not there 10 s after the clicks; clicking again`);
  }
  await clickAll();
  await waitForColour(page, point, colour, what);
}
