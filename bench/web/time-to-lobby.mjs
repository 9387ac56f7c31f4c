// The page's time to its first screens in headless Chromium: from navigation until the start-up
// screen shows and until the first-visit screen (the lobby of a new player) shows, over ROUNDS
// fresh profiles: node bench/web/time-to-lobby.mjs [ROUNDS] (3 unless given). Needs the site
// built by scripts/web/build.sh and tests/web's npm packages (npm ci there).
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../../platform/web/serve.mjs";
import { launch, waitForColour } from "../../tests/web/browser.mjs";
import { layout } from "../../tests/web/layout.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const rounds = Number(process.argv[2] ?? 3);
const server = await serve(join(here, "../../build-web/site"));
const address = `http://127.0.0.1:${server.address().port}/?ads=off`;
console.log("round  startup_s  lobby_s");
for (let round = 1; round <= rounds; round++) {
  const profile = mkdtempSync(join(tmpdir(), "hueleaf-bench-"));
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    const start = Date.now();
    await page.goto(address);
    await page.waitForFunction(() => window.hueleafStarted !== undefined, { timeout: 60000, polling: 20 });
    await waitForColour(page, layout.startupProbe, layout.startupColour, "the start-up screen");
    const startup = (Date.now() - start) / 1000;
    await waitForColour(page, layout.lobbyProbe, layout.lobbyColour, "the first-visit screen");
    const lobby = (Date.now() - start) / 1000;
    console.log(`${String(round).padStart(5)}  ${startup.toFixed(2).padStart(9)}  ${lobby.toFixed(2).padStart(7)}`);
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}
server.close();
