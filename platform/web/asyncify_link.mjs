// Links a program for the page so that only the functions that can be on
// the stack while it waits are made resumable (Asyncify). Left to itself,
// Asyncify takes any call through a pointer for one that may wait, and so
// makes half the program resumable: larger and slower. Here a first link,
// without Asyncify, gives the optimised program as Asyncify would see it;
// in it, every function that can reach one of the waiting imports, by a
// direct call or by a call through a pointer of the same type as a function
// that can, is listed, and the real link makes only those resumable.
//
// Used as the launcher of every link in the web build:
//   node asyncify_link.mjs [--env NAME=VALUE]... -- <link command...>
// A link without -sASYNCIFY is run as it is.
import { spawnSync } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

// The platform's waiting calls: the only imports that hand control back.
const WAITING_IMPORTS = new Set(["emscripten_sleep", "pelmora_wait_for_key"]);

function run(command, args, env) {
  const result = spawnSync(command, args, { stdio: "inherit", env });
  if (result.error) {
    console.error(`${command}: ${result.error.message}`);
    process.exit(1);
  }
  if (result.status !== 0) process.exit(result.status ?? 1);
}

// "(param $0 i32) (param $1 i64) (result i32)" -> "i32 i64 -> i32"
function signatureOf(text) {
  const params = [...text.matchAll(/\(param((?:\s+\$\S+)?(?:\s+(?:i32|i64|f32|f64|v128|funcref|externref))+)\)/g)]
    .flatMap((m) => m[1].trim().split(/\s+/).filter((t) => !t.startsWith("$")));
  const results = [...text.matchAll(/\(result((?:\s+(?:i32|i64|f32|f64|v128|funcref|externref))+)\)/g)]
    .flatMap((m) => m[1].trim().split(/\s+/));
  return `${params.join(" ")} -> ${results.join(" ")}`;
}

// The functions of a module in binaryen's text form: for each, its
// signature, the functions it calls and the types it calls through pointers.
export function readModule(wat) {
  const types = new Map();
  const functions = new Map();
  const imports = new Set();
  const table = new Set();
  let current = null;
  for (const line of wat.split("\n")) {
    let m;
    if ((m = /^ \(type (\$[^\s()]+) \(func(.*)\)\)$/.exec(line))) {
      types.set(m[1], signatureOf(m[2]));
    } else if ((m = /^ \(import "[^"]*" "[^"]*" \(func \$([^\s()]+)(.*)\)\)$/.exec(line))) {
      imports.add(m[1]);
      functions.set(m[1], { signature: signatureOf(m[2]), calls: new Set(), indirect: new Set() });
      current = null;
    } else if (/^ \(elem /.test(line)) {
      for (const name of line.matchAll(/\$([^\s()]+)/g)) table.add(name[1]);
    } else if ((m = /^ \(func \$([^\s()]+)(.*)$/.exec(line))) {
      current = { signature: signatureOf(m[2]), calls: new Set(), indirect: new Set() };
      functions.set(m[1], current);
    } else if (/^ \(/.test(line)) {
      current = null;
    } else if (current) {
      for (const c of line.matchAll(/\((?:return_)?call \$([^\s()]+)/g)) current.calls.add(c[1]);
      for (const c of line.matchAll(/\((?:return_)?call_indirect(?: \$[^\s()]+)? \(type (\$[^\s()]+)\)/g))
        current.indirect.add(c[1]);
    }
  }
  return { types, functions, imports, table };
}

// C functions (their names carry no parameter list) are the C library's:
// its calls through pointers go to stream callbacks, exit handlers and the
// like, never to a wait. The program's own calls through pointers (the
// platform's to its backend, the C++ library's to callbacks) are C++.
function callsThroughPointersMayWait(name) {
  return name.includes("\\28");
}

// Every function that can be on the stack when one of `waiting` runs.
export function functionsThatCanWait({ types, functions, table }, waiting) {
  const can = new Set([...waiting].filter((name) => functions.has(name)));
  const waitingTypes = new Set();
  for (let changed = true; changed; ) {
    changed = false;
    for (const name of table)
      if (can.has(name)) waitingTypes.add(functions.get(name).signature);
    for (const [name, f] of functions) {
      if (can.has(name)) continue;
      const direct = [...f.calls].some((callee) => can.has(callee));
      const indirect = callsThroughPointersMayWait(name) &&
        [...f.indirect].some((type) => waitingTypes.has(types.get(type)));
      if (direct || indirect) {
        can.add(name);
        changed = true;
      }
    }
  }
  for (const name of waiting) can.delete(name);
  return can;
}

// Binaryen's names escape bytes as \hh; its lists take the names as written,
// one to a line. Emscripten reads '.', '#' and '?' in them as ' ', '&' and
// ',': a name with one of those is given up to it, with a wildcard, and cut
// further where that would leave a bracket open.
function balanced(text) {
  let depth = 0;
  for (const c of text) {
    if (c === "(" || c === "<") ++depth;
    if (c === ")" || c === ">") --depth;
    if (depth < 0) return false;
  }
  return depth === 0;
}

export function listEntry(name) {
  const plain = name.replace(/\\([0-9a-f]{2})/g, (_, hex) => String.fromCharCode(parseInt(hex, 16)));
  const special = plain.search(/[.#?]/);
  if (special < 0) return plain;
  let cut = plain.slice(0, special);
  if (!balanced(cut)) cut = cut.slice(0, cut.search(/[(<]/));
  return cut + "*";
}

function main(argv) {
  const env = { ...process.env };
  let i = 0;
  for (; i < argv.length && argv[i] !== "--"; ++i) {
    if (argv[i] === "--env") {
      const [name, ...value] = argv[++i].split("=");
      env[name] = value.join("=");
    }
  }
  const [command, ...args] = argv.slice(i + 1);
  const out = args.indexOf("-o");
  if (!args.includes("-sASYNCIFY") || out < 0 || !args[out + 1].endsWith(".js")) {
    run(command, args, env);
    return;
  }
  const target = args[out + 1];
  const probeDir = `${target}.asyncify`;
  mkdirSync(probeDir, { recursive: true });
  const probe = path.join(probeDir, "probe.js");
  const probeArgs = args.filter((a) => a !== "-sASYNCIFY");
  probeArgs[probeArgs.indexOf("-o") + 1] = probe;
  run(command, [...probeArgs, "--profiling-funcs"], env);
  const wat = path.join(probeDir, "probe.wat");
  run("wasm-dis", [probe.replace(/\.js$/, ".wasm"), "-o", wat], env);
  const module = readModule(readFileSync(wat, "utf8"));
  const resumable = [...functionsThatCanWait(module, WAITING_IMPORTS)].map(listEntry).sort();
  const list = path.join(probeDir, "resumable.txt");
  writeFileSync(list, resumable.join("\n") + "\n");
  run(command, [...args, `-sASYNCIFY_ONLY=@${list}`], env);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
