// The server tests' client: one request to 127.0.0.1, its whole answer.
import { request } from "node:http";

export function ask(url, { method = "GET", headers = {}, timeout = 30000 } = {}) {
  return new Promise((resolve, reject) => {
    const req = request(url, { method, headers, agent: false }, (response) => {
      const chunks = [];
      response.on("data", (c) => chunks.push(c));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
      response.on("error", reject);
    });
    req.setTimeout(timeout, () => req.destroy(new Error(`no answer to ${url} in ${timeout} ms`)));
    req.on("error", reject).end();
  });
}

// Waits until `check` is true, trying again every 50 ms; throws after
// `millis`, saying what it waited for.
export async function waitUntil(check, what, millis = 30000) {
  const deadline = Date.now() + millis;
  for (;;) {
    if (await check()) return;
    if (Date.now() > deadline) throw new Error(`waited ${millis} ms for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
