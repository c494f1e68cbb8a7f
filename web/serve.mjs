// Serves a folder (the built site) for a try, for a class's tablets and for
// the browser tests:  node web/serve.mjs [folder] [port] [host]
// Only this machine reaches it (127.0.0.1) unless another host is named,
// such as 0.0.0.0 for every network the machine is on. Files are sent
// gzipped to a browser that takes it, and only from inside the folder.
import { createReadStream, promises as fs } from "node:fs";
import { createServer } from "node:http";
import { networkInterfaces } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
};
export const COMPRESSED = new Set([".html", ".js", ".mjs", ".css", ".svg", ".json", ".webmanifest"]);

// The file `name` in the address stands for, or null when it is not a file
// inside `base` (a symbolic link that leads outside it included).
async function fileFor(base, name) {
  if (name.endsWith("/")) name += "index.html";
  const file = path.join(base, path.normalize(name));
  if (!file.startsWith(base + path.sep)) return null;
  try {
    const real = await fs.realpath(file);
    if (!real.startsWith(base + path.sep)) return null;
    const stat = await fs.stat(real);
    return stat.isFile() ? { file: real, stat } : null;
  } catch {
    return null;
  }
}

// gzipped copies, made once for each version of a file.
const gzipped = new Map();
async function gzippedCopy(file, stat) {
  const key = `${file} ${stat.mtimeMs} ${stat.size}`;
  if (!gzipped.has(key)) gzipped.set(key, gzipSync(await fs.readFile(file), { level: 9 }));
  return gzipped.get(key);
}

// Starts serving `root` on `host` (127.0.0.1 unless given); port 0 takes
// any free port. Resolves to the server and the address of its index page.
export async function serve(root, port = 0, host = "127.0.0.1") {
  const base = await fs.realpath(path.resolve(root));
  const server = createServer(async (request, response) => {
    if (request.method !== "GET" && request.method !== "HEAD") {
      response.writeHead(405, { Allow: "GET, HEAD" }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const found = await fileFor(base, name);
    if (!found) {
      response.writeHead(404, { "Content-Type": "text/plain" }).end("not found\n");
      return;
    }
    const { file, stat } = found;
    const extension = path.extname(file);
    const headers = {
      "Content-Type": TYPES[extension] || "application/octet-stream",
      "Cache-Control": "no-cache",
      "Vary": "Accept-Encoding",
    };
    const gzip = COMPRESSED.has(extension) && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
    // As any web server does: a copy the browser has is checked by its
    // validators, and a file that did not change is not sent again.
    const tag = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}${gzip ? "-gz" : ""}"`;
    headers.ETag = tag;
    headers["Last-Modified"] = stat.mtime.toUTCString();
    if ((request.headers["if-none-match"] || "").split(/\s*,\s*/).includes(tag)) {
      response.writeHead(304, headers).end();
      return;
    }
    try {
      if (gzip) {
        const body = await gzippedCopy(file, stat);
        response.writeHead(200, { ...headers, "Content-Encoding": "gzip", "Content-Length": body.length });
        response.end(request.method === "HEAD" ? undefined : body);
      } else {
        response.writeHead(200, { ...headers, "Content-Length": stat.size });
        if (request.method === "HEAD") response.end();
        else createReadStream(file).pipe(response);
      }
    } catch {
      if (!response.headersSent) response.writeHead(500).end();
      else response.destroy();
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, resolve);
  });
  const shown = host.includes(":") ? `[${host}]` : host;
  return { server, url: `http://${shown}:${server.address().port}/` };
}

// The addresses by which other machines of the local network reach `port`.
function networkAddresses(port) {
  return Object.values(networkInterfaces())
    .flat()
    .filter((a) => a && a.family === "IPv4" && !a.internal)
    .map((a) => `http://${a.address}:${port}/`);
}

async function main([root = "build-web/site", portText = "8000", host = "127.0.0.1"]) {
  const port = /^\d+$/.test(portText) ? Number(portText) : NaN;
  if (!(port >= 1 && port <= 65535)) {
    console.error(`serve: PORT must be a number from 1 to 65535, not "${portText}"`);
    process.exit(2);
  }
  let url;
  try {
    ({ url } = await serve(root, port, host));
  } catch (error) {
    const why = {
      EADDRINUSE: `port ${port} is taken by another program`,
      EACCES: `port ${port} may not be used by this user`,
      EADDRNOTAVAIL: `${host} is not an address of this machine`,
      ENOTFOUND: `no machine is called ${host}`,
      ENOENT: `there is no folder ${root} (make web builds it)`,
    }[error.code];
    console.error(`serve: cannot serve ${root}: ${why || error.message}`);
    process.exit(1);
  }
  if (/^127\./.test(host) || host === "localhost" || host === "::1") {
    console.log(`Pelmora is served at ${url} on this machine only (Ctrl+C stops)`);
  } else {
    const others = host === "0.0.0.0" || host === "::" ? networkAddresses(port) : [url];
    console.log(`Pelmora is served to the local network (HOST=${host}), for the class's tablets at:`);
    for (const address of others) console.log(`  ${address}`);
    console.log("Anyone on this network can open it. Ctrl+C stops.");
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
