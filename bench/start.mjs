// The page's start as a learner meets it, opened from disk: prints
//   - the first command: from the navigation's start to the frame that
//     shows the status "count=1" after a command typed into the box the
//     first moment it takes one (polled every 2 ms from inside the page),
//     against a static HTML file of the same size whose form answers on
//     submit, measured the same way; loads of the two interleaved, the
//     median of LOADS each, in Chromium, in Firefox ESR, and in Chromium
//     with its processor slowed four times, as on an inexpensive phone;
//   - in Chromium, unslowed: the longest task between DOMContentLoaded and
//     the box enabled, and for each other tab, opened the moment the box
//     is enabled, the time from the click to the frame that shows its
//     panel ready (the median of five loads).
// It prints; it is not a test.
//
// Usage: node bench/start.mjs [PAGE] [LOADS]
//   PAGE   the built page (DSDEMOS_PAGE, or build-web/web/dsdemos.html)
//   LOADS  how many loads of each file to time (9)
// CHROMIUM and FIREFOX name the browsers (/usr/bin/chromium,
// /usr/bin/firefox-esr).
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium, firefox } from 'playwright-core';

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const pagePath = resolve(process.argv[2] ?? process.env.DSDEMOS_PAGE ?? join(repo, 'build-web', 'web', 'dsdemos.html'));
const loadCount = Number(process.argv[3] ?? 9);

function fail(message) {
  console.error(`bench/start.mjs: ${message}`);
  process.exit(1);
}

let pageText;
try {
  pageText = readFileSync(pagePath, 'utf8');
} catch (error) {
  fail(`cannot read ${pagePath} (${error.message}); build it with "cmake --preset web && cmake --build --preset web"`);
}
if (!Number.isInteger(loadCount) || loadCount < 1) fail('LOADS must be a positive whole number');

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(1)} ms`;

// `text` with `from` (a string it holds once) replaced by `to` padded with
// blanks to the same length in bytes.
function samePlace(text, from, to) {
  const room = Buffer.byteLength(from) - Buffer.byteLength(to);
  if (!text.includes(from) || room < 0) fail('the page is not laid out as this bench expects');
  return text.replace(from, () => to + ' '.repeat(room));
}

// The static file: the page's bytes, the same markup and style, its
// scripts blanked out but for one that enables the box and answers its
// form with the status a first command gives; the policy blanked too, so
// that this script may run.
const STATIC_SCRIPT = `const c=document.getElementById('command');c.disabled=false;c.form.addEventListener('submit',`
  + `(e)=>{e.preventDefault();document.getElementById('queue-status').textContent='front=0 rear=1 count=1'});`;
function staticFile() {
  let text = pageText.replace(/(<script>)([\s\S]*?)(<\/script>)/g,
    (whole, open, body, close) => `${open}${' '.repeat(Buffer.byteLength(body))}${close}`);
  const policy = /<meta http-equiv="Content-Security-Policy" content="[^"]*">/.exec(text);
  if (policy === null) fail('the page has no Content-Security-Policy to blank out');
  text = samePlace(text, policy[0], '');
  const lastScript = text.lastIndexOf('<script>');
  const blank = /^<script>( *)<\/script>/.exec(text.slice(lastScript));
  if (blank === null) fail('the page has no script to stand in for');
  return text.slice(0, lastScript) + samePlace(blank[0], blank[0], `<script>${STATIC_SCRIPT}</script>`)
    + text.slice(lastScript + blank[0].length);
}

// Runs in each file before its own scripts: types the first command the
// moment the box takes one, and tells the time of the frame after the
// status says count=1 (a task after the frame's callbacks, which comes once
// the frame is drawn) in a console message, "dsdemos-first-command" and the
// time; records the long tasks, where the browser reports them. A message,
// not a value the bench polls for: polling runs Playwright's own script in
// the page, about 8 ms of its main thread, which would fall inside what is
// timed in one file and not in the other.
function typeFirstCommand() {
  let sent = false;
  window.longTasks = [];
  if (PerformanceObserver.supportedEntryTypes.includes('longtask')) {
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longTasks.push({ start: entry.startTime, duration: entry.duration });
    }).observe({ type: 'longtask', buffered: true });
  }
  const poll = setInterval(() => {
    const box = document.getElementById('command');
    if (!sent && box !== null && !box.disabled && box.form !== null) {
      sent = true;
      box.value = 'hi 5';
      box.form.requestSubmit();
    }
    const status = document.getElementById('queue-status');
    if (sent && status !== null && /\bcount=1$/.test(status.textContent.trim())) {
      clearInterval(poll);
      requestAnimationFrame(() => setTimeout(() => console.debug(`dsdemos-first-command ${performance.now()}`), 0));
    }
  }, 2);
}

const folder = mkdtempSync(join(tmpdir(), 'dsdemos-start-'));
const staticPath = join(folder, 'static.html');
writeFileSync(staticPath, staticFile());

// The page speaks its learner's language: the tabs are found by their ids.
const locale = 'zh-CN';
const OTHER_TABS = ['search', 'dequedemo', 'searchdemo', 'practice', 'grading', 'course'];

// Loads `path` in a fresh context of `browser`, its processor slowed
// `slowdown` times (Chromium only); returns the first command's time and
// the context's page, still open, with its closing.
async function loadOnce(browser, path, slowdown) {
  const context = await browser.newContext({ locale });
  const page = await context.newPage();
  if (slowdown > 1) {
    const session = await context.newCDPSession(page);
    await session.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  }
  await page.addInitScript(typeFirstCommand);
  let timer = null;
  const told = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`no first command in ${path} within 30 s`)), 30_000);
    page.on('console', (message) => {
      const said = /^dsdemos-first-command (\S+)$/.exec(message.text());
      if (said !== null) resolve(Number(said[1]));
    });
  });
  await page.goto(pathToFileURL(path).href, { waitUntil: 'commit' });
  const time = await told.finally(() => clearTimeout(timer));
  return { time, page, close: () => context.close() };
}

// The first command's median times in `browser` for the static file and
// the page, loads interleaved: { static, page }.
async function firstCommand(browser, slowdown) {
  const times = { static: [], page: [] };
  for (const path of [staticPath, pagePath]) await (await loadOnce(browser, path, slowdown)).close();
  for (let i = 0; i < loadCount; i += 1) {
    for (const [key, path] of [['static', staticPath], ['page', pagePath]]) {
      const load = await loadOnce(browser, path, slowdown);
      times[key].push(load.time);
      await load.close();
    }
  }
  return { static: median(times.static), page: median(times.page) };
}

// The longest task of `page` from DOMContentLoaded to the box enabled.
async function longestStartTask(page) {
  await page.waitForFunction(() => performance.getEntriesByName('dsdemos-ready').length > 0);
  return page.evaluate(() => {
    const loaded = performance.getEntriesByType('navigation')[0].domContentLoadedEventStart;
    const ready = performance.getEntriesByName('dsdemos-ready')[0].startTime;
    const during = window.longTasks.filter((task) => task.start < ready && task.start + task.duration > loaded);
    return Math.max(0, ...during.map((task) => task.duration));
  });
}

// Clicks the tab `name` of `page` the moment the box is enabled; returns
// the time from the click to the frame that shows its panel ready.
async function firstOpening(page, name) {
  return page.evaluate((tabName) => new Promise((done) => {
    const open = () => {
      const panel = document.getElementById(`panel-${tabName}`);
      const clicked = performance.now();
      document.getElementById(`tab-${tabName}`).click();
      const check = () => {
        if (panel.hidden || panel.inert) {
          requestAnimationFrame(check);
          return;
        }
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - clicked), 0));
      };
      check();
    };
    if (performance.getEntriesByName('dsdemos-ready').length > 0) open();
    else new PerformanceObserver((list, observer) => { observer.disconnect(); open(); }).observe({ type: 'mark' });
  }), name);
}

const launch = (type, options) => type.launch(options);
const engines = [
  ['Chromium', () => launch(chromium, { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' }), 1],
  ['Firefox ESR', () => launch(firefox, {
    channel: 'moz-firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
  }), 1],
  ['Chromium, its processor slowed 4 times', () => launch(chromium, {
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
  }), 4],
];
try {
  console.log(`page: ${pagePath}`);
  console.log(`machine: ${cpus().length} cores (${cpus()[0]?.model ?? 'unknown'}), load average ${loadavg()[0].toFixed(2)}`);
  console.log(`the first command, from the navigation's start to the frame that shows it, medians of ${loadCount} loads:`);
  for (const [name, start, slowdown] of engines) {
    const browser = await start();
    try {
      const times = await firstCommand(browser, slowdown);
      console.log(`  ${name}: the page ${ms(times.page)}, the static file ${ms(times.static)}, `
        + `ratio ${(times.page / times.static).toFixed(2)}`);
    } finally {
      await browser.close();
    }
  }
  const browser = await engines[0][1]();
  try {
    const longest = [];
    const openings = Object.fromEntries(OTHER_TABS.map((tab) => [tab, []]));
    for (let i = 0; i < 5; i += 1) {
      const load = await loadOnce(browser, pagePath, 1);
      longest.push(await longestStartTask(load.page));
      await load.close();
      for (const tab of OTHER_TABS) {
        const context = await browser.newContext({ locale });
        const page = await context.newPage();
        await page.goto(pathToFileURL(pagePath).href);
        openings[tab].push(await firstOpening(page, tab));
        await context.close();
      }
    }
    console.log(`Chromium: the longest task from DOMContentLoaded to the box enabled ${ms(median(longest))} (median of 5)`);
    console.log(`Chromium: each other tab opened the moment the box is enabled, to the frame that shows it ready `
      + `(medians of 5): ${OTHER_TABS.map((tab) => `${tab} ${ms(median(openings[tab]))}`).join(', ')}`);
  } finally {
    await browser.close();
  }
  console.log(`(the machine's load average after measuring: ${loadavg()[0].toFixed(2)})`);
} finally {
  rmSync(folder, { recursive: true, force: true });
}
