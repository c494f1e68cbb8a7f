// The site's server beside nginx (one worker, gzip_static) on the same
// files in the same run: requests a second, p99 latency and errors for
// index.html and the largest level script, gzipped and not, at 30, 300 and
// 1,000 connections (wrk), and the server's memory after the load and after
// a rest; then the npm servers it was chosen among, one process each.
//   node bench/serve_load.mjs <site folder>
// Servers on CORES cores from FIRST_CORE (0 unless set), wrk on the next
// ones, so that they do not share.
import { spawn, spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { availableParallelism, tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] || "build-web/site");
const SECONDS = Number(process.env.SECONDS_A_ROW || 5);
const CORES = Math.max(1, Math.min(4, Math.floor(availableParallelism() / 2)));
const FIRST = Number(process.env.FIRST_CORE || 0);
const serverCores = `${FIRST}-${FIRST + CORES - 1}`;
const loadCores = `${FIRST + CORES}-${Math.min(availableParallelism(), FIRST + 2 * CORES) - 1}`;
const largest = readdirSync(site).filter((n) => /^pelmora\d+\.js$/.test(n))
  .sort((a, b) => statSync(path.join(site, b)).size - statSync(path.join(site, a)).size)[0];
const FILES = ["index.html", largest];
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function wrk(url, connections, gzip) {
  const args = ["-c", loadCores, "wrk", "-t", String(Math.min(4, CORES)), "-c", String(connections), "-d", `${SECONDS}s`,
    "--latency", "--timeout", "5s", ...(gzip ? ["-H", "Accept-Encoding: gzip"] : []), url];
  const out = spawnSync("taskset", args, { encoding: "utf8" }).stdout;
  const number = (re) => (re.exec(out) || [])[1];
  const p99 = number(/99%\s+([\d.]+\w+)/);
  const errors = ["connect", "read", "write", "timeout"].reduce((sum, k) => sum + Number(number(new RegExp(`${k} (\\d+)`)) || 0), 0)
    + Number(number(/Non-2xx or 3xx responses: (\d+)/) || 0);
  return { rps: Number(number(/Requests\/sec:\s+([\d.]+)/) || 0), p99, errors };
}

// The resident memory of a process and its children, MiB.
function residentMiB(pid) {
  const pids = [pid, ...spawnSync("pgrep", ["-P", String(pid)], { encoding: "utf8" }).stdout.split(/\s+/).filter(Boolean)];
  let kib = 0;
  for (const p of pids) {
    try {
      kib += Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${p}/status`, "utf8"))[1]);
    } catch {}
  }
  return kib / 1024;
}

async function start(command, args, port) {
  const child = spawn("taskset", ["-c", serverCores, command, ...args], { stdio: "ignore" });
  for (let i = 0; i < 100; i++) {
    await sleep(100);
    try {
      if ((await fetch(`http://127.0.0.1:${port}/index.html`)).ok) return child;
    } catch {}
  }
  child.kill();
  throw new Error(`${command} ${args.join(" ")} did not start`);
}

function nginxConfig(dir, port) {
  const file = path.join(dir, "nginx.conf");
  writeFileSync(file, `worker_processes 1;
daemon off;
pid ${dir}/nginx.pid;
error_log ${dir}/error.log;
events { worker_connections 4096; }
http {
  access_log off;
  sendfile on;
  tcp_nopush on;
  include /etc/nginx/mime.types;
  gzip_static on;
  client_body_temp_path ${dir}; proxy_temp_path ${dir}; fastcgi_temp_path ${dir}; uwsgi_temp_path ${dir}; scgi_temp_path ${dir};
  server { listen 127.0.0.1:${port}; root ${site}; add_header Cache-Control no-cache; }
}
`);
  return file;
}

const rows = [];
function measure(name, port) {
  for (const file of FILES)
    for (const gzip of [true, false])
      for (const connections of [30, 300, 1000]) {
        const r = wrk(`http://127.0.0.1:${port}/${file}`, connections, gzip);
        rows.push({ name, file, gzip, connections, ...r });
        console.error(`${name} ${file}${gzip ? " gzip" : ""} c=${connections}: ${r.rps.toFixed(0)}/s p99 ${r.p99} errors ${r.errors}`);
      }
}

const work = mkdtempSync(path.join(tmpdir(), "pelmora-bench-serve-"));
try {
  const nginx = await start("nginx", ["-c", nginxConfig(work, 18081), "-e", path.join(work, "error.log")], 18081);
  measure("nginx", 18081);
  nginx.kill();
  // As make serve starts it: the program, with the settings of its first line.
  const ours = await start(path.join(here, "..", "web", "serve.mjs"), [site, "18080"], 18080);
  const idle = residentMiB(ours.pid);
  measure("ours", 18080);
  const loaded = residentMiB(ours.pid);
  await sleep(15000);
  const rested = residentMiB(ours.pid);
  ours.kill();

  console.log(`Servers on ${CORES} cores (${serverCores}), wrk on ${loadCores}, ${SECONDS} s a row.\n`);
  console.log("| file | encoding | connections | ours: requests/s | p99 | errors | nginx: requests/s | p99 | errors | ours / nginx |");
  console.log("|---|---|---:|---:|---:|---:|---:|---:|---:|---:|");
  for (const r of rows.filter((r) => r.name === "ours")) {
    const n = rows.find((x) => x.name === "nginx" && x.file === r.file && x.gzip === r.gzip && x.connections === r.connections);
    console.log(`| ${r.file} | ${r.gzip ? "gzip" : "none"} | ${r.connections} | ${r.rps.toFixed(0)} | ${r.p99} | ${r.errors} | ` +
      `${n.rps.toFixed(0)} | ${n.p99} | ${n.errors} | ${(r.rps / n.rps).toFixed(2)} |`);
  }
  console.log(`\nOur server's memory (all its processes): ${idle.toFixed(0)} MiB started, ${loaded.toFixed(0)} MiB after the load, ${rested.toFixed(0)} MiB after 15 s of rest.\n`);

  // The candidates, one process each, gzipped requests, 300 connections.
  const candidates = [["ours, one process", [path.join(here, "..", "tests", "web", "serve_child.mjs"), site]]];
  for (const kind of ["send", "serve-static", "sirv", "fastify-static"])
    candidates.push([kind, [path.join(here, "serve_candidates.mjs"), kind, site]]);
  console.log("| one process, 300 connections, gzip asked | index.html requests/s | p99 | errors | " + `${largest} requests/s | p99 | errors |`);
  console.log("|---|---:|---:|---:|---:|---:|---:|");
  let port = 18090;
  for (const [name, args] of candidates) {
    port++;
    const child = await start(process.execPath, [...args, String(port)], port).catch(() => null);
    if (!child) continue;
    const cells = FILES.map((file) => wrk(`http://127.0.0.1:${port}/${file}`, 300, true));
    console.log(`| ${name} | ${cells.map((c) => `${c.rps.toFixed(0)} | ${c.p99} | ${c.errors}`).join(" | ")} |`);
    child.kill();
    await sleep(300);
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
