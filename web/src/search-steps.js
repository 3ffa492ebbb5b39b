// A search played as steps: first the key written into r[0], then one step
// for each slot the scan compares, from r[n] down to the slot where the C++
// search stopped; and the player that moves through them, by hand or on a
// timer at the chosen speed.

// The steps of a scan of `n` slots that stopped at `stop`: { slot: 0,
// sentinel: true } first, then { slot: i } for i = n, n - 1, ..., stop.
export function planSearch(n, stop) {
  const steps = [{ slot: 0, sentinel: true }];
  for (let slot = n; slot >= stop; slot -= 1) steps.push({ slot, sentinel: false });
  return steps;
}

// A player over `count` steps that calls `show(position)` whenever the
// position changes. `delay()` gives the time between steps while playing,
// in milliseconds; `onPlaying(playing)` is told when playing starts or
// stops. Returns the player's controls.
export function createPlayer(show, delay, onPlaying) {
  let count = 0;
  let position = 0;
  let timer = null;

  const pause = () => {
    if (timer === null) return;
    clearTimeout(timer);
    timer = null;
    onPlaying(false);
  };
  const go = (to) => {
    position = Math.max(0, Math.min(count - 1, to));
    show(position);
  };
  const tick = () => {
    if (position >= count - 1) {
      pause();
      return;
    }
    go(position + 1);
    timer = setTimeout(tick, delay());
  };
  const play = () => {
    if (timer !== null || count === 0) return;
    if (position >= count - 1) go(0);
    onPlaying(true);
    timer = setTimeout(tick, delay());
  };
  return {
    // Starts over on `steps` steps, at the first.
    load(steps) {
      pause();
      count = steps;
      go(0);
    },
    play,
    pause,
    toggle: () => (timer === null ? play() : pause()),
    forward: () => { pause(); go(position + 1); },
    back: () => { pause(); go(position - 1); },
    first: () => { pause(); go(0); },
    last: () => { pause(); go(count - 1); },
    playing: () => timer !== null,
  };
}
