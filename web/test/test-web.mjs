// Plays the browser build in headless Chromium at a phone's size and checks
// what a player would: the page loads, the battle draws, a tap on a battle
// button acts, saved progress survives a reload, and the page explains itself
// when the browser lacks WebAssembly or storage. Prints "N passed, N failed".
//
//   node web/test/test-web.mjs [--build DIR] [--shots DIR]
import { chromium } from "playwright-core";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

const args = process.argv.slice(2);
function option(name, fallback) {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
}
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), "..", "..");
const buildDir = path.resolve(option("--build", path.join(root, "build-web")));
const shotDir = path.resolve(option("--shots", path.join(buildDir, "test-shots")));
const LOAD_TIMEOUT = 120000;

// A phone held sideways: CSS pixels, device pixel ratio, touch.
const PHONE = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const GAME_W = 1280, GAME_H = 720;

// ---- a static server for the build, on the loopback address only ----------
const TYPES = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".png": "image/png", ".json": "application/json" };
function serve(dir) {
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = path.normalize(decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname));
    } catch {
      res.writeHead(400).end("bad address");
      return;
    }
    const file = path.join(dir, rel === "/" ? "bladeguard.html" : rel);
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end("not found");
      return;
    }
    res.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-store" });
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch { /* try the next name */ }
  }
  throw new Error("no chromium on PATH (set CHROMIUM to its full path)");
}

// ---- the checks ----------------------------------------------------------------
const results = [];
async function check(name, fn) {
  try {
    await fn();
    results.push([name, true]);
    console.log(`ok    ${name}`);
  } catch (e) {
    results.push([name, false]);
    console.log(`FAIL  ${name}: ${e && e.message ? e.message : e}`);
  }
}
function assert(cond, what) { if (!cond) throw new Error(what); }

async function waitForGame(page) {
  await page.waitForFunction(() => window.Module && Module.calledRun && document.getElementById("loading").hidden,
                             null, { timeout: LOAD_TIMEOUT });
}
// Whole frames of the page, so the game has drawn what was asked of it.
async function frames(page, n) {
  await page.evaluate((count) => new Promise((done) => {
    let left = count;
    const tick = () => (--left <= 0 ? done() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), n);
}
async function consoleCmd(page, line) {
  const reply = await page.evaluate((l) => Module.bgConsole(l), line);
  if (!reply.startsWith("ok")) throw new Error(`console "${line}": ${reply.trim()}`);
  return reply.slice(3).trim();
}
// Where a point of the 1280x720 game lands on the page.
async function gamePoint(page, x, y) {
  const r = await page.locator("#canvas").boundingBox();
  return { x: r.x + (x / GAME_W) * r.width, y: r.y + (y / GAME_H) * r.height };
}
// Colours of game points, read from a real screenshot of the page (what the
// player sees, whichever way the game drew it).
async function probe(page, points, file) {
  const png = await page.screenshot({ path: file });
  const box = await page.locator("#canvas").boundingBox();
  return page.evaluate(async ({ data, pts, box, dpr, gw, gh }) => {
    const img = new Image();
    img.src = "data:image/png;base64," + data;
    await img.decode();
    const c = document.createElement("canvas");
    c.width = img.width; c.height = img.height;
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    return pts.map(([x, y]) => {
      const px = Math.floor((box.x + (x / gw) * box.width) * dpr);
      const py = Math.floor((box.y + (y / gh) * box.height) * dpr);
      const d = g.getImageData(px, py, 1, 1).data;
      return [d[0], d[1], d[2]];
    });
  }, { data: png.toString("base64"), pts: points, box, dpr: PHONE.deviceScaleFactor, gw: GAME_W, gh: GAME_H });
}

async function main() {
  if (!fs.existsSync(path.join(buildDir, "bladeguard.html"))) {
    console.error(`test-web: no ${buildDir}/bladeguard.html (run scripts/build-web first)`);
    process.exit(2);
  }
  fs.mkdirSync(shotDir, { recursive: true });
  const server = await serve(buildDir);
  const url = `http://127.0.0.1:${server.address().port}/bladeguard.html`;
  // Chromium's own calls home are refused on a closed network; keep it quiet.
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    args: ["--disable-background-networking", "--disable-component-update", "--disable-sync",
           "--no-first-run", "--disable-quic", "--autoplay-policy=user-gesture-required"],
  });
  const pageErrors = [];
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    page.on("pageerror", (e) => pageErrors.push(String(e)));

    await check("the page loads and starts the game at phone size", async () => {
      await page.goto(url);
      await waitForGame(page);
      const notice = await page.locator("#notice").isHidden();
      assert(notice, "the page shows a message instead of the game");
      const box = await page.locator("#canvas").boundingBox();
      // 844x390 held sideways: the 16:9 canvas fills the height, centred.
      assert(Math.abs(box.width / box.height - 16 / 9) < 0.01, `canvas is ${box.width}x${box.height}, not 16:9`);
      assert(Math.abs(box.height - PHONE.viewport.height) <= 1, "canvas does not fill the screen's height");
      assert(Math.abs(box.x * 2 + box.width - PHONE.viewport.width) <= 2, "canvas is not centred");
    });

    await check("the start screen shows, and a tap on its button goes on into the game", async () => {
      // The start-up chain ends on the menu; its button is what a player taps.
      await page.waitForFunction(() => /btnStart/.test(Module.bgConsole("tree")), null, { timeout: LOAD_TIMEOUT });
      await frames(page, 30);
      await page.screenshot({ path: path.join(shotDir, "start.png") });
      const p = await gamePoint(page, 640, 546);
      await page.touchscreen.tap(p.x, p.y);
      await page.waitForFunction(() => !/UIMenu/.test(Module.bgConsole("tree")), null, { timeout: 30000 });
      await frames(page, 30);
      await page.screenshot({ path: path.join(shotDir, "after-start.png") });
    });

    await check("the battle draws: sky, trees, health bar and buttons", async () => {
      // A player past the guided first battle, which hides the pause button
      // and dims the field while the hand points.
      await consoleCmd(page, "set GameManager.Tutorial 20");
      await consoleCmd(page, "scene GamePlay");
      await frames(page, 30);
      const scene = await consoleCmd(page, "get GameManager.totalCoin");  // the state is reachable
      assert(/=\s*\d+/.test(scene), "no game state");
      // The fixed controls at their places, and the scene judged over a grid
      // so that enemies walking through a probe do not matter.
      const grid = [];
      for (let gy = 0; gy < 9; ++gy) for (let gx = 0; gx < 16; ++gx) grid.push([40 + gx * 80, 40 + gy * 80]);
      const colours = await probe(page, [[1195, 75], [300, 45], [1200, 640], ...grid], path.join(shotDir, "battle.png"));
      const [pause, healthBar, attack] = colours;
      const cells = colours.slice(3);
      const blue = ([r, g, b]) => b > r + 30 && b > 120;
      const green = ([r, g, b]) => g > r + 40 && g > b + 40;
      const share = (pred, rows) => {
        const picked = cells.filter((c, i) => rows.includes(Math.floor(i / 16)));
        return picked.filter(pred).length / picked.length;
      };
      assert(share(blue, [0, 1, 2, 3]) > 0.3, `little sky in the upper half (${share(blue, [0, 1, 2, 3]).toFixed(2)})`);
      assert(share(green, [3, 4, 5, 6, 7]) > 0.15, `little green in the middle (${share(green, [3, 4, 5, 6, 7]).toFixed(2)})`);
      assert(blue(pause), `pause button is ${pause}`);
      assert(healthBar[0] > 180 && healthBar[1] < 140 && healthBar[2] < 140, `health bar is ${healthBar}`);
      assert(Math.max(...attack) < 110, `attack button is ${attack}`);
    });

    // Figures, not checks: frames the battle ran per second of real time.
    {
      const f0 = Number((await consoleCmd(page, "get Time.frameCount")).split("=").pop());
      const t0 = Date.now();
      await page.waitForTimeout(4000);
      const f1 = Number((await consoleCmd(page, "get Time.frameCount")).split("=").pop());
      const fps = ((f1 - f0) * 1000) / (Date.now() - t0);
      console.log(`info  frames per second at ${PHONE.viewport.width}x${PHONE.viewport.height}: ${fps.toFixed(1)}`);
      // And the game's own cost of a frame, run back to back without waiting
      // for the screen (the console's wait runs whole frames, drawing each).
      const ms = await page.evaluate(() => {
        const t = performance.now();
        Module.bgConsole("wait 5");
        return (performance.now() - t) / 300;
      });
      console.log(`info  one battle frame back to back: ${ms.toFixed(2)} ms (${(1000 / ms).toFixed(0)} frames per second)`);
    }
    await check("a tap on the pause button pauses the battle", async () => {
      assert((await consoleCmd(page, "get Time.timeScale")).endsWith("= 1"), "battle was not running");
      const p = await gamePoint(page, 1217, 58);
      await page.touchscreen.tap(p.x, p.y);
      await frames(page, 20);
      const scale = await consoleCmd(page, "get Time.timeScale");
      await page.screenshot({ path: path.join(shotDir, "paused.png") });
      assert(scale.endsWith("= 0"), `after the tap: ${scale}`);
    });

    await check("a key press acts too: Escape closes the pause, Escape pauses again", async () => {
      await page.locator("#canvas").focus();
      await page.keyboard.press("Escape");
      await frames(page, 20);
      const resumed = await consoleCmd(page, "get Time.timeScale");
      await page.keyboard.press("Escape");
      await frames(page, 20);
      const paused = await consoleCmd(page, "get Time.timeScale");
      assert(resumed.endsWith("= 1") && paused.endsWith("= 0"), `after the keys: ${resumed}, then ${paused}`);
    });

    await check("saved progress survives a reload", async () => {
      const before = await consoleCmd(page, "get GameManager.totalCoin");
      assert(!before.endsWith("= 4321"), "the fresh profile already holds the value");
      await consoleCmd(page, "set GameManager.totalCoin 4321");
      await consoleCmd(page, "save");
      await frames(page, 2);  // the frame loop hands the save to the browser's storage
      assert(await page.evaluate(() => Module.bgStorageIdle()), "storage reported an error");
      await page.reload();
      await waitForGame(page);
      const after = await consoleCmd(page, "get GameManager.totalCoin");
      assert(after.endsWith("= 4321"), `after the reload: ${after}`);
    });

    await check("hiding the tab pauses the game, quiets it and keeps its progress", async () => {
      // The player touched the page, so sound may play.
      const p = await gamePoint(page, 640, 300);
      await page.touchscreen.tap(p.x, p.y);
      await frames(page, 5);
      assert(await page.evaluate(() => Module.SDL2.audioContext.state) === "running", "sound did not start on a touch");
      await consoleCmd(page, "set GameManager.totalCoin 777");  // changed, not saved
      // The browser sends no more frames to a hidden tab: the save must
      // happen while the event is handled, so read the store right then.
      const setHidden = (hidden) => page.evaluate((h) => {
        Object.defineProperty(document, "hidden", { value: h, configurable: true });
        Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
        document.dispatchEvent(new Event("visibilitychange"));
        return Module.bgConsole("store totalCoin");
      }, hidden);
      const stored = await setHidden(true);
      assert(/777/.test(stored), `stored when hidden: ${stored.trim()}`);
      const paused = await page.evaluate(() => Module.SDL2.audioContext.state);
      assert(await page.evaluate(() => Module.bgStorageIdle()), "storage reported an error");
      await setHidden(false);
      assert(paused === "suspended", `sound while hidden: ${paused}`);
      await page.reload();
      await waitForGame(page);
      const after = await consoleCmd(page, "get GameManager.totalCoin");
      assert(after.endsWith("= 777"), `after hiding and a reload: ${after}`);
    });

    await check("the page runs without script errors", async () => {
      assert(pageErrors.length === 0, pageErrors.join("; "));
    });

    await context.close();

    await check("held upright, a phone is asked to turn sideways", async () => {
      const ctx = await browser.newContext({ ...PHONE, viewport: { width: 390, height: 844 } });
      const p = await ctx.newPage();
      await p.goto(url);
      const rotate = p.locator("#rotate");
      assert(await rotate.isVisible(), "no request to turn the phone");
      assert((await rotate.textContent()).trim().length > 0, "the request has no text");
      await p.screenshot({ path: path.join(shotDir, "portrait.png") });
      await p.setViewportSize({ width: 844, height: 390 });
      await frames(p, 2);
      assert(await rotate.isHidden(), "the request stays after turning");
      await ctx.close();
    });

    await check("without storage the game still plays and says progress is not kept", async () => {
      const ctx = await browser.newContext(PHONE);
      const p = await ctx.newPage();
      await p.addInitScript(() => Object.defineProperty(window, "indexedDB", { value: undefined }));
      await p.goto(url);
      await waitForGame(p);
      const banner = p.locator("#banner");
      assert(await banner.isVisible(), "no message about storage");
      const words = await banner.textContent();
      assert(/progress/i.test(words), `message: ${words}`);
      await p.screenshot({ path: path.join(shotDir, "no-storage.png") });
      await ctx.close();
    });

    await check("without WebAssembly the page says why the game cannot run", async () => {
      const ctx = await browser.newContext(PHONE);
      const p = await ctx.newPage();
      await p.addInitScript(() => { delete window.WebAssembly; });
      await p.goto(url);
      await p.locator("#notice").waitFor({ state: "visible", timeout: 20000 });
      const words = await p.locator("#message").textContent();
      assert(/WebAssembly/.test(words), `message: ${words}`);
      assert(await p.locator("#loading").isHidden(), "the loading bar stays up");
      await p.screenshot({ path: path.join(shotDir, "no-wasm.png") });
      await ctx.close();
    });
  } finally {
    await browser.close();
    server.close();
  }

  const passed = results.filter((r) => r[1]).length;
  console.log(`screenshots in ${shotDir}`);
  console.log(`${passed} passed, ${results.length - passed} failed`);
  process.exit(passed === results.length ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  const passed = results.filter((r) => r[1]).length;
  console.log(`${passed} passed, ${results.length - passed + 1} failed`);
  process.exit(1);
});
