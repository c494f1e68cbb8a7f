// Which functions the web build makes resumable: those that can reach a
// waiting import, directly or through a pointer of the type of a function
// that can; and their names as Emscripten's lists take them.
import assert from "node:assert/strict";
import { functionsThatCanWait, listEntry, readModule } from "../../platform/web/asyncify_link.mjs";
import { runTest } from "./harness.mjs";

// Binaryen's text form of a small program, as wasm-dis prints it.
const MODULE = String.raw`(module
 (type $i32_=>_none (func (param i32)))
 (type $none_=>_i32 (func (result i32)))
 (type $i32_i64_=>_none (func (param i32 i64)))
 (import "a" "a" (func $emscripten_sleep (param i32)))
 (import "a" "b" (func $fd_write (param i32) (result i32)))
 (table $0 4 4 funcref)
 (elem (i32.const 1) $Backend::Sleep\28long\20long\29 $quiet_by_pointer $writes)
 (func $Backend::Sleep\28long\20long\29 (param $0 i32) (param $1 i64)
  (call $emscripten_sleep
   (i32.wrap_i64
    (local.get $1)
   )
  )
 )
 (func $quiet_by_pointer (result i32)
  (i32.const 0)
 )
 (func $writes (param $0 i32)
  (drop
   (call $fd_write
    (local.get $0)
   )
  )
 )
 (func $Wait\28int\2c\20int\29 (param $0 i32)
  (call_indirect (type $i32_i64_=>_none)
   (local.get $0)
   (i64.const 5)
   (i32.const 1)
  )
 )
 (func $stream_callback (param $0 i32)
  (call_indirect (type $i32_i64_=>_none)
   (local.get $0)
   (i64.const 0)
   (i32.const 1)
  )
 )
 (func $pointer_of_another_type\28\29 (result i32)
  (call_indirect (type $none_=>_i32)
   (i32.const 2)
  )
 )
 (func $main (result i32)
  (call $Wait\28int\2c\20int\29
   (i32.const 0)
  )
  (call $writes
   (i32.const 1)
  )
  (i32.const 0)
 )
 (func $Page
  (call $Wait\28int\2c\20int\29
   (i32.const 0)
  )
 )
 (func $Turn
  (call $Page)
 )
 (func $__cxx_global_array_dtor.1 (param $0 i32)
  (call $writes
   (local.get $0)
  )
 )
)
`;

runTest("the resumable functions of a page program", async () => {
  const module = readModule(MODULE);
  assert.equal(module.functions.size, 12);
  assert.deepEqual([...module.table].sort(), ["Backend::Sleep\\28long\\20long\\29", "quiet_by_pointer", "writes"]);

  // A C function's call through a pointer is the C library's, never a wait.
  const can = functionsThatCanWait(module, new Set(["emscripten_sleep"]));
  assert.deepEqual([...can].sort(), [
    "Backend::Sleep\\28long\\20long\\29", "Page", "Turn", "Wait\\28int\\2c\\20int\\29", "main",
  ]);

  assert.equal(listEntry("Wait\\28int\\2c\\20int\\29"), "Wait(int, int)");
  assert.equal(listEntry("main"), "main");
  // Emscripten reads '.' as ' ': the name is cut there.
  assert.equal(listEntry("__cxx_global_array_dtor.1"), "__cxx_global_array_dtor*");
  // ... and no further than a bracket that would stay open.
  assert.equal(listEntry("Draw\\28a.b\\29"), "Draw*");
});
