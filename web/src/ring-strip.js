// The slots around front and rear drawn large, for a screen where the whole
// ring is too small to read: a row of cells, each with its slot number, its
// value and whether front or rear points at it, the slot just written or
// read marked, and a gap shown where the two stretches do not meet.

// How many slots the strip shows before and after front, and around rear.
const STRIP_BEFORE = 2;
const STRIP_AFTER = 3;

// Wires the strip into the list `list` for a ring of `size` slots. Returns
// { update(step, queue, marked) }, as the ring's.
export function createRingStrip(list, size, texts) {
  const wrap = (slot) => ((slot % size) + size) % size;
  // The slots to show, in ring order from the one after the widest gap
  // between them, with null where the stretch around front and the one
  // around rear do not meet.
  const slotsToShow = (front, rear) => {
    const chosen = new Set();
    for (let i = -STRIP_BEFORE; i <= STRIP_AFTER; i += 1) chosen.add(wrap(front + i));
    for (let i = -STRIP_AFTER; i <= STRIP_BEFORE; i += 1) chosen.add(wrap(rear + i));
    const sorted = [...chosen].sort((a, b) => a - b);
    let start = 0;
    sorted.forEach((slot, i) => {
      const gap = wrap(slot - sorted[(i + sorted.length - 1) % sorted.length]);
      const widest = wrap(sorted[start] - sorted[(start + sorted.length - 1) % sorted.length]);
      if (gap > widest) start = i;
    });
    const inOrder = [...sorted.slice(start), ...sorted.slice(0, start)];
    return inOrder.flatMap((slot, i) => (i > 0 && wrap(slot - inOrder[i - 1]) > 1 ? [null, slot] : [slot]));
  };

  return {
    update(step, queue, marked) {
      const cells = slotsToShow(step.front, step.rear).map((slot) => {
        const cell = document.createElement('li');
        if (slot === null) {
          cell.className = 'strip-gap';
          cell.textContent = texts.stripGap;
          return cell;
        }
        const held = queue.holds(slot);
        cell.className = 'strip-slot';
        cell.classList.toggle('held', held);
        cell.classList.toggle('front', slot === step.front);
        cell.classList.toggle('rear', slot === step.rear);
        cell.classList.toggle('touched', marked && slot === step.slot);
        const number = document.createElement('span');
        number.className = 'strip-number';
        number.textContent = String(slot);
        const value = document.createElement('span');
        value.className = 'strip-value';
        value.textContent = held ? String(queue.value(slot)) : texts.stripFree;
        cell.append(number, value);
        for (const name of ['front', 'rear']) {
          if (slot !== step[name]) continue;
          const tag = document.createElement('span');
          tag.className = `strip-pointer strip-${name}`;
          tag.textContent = name;
          cell.append(tag);
        }
        return cell;
      });
      list.replaceChildren(...cells);
    },
  };
}
