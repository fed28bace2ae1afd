// Runs the WASI build of the game under node, with the native program's command line:
//   node run-wasi.mjs --headless --scene game --mode endless --autopilot --seed 3 --data-dir DIR
// WASI sees only the folders given to it: the assets beside this script (or --assets DIR), and
// the folder of every path option, each mounted at its own absolute path, so the game's messages
// name the files as the native program does.
import { readFile } from 'node:fs/promises';
import { existsSync, statSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

process.removeAllListeners('warning');  // node:wasi is marked experimental on every start
const { WASI } = await import('node:wasi');

const here = path.dirname(fileURLToPath(import.meta.url));
const folderOptions = new Set(['--data-dir', '--assets', '--export-sounds', '--write-icons']);
const fileOptions = new Set(['--input-script', '--dump-ui', '--screenshot', '--dump-world']);

const preopens = {};
function mount(hostDir) {
  const dir = path.resolve(hostDir);
  preopens[dir] = dir;
  return dir;
}

const args = [];
let hasAssets = false;
const argv = process.argv.slice(2);
for (let i = 0; i < argv.length; i++) {
  const [name, inlineValue] = argv[i].split(/=(.*)/s, 2);
  const isFolder = folderOptions.has(name);
  if (!isFolder && !fileOptions.has(name)) {
    args.push(argv[i]);
    continue;
  }
  const value = inlineValue ?? argv[++i];
  if (value === undefined) {
    args.push(name);  // the game reports the missing value
    continue;
  }
  hasAssets ||= name === '--assets';
  // A folder option's folder may not exist yet: the game creates it inside its parent.
  const whole = isFolder && existsSync(value) && statSync(value).isDirectory();
  mount(whole ? value : path.dirname(value));
  args.push(name, path.isAbsolute(value) ? value : path.resolve(value));
}
if (!hasAssets) args.push('--assets', mount(path.join(here, 'assets')));

const wasi = new WASI({ version: 'preview1', args: ['rearguard', ...args], env: {}, preopens,
                        returnOnExit: true });
const module = await WebAssembly.compile(await readFile(path.join(here, 'rearguard.wasm')));
const instance = await WebAssembly.instantiate(module, wasi.getImportObject());
process.exitCode = wasi.start(instance);
