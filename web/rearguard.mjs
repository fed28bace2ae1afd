// The page's loader and loop: fetches the module and its data pack, mounts the files
// (backend/wasi.mjs, backend/storage.mjs), gives the module WebGL2, WebAudio and the page's
// events (backend/*.mjs), then plays one engine frame per animation frame, at most 60 a second.
// The canvas fills the page in device pixels (CSS size times devicePixelRatio); the game draws
// its portrait picture inside with black bars, as in the desktop window.
// window.rearguard is the page's hook for tests: the frame count, the engine frame's times (ms,
// the last 600), output lines, the sound's state, and live UI/world dumps.
import { WebAudio } from "./backend/audio.mjs";
import { connectEvents } from "./backend/events.mjs";
import { loadDataFolder, saveDataFolder } from "./backend/storage.mjs";
import { ProcessExit, Wasi } from "./backend/wasi.mjs";
import { glImports } from "./backend/webgl.mjs";

const FRAME_MS = 1000 / 60;
const canvas = document.getElementById("game");
const status = document.getElementById("status");
const hook = (window.rearguard = {
  started: false, ended: null, frames: 0, frameMs: [], output: [], audio: null, dump: null,
});

function unpack(wasi, pack) {
  const view = new DataView(pack);
  if (new TextDecoder().decode(new Uint8Array(pack, 0, 4)) !== "RGPK") throw new Error("rearguard.data is not a data pack");
  const indexLength = view.getUint32(4, true);
  const index = JSON.parse(new TextDecoder().decode(new Uint8Array(pack, 8, indexLength)));
  let at = 8 + indexLength;
  for (const [name, size] of index) {
    wasi.writeFile(`/assets/${name}`, new Uint8Array(pack.slice(at, at + size)));
    at += size;
  }
}

function fitCanvas() {
  const dpr = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(canvas.clientWidth * dpr));
  const h = Math.max(1, Math.round(canvas.clientHeight * dpr));
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
  }
}

function toggleFullscreen() {
  if (document.fullscreenElement) document.exitFullscreen?.();
  else document.documentElement.requestFullscreen?.().catch(() => {});
}

function print(fd, line) {
  hook.output.push(line);
  (fd === 2 ? console.error : console.log)(line);
}

async function start() {
  const args = (new URLSearchParams(location.search).get("args") || "").split(" ").filter(Boolean);
  const [wasm, pack] = await Promise.all([
    fetch("rearguard.wasm").then((r) => r.arrayBuffer()),
    fetch("rearguard.data").then((r) => r.arrayBuffer()),
  ]);
  // One page plays per browser profile, as one process per data folder on the desktop: two
  // would each save over the other's progress. The lock is held until the page goes.
  const alone = await new Promise((resolve) => {
    if (!navigator.locks) return resolve(true);
    navigator.locks.request("rearguard/data", { ifAvailable: true }, (lock) => {
      resolve(lock !== null);
      return lock && new Promise(() => {});
    });
  });
  if (!alone) {
    status.textContent = "Rearguard is already open in another tab or window of this browser.";
    hook.ended = 1;
    return;
  }
  const wasi = new Wasi(["--assets", "/assets", ...args], print);
  unpack(wasi, pack);
  wasi.lookup("/tmp", true);
  loadDataFolder(wasi);

  const memory = { get buffer() { return instance.exports.memory.buffer; } };
  const audio = new WebAudio();
  let gl = null;
  const page = {
    canvas_open: () => {
      gl = canvas.getContext("webgl2", { alpha: false, antialias: false, depth: true, stencil: false });
      if (gl) Object.assign(glCalls, glImports(gl, memory));
      return gl ? 1 : 0;
    },
    canvas_size: (wPtr, hPtr) => {
      fitCanvas();
      const v = new Int32Array(memory.buffer);
      v[wPtr >> 2] = canvas.width;
      v[hPtr >> 2] = canvas.height;
    },
    fullscreen_toggle: toggleFullscreen,
    ...audio.imports(memory),
  };
  // The GL calls are bound once the context exists; the module imports them before that.
  const glCalls = {};
  const env = new Proxy({}, { get: (_, name) => (...a) => glCalls[name](...a) });
  const { instance } = await WebAssembly.instantiate(wasm, {
    wasi_snapshot_preview1: wasi.imports(),
    rearguard: page,
    env,
  });
  wasi.memory = instance.exports.memory;
  const exports = instance.exports;
  const finish = (code) => {
    hook.ended = code;
    saveDataFolder(wasi);
    status.textContent = code === -1 ? "" : `The game stopped (exit code ${code}); see the console.`;
    status.hidden = code === -1;
  };
  const guarded = (call) => {
    try {
      return call();
    } catch (e) {
      if (e instanceof ProcessExit) return e.code === 0 ? -1 : e.code;
      throw e;
    }
  };

  exports._initialize?.();
  const started = guarded(() => exports.rearguard_web_start());
  if (started !== 0) return finish(started);
  status.hidden = true;
  hook.started = true;
  connectEvents(canvas, exports, { onFirstInput: () => audio.unlock(), toggleFullscreen });
  addEventListener("pagehide", () => saveDataFolder(wasi));
  hook.audio = () => ({ state: audio.context?.state ?? "none", clips: audio.clips.size,
                        playing: audio.slots.filter((v) => v?.playing).length });
  hook.dump = () => {
    exports.rearguard_web_dump();
    const read = (path) => {
      const node = wasi.lookup(path);
      return node ? JSON.parse(new TextDecoder().decode(node.bytes.subarray(0, node.size))) : null;
    };
    return { ui: read("/tmp/ui.json"), world: read("/tmp/world.json") };
  };

  let last = -Infinity;
  const frame = (now) => {
    // A display faster than 60 Hz calls back more often: those in between are skipped.
    if (now - last < FRAME_MS - 2) return requestAnimationFrame(frame);
    last = now;
    const t0 = performance.now();
    const result = guarded(() => exports.rearguard_web_frame());
    hook.frameMs.push(performance.now() - t0);
    if (hook.frameMs.length > 600) hook.frameMs.shift();
    hook.frames++;
    saveDataFolder(wasi);
    if (result !== 0) return finish(result);
    requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

document.getElementById("fullscreen").addEventListener("click", toggleFullscreen);
start().catch((e) => {
  status.textContent = `The game could not start: ${e.message}`;
  status.hidden = false;
  hook.ended = 1;
  console.error(e);
});
