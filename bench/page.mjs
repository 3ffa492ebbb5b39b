// The page's size and speed, in headless Chromium: prints
//   - Enter to the next frame: from the Enter key's event to the next
//     animation frame, and to the frame painted after it as the browser's
//     Event Timing reports it, over COMMANDS commands typed in one session
//     (median and 95th percentile of all, and of the last hundred);
//   - Enter in 答案 to the feedback shown, over four practice rounds;
//   - 批改 of 10,000 lines (tests/practice/class-report.in's class over and
//     over), from the click to the table and the class report shown, and
//     the longest the page went without a turn meanwhile (median of three).
// The page's start is bench/start.mjs's. It prints; it is not a test.
//
// Usage: node bench/page.mjs [PAGE] [COMMANDS]
//   PAGE      the built page (DSDEMOS_PAGE, or build-web/web/dsdemos.html)
//   COMMANDS  how many commands to time (1000)
// CHROMIUM names the browser to drive (/usr/bin/chromium).
import { readFileSync, statSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const pagePath = resolve(process.argv[2] ?? process.env.DSDEMOS_PAGE ?? join(repo, 'build-web', 'web', 'dsdemos.html'));
const commandCount = Number(process.argv[3] ?? 1000);

function fail(message) {
  console.error(`bench/page.mjs: ${message}`);
  process.exit(1);
}

try {
  statSync(pagePath);
} catch (error) {
  fail(`cannot read ${pagePath} (${error.message}); build it with "cmake --preset web && cmake --build --preset web"`);
}
if (!Number.isInteger(commandCount) || commandCount < 1) fail('COMMANDS must be a positive whole number');

// The value at fraction `q` of the numbers `values`.
function quantile(values, q) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const ms = (value) => `${value.toFixed(1)} ms`;

// The command lines to time: insertions and removals at both ends, with a
// fill now and then and refusals, so that the ring wraps and fills up.
function commandLines(count) {
  const cycle = ['hi 5', 'ti 6', 'ti 7', 'ho', 'to', 'hi 8', 'GetHead', 'fill 30', 'to', 'ho', 'e', 'hi x', 'init'];
  return Array.from({ length: count }, (_, i) => cycle[i % cycle.length]);
}

// The page speaks its learner's language; the figures below find its
// controls by their Chinese names.
const locale = 'zh-CN';
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
try {
  const page = await browser.newPage({ locale });
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForFunction(() => performance.getEntriesByName('dsdemos-ready').length > 0);
  // At each Enter: the time from the key's event to the next animation
  // frame; and, through the browser's Event Timing, the time from the key
  // to the next frame painted after its handlers (the longest of its
  // keydown and keypress), which the browser reports only when it is 16 ms
  // or more.
  await page.evaluate(() => {
    window.enterFrames = [];
    window.enterStarts = [];
    window.enterPaints = new Map();
    document.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      const at = event.timeStamp;
      window.enterStarts.push(at);
      requestAnimationFrame((frame) => window.enterFrames.push(frame - at));
    }, true);
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) {
        if (!['keydown', 'keypress'].includes(entry.name) || entry.interactionId === 0) continue;
        const known = window.enterPaints.get(entry.interactionId) ?? { start: entry.startTime, duration: 0 };
        known.duration = Math.max(known.duration, entry.duration);
        window.enterPaints.set(entry.interactionId, known);
      }
    }).observe({ type: 'event', durationThreshold: 16, buffered: false });
  });
  for (const line of commandLines(commandCount)) {
    // The box keeps a refused line, selected: typing replaces it.
    await page.keyboard.insertText(line);
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction((count) => window.enterFrames.length >= count, commandCount);
  await page.waitForTimeout(300);
  const frames = await page.evaluate(() => window.enterFrames);
  const paints = await page.evaluate(() => [...window.enterPaints.values()]);
  const lastHundredFrom = await page.evaluate(() => window.enterStarts.at(-100) ?? 0);
  const machine = await import('node:os').then((os) => os.loadavg()[0]);

  console.log(`page: ${pagePath}`);
  console.log(`size: ${statSync(pagePath).size} bytes`);
  // Percentiles of `count` figures of which only `reported` (those of 16
  // ms or more) are known: the others count as under 16 ms.
  const paintQuantile = (reported, count, q) => {
    const rank = Math.floor(q * count);
    const below = count - reported.length;
    return rank < below ? 'under 16 ms' : ms(quantile(reported, (rank - below) / reported.length));
  };
  const durations = (list) => list.map((paint) => paint.duration);
  const lastHundredPaints = durations(paints.filter((paint) => paint.start >= lastHundredFrom - 1));
  for (const [what, frameList, paintList, count] of [
    [`all ${frames.length} commands`, frames, durations(paints), frames.length],
    ['the last 100', frames.slice(-100), lastHundredPaints, 100]]) {
    console.log(`Enter to next frame, ${what}: median ${ms(quantile(frameList, 0.5))}, 95th percentile `
      + `${ms(quantile(frameList, 0.95))}; to the frame painted after it (Event Timing): median `
      + `${paintQuantile(paintList, count, 0.5)}, 95th percentile ${paintQuantile(paintList, count, 0.95)}, `
      + `${paintList.length} of ${count} at 16 ms or more`);
  }
  console.log(`(the machine's load average while measuring: ${machine.toFixed(2)})`);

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
  const next = page.locator('#practice-next');
  for (let round = 0; round < 4; round += 1) {
    await page.getByRole('textbox', { name: '练习码', exact: true }).fill('');
    await page.getByRole('button', { name: '开始', exact: true }).click();
    for (let question = 0; question < 10; question += 1) {
      await answer.fill(question % 2 === 0 ? '1 2 3' : '7');
      await answer.press('Enter');
      // A taken answer's feedback stays until the learner moves on.
      if (await next.isVisible()) await next.press('Enter');
    }
  }
  const answers = (await page.evaluate(() => window.answerTimes)).sort((a, b) => a - b);
  console.log(`Enter in 答案 to the feedback shown: median ${quantile(answers, 0.5).toFixed(3)} ms, `
    + `95th percentile ${quantile(answers, 0.95).toFixed(3)} ms, slowest ${answers.at(-1).toFixed(3)} ms `
    + `(${answers.length} answers)`);

  // Grading: 10,000 lines, timed from the click on 批改 to the report's
  // button enabled, the table showing its first page of rows; meanwhile a timer of 0 ms notes the longest gap between
  // the page's turns.
  const planted = readFileSync(join(repo, 'tests', 'practice', 'class-report.in'), 'utf8').replace(/\n$/, '').split('\n');
  const batch = Array.from({ length: 10000 }, (_, i) => planted[i % planted.length]).join('\n');
  await page.getByRole('tab', { name: '批改', exact: true }).click();
  await page.locator('#grading-input').evaluate((box, text) => { box.value = text; }, batch);
  const gradings = [];
  for (let run = 0; run < 3; run += 1) {
    await page.evaluate(() => {
      window.gap = 0;
      let last = performance.now();
      const tick = () => {
        const now = performance.now();
        window.gap = Math.max(window.gap, now - last);
        last = now;
        window.ticking = setTimeout(tick, 0);
      };
      tick();
      window.gradingStart = performance.now();
    });
    await page.locator('#grading-form button[type="submit"]').click();
    await page.waitForFunction(() => !document.getElementById('report-download').disabled
      && document.querySelectorAll('#grading-body tr').length === 200, null, { timeout: 120_000, polling: 50 });
    gradings.push(await page.evaluate(() => {
      clearTimeout(window.ticking);
      return { time: performance.now() - window.gradingStart, gap: window.gap };
    }));
  }
  gradings.sort((a, b) => a.time - b.time);
  console.log(`批改 of 10,000 lines with the class report: ${ms(gradings[1].time)} (median of 3), `
    + `the longest the page went without a turn ${ms(gradings[1].gap)}`);
} finally {
  await browser.close();
}
