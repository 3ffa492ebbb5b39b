// The page's depfile, as web/depfile.mjs writes and reads it, on paths that
// hold a blank, a '+', a '#', a '$', a backslash and Chinese characters:
// read back, each path is the one written; and make itself, given the file,
// finds every input (a misread name is a file it has no rule for) and remakes
// the target when one of them changes, and only then.
// Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { depfileText, readDepfile } from '../../web/depfile.mjs';

const folder = mkdtempSync(join(tmpdir(), 'dsdemos-depfile-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// Each row: a name, as a folder and a file under `folder`.
const oddNames = ['张三 c++', 'a#b', 'cost $5', '$$', 'two  blanks', 'tail\\', 'back\\ slash', 'plain'];
const inputs = oddNames.map((name) => join(folder, name, `${name}.js`));
for (const path of inputs) {
  mkdirSync(join(path, '..'), { recursive: true });
  writeFileSync(path, '');
}

test('each path read back from the depfile is the path written', () => {
  const target = join(folder, '张三 c++', 'page #1.html');
  assert.deepEqual(readDepfile(depfileText(target, inputs)), { target, inputs });
});

test('a path with a line break is refused by name, since no depfile can hold it', () => {
  assert.throws(() => depfileText('/out.html', ['/a\nb.js']), /line break: "\/a\\nb.js"/);
});

// Runs make in `folder` on a Makefile that includes the depfile; -q asks
// only whether the target is up to date. Returns its status and messages.
function make(...args) {
  const run = spawnSync('make', ['-C', folder, ...args], { encoding: 'utf8' });
  assert.notEqual(run.error?.code, 'ENOENT', 'make is not installed');
  return { status: run.status, output: `${run.stdout}${run.stderr}` };
}

test('make reads every path of the depfile, and remakes the target when an input changes', () => {
  writeFileSync(join(folder, 'Makefile'), 'out:\n\ttouch out\ninclude out.d\n');
  writeFileSync(join(folder, 'out.d'), depfileText('out', inputs));
  const built = make();
  assert.equal(built.status, 0, built.output);
  const made = new Date(Date.now() - 60_000);
  const before = new Date(made.getTime() - 10_000);
  const after = new Date(made.getTime() + 10_000);
  utimesSync(join(folder, 'out'), made, made);
  for (const path of inputs) utimesSync(path, before, before);
  assert.equal(make('-q').status, 0, 'up to date when nothing changed');
  for (const path of inputs) {
    utimesSync(path, after, after);
    assert.equal(make('-q').status, 1, `${path} changed, so out is to be remade`);
    utimesSync(path, before, before);
  }
});
