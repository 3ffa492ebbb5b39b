// What the practice tab's tests share: dspractice run beside the page, the
// tab's parts, and a round started and answered as a learner does.
import { spawnSync } from 'node:child_process';
import { join } from 'node:path';
import { programsDir } from './support.js';

// dspractice run with `args` on `input`: { stdout, stderr, status }.
export function dspractice(args, input = '') {
  const path = join(programsDir, 'dspractice', 'dspractice');
  const run = spawnSync(path, args, { input, encoding: 'utf8', timeout: 20_000, maxBuffer: 64 << 20 });
  if (run.error) throw new Error(`${path} did not run: ${run.error.message}`);
  return run;
}

// `lines` as standard input, each ended by a newline.
export const asInput = (lines) => lines.map((line) => `${line}\n`).join('');

// What dspractice prints for the round of `code` and `id` answered with
// `lines`, up to the prompt of the next question (the end that the input's
// end brings left out).
export function recordAfter(code, id, lines) {
  return dspractice(['--code', code, '--id', id], asInput(lines)).stdout.replace(/\n\n练习结束[^]*$/, '');
}

// The practice tab's parts, found by their roles and labels, in `scope`: the
// page, or the frame a course site opens it in.
export function practiceParts(scope) {
  const panel = scope.getByRole('tabpanel', { name: '练习' });
  return {
    tab: scope.getByRole('tab', { name: '练习', exact: true }),
    code: scope.getByRole('textbox', { name: '练习码', exact: true }),
    id: scope.getByRole('textbox', { name: '学号', exact: true }),
    start: panel.getByRole('button', { name: '开始', exact: true }),
    question: scope.getByRole('region', { name: '题目' }),
    answer: scope.getByRole('textbox', { name: '答案', exact: true }),
    record: panel.getByRole('log'),
    questionText: panel.locator('#practice-question-text'),
    feedback: panel.locator('#practice-feedback'),
    next: panel.getByRole('button', { name: /^(下一题|看得分)$/ }),
    steps: scope.getByRole('region', { name: /^第\d+题的过程$/ }),
    resultsCode: panel.locator('#practice-results-code'),
    copy: scope.getByRole('button', { name: '复制结果码' }),
    notice: panel.locator('#practice-notice'),
  };
}

// Starts a round on the page with `code` and `id`; gives the tab's parts.
export async function startRound(page, code, id) {
  const p = practiceParts(page);
  await p.tab.click();
  await p.code.fill(code);
  await p.id.fill(id);
  await p.start.click();
  return p;
}

// Answers with each of `lines` in 答案; an answer's feedback stays until the
// learner moves on, so after an answer that was taken Enter on 下一题 does.
export async function answerAll(p, lines) {
  for (const line of lines) {
    await p.answer.fill(line);
    await p.answer.press('Enter');
    if (await p.next.isVisible()) await p.next.press('Enter');
  }
}
