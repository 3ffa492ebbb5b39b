// The search step by step: table lines typed into 数表 and keys into
// 要查找的数, the log checked against searchlab run on the same lines, and the
// steps played, stepped through and paused, ending on the result line and
// the counts line.
import {
  expect, logEntries, searchlab, searchlabRefusal, tableOf, test,
} from './support.js';

// Shows the search view of the page that `dsdemos` opened.
async function openSearch({ parts }) {
  await parts.tab('查找实验').click();
  await expect(parts.search).toBeVisible();
}

// Types `line` into `box` and presses Enter.
async function enter(box, line) {
  await box.fill(line);
  await box.press('Enter');
}

// Enters `line` into `box` and expects the search log to gain `entries`.
async function enterAndExpectLog({ parts }, box, line, entries) {
  const before = await logEntries(parts.searchLog);
  await enter(box, line);
  await expect.poll(() => logEntries(parts.searchLog), { message: `log after "${line.slice(0, 60)}"` })
    .toEqual([...before, ...entries]);
}

// What searchlab printed for one search, as the steps and lines the page
// must show: { steps: [sentinel line, comparison lines...], result, counts,
// comparisons }.
function searchParts(text) {
  const lines = text.split('\n');
  const counts = lines[lines.length - 1];
  return {
    steps: lines.slice(0, -2),
    result: lines[lines.length - 2],
    counts,
    comparisons: Number(/comparisons=(\d+)/.exec(counts)[1]),
  };
}

// The page's player controls.
function player({ parts }) {
  const button = (name) => parts.search.getByRole('button', { name, exact: true });
  return {
    first: button('到开头'),
    back: button('上一步'),
    play: parts.search.getByRole('button', { name: /^(播放|暂停)$/ }),
    forward: button('下一步'),
    last: button('到结尾'),
    speed: parts.search.getByRole('slider'),
    stepMode: parts.search.getByRole('checkbox'),
  };
}

// Expects the search view to show `line` (a step's line from searchlab) as
// the step it is on, outside its log.
async function expectStepShown({ parts }, line, counts) {
  await expect(parts.search.getByText(line).filter({ hasNotText: counts }), `the step "${line}"`)
    .toBeVisible();
}

// Which of the steps of `search` (from searchParts) the view shows, counted
// from 0; -1 when it shows none.
async function stepShown({ parts }, search) {
  for (const [i, line] of search.steps.entries()) {
    if (await parts.search.getByText(line).filter({ hasNotText: search.counts }).count() > 0) return i;
  }
  return -1;
}

// Expects the search view to show the result and counts lines of `search`
// (from searchParts) outside its log, or neither when `shown` is false.
async function expectEnd({ parts }, search, shown) {
  for (const line of [search.result, search.counts]) {
    const element = parts.search.getByText(line, { exact: true });
    if (shown) await expect(element, `"${line}" shown at the end`).toBeVisible();
    else await expect(element, `"${line}" not shown before the end`).toHaveCount(0);
  }
}

test('searches on searchdemo\'s table, the key present and absent, before any table is given', async ({ dsdemos }) => {
  await openSearch(dsdemos);
  const keys = ['43', '22', '10', '99', '-5', '２３', ' +67 '];
  const { searches } = searchlab('', keys);
  for (const [i, key] of keys.entries()) {
    await enterAndExpectLog(dsdemos, dsdemos.parts.key, key, [searches[i]]);
    await player(dsdemos).last.click();
    await expectEnd(dsdemos, searchParts(searches[i]), true);
  }
});

const tables = [
  { title: 'a table of repeats', table: '5 5 5', keys: ['5', '7', '-5'] },
  { title: 'a blank line, back to searchdemo\'s table', table: '', keys: ['34', '35'] },
  { title: 'one number', table: '-2147483648', keys: ['-2147483648', '0'] },
  {
    title: '1,000 numbers',
    table: tableOf(1000),
    keys: [tableOf(1000).split(' ')[0], tableOf(1000).split(' ')[999], '2147483647', '5000', '-1000'],
  },
];

for (const { title, table, keys } of tables) {
  test(`a table of its own: ${title}`, async ({ dsdemos }) => {
    const { parts } = dsdemos;
    await openSearch(dsdemos);
    // Another table first, so that each line replaces one.
    await enter(parts.table, '1 2 3');
    const { listing, searches } = searchlab(table, keys);
    await enterAndExpectLog(dsdemos, parts.table, table, [listing]);
    const n = Number(/\d+/.exec(listing)[0]);
    await expect(parts.search.getByText(`r[${n}]`, { exact: true })).toBeVisible();
    await expect(parts.search.getByText(`r[0]`, { exact: true })).toBeVisible();
    await expect(parts.search.getByText(`r[${n + 1}]`, { exact: true })).toHaveCount(0);
    for (const [i, key] of keys.entries()) {
      await enterAndExpectLog(dsdemos, parts.key, key, [searches[i]]);
      await player(dsdemos).last.click();
      await expectEnd(dsdemos, searchParts(searches[i]), true);
    }
  });
}

test('a table line searchlab does not take gets its message and keeps the old table', async ({ dsdemos }) => {
  const { parts } = dsdemos;
  await openSearch(dsdemos);
  await enter(parts.table, '1 2 3');
  const refused = ['1 2 x', '1,2', tableOf(1001), '1 99999999999', '1 2 3 '.repeat(6000), '３ q'];
  const { searches } = searchlab('1 2 3', ['2', '3']);
  for (const line of refused) {
    const message = searchlabRefusal(line);
    expect(message, `searchlab refuses "${line.slice(0, 40)}"`).not.toBeNull();
    await enterAndExpectLog(dsdemos, parts.table, line, [message]);
  }
  await expect(parts.search.getByText('r[3]', { exact: true })).toBeVisible();
  await expect(parts.search.getByText('r[4]', { exact: true })).toHaveCount(0);
  await enterAndExpectLog(dsdemos, parts.key, '2', [searches[0]]);
  await enterAndExpectLog(dsdemos, parts.key, '3', [searches[1]]);
});

test('a key line that is not one number gets what searchlab prints for it', async ({ dsdemos }) => {
  const { parts } = dsdemos;
  await openSearch(dsdemos);
  const keys = ['abc', '1 2', '99999999999', '4x', '43'];
  const { searches } = searchlab('', keys);
  for (const [i, key] of keys.entries()) {
    await enterAndExpectLog(dsdemos, parts.key, key, [searches[i]]);
  }
});

test('a blank key line adds to the log only what searchlab prints for it', async ({ dsdemos }) => {
  const { parts } = dsdemos;
  await openSearch(dsdemos);
  const { searches } = searchlab('', ['', '  ']);
  for (const [i, key] of ['', '  '].entries()) {
    await enterAndExpectLog(dsdemos, parts.key, key, searches[i] === '' ? [] : [searches[i]]);
    await expect(parts.search.getByRole('status').filter({ hasText: '空行' })).toBeVisible();
  }
});

test('q, which ends searchlab, adds nothing to the log and gets a note beside the box', async ({ dsdemos }) => {
  const { parts } = dsdemos;
  await openSearch(dsdemos);
  await enterAndExpectLog(dsdemos, parts.key, ' q ', []);
  await expect(parts.search.getByRole('status').filter({ hasText: 'q 退出' })).toBeVisible();
  const { searches } = searchlab('', ['43']);
  await enterAndExpectLog(dsdemos, parts.key, '43', [searches[0]]);
  await expect(parts.search.getByRole('status').filter({ hasText: 'q 退出' })).toHaveCount(0);
});

test('step by step: a search waits on its first step; forward, back, to the end and to the start', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await openSearch(dsdemos);
  const controls = player(dsdemos);
  await controls.stepMode.check();
  const [text] = searchlab('', ['43']).searches;
  const search = searchParts(text);
  expect(search.steps.length, 'a short scan: searchlab shows every comparison').toBe(search.comparisons + 1);
  await enterAndExpectLog(dsdemos, parts.key, '43', [text]);

  await expectStepShown(dsdemos, search.steps[0], search.counts);
  await page.waitForTimeout(1700);  // longer than a step takes at any speed
  await expectStepShown(dsdemos, search.steps[0], search.counts);
  await expectEnd(dsdemos, search, false);

  for (const line of search.steps.slice(1)) {
    await expectEnd(dsdemos, search, false);
    await controls.forward.click();
    await expectStepShown(dsdemos, line, search.counts);
  }
  await expectEnd(dsdemos, search, true);
  await controls.forward.click();  // past the end: stays there
  await expectEnd(dsdemos, search, true);

  await controls.back.click();
  await expectStepShown(dsdemos, search.steps.at(-2), search.counts);
  await expectEnd(dsdemos, search, false);
  await controls.last.click();
  await expectStepShown(dsdemos, search.steps.at(-1), search.counts);
  await expectEnd(dsdemos, search, true);
  await controls.first.click();
  await expectStepShown(dsdemos, search.steps[0], search.counts);
  await expectEnd(dsdemos, search, false);
  await controls.back.click();  // before the start: stays there
  await expectStepShown(dsdemos, search.steps[0], search.counts);
});

test('play and pause: a search plays to its end at the chosen speed, and a pause holds it', async ({ dsdemos }) => {
  const { page, parts } = dsdemos;
  await openSearch(dsdemos);
  const controls = player(dsdemos);
  const [text] = searchlab('', ['99']).searches;
  const search = searchParts(text);

  // Slowest: paused early on, it stays on its step.
  await controls.speed.fill('1');
  await enter(parts.key, '99');
  await controls.play.click();
  const paused = await stepShown(dsdemos, search);
  expect(paused, 'a step is shown').toBeGreaterThanOrEqual(0);
  expect(paused, 'paused before the end').toBeLessThan(search.steps.length - 1);
  await page.waitForTimeout(1700);  // longer than a step takes at this speed
  expect(await stepShown(dsdemos, search), 'still on the step it was paused on').toBe(paused);
  await expectEnd(dsdemos, search, false);

  // Fastest: played on, it reaches the end.
  await controls.speed.fill('10');
  await controls.play.click();
  await expectEnd(dsdemos, search, true);
  await expectStepShown(dsdemos, search.steps.at(-1), search.counts);

  // Played again from the end, it starts over and ends again.
  await controls.play.click();
  await expectEnd(dsdemos, search, false);
  await expectEnd(dsdemos, search, true);
});

test('a long scan on 1,000 numbers steps through every slot the search compared', async ({ dsdemos }) => {
  const { parts } = dsdemos;
  await openSearch(dsdemos);
  const controls = player(dsdemos);
  await controls.stepMode.check();
  const table = tableOf(1000);
  const key = table.split(' ')[1];
  const [text] = searchlab(table, [key]).searches;
  const search = searchParts(text);
  await enter(parts.table, table);
  await enterAndExpectLog(dsdemos, parts.key, key, [text]);
  expect(search.comparisons, 'a scan long enough for searchlab to leave comparisons out')
    .toBeGreaterThan(search.steps.length);

  await expectStepShown(dsdemos, search.steps[0], search.counts);
  await controls.forward.click();
  await expectStepShown(dsdemos, search.steps[1], search.counts);
  await controls.last.click();
  await expectStepShown(dsdemos, search.steps.at(-1), search.counts);
  await expectEnd(dsdemos, search, true);
  await controls.back.click();
  await expectStepShown(dsdemos, search.steps.at(-2), search.counts);
  await expectEnd(dsdemos, search, false);
});
