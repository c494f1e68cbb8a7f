// `make serve HOST=0.0.0.0` says where the tablets go: the address of the
// interface the default route leaves by first, marked, then the others (a
// container's bridge, a link-local address). Shown in a network namespace
// the test makes, with interfaces of its own (documentation addresses, and
// no traffic but to the namespace's loopback); skipped where the test may
// not make one.
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { defaultRouteInterfaces, networkAddresses } from "../../web/addresses.mjs";
import { runTest, SKIP } from "./harness.mjs";

const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../web/serve.mjs");
const namespace = `pelmora-serve-${process.pid}`;

function ip(...args) {
  const run = spawnSync("ip", args, { encoding: "utf8", timeout: 20000 });
  if (run.status !== 0) throw new Error(`ip ${args.join(" ")}: ${run.stderr || run.error}`);
}
const inNamespace = (...args) => ip("netns", "exec", namespace, "ip", ...args);

// The kernel's table as /proc/net/route gives it: a default route by eth1
// at metric 600 and one by wlan0 at 100, and a route of eth1's own network.
const TABLE = `Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\tMTU\tWindow\tIRTT
eth1\t00000000\t0100A8C0\t0003\t0\t0\t600\t00000000\t0\t0\t0
eth1\t0000A8C0\t00000000\t0001\t0\t0\t600\t00FFFFFF\t0\t0\t0
wlan0\t00000000\t010010AC\t0003\t0\t0\t100\t00000000\t0\t0\t0
`;

runTest("the listing of HOST=0.0.0.0", async () => {
  assert.deepEqual(defaultRouteInterfaces(TABLE), ["wlan0", "eth1"]);
  const v4 = (address) => [{ family: "IPv4", address, internal: false }];
  const interfaces = { lo: [{ family: "IPv4", address: "127.0.0.1", internal: true }], docker0: v4("198.51.100.1"),
    eth1: v4("192.0.2.20"), wlan0: v4("203.0.113.5"), extra: v4("169.254.1.2") };
  assert.deepEqual(networkAddresses(interfaces, ["wlan0", "eth1"]).map((a) => [a.name, a.forTablets]),
    [["wlan0", true], ["eth1", false], ["docker0", false], ["extra", false]]);
  assert.deepEqual(networkAddresses(interfaces, []).map((a) => [a.name, a.forTablets]),
    [["docker0", false], ["eth1", false], ["wlan0", false], ["extra", false]], "no default route: none marked");

  const made = spawnSync("ip", ["netns", "add", namespace], { encoding: "utf8" });
  if (made.status !== 0) {
    console.log(`skipped: no network namespace can be made here (${(made.stderr || String(made.error)).trim()})`);
    process.exit(SKIP);
  }
  const work = mkdtempSync(path.join(tmpdir(), "pelmora-serve-listing-"));
  let server;
  try {
    const site = path.join(work, "site");
    mkdirSync(site);
    writeFileSync(path.join(site, "index.html"), "<!doctype html><title>Pelmora</title>");
    inNamespace("link", "set", "lo", "up");
    // The bridge and the link-local one come first in the list of
    // interfaces, as they may on a teacher's laptop.
    inNamespace("link", "add", "bridge0", "type", "bridge");
    for (const name of ["local0", "lan0"]) inNamespace("link", "add", name, "type", "veth", "peer", "name", `${name}p`);
    for (const [name, address] of [["bridge0", "198.51.100.7/24"], ["local0", "169.254.9.9/16"], ["lan0", "192.0.2.10/24"]]) {
      inNamespace("addr", "add", address, "dev", name);
      inNamespace("link", "set", name, "up");
    }
    for (const name of ["local0p", "lan0p"]) inNamespace("link", "set", name, "up");
    inNamespace("route", "add", "default", "via", "192.0.2.1", "dev", "lan0");

    const port = "8765";
    server = spawn("ip", ["netns", "exec", namespace, process.execPath, script, site, port, "0.0.0.0"],
      { stdio: ["ignore", "pipe", "pipe"] });
    const said = await new Promise((resolve, reject) => {
      let text = "";
      const timer = setTimeout(() => reject(new Error(`no listing in 30 s: ${text}`)), 30000);
      server.stdout.on("data", (c) => {
        text += c;
        if (text.includes("Ctrl+C")) {
          clearTimeout(timer);
          resolve(text);
        }
      });
      server.on("exit", (status) => reject(new Error(`the server ended with ${status}: ${text}`)));
    });
    assert.equal(said,
      "Pelmora is served to the local network (HOST=0.0.0.0), for the class's tablets at:\n" +
      `  http://192.0.2.10:${port}/  (lan0, the network of the default route: give the tablets this one)\n` +
      `  http://198.51.100.7:${port}/  (bridge0)\n` +
      `  http://169.254.9.9:${port}/  (local0)\n` +
      "Anyone on this network can open it. Ctrl+C stops.\n");
    const asked = spawnSync("ip", ["netns", "exec", namespace, process.execPath, "-e",
      `fetch("http://127.0.0.1:${port}/").then((r) => process.exit(r.status === 200 ? 0 : 1), () => process.exit(2))`],
      { timeout: 20000 });
    assert.equal(asked.status, 0, "served inside the namespace");
  } finally {
    server?.kill();
    spawnSync("ip", ["netns", "del", namespace]);
    rmSync(work, { recursive: true, force: true });
  }
});
