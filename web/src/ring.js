// Draws the queue's slots as a ring: slot 0 at the top, numbers going
// clockwise, each slot a segment that is filled when it holds an element,
// its value written upright beside it, every fifth slot's number inside the
// ring in a style of its own, and front and rear as labelled pointers from
// the centre that turn to their slots. After a line, the slot its call wrote
// or read is marked, and a pointer that moved leaves a faint copy at its old
// slot for that line.
//
// The drawing is in the units of the SVG's viewBox, -300 to 300 across; the
// style sheet sizes the values so that they stay readable where the ring is
// drawn large enough to show them.

const SVG_NS = 'http://www.w3.org/2000/svg';
const RING_INNER = 176;
const RING_OUTER = 226;
// Values sit beside their slots on two radii, every other slot on the outer
// one, so that neighbours never overlap even where the ring runs across.
const VALUE_RADII = [250, 276];
const NUMBER_RADIUS = 160;
// The longest value written beside its slot; a longer one is shown as
// TEXTS.ringValueTooLong there, and in full in the list and the slot's name.
const VALUE_CHARS = 3;

function svgElement(name, attributes = {}) {
  const element = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

function round(value) {
  return Math.round(value * 100) / 100;
}

// Wires the ring's drawing into `svg` for a ring of `size` slots.
// `texts` are the page's texts. Returns { update(step, queue) }, which shows
// the queue that the QueueStep record `step` left, its slots read from
// `queue` (the bridge's queue session), and marks what `step` did when
// `marked` is true.
export function createRing(svg, size, texts) {
  // The point at `radius` in the direction of slot `slot` (which may be
  // fractional): slot 0 straight up, going clockwise.
  const ringPoint = (slot, radius) => {
    const angle = (slot / size) * 2 * Math.PI;
    return [radius * Math.sin(angle), -radius * Math.cos(angle)].map(round);
  };
  // The band of slot `slot` between the two radii.
  const bandPath = (slot, inner, outer, gap) => {
    const [a, b] = [slot - 0.5 + gap, slot + 0.5 - gap];
    const points = [ringPoint(a, outer), ringPoint(b, outer), ringPoint(b, inner), ringPoint(a, inner)];
    return `M${points[0]} A${outer} ${outer} 0 0 1 ${points[1]} L${points[2]} `
      + `A${inner} ${inner} 0 0 0 ${points[3]} Z`;
  };

  // A pointer from the centre, named `name`, whose label sits at `labelAt`
  // from the centre; `kind` is "pointer" or "pointer-ghost".
  const makePointer = (name, labelAt, kind, label) => {
    const group = svgElement('g', { class: `${kind} pointer-${name}`, 'aria-hidden': 'true' });
    group.append(
      svgElement('line', { x1: 0, y1: -28, x2: 0, y2: -(RING_INNER - 14) }),
      svgElement('path', { d: `M-8 ${-(RING_INNER - 18)} L0 ${-(RING_INNER - 2)} L8 ${-(RING_INNER - 18)} Z` }),
    );
    const place = svgElement('g', { transform: `translate(0 ${-labelAt})` });
    const text = svgElement('text', { class: 'pointer-label', 'text-anchor': 'middle', 'dominant-baseline': 'central' });
    text.textContent = label;
    place.append(text);
    group.append(place);
    svg.append(group);
    return { group, label: text, angle: 0 };
  };
  // Turns `pointer` to slot `slot` the short way round; the style sheet
  // makes the turn smooth, unless the reader asked for less motion.
  const setPointer = (pointer, slot) => {
    const target = (slot / size) * 360;
    const turn = ((((target - pointer.angle) % 360) + 540) % 360) - 180;
    pointer.angle += turn;
    pointer.group.style.transform = `rotate(${pointer.angle}deg)`;
    pointer.label.style.transform = `rotate(${-pointer.angle}deg)`;
  };

  const slots = [];
  const numbers = svgElement('g', { class: 'slot-numbers', 'aria-hidden': 'true' });
  for (let slot = 0; slot < size; slot += 1) {
    const group = svgElement('g', { class: 'slot', role: 'img' });
    group.append(svgElement('path', { d: bandPath(slot, RING_INNER, RING_OUTER, 0.06) }));
    const [x, y] = ringPoint(slot, VALUE_RADII[slot % 2]);
    const value = svgElement('text', {
      class: 'slot-value', 'aria-hidden': 'true', x, y, 'text-anchor': 'middle', 'dominant-baseline': 'central',
    });
    group.append(value);
    svg.append(group);
    slots.push({ group, value, shown: null });
    if (slot % 5 === 0) {
      const [nx, ny] = ringPoint(slot, NUMBER_RADIUS);
      const number = svgElement('text', { x: nx, y: ny, 'text-anchor': 'middle', 'dominant-baseline': 'central' });
      number.textContent = String(slot);
      numbers.append(number);
    }
  }
  svg.append(numbers);
  const touched = svgElement('path', { class: 'slot-touched', 'aria-hidden': 'true' });
  svg.append(touched);
  const count = svgElement('text', {
    class: 'ring-count', x: 0, y: 0, 'text-anchor': 'middle', 'dominant-baseline': 'central', 'aria-hidden': 'true',
  });
  svg.append(count);
  const ghosts = {
    front: makePointer('front', 106, 'pointer-ghost', texts.oldPointer('front')),
    rear: makePointer('rear', 62, 'pointer-ghost', texts.oldPointer('rear')),
  };
  const pointers = {
    front: makePointer('front', 128, 'pointer', 'front'),
    rear: makePointer('rear', 84, 'pointer', 'rear'),
  };
  let touchedSlot = -1;

  return {
    update(step, queue, marked) {
      const { front, rear } = step;
      for (let slot = 0; slot < size; slot += 1) {
        const held = queue.holds(slot);
        const number = held ? queue.value(slot) : 0;
        const name = `${texts.slotName(slot, held, number)}${slot === front ? texts.slotFront : ''}`
          + `${slot === rear ? texts.slotRear : ''}`;
        const entry = slots[slot];
        // Only what changed is written, so that a line costs little.
        if (entry.shown === name) continue;
        entry.shown = name;
        entry.group.setAttribute('aria-label', name);
        entry.group.classList.toggle('held', held);
        entry.group.classList.toggle('front', slot === front);
        entry.group.classList.toggle('rear', slot === rear);
        const text = String(number);
        entry.value.textContent = held ? (text.length <= VALUE_CHARS ? text : texts.ringValueTooLong) : '';
      }
      count.textContent = texts.ringCount(step.count);
      setPointer(pointers.front, front);
      setPointer(pointers.rear, rear);

      const mark = marked ? step.slot : -1;
      if (touchedSlot >= 0) slots[touchedSlot].value.classList.remove('touched');
      touchedSlot = mark;
      touched.classList.toggle('shown', mark >= 0);
      if (mark >= 0) {
        touched.setAttribute('d', bandPath(mark, RING_OUTER + 3, RING_OUTER + 11, 0));
        slots[mark].value.classList.add('touched');
      }
      for (const [name, old, now] of [['front', step.old_front, front], ['rear', step.old_rear, rear]]) {
        const moved = marked && old !== now;
        ghosts[name].group.classList.toggle('shown', moved);
        if (moved) setPointer(ghosts[name], old);
      }
    },
  };
}
