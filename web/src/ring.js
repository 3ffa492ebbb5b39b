import { TEXTS } from './texts.js';

// Draws the queue's 100 slots as a ring: slot 0 at the top, numbers going
// clockwise, each slot a segment that is filled when it holds an element,
// its value written beside it where it fits, and front and rear as labelled
// pointers from the centre that turn to their slots.

const RING_SLOTS = 100;
const SVG_NS = 'http://www.w3.org/2000/svg';
const RING_INNER = 188;
const RING_OUTER = 232;
const RING_VALUE_AT = 240;
// The longest value written beside its slot; a longer one is shown as "…"
// there, and in full in the list and in the slot's name.
const RING_VALUE_CHARS = 6;

function svgElement(name, attributes = {}) {
  const element = document.createElementNS(SVG_NS, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

// The point at `radius` in the direction of slot `slot` (which may be
// fractional): slot 0 straight up, going clockwise.
function ringPoint(slot, radius) {
  const angle = (slot / RING_SLOTS) * 2 * Math.PI;
  return [radius * Math.sin(angle), -radius * Math.cos(angle)];
}

function round(value) {
  return Math.round(value * 100) / 100;
}

// The segment of slot `slot`, between the two radii.
function segmentPath(slot) {
  const gap = 0.06;
  const [a, b] = [slot - 0.5 + gap, slot + 0.5 - gap];
  const points = [ringPoint(a, RING_OUTER), ringPoint(b, RING_OUTER), ringPoint(b, RING_INNER),
    ringPoint(a, RING_INNER)].map((point) => point.map(round));
  return `M${points[0]} A${RING_OUTER} ${RING_OUTER} 0 0 1 ${points[1]} L${points[2]} `
    + `A${RING_INNER} ${RING_INNER} 0 0 0 ${points[3]} Z`;
}

// The accessible name of a slot, as "槽位 I：空闲" or "槽位 I：元素 V", then
// "，front" and "，rear" where those point.
function slotName(slot, held, value, front, rear) {
  let name = TEXTS.slotName(slot, held, value);
  if (slot === front) name += TEXTS.slotFront;
  if (slot === rear) name += TEXTS.slotRear;
  return name;
}

// A pointer from the centre, named `label`, whose label sits at `labelAt`
// from the centre. Returns { group, label }, to be turned by setPointer.
function makePointer(svg, name, labelAt) {
  const group = svgElement('g', { class: `pointer pointer-${name}`, 'aria-hidden': 'true' });
  group.append(
    svgElement('line', { x1: 0, y1: -28, x2: 0, y2: -(RING_INNER - 14) }),
    svgElement('path', { d: `M-8 ${-(RING_INNER - 18)} L0 ${-(RING_INNER - 2)} L8 ${-(RING_INNER - 18)} Z` }),
  );
  const place = svgElement('g', { transform: `translate(0 ${-labelAt})` });
  const label = svgElement('text', { class: 'pointer-label', 'text-anchor': 'middle', 'dominant-baseline': 'middle' });
  label.textContent = name;
  place.append(label);
  group.append(place);
  svg.append(group);
  return { group, label, angle: 0 };
}

// Turns `pointer` to slot `slot` the short way round; the style sheet makes
// the turn smooth, unless the reader asked for less motion.
function setPointer(pointer, slot) {
  const target = (slot / RING_SLOTS) * 360;
  const turn = ((((target - pointer.angle) % 360) + 540) % 360) - 180;
  pointer.angle += turn;
  pointer.group.style.transform = `rotate(${pointer.angle}deg)`;
  pointer.label.style.transform = `rotate(${-pointer.angle}deg)`;
}

// Draws an empty ring into `svg`. Returns { update(step, queue) }, which
// shows the queue that the QueueStep record `step` left, its slots read
// from `queue` (the bridge's queue session).
export function createRing(svg) {
  const slots = [];
  const numbers = svgElement('g', { class: 'slot-numbers', 'aria-hidden': 'true' });
  for (let slot = 0; slot < RING_SLOTS; slot += 1) {
    const group = svgElement('g', { class: 'slot', role: 'img' });
    group.append(svgElement('path', { d: segmentPath(slot) }));
    const [x, y] = ringPoint(slot, RING_VALUE_AT).map(round);
    // Written along the radius, reading outwards, upright on both halves.
    const degrees = (slot / RING_SLOTS) * 360;
    const leftHalf = slot > RING_SLOTS / 2;
    const value = svgElement('text', {
      class: 'slot-value',
      'aria-hidden': 'true',
      x,
      y,
      'text-anchor': leftHalf ? 'end' : 'start',
      'dominant-baseline': 'middle',
      transform: `rotate(${round(leftHalf ? degrees + 90 : degrees - 90)} ${x} ${y})`,
    });
    group.append(value);
    svg.append(group);
    slots.push({ group, value });
    if (slot % 5 === 0) {
      const [nx, ny] = ringPoint(slot, RING_INNER - 16).map(round);
      const number = svgElement('text', {
        x: nx, y: ny, 'text-anchor': 'middle', 'dominant-baseline': 'middle',
      });
      number.textContent = String(slot);
      numbers.append(number);
    }
  }
  svg.append(numbers);
  const count = svgElement('text', {
    class: 'ring-count', x: 0, y: 0, 'text-anchor': 'middle', 'dominant-baseline': 'middle', 'aria-hidden': 'true',
  });
  svg.append(count);
  const pointers = { front: makePointer(svg, 'front', 128), rear: makePointer(svg, 'rear', 84) };

  return {
    update(step, queue) {
      const { front, rear } = step;
      for (let slot = 0; slot < RING_SLOTS; slot += 1) {
        const { group, value } = slots[slot];
        const held = queue.holds(slot);
        const number = held ? queue.value(slot) : 0;
        group.setAttribute('aria-label', slotName(slot, held, number, front, rear));
        group.classList.toggle('held', held);
        group.classList.toggle('front', slot === front);
        group.classList.toggle('rear', slot === rear);
        const text = String(number);
        value.textContent = held ? (text.length <= RING_VALUE_CHARS ? text : TEXTS.ringValueTooLong) : '';
      }
      count.textContent = TEXTS.ringCount(step.count);
      setPointer(pointers.front, front);
      setPointer(pointers.rear, rear);
    },
  };
}
