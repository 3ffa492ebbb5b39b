// Long work in slices: the page stays responsive while a big batch is
// graded, and a small one is done at once, before the next frame.

// How long one slice may run before the page gets its turn, in milliseconds.
export const SLICE_MS = 25;

// Runs step(i) for i from 0 to count - 1, in slices of about SLICE_MS each
// (`now` tells the time in milliseconds), giving the page its turn between
// two slices by `yieldTurn()` (a promise that resolves on a later task).
// The first slice runs at once. After each slice that leaves work to do,
// calls onSlice(done). Stops early, resolving to false, once cancelled()
// says so before a slice; resolves to true when every step has run.
export async function runInSlices(count, step, {
  onSlice = () => {}, cancelled = () => false, now = () => performance.now(), yieldTurn = nextTask,
} = {}) {
  let i = 0;
  while (i < count) {
    if (cancelled()) return false;
    const end = now() + SLICE_MS;
    do {
      step(i);
      i += 1;
    } while (i < count && now() < end);
    if (i < count) {
      onSlice(i);
      await yieldTurn();
    }
  }
  return true;
}

// A promise that resolves on a later task, after the page has had its turn
// to draw and to take input.
export function nextTask() {
  return new Promise((resolve) => { setTimeout(resolve, 0); });
}
