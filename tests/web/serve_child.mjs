// The site's server alone in a process of its own, for the tests that
// count its descriptors and memory: prints its address, then serves.
//   node serve_child.mjs <folder> [port]
import { serve } from "../../web/serve.mjs";

const { url } = await serve(process.argv[2], Number(process.argv[3] || 0));
console.log(url);
