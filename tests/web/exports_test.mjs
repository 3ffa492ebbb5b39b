// The bridge as the page's script uses it: every function of the module the
// script calls is exported, and every exported function is called; every
// record and enumeration the script asks for is in the module's schema, and
// every one in the schema is asked for; every fact is read, sizes a record
// or words the page's markup. Run by Node's test runner (ctest's
// page_build) over the built module, DSDEMOS_MODULE naming its .js (its
// .wasm beside it).
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { startModule as startModuleAt } from '../../web/module-facts.mjs';

const modulePath = process.env.DSDEMOS_MODULE;
const sourceDir = new URL('../../web/src/', import.meta.url);
const sources = readdirSync(sourceDir).filter((name) => name.endsWith('.js'))
  .map((name) => ({ name, text: readFileSync(new URL(name, sourceDir), 'utf8') }));

// The names `pattern` (with one group) finds in `texts`, as a sorted list
// without repeats.
const namesIn = (texts, pattern) => [...new Set(texts.flatMap((text) => [...text.matchAll(pattern)].map((m) => m[1])))].sort();

// The module's functions `text` (a script's source) uses: called, or handed
// on as a value (an argument), as `module._WebName(` or `module._WebName,`
// or `module._WebName)`. A name in a comment, in a string or without the
// module before it is no use.
export function functionsUsed(text) {
  const code = text.replace(/\/\*[\s\S]*?\*\/|\/\/[^\n]*/g, '').replace(/'[^'\n]*'|"[^"\n]*"|`[^`]*`/g, "''");
  return namesIn([code], /\bmodule\.(_Web\w+)\s*[(,)]/g);
}

// What is in `a` and not in `b`.
const missing = (a, b) => a.filter((name) => !b.includes(name));

const startModule = () => startModuleAt(modulePath);

test('a function counts as used where its value is: called or handed on, not named', () => {
  const cases = [
    ['module._WebA(s, 1);', ['_WebA']],
    ['printed(module._WebB, round)', ['_WebB']],
    ['run(module._WebC)', ['_WebC']],
    ['// WebPracticeNext then prints: module._WebD(s)', []],
    ['/* module._WebE(s) */ x();', []],
    ["const name = 'module._WebF(';", []],
    ['const names = `module._WebG(`;', []],
    ['_WebH(s); other._WebI(s);', []],
    ['const f = module._WebJ;', []],
  ];
  for (const [text, used] of cases) assert.deepEqual(functionsUsed(text), used, text);
});

test('the module is named', () => {
  assert.ok(modulePath, 'DSDEMOS_MODULE names the built module\'s .js');
});

test('every function the script calls is exported, and every export is called', () => {
  const exported = namesIn([readFileSync(modulePath, 'utf8')], /Module\["(_Web\w+)"\]/g);
  const called = [...new Set(sources.flatMap(({ text }) => functionsUsed(text)))].sort();
  assert.ok(exported.length > 0, 'the module exports the bridge\'s functions');
  assert.deepEqual(missing(called, exported), [], 'called by the script but not exported');
  assert.deepEqual(missing(exported, called), [], 'exported but never called');
});

test('the schema holds what the script asks for, and the script asks for all it holds', async () => {
  const module = await startModule();
  const schema = module.UTF8ToString(module._WebSchema());
  const declared = (kind) => namesIn([schema], new RegExp(`^${kind} (\\w+) `, 'gm'));
  const texts = sources.map(({ text }) => text);
  for (const [kind, call, calls] of [['record', 'record', 'record'], ['enum', 'enumeration', 'enumeration|valueNames']]) {
    // records.js reads PageFacts itself, as the schema's facts.
    const asked = namesIn(texts, new RegExp(`\\b(?:${calls})\\('(\\w+)'\\)`, 'g'))
      .concat(kind === 'record' ? ['PageFacts'] : []);
    assert.deepEqual(missing(asked, declared(kind)), [], `${call}s asked for that the schema lacks`);
    assert.deepEqual(missing(declared(kind), asked), [], `${call}s the schema holds that nothing asks for`);
  }
  const facts = /^record PageFacts (.*) $/m.exec(schema)[1].split(' ');
  const lengths = namesIn([schema], /\[([A-Za-z_]\w*)\]/g);
  assert.deepEqual(missing(lengths, facts), [], 'array lengths that are no fact');
  const read = facts.filter((fact) => texts.some((text) => new RegExp(`\\b${fact}\\b`).test(text)));
  // The build words the markup with facts, and draws the ring by one.
  const worded = namesIn([readFileSync(new URL('../../web/page.html', import.meta.url), 'utf8')], /\{\{(\w+)\}\}/g);
  const built = namesIn([readFileSync(new URL('../../web/assemble.mjs', import.meta.url), 'utf8')], /\bfact\(facts, '(\w+)'/g);
  assert.deepEqual(missing([...worded, ...built], facts), [], 'facts the build asks for that the module lacks');
  assert.deepEqual(missing(facts, [...read, ...lengths, ...worded, ...built]), [], 'facts nothing reads');
});

test('a record is read field by field, arrays whole; a name the module lacks is refused', async () => {
  const module = await startModule();
  const { readSchema } = await import(new URL('records.js', sourceDir));
  const schema = readSchema(module);
  const session = module.stackAlloc(module._WebDequeSize());
  module._WebDequeStart(session);
  for (const line of ['ti 7', 'hi 5']) {
    const bytes = new TextEncoder().encode(line);
    const at = module.stackAlloc(bytes.length);
    module.HEAPU8.set(bytes, at);
    module._WebDequeRun(session, at, bytes.length);
  }
  const picture = schema.record('QueuePicture')(module._WebDequePicture(session));
  const last = schema.facts.DoubleQueueSize - 1;
  assert.deepEqual([picture.front, picture.rear, picture.count], [last - 1, 0, 2]);
  assert.deepEqual(picture.order.slice(0, 3), [last, 0, -1]);
  assert.deepEqual([picture.value[last], picture.value[0]], [5, 7]);
  assert.deepEqual(picture.holds.flatMap((held, slot) => (held === 1 ? [slot] : [])), [0, last]);
  assert.equal(picture.holds.length, schema.facts.DoubleQueueSize);
  assert.throws(() => schema.facts.NoSuchFact, /no fact NoSuchFact/);
  assert.throws(() => schema.record('NoSuchRecord'), /no record NoSuchRecord/);
  assert.throws(() => schema.enumeration('NoSuchEnumeration'), /no enumeration NoSuchEnumeration/);
  assert.throws(() => schema.valueNames('NoSuchEnumeration'), /no enumeration NoSuchEnumeration/);
  assert.equal(schema.valueNames('LineOutcome')[schema.enumeration('LineOutcome').kOperation], 'kOperation');
});
