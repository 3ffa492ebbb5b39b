// The search's player on a clock the test moves by hand: on time it plays
// each step for its own time, several quick ones in one update; a timer that
// fires late (a busy machine, a slow phone) never lets it leap ahead; played
// again from the end, it starts over at the first step.
// Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { afterEach, beforeEach, test } from 'node:test';
import { createPlayer, stepTime } from '../../web/src/search-player.js';

// A clock and a timer queue that only move when the test says.
let clock;
const realTimers = { setTimeout: globalThis.setTimeout, clearTimeout: globalThis.clearTimeout };
beforeEach(() => {
  clock = { now: 0, timers: [] };
  globalThis.setTimeout = (run, delay) => {
    const timer = { run, at: clock.now + delay };
    clock.timers.push(timer);
    return timer;
  };
  globalThis.clearTimeout = (timer) => {
    clock.timers = clock.timers.filter((pending) => pending !== timer);
  };
});
afterEach(() => Object.assign(globalThis, realTimers));

// Runs the next timer `late` ms after it was due.
function fireNext(late = 0) {
  assert.equal(clock.timers.length, 1, 'one timer pending');
  const [timer] = clock.timers;
  clock.timers = [];
  clock.now = timer.at + late;
  timer.run();
}

// A player over `count` steps of `stepMs` each, and the positions it drew.
function playerOf(count, stepMs) {
  const shown = [];
  const player = createPlayer({
    show: (position) => shown.push(position),
    timeOf: () => stepMs,
    onChange: () => {},
    now: () => clock.now,
  });
  player.load(count);
  shown.length = 0;
  return { player, shown };
}

test('on time, a step of a second is drawn once a second, one at a time', () => {
  const { player, shown } = playerOf(5, 1000);
  player.play();
  fireNext();
  fireNext();
  assert.deepEqual(shown, [1, 2]);
  assert.equal(clock.now, 2000);
});

test('steps quicker than a frame move several in one update, at their own pace overall', () => {
  const { player, shown } = playerOf(100, stepTime(10, true));
  player.play();
  while (clock.timers.length > 0) fireNext();
  assert.equal(shown.at(-1), 99);
  assert.ok(shown.length < 99, 'several steps drawn in one update');
  assert.ok(clock.now >= 99 * stepTime(10, true), `the whole took ${clock.now} ms`);
});

// Each row: the step's time, and how late every timer fires.
const stalls = [
  { stepMs: 10, late: 500 },
  { stepMs: 10, late: 5000 },
  { stepMs: 1, late: 2000 },
  { stepMs: 250, late: 3000 },
];
for (const { stepMs, late } of stalls) {
  test(`a timer ${late} ms late moves steps of ${stepMs} ms on by no more than a frame's worth`, () => {
    const { player, shown } = playerOf(1000, stepMs);
    player.play();
    fireNext(late);
    const moved = shown.at(-1);
    assert.ok(moved >= 1, 'it moves on');
    assert.ok(moved <= Math.max(1, Math.ceil(50 / stepMs)), `moved ${moved} steps at once`);
  });
}

test('played again from the end, it starts over at the first step, however late its timer', () => {
  const { player, shown } = playerOf(23, 10);
  player.last();
  shown.length = 0;
  player.play();
  assert.deepEqual(shown, [0], 'back at the first step before any time passes');
  fireNext(1000);
  assert.ok(shown.at(-1) < 22, `after a stall it shows step ${shown.at(-1)}, not the end`);
});
