// The page's input and window conventions, handed to the module between frames through its
// exports (src/platform/backend/web/web_backend.cpp): pointer events on the canvas (a mouse in
// CSS pixels, touches and pens as fingers in 0..1 of the canvas), the desktop control keys,
// Esc as the back key, F11 for fullscreen, and the page leaving or coming back to the foreground
// (hidden or blurred), as focus loss does in the desktop window.

const ACTION = { TOGGLE_FULLSCREEN: 3, BACK: 4, LEAVE_FOREGROUND: 5, RETURN_TO_FOREGROUND: 6 };
const KEYS = { KeyA: 0, KeyD: 1, ArrowLeft: 2, ArrowRight: 3 };
const POINTER = { down: 0, move: 1, up: 2, cancel: 3 };

export function connectEvents(canvas, exports, { onFirstInput, toggleFullscreen }) {
  const first = () => onFirstInput();
  const pointer = (kind) => (e) => {
    const r = canvas.getBoundingClientRect();
    const x = e.clientX - r.left;
    const y = e.clientY - r.top;
    if (e.pointerType === "mouse") {
      if (e.button > 0 && kind !== POINTER.move) return;
      exports.rearguard_web_mouse(Math.min(kind, POINTER.up), x, y, r.width, r.height);
    } else {
      exports.rearguard_web_touch(kind, e.pointerId, x / r.width, y / r.height);
    }
    if (kind === POINTER.down) canvas.setPointerCapture(e.pointerId);
    // A touch lets the page start sound only once it is lifted, a mouse once it is pressed.
    if (kind === POINTER.down || kind === POINTER.up) first();
    e.preventDefault();
  };
  canvas.addEventListener("pointerdown", pointer(POINTER.down));
  canvas.addEventListener("pointermove", pointer(POINTER.move));
  canvas.addEventListener("pointerup", pointer(POINTER.up));
  canvas.addEventListener("pointercancel", pointer(POINTER.cancel));
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  const key = (down) => (e) => {
    if (e.code in KEYS) {
      if (!e.repeat) exports.rearguard_web_key(KEYS[e.code], down ? 1 : 0);
    } else if (down && e.code === "Escape") {
      exports.rearguard_web_action(ACTION.BACK);
    } else if (down && e.code === "F11") {
      toggleFullscreen();
    } else {
      return;
    }
    if (down) first();
    e.preventDefault();
  };
  addEventListener("keydown", key(true));
  addEventListener("keyup", key(false));

  // Focus is followed by its events rather than asked of the document, which headless and
  // embedded browsers answer differently.
  let focused = true;
  let foreground = !document.hidden;
  const look = () => {
    const now = focused && !document.hidden;
    if (now === foreground) return;
    foreground = now;
    exports.rearguard_web_action(now ? ACTION.RETURN_TO_FOREGROUND : ACTION.LEAVE_FOREGROUND);
  };
  document.addEventListener("visibilitychange", look);
  addEventListener("blur", () => {
    focused = false;
    look();
  });
  addEventListener("focus", () => {
    focused = true;
    look();
  });
}
