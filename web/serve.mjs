// A static file server for the page, on 127.0.0.1 unless another address is given:
//   node serve.mjs FOLDER [PORT [HOST]]      (PORT 0 picks a free one; it prints the address)
// Any static server does as well; this one sets the types the page needs (application/wasm
// lets the browser compile while downloading) and no caching, so a rebuild shows at once.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";

const [folder, port = "8080", host = "127.0.0.1"] = process.argv.slice(2);
if (!folder) {
  console.error("usage: node serve.mjs FOLDER [PORT [HOST]]");
  process.exit(2);
}
const root = path.resolve(folder);
const types = { ".html": "text/html", ".mjs": "text/javascript", ".wasm": "application/wasm",
                ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
                ".png": "image/png" };

const server = createServer(async (req, res) => {
  const url = new URL(req.url, "http://127.0.0.1");
  const name = decodeURIComponent(url.pathname).replace(/\/$/, "/index.html");
  const file = path.join(root, path.normalize(name));
  if (!file.startsWith(root + path.sep)) {
    res.writeHead(403).end();
    return;
  }
  try {
    const body = await readFile(file);
    res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream",
                         "Cache-Control": "no-store" });
    res.end(body);
  } catch {
    res.writeHead(404).end();
  }
});
server.listen(Number(port), host, () => {
  console.log(`serving ${root} at http://${host}:${server.address().port}/`);
});
