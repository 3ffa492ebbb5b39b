// The dequedemo and searchdemo views run the programs themselves: for each
// input the output shown must be exactly what the UTF-8 console build prints
// for the same lines, each box's text as one line.
import { demo, expect, test } from './support.js';

// Empties the output `output`, so that only the next run can fill it.
async function blank(output) {
  await output.evaluate((element) => { element.textContent = ''; });
}

const dequedemoInputs = [
  ['1', '2'],
  ['1', '2 '],
  ['-5', '2147483647'],
  ['abc', 'x'],
  ['', ''],
  ['99999999999', '-99999999999'],
  ['7 8', '9'],
  ['3x', '+4'],
  ['２', '３'],
  ['<b>1</b>', '&amp;'],
];

const searchdemoInputs = [
  ['43'], ['22'], ['10'], ['100'], ['abc'], [''], ['4294967296'], ['-0'], ['+43'], [' 43abc'], ['0x2B'], ['２２'],
];

test('dequedemo prints what the console dequedemo prints for the same two lines', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await parts.tab('队列演示 dequedemo').click();
  for (const [first, second] of dequedemoInputs) {
    await parts.first.fill(first);
    await parts.second.fill(second);
    await blank(parts.dequedemoOutput);
    await page.getByRole('button', { name: '运行 dequedemo', exact: true }).click();
    const expected = demo('dequedemo', [first, second]);
    await expect.poll(() => parts.dequedemoOutput.textContent(), { message: `dequedemo on ${JSON.stringify([first, second])}` })
      .toBe(expected);
  }
});

test('searchdemo prints what the console searchdemo prints for the same line', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await parts.tab('查找演示 searchdemo').click();
  for (const [line] of searchdemoInputs) {
    await parts.number.fill(line);
    await blank(parts.searchdemoOutput);
    await page.getByRole('button', { name: '运行 searchdemo', exact: true }).click();
    const expected = demo('searchdemo', [line]);
    await expect.poll(() => parts.searchdemoOutput.textContent(), { message: `searchdemo on ${JSON.stringify(line)}` })
      .toBe(expected);
  }
});

// What the demo view shows below the output, found by its heading.
function stateOf(page, heading) {
  return page.getByRole('region', { name: heading });
}

const dequedemoLeaves = [
  {
    input: ['1', '2'],
    elements: [['98', '1'], ['99', '5'], ['0', '8'], ['1', '2']],
    figures: { front: '97', rear: '1', count: '4' },
  },
  // No number read: x keeps the tail it read last, 8, and both ends get it.
  {
    input: ['abc', ''],
    elements: [['98', '8'], ['99', '5'], ['0', '8'], ['1', '8']],
    figures: { front: '97', rear: '1', count: '4' },
  },
  {
    input: ['-5', '２'],
    elements: [['98', '-5'], ['99', '5'], ['0', '8'], ['1', '-5']],
    figures: { front: '97', rear: '1', count: '4' },
  },
];

test('dequedemo\'s view shows the queue its own run left, from head to tail', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await parts.tab('队列演示 dequedemo').click();
  const state = stateOf(page, '这次运行留下的队列');
  await expect(state.getByText(/scanf\("%d"\)/)).toBeVisible();
  for (const { input, elements, figures } of dequedemoLeaves) {
    await parts.first.fill(input[0]);
    await parts.second.fill(input[1]);
    await blank(parts.dequedemoOutput);
    await page.getByRole('button', { name: '运行 dequedemo', exact: true }).click();
    await expect.poll(() => parts.dequedemoOutput.textContent()).toBe(demo('dequedemo', input));
    const items = state.getByRole('list', { name: '从队头到队尾的元素' }).getByRole('listitem');
    await expect(items).toHaveCount(elements.length);
    for (const [at, [slot, value]] of elements.entries()) {
      await expect(items.nth(at).locator('.cell-index')).toHaveText(`槽位 ${slot}`);
      await expect(items.nth(at).locator('.cell-value')).toHaveText(value);
    }
    await expect(items.first()).toContainText('队头');
    await expect(items.last()).toContainText('队尾');
    const shown = Object.fromEntries(await state.locator('dl div').evaluateAll((pairs) => pairs.map(
      (pair) => [pair.querySelector('dt').textContent, pair.querySelector('dd').textContent],
    )));
    expect(shown, `front, rear and count after ${JSON.stringify(input)}`).toEqual(figures);
  }
});

const searchdemoStops = [
  { line: '43', stop: 4, caption: /停在 r\[4\]：找到了，下标是 4/ },
  { line: '22', stop: 1, caption: /停在 r\[1\]/ },
  { line: '99', stop: 0, caption: /停在哨兵，没有找到/ },
  // Full-width digits are no number to scanf("%d"): nothing is searched.
  { line: '４３', stop: null, caption: /没有读到数/ },
  { line: 'abc', stop: null, caption: /没有读到数/ },
];

test('searchdemo\'s view shows the table and where the scan of its own run stopped', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await parts.tab('查找演示 searchdemo').click();
  const state = stateOf(page, '这次运行的数表和查找停下的位置');
  await expect(state.getByText(/scanf\("%d"\).*全角的 ４３ 读不到数/)).toBeVisible();
  for (const { line, stop, caption } of searchdemoStops) {
    await parts.number.fill(line);
    await blank(parts.searchdemoOutput);
    await page.getByRole('button', { name: '运行 searchdemo', exact: true }).click();
    const printed = demo('searchdemo', [line]);
    await expect.poll(() => parts.searchdemoOutput.textContent()).toBe(printed);
    await expect(state.getByText(caption)).toBeVisible();
    const cells = state.getByRole('listitem');
    await expect(cells).toHaveCount(11);
    await expect(cells.nth(1).locator('.cell-value')).toHaveText('22');
    await expect(cells.nth(10).locator('.cell-value')).toHaveText('10');
    await expect(state.locator('.found, .stopped-sentinel')).toHaveCount(stop === null ? 0 : 1);
    if (stop !== null) {
      await expect(cells.nth(stop)).toHaveClass(stop === 0 ? /stopped-sentinel/ : /found/);
      await expect(cells.nth(0).locator('.cell-value')).toHaveText(line);
    }
    // The run's own printed result agrees with the stop drawn.
    expect(printed.endsWith(stop ? `在数组的下标是${stop}\n` : '没有找到\n')).toBe(true);
  }
});
