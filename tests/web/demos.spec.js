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
  await parts.tab('dequedemo').click();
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
  await parts.tab('searchdemo').click();
  for (const [line] of searchdemoInputs) {
    await parts.number.fill(line);
    await blank(parts.searchdemoOutput);
    await page.getByRole('button', { name: '运行 searchdemo', exact: true }).click();
    const expected = demo('searchdemo', [line]);
    await expect.poll(() => parts.searchdemoOutput.textContent(), { message: `searchdemo on ${JSON.stringify(line)}` })
      .toBe(expected);
  }
});
