#!/usr/bin/env -S MALLOC_ARENA_MAX=2 node --max-semi-space-size=1
// Serves a folder (the built site) for a try, for a class's tablets and for
// the browser tests:  web/serve.mjs [folder] [port] [host]
// Only this machine reaches it (127.0.0.1) unless another host is named,
// such as 0.0.0.0 for every network the machine is on. Files are sent from
// inside the folder only, each as the compressed copy made when the site was
// built where the browser takes it: by `send` (Range, conditional requests),
// and the site's small files, once read, from memory with the same headers
// (kept_files.mjs). Nothing one client does ends the server or holds it up
// for the others.
//
// Started as a program (make serve), it runs with few of malloc's arenas
// and a small young generation: after a class's load its memory comes back
// to about 70 MiB instead of staying at 170, at the same speed (README).
import { promises as fs } from "node:fs";
import { createServer } from "node:http";
import { lookup } from "node:dns/promises";
import path from "node:path";
import { fileURLToPath } from "node:url";
import fresh from "fresh";
import send from "send";
import { networkAddresses } from "./addresses.mjs";
import { COMPRESSED, COPIES, copyIsCurrent, takesIdentity, wantedCopies } from "./encodings.mjs";
import { keptFiles } from "./kept_files.mjs";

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

// How long clients are given. A client that sends nothing or takes nothing
// for `idleMillis` is let go, so that idle and stalled connections do not
// pile up; a request's head must come whole within `headersMillis` (one
// trickled a byte at a time included), the whole request within
// `requestMillis`, looked at every `checkMillis`.
const TIMES = { idleMillis: 20000, headersMillis: 10000, requestMillis: 30000, checkMillis: 1000 };

// The real name of `name` (a path in the address) and its facts, or null
// when it is not a file inside `base` (through a symbolic link that leads
// outside it, say) or is, or lies in, a dotfile.
async function fileFor(base, name) {
  if (name.includes("\0")) return null;
  if (name.endsWith("/")) name += "index.html";
  const file = path.join(base, path.normalize(name));
  if (!file.startsWith(base + path.sep)) return null;
  try {
    const real = await fs.realpath(file);
    if (!real.startsWith(base + path.sep)) return null;
    const inside = real.slice(base.length + 1);
    if (inside.split(path.sep).some((part) => part.startsWith("."))) return null;
    const stat = await fs.stat(real);
    if (!stat.isFile()) return null;
    // The compressed copies as new as the file itself: a copy older than a
    // file the build replaced is not its copy.
    const copies = new Set();
    const stats = { "": stat };
    if (COMPRESSED.has(path.extname(real)))
      for (const { suffix } of COPIES) {
        const copy = await fs.stat(real + suffix).catch(() => null);
        if (copy && copy.isFile() && copyIsCurrent(copy, stat)) {
          copies.add(suffix);
          stats[suffix] = copy;
        }
      }
    return { file: real, inside, copies, stats };
  } catch {
    return null;
  }
}

// What fileFor found for each name lately: a class asks for the same few
// files again and again. The finding is kept for a moment; a file the build
// replaces is found changed (or gone) within it.
const FOUND_MILLIS = 1000;
const FOUND_KEPT = 256;
function foundFiles(base) {
  const kept = new Map();
  return async (name) => {
    const now = Date.now();
    const hit = kept.get(name);
    if (hit && now - hit.at < FOUND_MILLIS) return hit.found;
    const found = await fileFor(base, name);
    if (kept.size >= FOUND_KEPT) kept.clear();
    if (found) kept.set(name, { at: now, found });
    return found;
  };
}

function answer(response, status, text, headers = {}) {
  if (response.headersSent) {
    response.destroy();
    return;
  }
  response.writeHead(status, {
    "Content-Type": "text/plain; charset=utf-8",
    "Content-Length": Buffer.byteLength(text),
    "X-Content-Type-Options": "nosniff",
    ...headers,
  });
  response.end(text);
}

// The answer from memory to a plain GET or HEAD (no Range, no If-Match nor
// If-Unmodified-Since: those are send's), as send would give it: the same
// ETag and date, 304 for the copy the browser has.
function answerKept(request, response, kept) {
  response.setHeader("Accept-Ranges", "bytes");
  response.setHeader("Last-Modified", kept.lastModified);
  response.setHeader("ETag", kept.etag);
  if (fresh(request.headers, { etag: kept.etag, "last-modified": kept.lastModified })) {
    for (const name of ["Content-Type", "Content-Encoding", "Content-Length"]) response.removeHeader(name);
    response.statusCode = 304;
    response.end();
    return;
  }
  response.setHeader("Content-Length", kept.body.length);
  response.end(request.method === "HEAD" ? undefined : kept.body);
}

async function handle(base, find, keep, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    answer(response, 405, "only GET and HEAD\n", { Allow: "GET, HEAD" });
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
  } catch {
    answer(response, 400, "bad address\n");
    return;
  }
  const found = await find(name);
  if (!found) {
    answer(response, 404, "not found\n");
    return;
  }
  const acceptEncoding = request.headers["accept-encoding"];
  const copy = wantedCopies(acceptEncoding).find((c) => found.copies.has(c.suffix));
  if (!copy && !takesIdentity(acceptEncoding)) {
    answer(response, 406, "no encoding the request takes\n");
    return;
  }
  response.setHeader("Content-Type", TYPES[path.extname(found.file)] || "application/octet-stream");
  response.setHeader("Cache-Control", "no-cache");
  response.setHeader("X-Content-Type-Options", "nosniff");
  if (COMPRESSED.has(path.extname(found.file))) response.setHeader("Vary", "Accept-Encoding");
  if (copy) response.setHeader("Content-Encoding", copy.encoding);
  const suffix = copy ? copy.suffix : "";
  const { range, "if-match": ifMatch, "if-unmodified-since": ifUnmodifiedSince } = request.headers;
  const kept = range || ifMatch || ifUnmodifiedSince ? null : keep(found.file + suffix, found.stats[suffix]);
  if (kept) {
    answerKept(request, response, kept);
    return;
  }
  const stream = send(request, "/" + found.inside.split(path.sep).map(encodeURIComponent).join("/") + (copy ? copy.suffix : ""), {
    root: base,
    dotfiles: "ignore",
    index: false,
    redirect: false,
    cacheControl: false,
    // The largest level script read in one go, not in 64 KiB pieces.
    highWaterMark: 256 * 1024,
  });
  // An unreadable or vanished file, and one that cannot be opened for want
  // of descriptors: an error answer to this request alone.
  stream.on("error", (error) => {
    if (response.headersSent) {
      response.destroy();
      return;
    }
    for (const name of ["Content-Encoding", "ETag", "Last-Modified", "Accept-Ranges", "Content-Range"])
      response.removeHeader(name);
    const status = error.code === "EACCES" || error.code === "EPERM" ? 403 : error.status || error.statusCode || 500;
    const text = { 403: "this file may not be read\n", 404: "not found\n", 412: "precondition failed\n",
      416: "no such range in this file\n" }[status];
    answer(response, status, text || "cannot read this file now\n", error.headers);
  });
  // A file seen empty as it was being written again must not send the
  // byte after it: send reads at least one.
  stream.on("stream", (file) => {
    if (Number(response.getHeader("Content-Length")) === 0) {
      file.destroy();
      response.end();
    }
  });
  stream.pipe(response);
}

// The message and exit status for a folder that cannot be served.
async function checkFolder(root) {
  try {
    const stat = await fs.stat(root);
    if (!stat.isDirectory()) return `${root} is a file, not a folder (make web builds the site's folder)`;
    return null;
  } catch (error) {
    if (error.code === "ENOENT") return `there is no folder ${root} (make web builds it)`;
    return error.message;
  }
}

// Starts serving `root` on `host` (127.0.0.1 unless given); port 0 takes
// any free port; `times` may shorten what clients are given (TIMES).
// Resolves to the server and the address of its index page.
export async function serve(root, port = 0, host = "127.0.0.1", times = {}) {
  const refusal = await checkFolder(root);
  if (refusal) throw Object.assign(new Error(refusal), { code: "EPELMORAFOLDER" });
  const { idleMillis, headersMillis, requestMillis, checkMillis } = { ...TIMES, ...times };
  const base = await fs.realpath(path.resolve(root));
  const find = foundFiles(base);
  const keep = keptFiles();
  const server = createServer(
    { requestTimeout: requestMillis, headersTimeout: headersMillis, connectionsCheckingInterval: checkMillis,
      keepAliveTimeout: Math.min(5000, idleMillis) },
    (request, response) => {
      const go = () => handle(base, find, keep, request, response).catch(() => answer(response, 500, "cannot answer now\n"));
      // Node answers requests pipelined on one connection in turn, handing
      // each answer the socket when the one before is done. An answer begun
      // before then holds its file open and its bytes in memory: 2,000 of
      // them for a client who sends 2,000 requests and reads none. So each
      // is begun in its turn, and the connection stops being read while the
      // client does not take what it asked for.
      if (response.socket) go();
      else response.once("socket", go);
    });
  server.setTimeout(idleMillis, (socket) => socket.destroy());
  // CONNECT asks for a tunnel, which a file server gives nobody; still, it
  // gets its answer.
  server.on("connect", (request, socket) => {
    socket.on("error", () => {});
    socket.end("HTTP/1.1 405 Method Not Allowed\r\nAllow: GET, HEAD\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
  });
  server.on("clientError", (error, socket) => {
    if (!socket.writable || error.code === "ECONNRESET") return socket.destroy();
    const status = error.code === "HPE_HEADER_OVERFLOW" ? 431 : error.code === "ERR_HTTP_REQUEST_TIMEOUT" ? 408 : 400;
    socket.end(`HTTP/1.1 ${status} ${status === 431 ? "Request Header Fields Too Large" : status === 408 ? "Request Timeout" : "Bad Request"}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n`);
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      server.off("error", reject);
      resolve();
    });
  });
  // Out of descriptors, a connection cannot be taken: the others go on.
  server.on("error", () => {});
  const shown = host.includes(":") ? `[${host}]` : host;
  return { server, url: `http://${shown}:${server.address().port}/` };
}

function refusal(error, root, port, host) {
  const why = {
    EPELMORAFOLDER: error.message,
    EADDRINUSE: `port ${port} is taken by another program`,
    EACCES: `port ${port} may not be used by this user`,
    EADDRNOTAVAIL: `${host} is not an address of this machine`,
  }[error.code];
  return `serve: cannot serve ${root}: ${why || error.message}`;
}

// One process: answered from memory, the site's files come faster from one
// than nginx's half, and a process more would double the memory it takes
// (README's table).
async function main([root = "build-web/site", portText = "8000", host = "127.0.0.1"]) {
  const port = /^\d+$/.test(portText) ? Number(portText) : NaN;
  if (!(port >= 1 && port <= 65535)) {
    console.error(`serve: PORT must be a number from 1 to 65535, not "${portText}"`);
    process.exit(2);
  }
  try {
    await lookup(host);
  } catch {
    console.error(`serve: cannot serve ${root}: no machine is called ${host}`);
    process.exit(1);
  }
  try {
    await serve(root, port, host);
  } catch (error) {
    console.error(refusal(error, root, port, host));
    process.exit(1);
  }
  tellWhere(root, port, host);
}

function tellWhere(root, port, host) {
  const shown = host.includes(":") ? `[${host}]` : host;
  const url = `http://${shown}:${port}/`;
  if (/^127\./.test(host) || host === "localhost" || host === "::1") {
    console.log(`Pelmora is served at ${url} on this machine only (Ctrl+C stops)`);
    return;
  }
  console.log(`Pelmora is served to the local network (HOST=${host}), for the class's tablets at:`);
  if (host === "0.0.0.0" || host === "::") {
    const addresses = networkAddresses();
    if (addresses.length === 0) console.log("  (this machine is on no network now)");
    for (const { address, name, forTablets } of addresses)
      console.log(`  http://${address}:${port}/  (${name}${forTablets ? ", the network of the default route: give the tablets this one" : ""})`);
  } else {
    console.log(`  ${url}`);
  }
  console.log("Anyone on this network can open it. Ctrl+C stops.");
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
