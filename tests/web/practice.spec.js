// The page's 练习 and 批改 tabs against dspractice, the UTF-8 build's, run on
// the same code, id and answers: the golden transcripts of tests/practice/,
// a fresh round, refused codes, the link to a round, grading and its CSV;
// axe-core, 360 px and an answer shown within one frame.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import AxeBuilder from '@axe-core/playwright';
import { expect, pageUrl, programsDir, test } from './support.js';

const golden = resolve(dirname(fileURLToPath(import.meta.url)), '..', 'practice');
const read = (name) => readFileSync(join(golden, name), 'utf8');
const rounds = ['all-kinds', 'queue-early-q', 'search'];

// dspractice run with `args` on `input`: { stdout, stderr, status }.
function dspractice(args, input = '') {
  const path = join(programsDir, 'dspractice', 'dspractice');
  const run = spawnSync(path, args, { input, encoding: 'utf8', timeout: 20_000 });
  if (run.error) throw new Error(`${path} did not run: ${run.error.message}`);
  return run;
}

// The practice tab's parts, found by their roles and labels.
function practiceParts(page) {
  const panel = page.getByRole('tabpanel', { name: '练习' });
  return {
    tab: page.getByRole('tab', { name: '练习', exact: true }),
    code: page.getByRole('textbox', { name: '练习码', exact: true }),
    id: page.getByRole('textbox', { name: '学号', exact: true }),
    start: panel.getByRole('button', { name: '开始', exact: true }),
    question: page.getByRole('region', { name: '题目' }),
    answer: page.getByRole('textbox', { name: '答案', exact: true }),
    record: panel.getByRole('log'),
    resultsCode: page.getByRole('status', { name: '结果码' }),
    copy: page.getByRole('button', { name: '复制结果码' }),
    notice: panel.locator('#practice-notice'),
  };
}

// Starts a round on the page with `code` and `id`.
async function startRound(page, code, id) {
  const p = practiceParts(page);
  await p.tab.click();
  await p.code.fill(code);
  await p.id.fill(id);
  await p.start.click();
  return p;
}

// Answers with each of `lines` in 答案.
async function answerAll(p, lines) {
  for (const line of lines) {
    await p.answer.fill(line);
    await p.answer.press('Enter');
  }
}

// The lines of an input file, as dspractice reads them.
const linesOf = (text) => text.replace(/\n$/, '').split('\n');

for (const name of rounds) {
  test(`a round answered through 答案 is dspractice's, byte for byte: ${name}`, async ({ dsdemos }) => {
    const { page } = dsdemos;
    const args = linesOf(read(`${name}.args`));
    const input = read(`${name}.in`);
    const console = dspractice(args, input);
    expect(console.status).toBe(0);
    expect(console.stdout, 'the console matches its golden transcript').toBe(read(`${name}.out`));
    const code = args[args.indexOf('--code') + 1];
    const id = args.includes('--id') ? args[args.indexOf('--id') + 1] : '';
    const p = await startRound(page, code, id);
    await answerAll(p, linesOf(input));
    expect(await p.record.textContent()).toBe(console.stdout);
    const resultsCode = /结果码：(\S+)\n$/.exec(console.stdout)[1];
    await expect(p.resultsCode).toHaveText(resultsCode);
    await expect(p.answer).toBeHidden();
  });
}

test('a fresh round: the code comes from the page, and dspractice gives the same round for it', async ({ dsdemos }) => {
  const { page } = dsdemos;
  const p = await startRound(page, '', 's-9');
  const code = await p.code.inputValue();
  expect(code).toMatch(/^[0-9A-HJKMNP-TV-Z]{12}$/);
  expect(await p.record.textContent()).toMatch(new RegExp(`^练习码：${code}\n学号：s-9\n`));
  const answers = ['1 2', 'front=1 rear=2 count=3', '空', '7', '', 'x', 'q'];
  await answerAll(p, answers);
  const console = dspractice(['--code', code, '--id', 's-9'], answers.map((line) => `${line}\n`).join(''));
  expect(await p.record.textContent()).toBe(console.stdout);
  await page.reload();
  await expect(p.record).toHaveText(new RegExp(`^练习码：${code}\n学号：s-9\n`));
});

test('a refused code or id gets the console\'s line and starts nothing', async ({ dsdemos }) => {
  const { page } = dsdemos;
  const code = linesOf(read('all-kinds.args'))[1];
  const mistyped = code.slice(0, 11) + (code[11] === '0' ? '1' : '0');
  for (const [typed, id] of [['ABC', ''], [mistyped, ''], [`O${code.slice(1)}`, ''], [code, 'a b'], [code, '张三']]) {
    const p = await startRound(page, typed, id);
    const console = dspractice(['--code', typed, ...(id === '' ? [] : ['--id', id])]);
    expect(console.status).toBe(2);
    await expect(p.notice).toHaveText(console.stderr.replace(/^dspractice: /, '').replace(/\n$/, ''));
    await expect(p.question).toBeHidden();
  }
});

test('the address during a round is a link to it: its code, id and the answers given', async ({ dsdemos, browser }) => {
  const { page } = dsdemos;
  const code = linesOf(read('search.args'))[1].toUpperCase();
  const p = await startRound(page, code.toLowerCase(), 'k_1');
  await answerAll(p, ['12', '14']);
  await expect.poll(() => page.evaluate(() => location.hash)).toBe(`#code=${code}&id=k_1&a=12%0A14`);
  const link = page.url();
  const first = dspractice(['--code', code, '--id', 'k_1'], '12\n14\n').stdout.replace(/\n\n练习结束[^]*$/, '');
  const context = await browser.newContext();
  const other = await context.newPage();
  await other.goto(link);
  const q = practiceParts(other);
  await expect(q.tab).toHaveAttribute('aria-selected', 'true');
  await expect(q.answer).toBeFocused();
  expect(await q.record.textContent()).toBe(first);
  await context.close();
});

test('a crafted link shows what it carries as text and runs nothing else', async ({ dsdemos }) => {
  const { page } = dsdemos;
  await page.goto(`${pageUrl()}#code=${encodeURIComponent('<img src=x onerror=alert(1)>')}&id=${encodeURIComponent('<b>x</b>')}`);
  const p = practiceParts(page);
  await expect(p.notice).toHaveText(/^练习码/);
  expect(await page.locator('#panel-practice img, #panel-practice b').count()).toBe(0);
});

// The results codes of the golden rounds, a damaged one, and lines that are
// none.
function gradingInput() {
  const codes = rounds.map((name) => /结果码：(\S+)\n$/.exec(read(`${name}.out`))[1]);
  const damaged = codes[0].slice(0, 20) + (codes[0][20] === 'A' ? 'B' : 'A') + codes[0].slice(21);
  return [codes[0], '', damaged, 'hello world', `  ${codes[1]}  `, codes[0].slice(0, 12), codes[2], ''].join('\n');
}

test('批改 shows --grade\'s lines as a table and saves --csv\'s file', async ({ dsdemos }) => {
  const { page, seen } = dsdemos;
  const input = gradingInput();
  const folder = mkdtempSync(join(tmpdir(), 'dspractice-page-'));
  const csvPath = join(folder, 'out.csv');
  const console = dspractice(['--grade', '--csv', csvPath], input);
  expect(console.status).toBe(1);
  const expected = linesOf(console.stdout).map((line) => {
    const graded = /^(第\d+行)：练习码 (\S+)，学号 (\S+)，(.*)，总计 (\d+\/\d+)$/.exec(line);
    if (graded === null) return line.split('：').length > 1 ? [line.slice(0, line.indexOf('：')), line.slice(line.indexOf('：') + 1)] : [line];
    const kinds = graded[4].split('，').map((part) => part.split(' ')[1]);
    return [graded[1], graded[2], graded[3], ...kinds, graded[5]];
  });
  await page.getByRole('tab', { name: '批改', exact: true }).click();
  await page.getByRole('textbox', { name: '要批改的结果码' }).fill(input);
  await page.getByRole('button', { name: '批改', exact: true }).click();
  const table = page.getByRole('table');
  const headings = await table.locator('thead th').allTextContents();
  expect(headings).toEqual(['行', '练习码', '学号', '队列·指针', '队列·结果', '队列·连续', '查找·次数', '查找·位置', '查找·对比', '总计']);
  const rows = await table.locator('tbody tr').evaluateAll((trs) => trs.map((tr) => [...tr.cells].map((cell) => cell.textContent)));
  expect(rows).toEqual(expected);

  const [download] = await Promise.all([
    page.waitForEvent('download'),
    page.getByRole('button', { name: '下载 CSV' }).click(),
  ]);
  expect(download.suggestedFilename()).toBe('成绩.csv');
  const saved = readFileSync(await download.path());
  expect(saved.equals(readFileSync(csvPath)), 'the same bytes as dspractice --csv').toBe(true);
  expect([...saved.subarray(0, 3)]).toEqual([0xEF, 0xBB, 0xBF]);
  rmSync(folder, { recursive: true });
  // The download is a blob: URL the page made itself, not a request.
  seen.requests = seen.requests.filter((url) => !url.startsWith('blob:'));
});

test('an answer is checked and shown within one frame', async ({ dsdemos }) => {
  const { page } = dsdemos;
  await startRound(page, linesOf(read('all-kinds.args'))[1], 's001');
  const took = [];
  for (const answer of linesOf(read('all-kinds.in')).slice(2, 9)) {
    const timing = await page.evaluate((line) => new Promise((resolve) => {
      const form = document.getElementById('practice-answer-form');
      const input = document.getElementById('practice-answer');
      const record = document.getElementById('practice-record');
      const feedback = document.getElementById('practice-feedback');
      const before = [record.textContent.length, feedback.textContent];
      input.value = line;
      const started = performance.now();
      form.requestSubmit();
      const shown = record.textContent.length > before[0] && feedback.textContent !== before[1];
      const ms = performance.now() - started;
      requestAnimationFrame(() => resolve({ shown, ms }));
    }), answer);
    expect(timing.shown, `the feedback on "${answer}" is shown before the next frame`).toBe(true);
    took.push(timing.ms);
  }
  took.sort((a, b) => a - b);
  const median = took[Math.floor(took.length / 2)];
  console.log(`an answer took ${median.toFixed(1)} ms (median of ${took.length}) from Enter to the feedback shown`);
  expect(median, 'milliseconds from Enter to the feedback shown').toBeLessThan(16);
});

// The violations of impact serious or critical that axe-core finds.
async function graveViolations(page) {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations.filter((violation) => ['serious', 'critical'].includes(violation.impact))
    .map((violation) => ({ rule: violation.id, nodes: violation.nodes.slice(0, 5).map((node) => node.target.join(' ')) }));
}

// Takes the round of all-kinds to a queue question, a table question, and
// its end, calling `check(what)` at each.
async function walkRound(page, check) {
  const p = await startRound(page, linesOf(read('all-kinds.args'))[1], 's001');
  await check('a queue question');
  const answers = linesOf(read('all-kinds.in'));
  await answerAll(p, answers.slice(0, 6));
  await expect(page.locator('#practice-cells')).toBeVisible();
  await check('a table question');
  await answerAll(p, answers.slice(6));
  await expect(p.resultsCode).toBeVisible();
  await check('the round\'s end');
  await page.getByRole('tab', { name: '批改', exact: true }).click();
  await page.getByRole('textbox', { name: '要批改的结果码' }).fill(gradingInput());
  await page.getByRole('button', { name: '批改', exact: true }).click();
  await check('the grading table');
}

for (const colorScheme of ['light', 'dark']) {
  test(`axe-core finds nothing serious or critical on 练习 and 批改, ${colorScheme}`, async ({ dsdemos }) => {
    const { page } = dsdemos;
    await page.emulateMedia({ colorScheme });
    await walkRound(page, async (what) => {
      expect.soft(await graveViolations(page), `${what}, ${colorScheme}`).toEqual([]);
    });
  });
}

test.describe('360 px wide', () => {
  test.use({ viewport: { width: 360, height: 740 } });

  test('练习 and 批改 do not scroll sideways', async ({ dsdemos }) => {
    const { page } = dsdemos;
    await walkRound(page, async (what) => {
      const width = await page.evaluate(() => Math.max(document.documentElement.scrollWidth, document.body.scrollWidth));
      expect.soft(width, what).toBeLessThanOrEqual(360);
    });
  });
});

test('先预测: the practice engine checks front and rear before the command runs beside its verdict', async ({ dsdemos }) => {
  const { page, parts: p } = dsdemos;
  const toggle = page.getByRole('switch', { name: '先预测' });
  const predict = page.getByRole('textbox', { name: /^预测/ });
  const verdict = page.getByRole('status', { name: '预测的结果' });
  await expect(toggle).not.toBeChecked();
  await toggle.check();
  await p.command.fill('ti 5');
  await p.command.press('Enter');
  await expect(predict).toBeFocused();
  await expect(p.status).toHaveText('front=99 rear=99 count=0');
  await predict.fill('x');
  await predict.press('Enter');
  await expect(verdict).toHaveText('请回答两个整数：执行后的 front 和 rear，例如 3 7 或 front=3 rear=7（输入 q 结束）');
  await expect(p.status).toHaveText('front=99 rear=99 count=0');
  await predict.fill('99 100');
  await predict.press('Enter');
  await expect(verdict).toHaveText(/^错误：你答 front=99 rear=100，正确答案是 front=99 rear=0\n这是忘了绕回得到的结果/);
  await expect(p.status).toHaveText('front=99 rear=0 count=1');
  await p.command.fill('ho');
  await p.command.press('Enter');
  await predict.fill('front=0 rear=0');
  await predict.press('Enter');
  await expect(verdict).toHaveText('正确：front=0 rear=0');
  await expect(p.status).toHaveText('front=0 rear=0 count=0');
  // A line with nothing to predict runs at once, and so does every line
  // with the switch off.
  await p.command.fill('fill 3');
  await p.command.press('Enter');
  await expect(p.status).toHaveText('front=0 rear=3 count=3');
  await toggle.uncheck();
  await p.command.fill('to');
  await p.command.press('Enter');
  await expect(p.status).toHaveText('front=0 rear=2 count=2');
  await expect(predict).toBeHidden();
});
