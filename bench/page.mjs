// The page's size and speed: prints the size of dsdemos.html in bytes and,
// in headless Chromium, the time from Enter in the command box to the
// updated status line, over many commands (median and 95th percentile), and
// from Enter in 答案 to the feedback shown, over four practice rounds. It
// prints; it is not a test.
//
// Usage: node bench/page.mjs [PAGE] [COMMANDS]
//   PAGE      the built page (DSDEMOS_PAGE, or build-web/web/dsdemos.html)
//   COMMANDS  how many commands to time (400)
// CHROMIUM names the browser to drive (/usr/bin/chromium).
import { existsSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const pagePath = resolve(process.argv[2] ?? process.env.DSDEMOS_PAGE ?? join(repo, 'build-web', 'web', 'dsdemos.html'));
const commandCount = Number(process.argv[3] ?? 400);

if (!existsSync(pagePath)) {
  console.error(`bench/page.mjs: ${pagePath} is missing; build it with `
    + '"cmake --preset web && cmake --build --preset web"');
  process.exit(1);
}
if (!Number.isInteger(commandCount) || commandCount < 1) {
  console.error('bench/page.mjs: COMMANDS must be a positive whole number');
  process.exit(1);
}

// The command lines to time: insertions and removals at both ends, with a
// fill now and then, so that the ring wraps and fills up.
function commandLines(count) {
  const cycle = ['hi 5', 'ti 6', 'ti 7', 'ho', 'to', 'hi 8', 'GetHead', 'fill 30', 'to', 'ho', 'e', 'init'];
  return Array.from({ length: count }, (_, i) => cycle[i % cycle.length]);
}

// The value at fraction `q` of the sorted numbers `sorted`.
function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
try {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(pagePath).href);
  const command = page.getByRole('textbox', { name: '命令', exact: true });
  // Started once the command box has the focus.
  await page.waitForFunction(() => document.activeElement?.labels?.[0]?.textContent === '命令');

  // At each Enter, the time until the status line changes, or until the
  // first animation frame when a command leaves it as it was.
  await page.evaluate(() => {
    const status = document.querySelector('[aria-label="队列状态"]');
    window.enterTimes = [];
    let pending = null;
    const done = (at) => {
      if (pending === null) return;
      window.enterTimes.push({ ms: at - pending.at, changed: pending.changed });
      pending = null;
    };
    new MutationObserver(() => {
      if (pending !== null) pending.changed = true;
      done(performance.now());
    }).observe(status, { childList: true, characterData: true, subtree: true });
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      pending = { at: performance.now(), changed: false };
      requestAnimationFrame(() => done(performance.now()));
    }, true);
  });

  for (const line of commandLines(commandCount)) {
    await command.fill(line);
    await command.press('Enter');
  }
  await page.waitForFunction((count) => window.enterTimes.length >= count, commandCount);
  const times = await page.evaluate(() => window.enterTimes);
  const changed = times.filter((time) => time.changed).map((time) => time.ms).sort((a, b) => a - b);

  console.log(`page: ${pagePath}`);
  console.log(`size: ${statSync(pagePath).size} bytes`);
  console.log(`commands timed: ${changed.length} that changed the status line, of ${times.length}`);
  console.log(`Enter to updated status: median ${quantile(changed, 0.5).toFixed(3)} ms, `
    + `95th percentile ${quantile(changed, 0.95).toFixed(3)} ms, slowest ${changed.at(-1).toFixed(3)} ms`);

  // Practice: four fresh rounds of ten questions, answered "1 2 3" or "7"
  // (read for some kinds, refused with a line for others: feedback either
  // way), timed from Enter in 答案 to the feedback shown.
  await page.getByRole('tab', { name: '练习', exact: true }).click();
  await page.evaluate(() => {
    const feedback = document.getElementById('practice-feedback');
    window.answerTimes = [];
    let at = null;
    new MutationObserver(() => {
      if (at !== null) window.answerTimes.push(performance.now() - at);
      at = null;
    }).observe(feedback, { childList: true, characterData: true, subtree: true });
    document.getElementById('practice-answer').addEventListener('keydown', (event) => {
      if (event.key === 'Enter') at = performance.now();
    }, true);
  });
  const answer = page.getByRole('textbox', { name: '答案', exact: true });
  for (let round = 0; round < 4; round += 1) {
    await page.getByRole('textbox', { name: '练习码', exact: true }).fill('');
    await page.getByRole('button', { name: '开始', exact: true }).click();
    for (let question = 0; question < 10; question += 1) {
      await answer.fill(question % 2 === 0 ? '1 2 3' : '7');
      await answer.press('Enter');
    }
  }
  const answers = (await page.evaluate(() => window.answerTimes)).sort((a, b) => a - b);
  console.log(`Enter in 答案 to the feedback shown: median ${quantile(answers, 0.5).toFixed(3)} ms, `
    + `95th percentile ${quantile(answers, 0.95).toFixed(3)} ms, slowest ${answers.at(-1).toFixed(3)} ms `
    + `(${answers.length} answers)`);
} finally {
  await browser.close();
}
