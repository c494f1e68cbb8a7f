// The server of `make serve` as browsers and caches ask it: files of its
// folder only (no symbolic link, encoded path or NUL byte out of it, no
// dotfile), the compressed copy the request takes (and none it refuses, nor
// one older than its file), Range, conditional requests, an answer to every
// method, clients that hold a connection and do nothing let go, and the
// command's one-line refusals.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, utimesSync, writeFileSync } from "node:fs";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gunzipSync, brotliDecompressSync } from "node:zlib";
import { compressSite } from "../../web/compress.mjs";
import { serve } from "../../web/serve.mjs";
import { runTest } from "./harness.mjs";
import { ask, waitUntil } from "./http_client.mjs";

const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web/serve.mjs");

// What a raw request on its own connection is answered, as text.
function raw(url, text) {
  const { port } = new URL(url);
  return new Promise((resolve, reject) => {
    let answer = "";
    const socket = connect(Number(port), "127.0.0.1", () => socket.write(text));
    socket.setTimeout(10000, () => socket.destroy(new Error("no answer")));
    socket.on("data", (c) => (answer += c)).on("end", () => resolve(answer)).on("close", () => resolve(answer));
    socket.on("error", reject);
  });
}

function command(...args) {
  // As make serve runs it: the program itself, with the settings of its
  // first line.
  const run = spawnSync(script, args, { encoding: "utf8", timeout: 30000 });
  return { status: run.status, err: run.stderr };
}

runTest("the site's server", async () => {
  const work = mkdtempSync(path.join(tmpdir(), "pelmora-serve-"));
  const site = path.join(work, "site");
  const page = "<!doctype html><title>Pelmora</title>" + "<p>fractions</p>".repeat(200);
  const script1 = "console.log('level');\n".repeat(300);
  try {
    mkdirSync(site);
    writeFileSync(path.join(site, "index.html"), page);
    writeFileSync(path.join(site, "pelmora1.js"), script1);
    writeFileSync(path.join(site, "manifest.webmanifest"), "{}");
    writeFileSync(path.join(site, "icon.png"), Buffer.alloc(100, 7));
    writeFileSync(path.join(site, "big.bin"), Buffer.alloc(8 << 20, 1));
    writeFileSync(path.join(site, ".hidden"), "a dotfile");
    mkdirSync(path.join(site, ".git"));
    writeFileSync(path.join(site, ".git", "config"), "a dot folder");
    writeFileSync(path.join(work, "secret.txt"), "not for the class");
    symlinkSync(path.join(work, "secret.txt"), path.join(site, "out.txt"));
    symlinkSync(work, path.join(site, "up"));
    symlinkSync("index.html", path.join(site, "in.html"));
    compressSite(site);
    // A script rebuilt after its copies were made: they are not its copies.
    writeFileSync(path.join(site, "pelmora1.js"), script1 + "// again\n");
    const later = new Date(Date.now() + 5000);
    utimesSync(path.join(site, "pelmora1.js"), later, later);

    const { server, url } = await serve(site);
    try {
      assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
      const plain = await ask(url);
      assert.equal(plain.status, 200);
      assert.equal(plain.headers["content-type"], "text/html; charset=utf-8");
      assert.equal(plain.headers["cache-control"], "no-cache");
      assert.equal(plain.headers["x-content-type-options"], "nosniff");
      assert.equal(plain.headers["content-encoding"], undefined);
      assert.ok(plain.headers.etag, "an ETag");
      assert.equal(plain.body.toString(), page);
      assert.equal((await ask(`${url}manifest.webmanifest`)).headers["content-type"], "application/manifest+json");
      assert.equal((await ask(`${url}icon.png`, { headers: { "Accept-Encoding": "gzip" } })).headers["content-encoding"], undefined);

      // The copies made at build time, as the request takes them.
      const encodings = [
        ["gzip", "gzip"], ["gzip, br", "br"], ["br;q=0.5, gzip", "gzip"], ["gzip;q=0", undefined],
        ["gzip;q=0, br;q=0", undefined], ["*", "br"], ["*;q=0, gzip", "gzip"], ["identity", undefined],
        ["GZIP", "gzip"], ["x-gzip-not", undefined],
      ];
      for (const [accept, expected] of encodings) {
        const answer = await ask(url, { headers: { "Accept-Encoding": accept } });
        assert.equal(answer.status, 200, accept);
        assert.equal(answer.headers["content-encoding"], expected, `Accept-Encoding: ${accept}`);
        assert.equal(answer.headers.vary, "Accept-Encoding");
        const body = expected === "gzip" ? gunzipSync(answer.body) : expected === "br" ? brotliDecompressSync(answer.body) : answer.body;
        assert.equal(body.toString(), page, accept);
      }
      const onlyGzip = await ask(url, { headers: { "Accept-Encoding": "identity;q=0, gzip" } });
      assert.equal(onlyGzip.headers["content-encoding"], "gzip", "the copy it takes");
      assert.equal((await ask(url, { headers: { "Accept-Encoding": "identity;q=0" } })).status, 406);
      assert.equal((await ask(`${url}icon.png`, { headers: { "Accept-Encoding": "*;q=0" } })).status, 406);
      const rebuilt = await ask(`${url}pelmora1.js`, { headers: { "Accept-Encoding": "gzip, br" } });
      assert.equal(rebuilt.headers["content-encoding"], undefined, "an older copy is sent");
      assert.match(rebuilt.body.toString(), /again/);
      assert.equal(rebuilt.headers["content-type"], "text/javascript; charset=utf-8");

      // A page the build writes again is served new within a moment
      // (answers may come from memory), and its ETag changes.
      writeFileSync(path.join(site, "play.html"), "first");
      await waitUntil(async () => (await ask(`${url}play.html`)).body.toString() === "first", "the first play.html");
      const first = await ask(`${url}play.html`);
      writeFileSync(path.join(site, "play.html"), "second, longer");
      await waitUntil(async () => (await ask(`${url}play.html`)).body.toString() === "second, longer", "the new play.html");
      assert.notEqual((await ask(`${url}play.html`)).headers.etag, first.headers.etag, "the new page's ETag");
      assert.equal((await ask(`${url}play.html`, { headers: { "If-None-Match": first.headers.etag } })).status, 200);

      const head = await ask(url, { method: "HEAD" });
      assert.equal(head.status, 200);
      assert.equal(head.body.length, 0);
      assert.equal(Number(head.headers["content-length"]), page.length);

      // Range: a part, the end, and none past the end.
      const ranges = [
        ["bytes=0-9", 206, page.slice(0, 10), `bytes 0-9/${page.length}`],
        ["bytes=-5", 206, page.slice(-5), `bytes ${page.length - 5}-${page.length - 1}/${page.length}`],
        [`bytes=${page.length - 3}-`, 206, page.slice(-3), `bytes ${page.length - 3}-${page.length - 1}/${page.length}`],
        [`bytes=${page.length}-`, 416, null, `bytes */${page.length}`],
      ];
      for (const [range, status, body, contentRange] of ranges) {
        const answer = await ask(url, { headers: { Range: range } });
        assert.equal(answer.status, status, range);
        assert.equal(answer.headers["content-range"], contentRange, range);
        if (body !== null) assert.equal(answer.body.toString(), body, range);
      }

      // Conditional requests: the copy the browser has is not sent again.
      const conditions = [
        [{ "If-None-Match": plain.headers.etag }, 304],
        [{ "If-None-Match": `"other", ${plain.headers.etag}` }, 304],
        [{ "If-None-Match": "*" }, 304],
        [{ "If-None-Match": '"other"' }, 200],
        [{ "If-Modified-Since": plain.headers["last-modified"] }, 304],
        [{ "If-Modified-Since": new Date(Date.parse(plain.headers["last-modified"]) - 60000).toUTCString() }, 200],
        [{ "If-None-Match": plain.headers.etag, "Accept-Encoding": "gzip" }, 200],
      ];
      for (const [headers, status] of conditions) {
        const answer = await ask(url, { headers });
        assert.equal(answer.status, status, JSON.stringify(headers));
        if (status === 304) assert.equal(answer.body.length, 0);
      }

      // Nothing outside the folder, nor a dotfile inside it.
      const refused = ["out.txt", "up/secret.txt", "..%2fsecret.txt", "%2e%2e/secret.txt", "%2e%2e%2fsecret.txt",
        "..%5csecret.txt", "index.html%00", "%00", ".hidden", ".git/config", "%2egit/config", "nothing.html", "up/"];
      for (const name of refused) {
        const answer = await ask(url + name);
        assert.equal(answer.status, 404, name);
        assert.doesNotMatch(answer.body.toString(), /not for the class|dotfile|dot folder/, name);
        assert.equal(answer.headers["x-content-type-options"], "nosniff");
      }
      const dotted = await raw(url, "GET /../secret.txt HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
      assert.match(dotted, /^HTTP\/1\.1 404 /, "a raw ../");
      assert.equal((await ask(`${url}in.html`)).status, 200, "a link inside the folder");

      for (const method of ["POST", "PUT", "DELETE", "OPTIONS", "PATCH"]) {
        const answer = await ask(url, { method });
        assert.equal(answer.status, 405, `${method} is answered`);
        assert.equal(answer.headers.allow, "GET, HEAD");
      }
      const tunnel = await raw(url, "CONNECT example.org:443 HTTP/1.1\r\nHost: example.org:443\r\n\r\n");
      assert.match(tunnel, /^HTTP\/1\.1 405 /, "CONNECT is answered");
      const garbage = await raw(url, "NOT A REQUEST\r\n\r\n");
      assert.match(garbage, /^HTTP\/1\.1 400 /, "a malformed request is answered");
    } finally {
      server.close();
    }

    // Clients that hold a connection and give it nothing to do: one that
    // sends nothing, one that trickles its request's head a line at a time
    // (each line sooner than the idle time), one that reads none of its
    // answer. Each is let go, in the short times given here, and not before.
    const times = { idleMillis: 400, headersMillis: 1500, requestMillis: 3000, checkMillis: 100 };
    const timed = await serve(site, 0, "127.0.0.1", times);
    try {
      const port = Number(new URL(timed.url).port);
      const clients = [
        ["sends nothing", times.idleMillis, () => {}],
        ["trickles its request's head", times.headersMillis, (socket) => {
          socket.write("GET / HTTP/1.1\r\nHost: x\r\n");
          const trickle = setInterval(() => socket.write("X-Slow: 1\r\n"), 150);
          return () => clearInterval(trickle);
        }],
        ["reads none of its answer", times.idleMillis, (socket) => {
          socket.pause();
          socket.write("GET /big.bin HTTP/1.1\r\nHost: x\r\n\r\n");
        }],
      ];
      for (const [what, given, behave] of clients) {
        // The server's side of the connection: how long it was kept.
        const kept = new Promise((resolve) => timed.server.once("connection", (held) => {
          const start = Date.now();
          held.once("close", () => resolve(Date.now() - start));
        }));
        const socket = connect(port, "127.0.0.1");
        let answer = "";
        socket.on("error", () => {}).on("data", (c) => (answer += c));
        await new Promise((resolve) => socket.once("connect", resolve));
        const stop = behave(socket);
        let deadline;
        const millis = await Promise.race([kept, new Promise((resolve) => (deadline = setTimeout(resolve, 30000, null)))]);
        clearTimeout(deadline);
        if (stop) stop();
        socket.destroy();
        assert.ok(millis !== null, `a client that ${what} is let go`);
        assert.ok(millis >= given - 100, `a client that ${what} is kept its ${given} ms (${millis} ms)`);
        if (what.startsWith("trickles")) assert.match(answer, /^HTTP\/1\.1 408 /, "the trickled request's answer");
      }
      assert.equal((await ask(timed.url)).status, 200, "the others are answered");
    } finally {
      timed.server.close();
    }

    // The command's refusals, one line each.
    for (const port of ["abc", "0", "70000"]) {
      const run = command(site, port);
      assert.equal(run.status, 2, `PORT=${port}`);
      assert.equal(run.err, `serve: PORT must be a number from 1 to 65535, not "${port}"\n`);
    }
    const taken = await serve(site);
    try {
      const port = new URL(taken.url).port;
      const refusals = [
        [[site, port], `serve: cannot serve ${site}: port ${port} is taken by another program\n`],
        [[path.join(work, "none"), "8000"], `serve: cannot serve ${path.join(work, "none")}: there is no folder ${path.join(work, "none")} (make web builds it)\n`],
        [[path.join(site, "index.html"), "8000"], `serve: cannot serve ${path.join(site, "index.html")}: ${path.join(site, "index.html")} is a file, not a folder (make web builds the site's folder)\n`],
        [[site, "8000", "no-such-machine.invalid"], `serve: cannot serve ${site}: no machine is called no-such-machine.invalid\n`],
      ];
      for (const [args, err] of refusals) {
        const run = command(...args);
        assert.equal(run.status, 1, args.join(" "));
        assert.equal(run.err, err);
      }
    } finally {
      taken.server.close();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
