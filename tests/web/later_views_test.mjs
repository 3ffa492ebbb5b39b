// The views made later (web/src/later-views.js): each once, at its panel's
// first opening or when the page is idle, one at a time; a panel made usable
// only once its views are; a view that cannot be made told and left as it
// is. Run by Node's test runner (ctest's page_build), on stand-ins for the
// page's elements and its idle callbacks.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { createLaterViews, enableParts } from '../../web/src/later-views.js';

// A stand-in for an element: a panel (inert, waiting for the module) or a
// control (disabled), with the parts inside it.
function element({ control = false, waits = true, parts = [] } = {}) {
  const state = control ? { disabled: true } : { inert: true };
  return Object.assign(state, {
    hasAttribute: (name) => name === 'data-needs-module' && waits,
    querySelectorAll: () => parts.filter((part) => part.hasAttribute('data-needs-module')),
  });
}

// Idle callbacks the test runs when it chooses: run() calls the first
// waiting and waits for what it started.
function idleQueue() {
  const waiting = [];
  return {
    whenIdle: (callback) => waiting.push(callback),
    waiting: () => waiting.length,
    async run() {
      waiting.shift()();
      await new Promise((done) => { setTimeout(done, 0); });
    },
  };
}

// Three panels whose views count how often they are made.
function threeViews({ failing = -1 } = {}) {
  const made = [0, 0, 0];
  const panels = [element(), element(), element()];
  const views = panels.map((panel, i) => ({
    panel,
    make: async () => {
      if (i === failing) throw new Error(`view ${i} cannot be made`);
      made[i] += 1;
    },
  }));
  return { made, panels, views };
}

test('a panel is made usable with every part inside it that waits, and nothing else', () => {
  const control = element({ control: true });
  const other = element({ control: true, waits: false });
  const inner = element();
  const panel = element({ parts: [control, other, inner] });
  enableParts(panel);
  assert.deepEqual([panel.inert, control.disabled, other.disabled, inner.inert], [false, false, true, false]);
});

test('opening a panel makes its views once, and only then is the panel usable', async () => {
  const { made, panels, views } = threeViews();
  const idle = idleQueue();
  const later = createLaterViews(views, idle.whenIdle, assert.fail);
  const opening = later.open(panels[1]);
  assert.equal(later.made(panels[1]), false);
  assert.equal(panels[1].inert, true, 'not usable while its views are being made');
  await Promise.all([opening, later.open(panels[1])]);
  assert.deepEqual(made, [0, 1, 0]);
  assert.equal(panels[1].inert, false);
  assert.equal(later.made(panels[1]), true);
  await later.open(panels[1]);
  assert.deepEqual(made, [0, 1, 0], 'opened again, made no more');
  assert.equal(idle.waiting(), 0, 'nothing is made when idle until idle() is called');
});

test('when idle, the views are made one an idle callback, in order, skipping those made already', async () => {
  const { made, panels, views } = threeViews();
  const idle = idleQueue();
  const later = createLaterViews(views, idle.whenIdle, assert.fail);
  await later.open(panels[1]);
  later.idle();
  assert.equal(idle.waiting(), 1, 'one at a time');
  await idle.run();
  assert.deepEqual(made, [1, 1, 0]);
  await idle.run();
  assert.deepEqual(made, [1, 1, 0], 'the one opened before is not made again');
  await idle.run();
  assert.deepEqual(made, [1, 1, 1]);
  assert.equal(idle.waiting(), 0, 'and then nothing more is asked for');
  assert.deepEqual(panels.map((panel) => panel.inert), [false, false, false]);
});

test('all() makes every view at once; a panel of no view opens at once and counts as made', async () => {
  const { made, views } = threeViews();
  const later = createLaterViews(views, () => assert.fail('not idle'), assert.fail);
  const other = element();
  assert.equal(later.made(other), true);
  await later.open(other);
  await later.all();
  assert.deepEqual(made, [1, 1, 1]);
});

test('a view that cannot be made is told, its panel stays as it was, and the others are still made', async () => {
  const { made, panels, views } = threeViews({ failing: 0 });
  const failures = [];
  const idle = idleQueue();
  const later = createLaterViews(views, idle.whenIdle, (error) => failures.push(error.message));
  await later.open(panels[0]);
  assert.deepEqual(failures, ['view 0 cannot be made']);
  assert.equal(panels[0].inert, true);
  assert.equal(later.made(panels[0]), false);
  later.idle();
  for (let i = 0; i < 3; i += 1) await idle.run();
  assert.deepEqual(made, [0, 1, 1]);
  assert.deepEqual(failures, ['view 0 cannot be made'], 'told once');
});
