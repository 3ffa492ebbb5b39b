// The player of a search's steps: it moves through them by hand, or on a
// timer at the chosen speed, several steps in one frame when they are
// quicker than a frame, and tells the view where it is.

// The time a step takes while playing at each speed, 1 (slowest) to 10, in
// milliseconds.
export const STEP_TIMES = Object.freeze([1500, 1000, 650, 400, 250, 150, 90, 50, 25, 10]);

// A step in the middle of a long scan, which searchlab's log leaves out,
// plays in this share of a step's time.
export const ELIDED_STEP_SHARE = 0.1;

// The shortest wait between two updates while playing: about a frame.
const FRAME_MS = 16;

// The most time one update may pay for beyond the next step's own: a timer
// that fires late by more than this (a busy or slow machine, a throttled
// tab) moves on as if it had been on time, never leaping ahead.
const LATE_ALLOWANCE_MS = 2 * FRAME_MS;

// The time step `step` takes at `speed` (1 to 10); `elided` tells whether
// it lies in the middle the log leaves out.
export function stepTime(speed, elided) {
  const index = Math.max(1, Math.min(STEP_TIMES.length, Math.round(speed))) - 1;
  return STEP_TIMES[index] * (elided ? ELIDED_STEP_SHARE : 1);
}

// A player over `count` steps (set by load).
//   show(position)       draws step `position`; called at most once a frame
//   timeOf(position)     the time step `position` takes to play, in ms
//   onChange(state)      told { position, count, playing } after every change
//   now()                the time in milliseconds (performance.now)
// Returns the player's controls.
export function createPlayer({ show, timeOf, onChange, now = () => performance.now() }) {
  let count = 0;
  let position = 0;
  let timer = null;
  let since = 0;  // when the time owed to the next step started to count

  const changed = () => onChange({ position, count, playing: timer !== null });
  const go = (to) => {
    position = Math.max(0, Math.min(count - 1, to));
    if (count > 0) show(position);
  };
  const stop = () => {
    if (timer !== null) clearTimeout(timer);
    timer = null;
  };
  // Moves on by as many steps as the time since the last move pays for,
  // counting no more of it than the next step and a late timer's allowance.
  const tick = () => {
    let owed = Math.min(now() - since, timeOf(position + 1) + LATE_ALLOWANCE_MS);
    let to = position;
    while (to < count - 1 && owed >= timeOf(to + 1)) {
      owed -= timeOf(to + 1);
      to += 1;
    }
    since = now() - owed;
    if (to !== position) go(to);
    if (position >= count - 1) {
      stop();
    } else {
      timer = setTimeout(tick, Math.max(FRAME_MS, timeOf(position + 1) - owed));
    }
    changed();
  };
  const play = () => {
    if (timer !== null || count <= 1) return;
    if (position >= count - 1) go(0);
    since = now();
    timer = setTimeout(tick, Math.max(FRAME_MS, timeOf(position + 1)));
    changed();
  };
  const by = (move) => () => {
    stop();
    go(move());
    changed();
  };
  return {
    // Starts over on `steps` steps, at the first.
    load(steps) {
      stop();
      count = steps;
      go(0);
      changed();
    },
    play,
    pause: () => { stop(); changed(); },
    toggle: () => (timer === null ? play() : (stop(), changed())),
    forward: by(() => position + 1),
    back: by(() => position - 1),
    first: by(() => 0),
    last: by(() => count - 1),
  };
}
