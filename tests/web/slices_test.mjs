// Work in slices (web/src/slices.js) on a clock the test moves: a small
// batch done at once, a big one in turns with the page, a later batch
// stopping an earlier one. Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { runInSlices, SLICE_MS } from '../../web/src/slices.js';

// A clock each step moves on by `stepMs`, and a yieldTurn that counts the
// turns given to the page.
function fakeWork(stepMs) {
  let time = 0;
  const seen = { steps: [], turns: 0, slices: [] };
  return {
    seen,
    step: (i) => { seen.steps.push(i); time += stepMs; },
    options: {
      now: () => time,
      yieldTurn: async () => { seen.turns += 1; },
      onSlice: (done) => seen.slices.push(done),
    },
  };
}

test('work shorter than a slice is done at once, before the page gets a turn', async () => {
  const { seen, step, options } = fakeWork(1);
  let finished = false;
  const run = runInSlices(SLICE_MS - 1, step, options).then((done) => { finished = done; });
  assert.equal(seen.steps.length, SLICE_MS - 1, 'every step ran before the call returned');
  await run;
  assert.equal(finished, true);
  assert.equal(seen.turns, 0);
  assert.deepEqual(seen.slices, []);
});

test('long work runs every step once, in order, giving the page a turn after each slice', async () => {
  const count = 1000;
  const { seen, step, options } = fakeWork(1);
  assert.equal(await runInSlices(count, step, options), true);
  assert.deepEqual(seen.steps, Array.from({ length: count }, (_, i) => i));
  assert.equal(seen.turns, Math.ceil(count / SLICE_MS) - 1);
  assert.deepEqual(seen.slices, Array.from({ length: seen.turns }, (_, k) => (k + 1) * SLICE_MS));
});

test('a step slower than a slice still moves on, one step a slice', async () => {
  const { seen, step, options } = fakeWork(10 * SLICE_MS);
  assert.equal(await runInSlices(3, step, options), true);
  assert.deepEqual(seen.steps, [0, 1, 2]);
  assert.deepEqual(seen.slices, [1, 2]);
});

test('cancelled, the work stops before its next slice and says so', async () => {
  const { seen, step, options } = fakeWork(1);
  let stop = false;
  const done = await runInSlices(1000, step, {
    ...options,
    onSlice: (count) => { stop = count >= 2 * SLICE_MS; },
    cancelled: () => stop,
  });
  assert.equal(done, false);
  assert.equal(seen.steps.length, 2 * SLICE_MS);
  assert.equal(await runInSlices(0, step, { ...options, cancelled: () => true }), true, 'no work is done work');
});
