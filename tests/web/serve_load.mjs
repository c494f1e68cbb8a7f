// Nothing one client does ends the site's server or holds it up for the
// others: a file it may not read or that the build replaces while it is
// asked for is an error answer; 300 downloads dropped halfway and a
// connection that pipelines 2,000 requests and reads none give back their
// descriptors and memory; out of descriptors it goes on. Meanwhile another
// client is answered. The server runs in a process of its own (as an
// unprivileged user where the test is root, so that a file's mode counts),
// on 127.0.0.1, and every loop here is bounded.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { chmodSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from "node:fs";
import { request } from "node:http";
import { connect } from "node:net";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { randomBytes } from "node:crypto";
import { compressSite } from "../../web/compress.mjs";
import { runTest, SKIP } from "./harness.mjs";
import { ask, waitUntil } from "./http_client.mjs";

const child = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "serve_child.mjs");
const NOBODY = 65534;

const descriptors = (pid) => readdirSync(`/proc/${pid}/fd`).length;
const residentMiB = (pid) => Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, "utf8"))[1]) / 1024;

function startServer(site, prefix = []) {
  const root = process.getuid && process.getuid() === 0;
  const [command, ...args] = [...prefix, process.execPath, child, site];
  const server = spawn(command, args, { stdio: ["ignore", "pipe", "inherit"], ...(root ? { uid: NOBODY, gid: NOBODY } : {}) });
  return new Promise((resolve, reject) => {
    let out = "";
    server.stdout.on("data", (c) => {
      out += c;
      const url = /^(http:\S+)\n/.exec(out);
      if (url) resolve({ server, url: url[1], pid: server.pid });
    });
    server.on("exit", (status) => reject(new Error(`the server ended with ${status}`)));
  });
}


// Asks for the index again and again while `load` runs: each answer's time.
async function whileAnswering(url, load) {
  const times = [];
  let running = true;
  const asking = (async () => {
    while (running) {
      const start = Date.now();
      const answer = await ask(url, { timeout: 20000 });
      assert.equal(answer.status, 200, "another client's answer");
      times.push(Date.now() - start);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  })();
  try {
    await load();
  } finally {
    running = false;
    await asking;
  }
  return times;
}

function checkAnsweredMeanwhile(times, what) {
  assert.ok(times.length > 0, `another client was asked during ${what}`);
  assert.ok(Math.min(...times) < 1000, `another client waited ${Math.min(...times)} ms at best during ${what}`);
  assert.ok(Math.max(...times) < 10000, `another client waited ${Math.max(...times)} ms during ${what}`);
}

// A download of `url` that takes its first bytes and goes away.
function abandon(url) {
  return new Promise((resolve, reject) => {
    const req = request(url, { agent: false }, (response) => {
      response.once("data", () => {
        req.destroy();
        resolve();
      });
    });
    req.on("error", (error) => (error.code === "ECONNRESET" ? resolve() : reject(error)));
    req.end();
  });
}

// As root the server runs as nobody, who must be able to read the server
// and its packages: a tree under a folder only root may enter (mktemp -d's
// mode 0700) cannot be served so, and the test says why and skips.
function nobodyCannotRunTheServer() {
  if (!(process.getuid && process.getuid() === 0)) return false;
  const server = path.resolve(path.dirname(child), "../../web/serve.mjs");
  const files = [child, server, createRequire(server).resolve("send")];
  const probe = spawnSync(process.execPath, ["-e", `for (const f of ${JSON.stringify(files)}) require("fs").accessSync(f, 4)`],
    { uid: NOBODY, gid: NOBODY, cwd: "/", stdio: "ignore" });
  return probe.status !== 0;
}

runTest("the site's server under load", async () => {
  if (nobodyCannotRunTheServer()) {
    console.log(`skipped: nobody, as whom the server runs when the test is root, cannot read ${path.dirname(child)} and its packages (a folder above it of mode 0700?)`);
    process.exit(SKIP);
  }
  const work = mkdtempSync(path.join(tmpdir(), "pelmora-serve-load-"));
  const site = path.join(work, "site");
  const big = randomBytes(8 << 20);
  try {
    mkdirSync(site);
    chmodSync(work, 0o755);
    writeFileSync(path.join(site, "index.html"), "<!doctype html><title>Pelmora</title>");
    writeFileSync(path.join(site, "big.bin"), big);
    writeFileSync(path.join(site, "pelmora1.js"), "console.log('a level');\n".repeat(16000));
    writeFileSync(path.join(site, "closed.js"), "not for reading");
    chmodSync(path.join(site, "closed.js"), 0o000);
    compressSite(site);

    const { server, url, pid } = await startServer(site);
    try {
      // A file it may not read: an answer, and the server goes on.
      const closed = await ask(`${url}closed.js`);
      assert.equal(closed.status, 403);
      assert.equal((await ask(url)).status, 200);

      // A file the build replaces (removed and written again) while it is
      // asked for: each answer is what its head said, of one version (or a
      // part of one being written), or a 404.
      const versions = ["first version\n".repeat(2000), "second one\n".repeat(3000)];
      const replaced = path.join(site, "replaced.js");
      writeFileSync(replaced, versions[0]);
      let replacing = true;
      const replacer = (async () => {
        for (let i = 0; replacing && i < 2000; i++) {
          rmSync(replaced, { force: true });
          writeFileSync(replaced, versions[i % 2]);
          await new Promise((resolve) => setImmediate(resolve));
        }
      })();
      const answers = [];
      for (let round = 0; round < 10; round++)
        answers.push(...(await Promise.all(Array.from({ length: 20 }, () => ask(`${url}replaced.js`).catch((error) => {
          // Shorter when read than when it was measured: the answer is cut
          // short, which tells the browser it is not whole.
          if (error.code === "ECONNRESET" || error.message === "aborted") return { status: "cut" };
          throw error;
        })))));
      replacing = false;
      await replacer;
      assert.ok(answers.some((a) => a.status === 200), "the replaced file was served at times");
      for (const answer of answers) {
        assert.ok([200, 404, "cut"].includes(answer.status), `a replaced file answered ${answer.status}`);
        if (answer.status !== 200) continue;
        assert.equal(answer.body.length, Number(answer.headers["content-length"]), "the length it said");
        assert.ok(versions.some((v) => v.startsWith(answer.body.toString())), "of one version");
      }

      const idle = { fds: descriptors(pid), mib: residentMiB(pid) };
      // 300 downloads dropped halfway, 30 at a time.
      const dropped = await whileAnswering(url, async () => {
        for (let i = 0; i < 10; i++) await Promise.all(Array.from({ length: 30 }, () => abandon(`${url}big.bin`)));
      });
      checkAnsweredMeanwhile(dropped, "the dropped downloads");
      await waitUntil(() => descriptors(pid) <= idle.fds + 5,
        `the descriptors back to ${idle.fds} after the dropped downloads (${descriptors(pid)} open)`);

      // One connection pipelining 2,000 requests for the whole script
      // (384 KiB each, 750 MiB in all) and reading nothing: the server holds
      // no more than a few of the answers, their files open or their bytes.
      const before = { fds: descriptors(pid), mib: residentMiB(pid) };
      let peak = before.mib;
      let peakFds = before.fds;
      const pipelined = await whileAnswering(url, async () => {
        const socket = connect(Number(new URL(url).port), "127.0.0.1");
        socket.on("error", () => {});
        await new Promise((resolve) => socket.once("connect", resolve));
        socket.pause();
        const one = "GET /pelmora1.js HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        socket.write(one.repeat(2000));
        for (let i = 0; i < 30; i++) {
          await new Promise((resolve) => setTimeout(resolve, 100));
          peak = Math.max(peak, residentMiB(pid));
          peakFds = Math.max(peakFds, descriptors(pid));
        }
        socket.destroy();
      });
      checkAnsweredMeanwhile(pipelined, "the pipelined requests");
      console.log(`idle ${idle.fds} descriptors, ${idle.mib.toFixed(0)} MiB; pipelined: ${peak.toFixed(0)} MiB, ${peakFds} descriptors at most; ` +
        `another client waited ${Math.max(...dropped, ...pipelined)} ms at most`);
      assert.ok(peak < before.mib + 100, `${peak.toFixed(0)} MiB while pipelined, ${before.mib.toFixed(0)} before`);
      assert.ok(peakFds < before.fds + 20, `${peakFds} descriptors while pipelined, ${before.fds} before`);
      await waitUntil(() => descriptors(pid) <= before.fds + 5,
        `the descriptors back to ${before.fds} after the pipelined requests (${descriptors(pid)} open)`);
      await waitUntil(() => residentMiB(pid) < idle.mib + 40,
        `the memory back near ${idle.mib.toFixed(0)} MiB (${residentMiB(pid).toFixed(0)} MiB)`);
    } finally {
      server.kill();
    }

    // Out of descriptors: the connections it cannot take wait or fail, and
    // it answers again once they are gone.
    const limited = await startServer(site, ["prlimit", "--nofile=40:40", "--"]);
    try {
      const sockets = [];
      for (let i = 0; i < 60; i++) {
        const socket = connect(Number(new URL(limited.url).port), "127.0.0.1");
        socket.on("error", () => {});
        sockets.push(socket);
      }
      await Promise.allSettled(Array.from({ length: 20 }, () => ask(`${limited.url}big.bin`, { timeout: 5000 })));
      for (const socket of sockets) socket.destroy();
      await waitUntil(async () => (await ask(limited.url).catch(() => ({}))).status === 200,
        "an answer once the descriptors are free");
      assert.equal(limited.server.exitCode, null, "the server is still running");
    } finally {
      limited.server.kill();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
});
