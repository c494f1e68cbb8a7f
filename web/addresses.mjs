// The addresses by which the other machines of the local network reach this
// one: the address of the interface that the default route leaves by first,
// since that is the network the tablets are on, then every other one (a
// container's bridge, a link-local address) after it.
import { readFileSync } from "node:fs";
import { networkInterfaces } from "node:os";

// The interfaces that an IPv4 default route leaves by, the lowest metric
// first, from the kernel's routing table.
export function defaultRouteInterfaces(table = readRoutes()) {
  const routes = [];
  for (const line of table.split("\n").slice(1)) {
    const [name, destination, , flags, , , metric, mask] = line.trim().split(/\s+/);
    // Up (1) and through a gateway (2), to everywhere.
    if (!name || destination !== "00000000" || mask !== "00000000" || (Number.parseInt(flags, 16) & 3) !== 3) continue;
    routes.push({ name, metric: Number(metric) || 0 });
  }
  return routes.sort((a, b) => a.metric - b.metric).map((r) => r.name);
}

function readRoutes() {
  try {
    return readFileSync("/proc/net/route", "utf8");
  } catch {
    return "";
  }
}

// Each IPv4 address of this machine that is not its own loopback, as
// { address, name, forTablets }, the one of the default route first.
export function networkAddresses(interfaces = networkInterfaces(), routed = defaultRouteInterfaces()) {
  const all = [];
  for (const [name, addresses] of Object.entries(interfaces))
    for (const a of addresses || [])
      if (a.family === "IPv4" && !a.internal) all.push({ address: a.address, name, linkLocal: a.address.startsWith("169.254.") });
  const rank = (a) => {
    const route = routed.indexOf(a.name);
    return route >= 0 && !a.linkLocal ? route : routed.length + (a.linkLocal ? 1 : 0);
  };
  const sorted = all.map((a, i) => ({ ...a, i })).sort((a, b) => rank(a) - rank(b) || a.i - b.i);
  return sorted.map(({ address, name, i }, n) => ({
    address, name, forTablets: n === 0 && rank(sorted[0]) < routed.length,
  }));
}
