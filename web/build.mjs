// Builds the static site of every level with Emscripten:
//   node web/build.mjs [build folder]      (default: build-web)
// The site is <build folder>/site; JOBS in the environment limits the
// compilers run at once. Ends with status 77 when Emscripten is not
// installed, so that a test that needs the site is skipped.
import { spawnSync } from "node:child_process";
import { availableParallelism } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { onPath, reportSizes } from "./sizes.mjs";

const source = path.dirname(path.dirname(fileURLToPath(import.meta.url)));
const build = path.resolve(process.argv[2] || "build-web");

if (!onPath("emcc") || !onPath("emcmake")) {
  console.log("skipped: Emscripten (emcc, emcmake) is not installed");
  process.exit(77);
}

function run(command, args) {
  const result = spawnSync(command, args, { stdio: "inherit" });
  if (result.status !== 0) {
    console.error(`failed: ${command} ${args.join(" ")}`);
    process.exit(result.status || 1);
  }
}

run("emcmake", [
  "cmake", "-S", source, "-B", build,
  "-DCMAKE_BUILD_TYPE=Release",
  "-DPELMORA_SDL=OFF", "-DPELMORA_TESTS=OFF", "-DPELMORA_BENCH=OFF",
]);
const jobs = /^[1-9]\d*$/.test(process.env.JOBS || "") ? process.env.JOBS : String(availableParallelism());
run("cmake", ["--build", build, "-j", jobs]);
reportSizes(path.join(build, "site"));
