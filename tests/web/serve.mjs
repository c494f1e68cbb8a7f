// The server of `make serve`: files of its folder only (a symbolic link that
// leads out of it is not followed), GET and HEAD only, compressed for a
// browser that takes it, one line for a bad port, and on the local network
// only when a host is named, which it says when it starts.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gunzipSync } from "node:zlib";
import { serve } from "../../web/serve.mjs";
import { runTest } from "./harness.mjs";

const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web/serve.mjs");

function ask(url, { method = "GET", headers = {} } = {}) {
  return new Promise((resolve, reject) => {
    request(url, { method, headers }, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on("error", reject).end();
  });
}

runTest("the site's server", async () => {
  const work = mkdtempSync(path.join(tmpdir(), "pelmora-serve-"));
  const site = path.join(work, "site");
  const page = "<!doctype html><title>Pelmora</title>" + "<p>fractions</p>".repeat(200);
  try {
    mkdirSync(site);
    writeFileSync(path.join(site, "index.html"), page);
    writeFileSync(path.join(work, "secret.txt"), "not for the class");
    symlinkSync(path.join(work, "secret.txt"), path.join(site, "out.txt"));
    symlinkSync("index.html", path.join(site, "in.html"));

    const { server, url } = await serve(site);
    try {
      assert.match(url, /^http:\/\/127\.0\.0\.1:\d+\/$/);
      const plain = await ask(url);
      assert.equal(plain.status, 200);
      assert.equal(plain.headers["content-type"], "text/html; charset=utf-8");
      assert.equal(plain.body.toString(), page);
      const packed = await ask(url, { headers: { "Accept-Encoding": "gzip, br" } });
      assert.equal(packed.headers["content-encoding"], "gzip");
      assert.ok(packed.body.length < page.length / 5, `${packed.body.length} bytes gzipped`);
      assert.equal(gunzipSync(packed.body).toString(), page);
      const head = await ask(url, { method: "HEAD" });
      assert.equal(head.status, 200);
      assert.equal(head.body.length, 0);

      assert.equal((await ask(`${url}in.html`)).status, 200, "a link inside the folder is served");
      assert.equal((await ask(`${url}out.txt`)).status, 404, "a link out of the folder is served");
      assert.equal((await ask(`${url}..%2fsecret.txt`)).status, 404, "a path out of the folder is served");
      for (const method of ["POST", "PUT", "DELETE"]) {
        const answer = await ask(url, { method });
        assert.equal(answer.status, 405, `${method} is answered`);
        assert.equal(answer.headers.allow, "GET, HEAD");
      }
    } finally {
      server.close();
    }

    for (const port of ["abc", "0", "70000"]) {
      const run = spawnSync(process.execPath, [script, site, port], { encoding: "utf8" });
      assert.equal(run.status, 2, `PORT=${port}`);
      assert.equal(run.stderr, `serve: PORT must be a number from 1 to 65535, not "${port}"\n`);
    }

    // Named for the network, it says so and where the tablets find it.
    const free = await serve(site);
    const port = new URL(free.url).port;
    free.server.close();
    const child = spawn(process.execPath, [script, site, port, "0.0.0.0"], { stdio: ["ignore", "pipe", "pipe"] });
    try {
      const said = await new Promise((resolve, reject) => {
        let text = "";
        child.stdout.on("data", (c) => {
          text += c;
          if (text.includes("Ctrl+C")) resolve(text);
        });
        child.on("exit", (status) => reject(new Error(`the server ended with ${status}`)));
      });
      assert.match(said, /^Pelmora is served to the local network \(HOST=0\.0\.0\.0\), for the class's tablets at:\n/);
      assert.equal((await ask(`http://127.0.0.1:${port}/`)).status, 200);
    } finally {
      child.kill();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
