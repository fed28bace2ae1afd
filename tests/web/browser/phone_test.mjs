// The page in Debian's chromium as a phone would show it (390x844 CSS pixels, DPR 3, touch):
// home screen, a tap on Endless, a touch drag that steers, a run that draws the horde and the
// squad, the end of the run with the triple claim, home, and a reload that must find the claimed
// gold and the best distance again; then an unreadable save, and a run paused by focus loss.
// Last, a landscape window's letterbox and the frame times of a run. Screenshots go to OUT_DIR for a person to look at.
//   node phone_test.mjs PAGE_DIR OUT_DIR NODE_MODULES_DIR
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath } from "node:url";

import { decodePng } from "./png_pixels.mjs";

const [pageDir, outDir, modulesDir] = process.argv.slice(2);
if (!pageDir || !outDir || !modulesDir) {
  console.error("usage: node phone_test.mjs PAGE_DIR OUT_DIR NODE_MODULES_DIR");
  process.exit(2);
}
const { chromium } = createRequire(path.join(path.resolve(modulesDir), "x.js"))("playwright-core");
const here = path.dirname(fileURLToPath(import.meta.url));
mkdirSync(outDir, { recursive: true });

const PHONE = { width: 390, height: 844 };
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}`);
  if (!ok) failures.push(what);
  return ok;
};

// The page's server, on a free port of 127.0.0.1; resolves with its address.
function startServer() {
  const server = spawn(process.execPath, [path.join(here, "../../../web/serve.mjs"), pageDir, "0"],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    server.stdout.on("data", (chunk) => {
      const m = /at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(String(chunk));
      if (m) resolve({ server, url: m[1] });
    });
    server.on("exit", (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

// Users' browsers live in different places: CHROMIUM, else the first chromium on PATH.
function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(":"))
    for (const name of ["chromium", "chromium-browser"])
      if (existsSync(path.join(dir, name))) return path.join(dir, name);
  throw new Error("no chromium on PATH (set CHROMIUM to its path)");
}

// Frame times of an autopilot run left to itself, in a fresh phone context of its own at that
// device pixel ratio.
async function frameTimes(deviceScaleFactor) {
  const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor, isMobile: true, hasTouch: true });
  try {
    const page = await context.newPage();
    await page.goto(`${url}?args=--scene%20game%20--mode%20endless%20--autopilot`);
    await page.waitForFunction(() => window.rearguard.started, null, { timeout: 120000 });
    await page.waitForTimeout(5000);
    const [frames0, t0] = await page.evaluate(() => {
      window.rearguard.frameMs.length = 0;
      return [window.rearguard.frames, performance.now()];
    });
    await page.waitForTimeout(5000);
    const [ms, frames1, t1] = await page.evaluate(() => [window.rearguard.frameMs.slice(), window.rearguard.frames, performance.now()]);
    const sorted = ms.slice().sort((a, b) => a - b);
    const q = (f) => sorted[Math.min(sorted.length - 1, Math.floor(f * sorted.length))].toFixed(1);
    const fps = (1000 * (frames1 - frames0)) / (t1 - t0);
    console.log(`autopilot Endless run at the default horde, 390x844 at DPR ${deviceScaleFactor}, software GL (SwiftShader), after 5 s:`);
    console.log(`  ${frames1 - frames0} frames in ${((t1 - t0) / 1000).toFixed(1)} s: ${fps.toFixed(1)} fps`);
    console.log(`  engine frame (performance.now around it): median ${q(0.5)} ms, p90 ${q(0.9)} ms, max ${q(1)} ms`);
  } finally {
    await context.close();
  }
}

// A landscape desktop window shows the portrait picture between black bars.
async function letterbox() {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.rearguard.started, null, { timeout: 120000 });
    await page.waitForTimeout(3000);
    const png = decodePng(await page.screenshot({ path: path.join(outDir, "desktop.png") }));
    const black = (r, g, b) => r + g + b < 16;
    const bars = Math.min(share(png, { top: 0, bottom: 1, left: 0, right: 0.3 }, black),
                          share(png, { top: 0, bottom: 1, left: 0.7, right: 1 }, black));
    const middle = share(png, { top: 0, bottom: 1, left: 0.4, right: 0.6 }, black);
    check(bars > 0.99 && middle < 0.2,
          `a 1280x720 window letterboxes the portrait picture (bars ${(100 * bars).toFixed(1)}% black, middle ${(100 * middle).toFixed(1)}%)`);
  } finally {
    await context.close();
  }
}

// The share of pixels of a screenshot, in a box given in fractions of the screen, that pass a
// colour test.
function share(png, box, test) {
  let hits = 0;
  let n = 0;
  for (let y = Math.floor(box.top * png.height); y < Math.floor(box.bottom * png.height); y += 2)
    for (let x = Math.floor(box.left * png.width); x < Math.floor(box.right * png.width); x += 2) {
      const i = 4 * (y * png.width + x);
      if (test(png.rgba[i], png.rgba[i + 1], png.rgba[i + 2])) hits++;
      n++;
    }
  return hits / n;
}

const { server, url } = await startServer();
// Software WebGL (SwiftShader) where there is no GPU.
const launch = () => chromium.launch({
  executablePath: findChromium(),
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--no-first-run", "--disable-quic"],
});
const browser = await launch();
let exitCode = 1;
try {
  const context = await browser.newContext({ viewport: PHONE, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const page = await context.newPage();
  const output = [];
  page.on("console", (m) => output.push(`${m.type()}: ${m.text()}`));
  page.on("pageerror", (e) => output.push(`pageerror: ${e.message}`));
  const touch = await context.newCDPSession(page);

  const dump = () => page.evaluate(() => window.rearguard.dump());
  const nodeOf = (ui, p) => ui.nodes.find((n) => n.path === p);
  // Waits until the UI dump satisfies test(ui); returns that dump.
  const waitUi = async (what, test, seconds) => {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const state = await page.evaluate(() => ({ started: window.rearguard.started, ended: window.rearguard.ended }));
      if (state.ended !== null) throw new Error(`the game ended (${state.ended}) while waiting for ${what}`);
      if (state.started) {
        const { ui } = await dump();
        if (ui && test(ui)) return ui;
      }
      if (Date.now() > until) throw new Error(`no ${what} within ${seconds} s`);
      await page.waitForTimeout(250);
    }
  };
  const visible = (p) => (ui) => nodeOf(ui, p)?.visible === true;
  // A node's centre in CSS pixels: its rect ([x, y, width, height]) is in canvas units from the
  // bottom-left of the canvas, whose own rect spans the whole page on a phone this tall.
  const centreOf = (ui, p) => {
    const [cx, cy, cw] = nodeOf(ui, p.split("/")[0]).rect;
    const [x, y, w, h] = nodeOf(ui, p).rect;
    const s = PHONE.width / cw;
    return { x: (x + w / 2 - cx) * s, y: PHONE.height - (y + h / 2 - cy) * s };
  };
  const finger = async (type, points) =>
    touch.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p) => ({ ...p, id: 0 })) });
  const tap = async (ui, p) => {
    const at = centreOf(ui, p);
    await finger("touchStart", [at]);
    await page.waitForTimeout(80);
    await finger("touchEnd", []);
  };
  const text = (ui, p) => nodeOf(ui, p)?.text;
  const zombieGreen = (r, g, b) => g > r + 30 && g > b + 30;
  const soldierBlue = (r, g, b) => b > r + 50 && b > g + 20;
  const roadGrey = (r, g, b) => Math.abs(r - g) < 14 && b >= g - 4 && b - r < 24 && r > 40 && r < 130;

  const started = Date.now();
  await page.goto(url);
  let ui = await waitUi("home screen", visible("Canvas/Home/EndlessButton"), 120);
  console.log(`home screen after ${((Date.now() - started) / 1000).toFixed(1)} s`);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(outDir, "home.png") });
  const size = await page.evaluate(() => [document.getElementById("game").width, document.getElementById("game").height]);
  check(size[0] === 1170 && size[1] === 2532, `the canvas is drawn in device pixels: ${size.join("x")}`);
  const homeGold = text(ui, "Canvas/Home/Gold/Value");
  check(homeGold === "0", `a fresh page starts with no gold (shows ${homeGold})`);

  // The corner button makes the page fullscreen, and again leaves it.
  await finger("touchStart", [{ x: PHONE.width - 28, y: PHONE.height - 28 }]);
  await finger("touchEnd", []);
  const full = await page.waitForFunction(() => document.fullscreenElement !== null, null, { timeout: 5000 })
    .then(() => true, () => false);
  check(full, "the fullscreen button makes the page fullscreen");
  if (full) await page.evaluate(() => document.exitFullscreen());

  await tap(ui, "Canvas/Home/EndlessButton");
  ui = await waitUi("game scene", (u) => u.sceneIndex === 1, 60);
  await page.waitForTimeout(1500);
  const sound = await page.evaluate(() => window.rearguard.audio());
  // Headless chromium lets any page play sound, so the lock before the first tap is not seen here.
  check(sound.state === "running" && sound.clips > 0 && sound.playing > 0,
        `the run sounds: context ${sound.state}, ${sound.clips} clips sent, ${sound.playing} playing`);
  let { world } = await dump();
  const drawn = world.drawn || {};
  console.log(`drawn: ${JSON.stringify(drawn)}`);
  check(world.live.zombiesInView > 0 && drawn.Zombie + (drawn.ZombieAttack || 0) > 0,
        `the horde is drawn: ${world.live.zombiesInView} in view, ${drawn.Zombie} zombie instances`);
  check(world.squad.count > 0 && drawn.Soldier >= world.squad.count,
        `the squad is drawn: ${world.squad.count} soldiers, ${drawn.Soldier} soldier instances`);
  check(drawn.Road > 0, `the road is drawn: ${drawn.Road} pieces`);
  // The picture as the player sees it: the horde up the road, the squad at its foot, the road
  // down to the HUD at the bottom. A screenshot can catch the scene's opening transition, so a
  // few are taken, a second apart, until one shows the run.
  let seen = null;
  for (let attempt = 1; attempt <= 5 && !seen?.ok; attempt++) {
    if (attempt > 1) await page.waitForTimeout(1000);
    const shot = decodePng(await page.screenshot({ path: path.join(outDir, "run.png") }));
    const horde = share(shot, { top: 0.15, bottom: 0.6, left: 0.1, right: 0.9 }, zombieGreen);
    const squad = share(shot, { top: 0.6, bottom: 0.8, left: 0.3, right: 0.7 }, soldierBlue);
    const road = share(shot, { top: 0.78, bottom: 0.84, left: 0.25, right: 0.75 }, roadGrey);
    const size = shot.width === 1170 && shot.height === 2532;
    seen = { size, horde, squad, road, ok: size && horde > 0.01 && squad > 0.0005 && road > 0.6 };
    console.log(`screenshot ${attempt} ${shot.width}x${shot.height}: horde green ${(100 * horde).toFixed(2)}%, squad blue ${(100 * squad).toFixed(3)}%, road grey ${(100 * road).toFixed(1)}%`);
  }
  check(seen.size, "the screenshot has the phone's device pixels");
  check(seen.horde > 0.01, "the horde shows up the road");
  check(seen.squad > 0.0005, "the squad shows at the foot of the screen");
  check(seen.road > 0.6, "the road runs down to the bottom of the screen");

  // Steer: one finger drags a little left, then right, across the lower half. Software GL draws
  // a few frames a second, so the squad's answer is waited for.
  const squadX = async (test) => {
    const until = Date.now() + 10000;
    for (;;) {
      const x = (await dump()).world.squad.position[0];
      if (test(x) || Date.now() > until) return x;
      await page.waitForTimeout(200);
    }
  };
  const before = world.squad.position[0];
  const y = PHONE.height * 0.75;
  await finger("touchStart", [{ x: 195, y }]);
  for (let i = 1; i <= 6; i++) {
    await finger("touchMove", [{ x: 195 - 6 * i, y }]);
    await page.waitForTimeout(120);
  }
  const left = await squadX((x) => x < before - 0.5);
  for (let i = 1; i <= 12; i++) {
    await finger("touchMove", [{ x: 159 + 6 * i, y }]);
    await page.waitForTimeout(120);
  }
  const right = await squadX((x) => x > left + 0.5);
  await finger("touchEnd", []);
  const alive = (await dump()).world.squad?.count;
  check(left < before && right > left,
        `the drag steers the squad: x ${before.toFixed(2)} -> ${left.toFixed(2)} -> ${right.toFixed(2)} (${alive} soldiers left)`);
  await page.screenshot({ path: path.join(outDir, "run_steered.png") });

  // The run ends when the horde has the squad; the player takes the triple claim, then goes home.
  ui = await waitUi("result popup", visible("HUD/WinPopup/TripleClaimButton"), 240);
  const metres = /Distance: (\d+)m/.exec(text(ui, "HUD/WinPopup/EndlessPanel/CurDist") || "")?.[1];
  await page.screenshot({ path: path.join(outDir, "result.png") });
  await tap(ui, "HUD/WinPopup/TripleClaimButton");
  ui = await waitUi("home button", visible("HUD/WinPopup/HomeButton"), 20);
  await page.waitForTimeout(2500);  // the gold label counts up
  await tap(await waitUi("home button", visible("HUD/WinPopup/HomeButton"), 5), "HUD/WinPopup/HomeButton");
  ui = await waitUi("home screen with the gold", (u) => u.sceneIndex === 0 && Number(text(u, "Canvas/Home/Gold/Value")) > 0, 30);
  const gold = text(ui, "Canvas/Home/Gold/Value");
  const best = text(ui, "Canvas/Home/Distance");
  check(Number(gold) > 0, `the claim pays gold: ${gold}`);
  check(metres !== undefined && best === `${metres}m`, `the best distance is the run's: ${best} (run ${metres}m)`);

  await page.waitForTimeout(500);
  await page.reload();
  ui = await waitUi("home screen after reload", visible("Canvas/Home/EndlessButton"), 120);
  await page.waitForTimeout(1000);
  await page.screenshot({ path: path.join(outDir, "home_reloaded.png") });
  check(text(ui, "Canvas/Home/Gold/Value") === gold, `gold survives the reload: ${text(ui, "Canvas/Home/Gold/Value")}`);
  check(text(ui, "Canvas/Home/Distance") === best, `the best distance survives the reload: ${text(ui, "Canvas/Home/Distance")}`);

  // A second tab would save over the first one's progress: it does not start.
  const second = await context.newPage();
  await second.goto(url);
  await second.waitForFunction(() => window.rearguard.ended !== null, null, { timeout: 60000 });
  const refusal = await second.evaluate(() => document.getElementById("status").textContent);
  check(/already open/.test(refusal), `a second tab does not play: "${refusal}"`);
  await second.close();

  // A save the page cannot read is set aside, never overwritten, and the game starts afresh.
  await page.evaluate(() => localStorage.setItem("rearguard/data", "{not json"));
  await page.reload();
  ui = await waitUi("home screen after a broken save", visible("Canvas/Home/EndlessButton"), 120);
  const aside = await page.evaluate(() => localStorage.getItem("rearguard/data.unreadable"));
  check(text(ui, "Canvas/Home/Gold/Value") === "0" && aside === "{not json",
        `an unreadable save starts from defaults and is kept aside (gold ${text(ui, "Canvas/Home/Gold/Value")}, kept ${JSON.stringify(aside)})`);

  // Hiding the page pauses a run behind its settings popup, as focus loss does in the window.
  ui = await waitUi("endless button", visible("Canvas/Home/EndlessButton"), 5);
  await tap(ui, "Canvas/Home/EndlessButton");
  await waitUi("game scene", (u) => u.sceneIndex === 1, 60);
  await page.waitForTimeout(1500);
  await page.evaluate(() => window.dispatchEvent(new Event("blur")));
  ui = await waitUi("pause popup", visible("HUD/SettingPopup"), 10);
  check(ui.timeScale === 0, `losing focus pauses the run (time scale ${ui.timeScale})`);

  writeFileSync(path.join(outDir, "console.txt"), output.join("\n") + "\n");
  await context.close();  // its page would draw alongside the ones below
  await letterbox();
  await frameTimes(3);
  await frameTimes(1);
  exitCode = failures.length ? 1 : 0;
} catch (e) {
  console.error(`FAIL ${e.stack || e}`);
} finally {
  await browser.close();
  server.kill();
}
console.log(`${exitCode === 0 ? "passed" : "failed"}: screenshots in ${outDir}`);
process.exit(exitCode);
