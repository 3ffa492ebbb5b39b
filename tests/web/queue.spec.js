// The queue by hand: command lines typed into 命令 and the operation buttons,
// each checked against what the console dequelab prints for the same lines:
// the log's new entry, the status line and the names of all 100 slots.
import {
  dequelab, enterCommand, expect, logEntries, queueShown, test,
} from './support.js';

// Expects the page to show what dequelab showed after `step`, with its log
// grown by that step's entry after the entries `before`.
async function expectStep(page, parts, before, step) {
  await expect.poll(() => logEntries(parts.queueLog), { message: `log after "${step.line.slice(0, 60)}"` })
    .toEqual([...before, step.log]);
  expect(await queueShown(page), `queue after "${step.line.slice(0, 60)}"`).toEqual(step.state);
}

// Types each of `lines` into 命令 and checks the page after each against
// dequelab run on the same lines.
async function typeAndCompare({ page, parts }, lines) {
  const { initial, steps } = dequelab(lines);
  expect(await queueShown(page), 'the queue the page starts with').toEqual(initial);
  for (const step of steps) {
    const before = await logEntries(parts.queueLog);
    await enterCommand(page, step.line);
    await expectStep(page, parts, before, step);
    await expectBoxAfter(parts, step.line);
  }
  return steps;
}

// Expects the command box, after `line`, to be empty for the next line, or,
// where the page says the line was refused, to hold it, selected.
async function expectBoxAfter(parts, line) {
  const box = await parts.command.evaluate((input) => ({
    value: input.value,
    selected: input.value.slice(input.selectionStart, input.selectionEnd),
    refused: input.closest('[id="command-area"]').classList.contains('refused'),
  }));
  const expected = box.refused ? { value: line, selected: line, refused: true } : { value: '', selected: '', refused: false };
  expect(box, `the box after "${line.slice(0, 60)}"`).toEqual(expected);
}

// The front and rear pointers' moves over `steps`: [from, to] pairs.
function pointerMoves(steps, which) {
  const positions = steps.map((step) => Number(new RegExp(`${which}=(\\d+)`).exec(step.state.status)[1]));
  return positions.slice(1).map((to, i) => [positions[i], to]);
}

const sessions = [
  {
    title: 'every operation by its own name and by its short form, in any case',
    lines: ['hi 5', 'ti 7', 'EnQueueHead -3', 'enqueuetail 2147483647', 'h', 'GetHead', 't', 'GETTAIL',
      'e', 'Empty', 'ho', 'DeQueueHead', 'to', 'dequeuetail', 'e', 'fill 3', 'init', 'e', 'fill 2',
      'InitQueue', 'help', '?'],
  },
  {
    title: 'insertions refused at both ends of a full ring',
    lines: ['fill 99', 'hi 1', 'ti 2', 'EnQueueHead 3', 'enqueuetail 4', 'fill 1', 'h', 't', 'e', 'ho', 'ti 5',
      'ti 6', 'hi 7'],
  },
  {
    title: 'reads and removals refused at both ends of an empty queue',
    lines: ['ho', 'to', 'h', 't', 'DeQueueHead', 'DEQUEUETAIL', 'GetHead', 'gettail', 'e', 'ti 1', 'to', 'to',
      'ho', 'h', 't'],
  },
  {
    title: 'fill up to the limit and past it, then InitQueue',
    lines: ['fill 120', 'fill 5', 'to', 'fill 2', 'init', 'fill 1', 'h', 't', 'InitQueue'],
  },
  {
    title: 'numbers read as the labs read them: signs, full-width digits and blanks, the 32-bit limits',
    lines: ['hi -2147483648', 'ti 2147483647', 'hi +0', 'ti －１２', 'hi　３', '  ti   9  ', 'ＴＩ 4', 'h', 't'],
  },
];

for (const { title, lines } of sessions) {
  test(`typed: ${title}`, async ({ dsdemos }) => {
    await typeAndCompare(dsdemos, lines);
  });
}

test('typed: front and rear wrap from 99 to 0 and from 0 to 99', async ({ dsdemos }) => {
  const steps = await typeAndCompare(dsdemos, ['ti 1', 'ho', 'hi 2', 'to', 'hi 3', 'ti 4', 'to', 'to', 'ho',
    'fill 99', 'ho', 'ti 100', 'hi 7', 'to', 'hi 8', 'h', 't']);
  // The session passes every wrap, as dequelab ran it.
  for (const which of ['front', 'rear']) {
    const moves = pointerMoves(steps, which);
    expect(moves, `${which} wraps forward`).toContainEqual([99, 0]);
    expect(moves, `${which} wraps backward`).toContainEqual([0, 99]);
  }
});

test('typed: lines it cannot understand get their message and change nothing', async ({ dsdemos }) => {
  const refused = ['hi', 'hi x', 'ti 1 2', 'ho 3', 'fill 0', 'fill -1', 'fill', 'fill x', 'hi 2147483648',
    'ti -99999999999', 'frobnicate', 'h 1', 'q now', 'help me', `ti ${'1'.repeat(40000)}`, 'hi 5x'];
  const steps = await typeAndCompare(dsdemos, ['ti 4', 'hi 5', ...refused]);
  // dequelab drew nothing for any of them: the queue stayed as it was.
  for (const step of steps.slice(2)) expect(step.state).toEqual(steps[1].state);
});

test('a blank line runs nothing', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await enterCommand(page, 'ti 4');
  const before = await queueShown(page);
  for (const line of ['', '   ', '\u3000']) {
    await enterCommand(page, line);
    expect(await queueShown(page)).toEqual(before);
  }
  await expect(parts.command).toBeFocused();
});

test('a blank line and q add nothing to the log; a note beside the box says what happened', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await enterCommand(page, 'ti 4');
  const before = { log: await logEntries(parts.queueLog), queue: await queueShown(page) };
  const note = (text) => parts.queue.getByRole('status').filter({ hasText: text });
  for (const [line, text] of [['', '空行'], ['  q ', 'q 退出'], ['Q', 'q 退出']]) {
    await enterCommand(page, line);
    await expect(note(text), `the note for "${line}"`).toBeVisible();
    expect(await logEntries(parts.queueLog)).toEqual(before.log);
    expect(await queueShown(page)).toEqual(before.queue);
  }
  await enterCommand(page, 'ho');
  await expect(note('q 退出'), 'the note goes with the next line').toHaveCount(0);
});

test('buttons run the lines that typing them would', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  const operand = parts.queue.getByRole('textbox', { name: 'N', exact: true });
  // [operation, number] pairs, the number typed into N first where given.
  const clicks = [['EnQueueHead', '5'], ['EnQueueTail', '-7'], ['GetHead'], ['GetTail'], ['Empty'],
    ['DeQueueHead'], ['DeQueueTail'], ['DeQueueTail'], ['DeQueueHead'], ['GetHead'], ['GetTail'],
    ['fill', '99'], ['EnQueueHead', '1'], ['EnQueueTail', '2'], ['EnQueueTail', 'x'], ['fill', '0'],
    ['EnQueueHead', '99999999999'], ['DeQueueTail'], ['EnQueueHead', '８'], ['InitQueue'], ['Empty']];
  const lines = clicks.map(([name, number]) => (number === undefined ? name : `${name} ${number}`));
  const { steps } = dequelab(lines);
  for (const [i, [name, number]] of clicks.entries()) {
    const before = await logEntries(parts.queueLog);
    if (number !== undefined) await operand.fill(number);
    await parts.queue.getByRole('button', { name: new RegExp(`^${name}\\b`) }).click();
    await expectStep(page, parts, before, steps[i]);
  }
});

test('Up and Down walk back and forth through the lines typed', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  const { command } = parts;
  for (const line of ['hi 1', 'ti 2', 'bad line', 'ho']) await enterCommand(page, line);
  await command.fill('draft');
  const walk = [['ArrowUp', 'ho'], ['ArrowUp', 'bad line'], ['ArrowUp', 'ti 2'], ['ArrowUp', 'hi 1'],
    ['ArrowUp', 'hi 1'], ['ArrowDown', 'ti 2'], ['ArrowDown', 'bad line'], ['ArrowDown', 'ho'],
    ['ArrowDown', 'draft'], ['ArrowDown', 'draft']];
  for (const [key, value] of walk) {
    await command.press(key);
    await expect(command, `after ${key}`).toHaveValue(value);
  }
  // A line brought back runs again, and is then the latest.
  await command.press('ArrowUp');
  await command.press('ArrowUp');
  await command.press('ArrowUp');
  await expect(command).toHaveValue('ti 2');
  const before = await logEntries(parts.queueLog);
  await command.press('Enter');
  const { steps } = dequelab(['hi 1', 'ti 2', 'bad line', 'ho', 'ti 2']);
  await expectStep(page, parts, before, steps[4]);
  await command.press('ArrowUp');
  await expect(command).toHaveValue('ti 2');
});
