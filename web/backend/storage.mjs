// The game's data folder (/data: the prefs store's SQLite files) kept in the browser's
// localStorage as one item. Writing one item is atomic, and the page saves only between engine
// frames, when no transaction of the store is open: a reload or a closed tab finds the folder as
// it was after some whole frame, never half a write.

const KEY = "rearguard/data";
const SET_ASIDE = "rearguard/data.unreadable";

const toBase64 = (bytes) => {
  let s = "";
  for (let i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(s);
};
const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));

export function loadDataFolder(wasi) {
  wasi.lookup("/data", true);
  const text = localStorage.getItem(KEY);
  let files = {};
  try {
    files = Object.fromEntries(Object.entries(JSON.parse(text || "{}")).map(([n, t]) => [n, fromBase64(t)]));
  } catch (e) {
    // Kept under another key, as the desktop sets a corrupt store aside, and never overwritten.
    console.warn(`rearguard: the saved data is unreadable (${e.message}); it is kept as ${SET_ASIDE} and the game starts from defaults`);
    localStorage.setItem(SET_ASIDE, text);
    files = {};
  }
  for (const [name, bytes] of Object.entries(files)) wasi.writeFile(`/data/${name}`, bytes);
  wasi.changed = false;
}

export function saveDataFolder(wasi) {
  if (!wasi.changed) return;
  const files = {};
  for (const [name, bytes] of Object.entries(wasi.filesUnder("/data"))) files[name] = toBase64(bytes);
  try {
    localStorage.setItem(KEY, JSON.stringify(files));
    wasi.changed = false;
  } catch (e) {
    console.warn("rearguard: cannot save the data folder", e);
  }
}
