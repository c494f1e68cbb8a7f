// One of the npm static servers the site's server was chosen among, each as
// its own documentation sets it up for a built site, in one process:
//   node bench/serve_candidates.mjs <send|serve-static|sirv|fastify-static> <folder> <port>
// Only send and sirv's precompressed copies and @fastify/static's take the
// build's .gz files; send and serve-static send every file as it is.
import { createServer } from "node:http";
import path from "node:path";

const [kind, folder, port] = process.argv.slice(2);
const root = path.resolve(folder);

async function handlerOf() {
  if (kind === "send") {
    const { default: send } = await import("send");
    return (req, res) => send(req, new URL(req.url, "http://x").pathname, { root }).pipe(res);
  }
  if (kind === "serve-static") {
    const { default: serveStatic } = await import("serve-static");
    const handle = serveStatic(root);
    return (req, res) => handle(req, res, () => res.writeHead(404).end());
  }
  if (kind === "sirv") {
    const { default: sirv } = await import("sirv");
    return sirv(root, { gzip: true, brotli: true, etag: true });
  }
  return null;
}

if (kind === "fastify-static") {
  const { default: Fastify } = await import("fastify");
  const { default: fastifyStatic } = await import("@fastify/static");
  const app = Fastify();
  await app.register(fastifyStatic, { root, preCompressed: true });
  await app.listen({ port: Number(port), host: "127.0.0.1" });
} else {
  const handler = await handlerOf();
  if (!handler) throw new Error(`no server called ${kind}`);
  createServer(handler).listen(Number(port), "127.0.0.1");
}
console.log(`http://127.0.0.1:${port}/`);
