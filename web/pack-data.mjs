// Packs the page's read-only files into one download (rearguard.data), which the page unpacks
// under /assets (web/rearguard.mjs):
//   node pack-data.mjs OUT NAME=PATH...   (a folder PATH is packed with everything below it)
// Layout: "RGPK", the index's length (u32, little-endian), the index as JSON
// ([[path, size], ...]), then the files' bytes one after another in index order.
import { readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [out, ...specs] = process.argv.slice(2);
if (!out || specs.length === 0) {
  console.error("usage: node pack-data.mjs OUT NAME=PATH...");
  process.exit(2);
}
const files = [];
const add = (name, path) => {
  if (statSync(path).isDirectory()) {
    for (const entry of readdirSync(path).sort()) add(`${name}/${entry}`, join(path, entry));
  } else {
    files.push([name, readFileSync(path)]);
  }
};
for (const spec of specs) {
  const eq = spec.indexOf("=");
  add(spec.slice(0, eq), spec.slice(eq + 1));
}
const index = Buffer.from(JSON.stringify(files.map(([name, bytes]) => [name, bytes.length])));
const head = Buffer.alloc(8);
head.write("RGPK", 0, "latin1");
head.writeUInt32LE(index.length, 4);
writeFileSync(out, Buffer.concat([head, index, ...files.map(([, bytes]) => bytes)]));
