// A practice round on the page outlives the page: a reload, or the link
// opened again after the page was closed, comes back to the question where
// the learner was, with the answers given and their feedback, as dspractice
// prints the same round; a finished round comes back as its summary; a link
// to another round asks before the round under way is left.
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { expect, pageUrl, programsDir, test } from './support.js';

// An exercise of four search questions, each answered by one number, and
// another of three queue questions.
const CODE = '1BQZ8BQ807RA';
const OTHER_CODE = 'B1HN0MRW0419';

function dspractice(args, input = '') {
  const path = join(programsDir, 'dspractice', 'dspractice');
  const run = spawnSync(path, args, { input, encoding: 'utf8', timeout: 20_000 });
  if (run.error) throw new Error(`${path} did not run: ${run.error.message}`);
  return run;
}

const asInput = (lines) => lines.map((line) => `${line}\n`).join('');

// What dspractice prints for `lines`, up to the next question's prompt.
const recordAfter = (code, id, lines) => dspractice(['--code', code, '--id', id], asInput(lines)).stdout
  .replace(/\n\n练习结束[^]*$/, '');

function practiceParts(page) {
  const panel = page.getByRole('tabpanel', { name: '练习' });
  return {
    tab: page.getByRole('tab', { name: '练习', exact: true }),
    code: page.locator('#practice-code'),
    id: page.locator('#practice-id'),
    start: panel.getByRole('button', { name: '开始', exact: true }),
    question: page.getByRole('region', { name: '题目' }),
    answer: page.getByRole('textbox', { name: '答案', exact: true }),
    next: page.locator('#practice-next'),
    feedback: page.locator('#practice-feedback'),
    record: panel.getByRole('log'),
    resultsCode: page.locator('#practice-results-code'),
  };
}

async function startRound(page, code, id) {
  const p = practiceParts(page);
  await p.tab.click();
  await p.code.fill(code);
  await p.id.fill(id);
  await p.start.click();
  return p;
}

async function answerAll(p, lines) {
  for (const line of lines) {
    await p.answer.fill(line);
    await p.answer.press('Enter');
    // An answer's feedback stays until the learner moves on.
    if (await p.next.isVisible()) await p.next.press('Enter');
  }
}

// Answers a refused line, a blank one and two readable answers: only the
// two are the round's.
const LINES = ['abc', '', '0', '1'];
const TAKEN = ['0', '1'];

test('a reload in the middle of a round comes back to the question, the answers given and their feedback', async ({ dsdemos }) => {
  const { page } = dsdemos;
  const p = await startRound(page, CODE, 'r_1');
  await answerAll(p, LINES);
  await expect(p.question).toContainText('第3题（共4题）');
  const record = recordAfter(CODE, 'r_1', TAKEN);
  const feedback = await p.feedback.textContent();
  await page.reload();
  await expect(p.answer).toBeFocused();
  await expect(p.tab).toHaveAttribute('aria-selected', 'true');
  await expect(p.question).toContainText('第3题（共4题）');
  expect(await p.record.textContent()).toBe(record);
  await expect(p.feedback).toHaveText(feedback);
  // And the round goes on from there as dspractice's does.
  await answerAll(p, ['2', 'q']);
  expect(await p.record.textContent()).toBe(dspractice(['--code', CODE, '--id', 'r_1'], asInput([...TAKEN, '2', 'q'])).stdout);
});

test('the round\'s first link opened again in the same browser comes back where the learner left; a finished round as its summary', async ({ dsdemos, context }) => {
  const { page } = dsdemos;
  const p = await startRound(page, CODE, 'r_2');
  await answerAll(p, TAKEN);
  await expect(p.question).toContainText('第3题');
  // The link the teacher handed out names the round, not its answers.
  const second = await context.newPage();
  await second.goto(`${pageUrl()}#code=${CODE}&id=r_2`);
  const q = practiceParts(second);
  await expect(q.answer).toBeFocused();
  await expect(q.question).toContainText('第3题（共4题）');
  expect(await q.record.textContent()).toBe(recordAfter(CODE, 'r_2', TAKEN));
  await expect.poll(() => second.evaluate(() => location.hash)).toBe(`#code=${CODE}&id=r_2&a=0%0A1`);
  await answerAll(q, ['q']);
  const resultsCode = await q.resultsCode.textContent();
  await second.close();
  const third = await context.newPage();
  await third.goto(`${pageUrl()}#code=${CODE}&id=r_2`);
  const r = practiceParts(third);
  await expect(r.resultsCode).toHaveText(resultsCode);
  await expect(r.answer).toBeHidden();
  await third.close();
});

test('the link of another round asks before the round under way is left: kept, or left', async ({ page }) => {
  await page.goto(pageUrl());
  const p = await startRound(page, CODE, 'r_3');
  await answerAll(p, TAKEN);
  await expect(p.question).toContainText('第3题');
  const asked = [];
  let accept = false;
  page.on('dialog', async (dialog) => {
    asked.push(dialog.message());
    if (accept) await dialog.accept();
    else await dialog.dismiss();
  });
  // Declined: the round under way comes back, and the address is its link.
  await page.goto(`${pageUrl()}#code=${OTHER_CODE}&id=r_3`);
  await expect.poll(() => asked.length).toBe(1);
  await expect(p.answer).toBeFocused();
  expect(asked[0]).toContain(CODE);
  expect(asked[0]).toContain('已答 2 次');
  await expect(p.question).toContainText('第3题（共4题）');
  expect(await p.record.textContent()).toBe(recordAfter(CODE, 'r_3', TAKEN));
  await expect.poll(() => page.evaluate(() => location.hash)).toBe(`#code=${CODE}&id=r_3&a=0%0A1`);
  // Accepted: the other round starts.
  accept = true;
  await page.goto(`${pageUrl()}#code=${OTHER_CODE}&id=r_3`);
  await expect.poll(() => asked.length).toBe(2);
  await expect(p.answer).toBeFocused();
  await expect.poll(() => p.record.textContent()).toBe(recordAfter(OTHER_CODE, 'r_3', []));
  // The same round's link asks nothing.
  await page.reload();
  await expect(p.answer).toBeFocused();
  await expect(p.question).toContainText('第1题（共3题）');
  expect(asked).toHaveLength(2);
});
