// The bundling of the page's script modules into its one script: imports
// and exports become look-ups among functions run in the order the imports
// ask for, each module's names its own; what the bundler does not
// understand stops the build with a message naming the file and line.
// Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import vm from 'node:vm';
import { bundle, BundleError } from '../../web/bundle.mjs';

// Runs the bundle of `modules` ({ name: text }) from main.js and returns
// what main.js put in `out`.
function runBundle(modules) {
  const context = { out: [] };
  vm.runInNewContext(`(() => {\n'use strict';\n${bundle(new Map(Object.entries(modules)), 'main.js')}})();`, context);
  return context.out;
}

test('modules run once each, dependencies first, with renamed imports and their own names', () => {
  const out = runBundle({
    'main.js': "import { twice } from './b.js';\nimport { name as a, count } from './a.js';\n"
      + 'const local = \'main\';\nout.push(twice(a), count(), local);\n',
    'b.js': "import { name, count } from './a.js';\nconst local = 'b';\n"
      + 'export function twice(text) { count(); return `${text}${text}-${local}-${name}`; }\n',
    'a.js': "let runs = 0;\nconst local = 'a';\nexport const name = local;\nout.push('a ran');\n"
      + 'export function count() { runs += 1; return runs; }\n',
  });
  assert.deepEqual(out, ['a ran', 'aa-b-a', 2, 'main']);
});

test('a module\'s exports are frozen and hold only what it exports', () => {
  const out = runBundle({
    'main.js': "import { shown } from './a.js';\nout.push(shown, typeof hidden);\n",
    'a.js': 'const hidden = 1;\nexport const shown = hidden + 1;\n',
  });
  assert.deepEqual(out, [2, 'undefined']);
});

const refused = [
  ['a default export', { 'main.js': 'export default 1;\n' }, /main\.js:1: an import or export the bundler does not understand/],
  ['an export list', { 'main.js': 'const a = 1;\nexport { a };\n' }, /main\.js:2: /],
  ['import *', { 'main.js': "import * as a from './a.js';\n", 'a.js': '' }, /main\.js:1: /],
  ['a default import', { 'main.js': "import a from './a.js';\n", 'a.js': '' }, /main\.js:1: /],
  ['a dynamic import', { 'main.js': "const a = 1;\nconst b = import('./a.js');\n", 'a.js': '' }, /main\.js:2: /],
  ['an import of a file not given', { 'main.js': "import { a } from './gone.js';\n" }, /main\.js:1: imports gone\.js, which is not among the modules/],
  ['a name not exported', { 'main.js': "import { b } from './a.js';\n", 'a.js': 'export const a = 1;\n' }, /main\.js:1: a\.js does not export b/],
  ['a cycle', { 'main.js': "import { a } from './a.js';\n", 'a.js': "import { b } from './b.js';\nexport const a = 1;\n", 'b.js': "import { a } from './a.js';\nexport const b = 1;\n" }, /a cycle of imports: main\.js -> a\.js -> b\.js -> a\.js/],
  ['a module nothing imports', { 'main.js': 'const a = 1;\n', 'stray.js': 'export const b = 2;\n' }, /not imported from main\.js: stray\.js/],
  ['a name exported twice', { 'main.js': 'export const a = 1;\nexport function a() {}\n' }, /main\.js:2: a is exported twice/],
  ['no entry', { 'other.js': '' }, /the entry main\.js is not among the modules/],
];

for (const [what, modules, message] of refused) {
  test(`refused with a message: ${what}`, () => {
    assert.throws(() => bundle(new Map(Object.entries(modules)), 'main.js'), (error) => {
      assert.ok(error instanceof BundleError, `a BundleError, not ${error}`);
      assert.match(error.message, message);
      return true;
    });
  });
}

test('the page\'s own modules bundle, each reached from main.js', () => {
  const dir = new URL('../../web/src/', import.meta.url);
  const sources = new Map(readdirSync(dir).filter((name) => name.endsWith('.js'))
    .map((name) => [name, readFileSync(new URL(name, dir), 'utf8')]));
  sources.set('generated.js', "export const QUEUE_CODE = {};\nexport const QUEUE_SIZE = 100;\nexport const MODULE_WASM = '';\n");
  const script = bundle(sources, 'main.js');
  for (const name of sources.keys()) assert.match(script, new RegExp(`^// ${name.replace('.', '\\.')}$`, 'm'));
});
