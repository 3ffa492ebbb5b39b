// What the page's browser tests share: where the page and the console
// programs are, runs of the console programs that give the expected texts,
// a `test` whose `dsdemos` fixture opens the page and checks afterwards that
// it requested nothing else and logged no error, and readers of what the
// page shows, through roles, labels and names.
import { spawnSync } from 'node:child_process';
import {
  accessSync, constants, existsSync, readFileSync, statSync,
} from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import AxeBuilder from '@axe-core/playwright';
import { test as base, expect } from '@playwright/test';

export { expect };

const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');

// The built page's path: DSDEMOS_PAGE, or the web preset's output.
export const pagePath = resolve(process.env.DSDEMOS_PAGE || join(repo, 'build-web', 'web', 'dsdemos.html'));

// The folder of the UTF-8 build of the console programs.
export const programsDir = resolve(process.env.CONSOLE_PROGRAMS_DIR || join(repo, 'build-utf8'));

const programPaths = {
  dequedemo: join('deque', 'dequedemo'),
  searchdemo: join('search', 'searchdemo'),
  dequelab: join('dequelab', 'dequelab'),
  searchlab: join('searchlab', 'searchlab'),
};

// The page's file:// URL; throws, saying how to build it, when it is missing.
export function pageUrl() {
  if (!existsSync(pagePath) || !statSync(pagePath).isFile()) {
    throw new Error(`The page ${pagePath} is missing: build it with `
      + '"cmake --preset web && cmake --build --preset web", or set DSDEMOS_PAGE to the built dsdemos.html.');
  }
  return pathToFileURL(pagePath).href;
}

// The path of console program `name`; throws when it is not there to run.
function programPath(name) {
  const path = join(programsDir, programPaths[name]);
  try {
    accessSync(path, constants.X_OK);
  } catch {
    throw new Error(`The console program ${path} is missing: build the programs in UTF-8 `
      + '("cmake --preset utf8 && cmake --build --preset utf8"), or set CONSOLE_PROGRAMS_DIR '
      + 'to a build made with -DCONSOLE_CHARSET=UTF-8.');
  }
  return path;
}

const runs = new Map();

// What console program `name` prints, as text, when `input` is piped into
// it; throws when it fails or writes on standard error.
export function runProgram(name, input) {
  const key = `${name}\0${input}`;
  if (!runs.has(key)) {
    const path = programPath(name);
    const run = spawnSync(path, [], { input, encoding: 'utf8', timeout: 20_000, maxBuffer: 64 << 20 });
    if (run.error) throw new Error(`${path} did not run: ${run.error.message}`);
    if (run.status !== 0 || run.stderr !== '') {
      throw new Error(`${path} ended with status ${run.status}, standard error: ${run.stderr}`);
    }
    runs.set(key, run.stdout);
  }
  return runs.get(key);
}

// The lines `lines` as one piped input, each ended.
function asInput(lines) {
  return lines.map((line) => `${line}\n`).join('');
}

// A program's last prompt: what it prints after its last line end when its
// input ends at once (the line end it adds at the end of the input left out).
function promptOf(name, input) {
  const output = runProgram(name, input).replace(/\n$/, '');
  return output.slice(output.lastIndexOf('\n') + 1);
}

const statusPattern = /^front=(\d+) rear=(\d+) count=(\d+)$/;
const itemPattern = /^(\s+-?\d+:-?\d+)+\s*$/;
const drawingPattern = /^[\s\d.#FR]+$/;

// The names the page must give the 100 slots, from dequelab's status line
// and the item lines of its head-to-tail list.
function slotNames(statusLine, itemLines) {
  const [, front, rear] = statusPattern.exec(statusLine).map(Number);
  const values = new Map();
  for (const line of itemLines) {
    for (const [, slot, value] of line.matchAll(/(-?\d+):(-?\d+)/g)) values.set(Number(slot), value);
  }
  return Array.from({ length: 100 }, (_, slot) => {
    let name = `槽位 ${slot}：${values.has(slot) ? `元素 ${values.get(slot)}` : '空闲'}`;
    if (slot === front) name += '，front';
    if (slot === rear) name += '，rear';
    return name;
  });
}

// Splits what dequelab prints for one command into the part the page logs
// and, when it drew the queue, the state it drew. Returns { log, state },
// state being { status, slots } or null.
function splitQueuePiece(piece) {
  const lines = piece.replace(/\n$/, '').split('\n');
  const last = lines.length - 1;
  if (!statusPattern.test(lines[last])) return { log: piece.replace(/\n$/, ''), state: null };
  // Up from the status line: the list's items, its heading, then the drawing
  // of the slots (rows of numbers and marks under a heading).
  let at = last - 1;
  while (at >= 0 && itemPattern.test(lines[at])) at -= 1;
  const items = lines.slice(at + 1, last);
  at -= 1;
  while (at >= 0 && drawingPattern.test(lines[at])) at -= 1;
  const results = lines.slice(0, at);
  return {
    log: [...results, lines[last]].join('\n'),
    state: { status: lines[last], slots: slotNames(lines[last], items) },
  };
}

// dequelab run on the command lines `lines`. Returns { initial, steps }:
// `initial` the state it starts in ({ status, slots }), and for each line
// { line, log, state }: the text the page's log must gain for it (dequelab's
// lines without its drawing of the ring and its list), and the queue's state
// after it.
export function dequelab(lines) {
  const prompt = promptOf('dequelab', '');
  const pieces = runProgram('dequelab', asInput(lines)).split(prompt);
  if (pieces.length !== lines.length + 2) {
    throw new Error(`dequelab gave ${pieces.length - 2} answers to ${lines.length} lines`);
  }
  const initial = splitQueuePiece(pieces[0]).state;
  let state = initial;
  const steps = lines.map((line, i) => {
    const piece = splitQueuePiece(pieces[i + 1]);
    state = piece.state ?? state;
    return { line, log: piece.log, state };
  });
  return { initial, steps };
}

// searchlab run on the table line `table` and then the key lines `keys`.
// Returns { listing, searches }: the table's listing and, for each key line,
// what searchlab printed for it (without a final line end).
export function searchlab(table, keys) {
  const keyPrompt = promptOf('searchlab', asInput([table]));
  const tablePrompt = promptOf('searchlab', '');
  const output = runProgram('searchlab', asInput([table, ...keys]));
  const [listing, ...pieces] = output.split(tablePrompt).pop().split(keyPrompt);
  if (listing === undefined || pieces.length !== keys.length + 1) {
    throw new Error(`searchlab did not take the table line ${JSON.stringify(table.slice(0, 80))}`);
  }
  return {
    listing: listing.replace(/\n$/, ''),
    searches: pieces.slice(0, -1).map((piece) => piece.replace(/\n$/, '')),
  };
}

// What searchlab says to the table line `line` when it does not take it, or
// null when it takes it.
export function searchlabRefusal(line) {
  const tablePrompt = promptOf('searchlab', '');
  const pieces = runProgram('searchlab', asInput([line])).split(tablePrompt);
  return pieces.length > 2 ? pieces[1].replace(/\n$/, '') : null;
}

// What `name` (dequedemo or searchdemo) prints for the lines `lines`.
export function demo(name, lines) {
  return runProgram(name, asInput(lines));
}

// A table line of `count` integers, the same every time: negatives, repeats
// and numbers of up to ten digits among them.
export function tableOf(count, seed = 7) {
  let state = seed;
  const values = [];
  for (let i = 0; i < count; i += 1) {
    state = (state * 1103515245 + 12345) % 2147483648;
    const value = i % 97 === 5 ? 2147483647 : (state % 2001) - 1000;
    values.push(i % 50 === 0 ? state - 1073741824 : value);
  }
  return values.join(' ');
}

// The page's parts, found as a learner with a screen reader finds them.
export function parts(page) {
  const queue = page.getByRole('tabpanel', { name: '队列实验' });
  const search = page.getByRole('tabpanel', { name: '查找实验' });
  return {
    tab: (name) => page.getByRole('tab', { name, exact: true }),
    queue,
    command: page.getByRole('textbox', { name: '命令', exact: true }),
    status: queue.locator('#queue-status'),
    queueLog: queue.getByRole('log'),
    ring: page.getByRole('img', { name: /^槽位 0：/ }).locator('xpath=..'),
    search,
    table: page.getByRole('textbox', { name: '数表', exact: true }),
    key: page.getByRole('textbox', { name: '要查找的数', exact: true }),
    searchLog: search.getByRole('log'),
    first: page.getByRole('textbox', { name: '第一个数', exact: true }),
    second: page.getByRole('textbox', { name: '第二个数', exact: true }),
    number: page.getByRole('textbox', { name: '输入一个数', exact: true }),
    dequedemoOutput: page.getByLabel('dequedemo 的输出', { exact: true }),
    searchdemoOutput: page.getByLabel('searchdemo 的输出', { exact: true }),
  };
}

// Opens the page (`url`, the built file by default) and waits until it has
// started: its command box has the focus.
export async function openPage(page, url = pageUrl()) {
  await page.goto(url);
  await expect(parts(page).command).toBeFocused();
}

// The texts of the entries of `log`, oldest first.
export async function logEntries(log) {
  return log.locator(':scope > *').allTextContents();
}

// The accessible names of the slots, slot 0 first, as the accessibility
// tree gives them.
export async function slotNamesShown(page) {
  const snapshot = await parts(page).queue.ariaSnapshot();
  const names = [...snapshot.matchAll(/- img "(槽位 [^"]*)"/g)].map((match) => match[1]);
  const slot = (name) => Number(/^槽位 (\d+)/.exec(name)[1]);
  return names.sort((a, b) => slot(a) - slot(b));
}

// The queue as the page shows it: { status, slots }.
export async function queueShown(page) {
  return {
    status: await parts(page).status.textContent(),
    slots: await slotNamesShown(page),
  };
}

// Watches `page` for requests, console errors, uncaught exceptions and
// dialogs. Returns the lists it fills.
export function watch(page, url) {
  const seen = { requests: [], errors: [], dialogs: [] };
  page.on('request', (request) => {
    if (request.url().split('#')[0] !== url.split('#')[0]) seen.requests.push(request.url());
  });
  page.on('console', (message) => {
    if (message.type() === 'error') seen.errors.push(message.text());
  });
  page.on('pageerror', (error) => seen.errors.push(error.message));
  page.on('dialog', async (dialog) => {
    seen.dialogs.push(dialog.message());
    await dialog.dismiss();
  });
  return seen;
}

// Expects `seen`, from watch, to hold no request, error or dialog.
export function expectQuiet(seen) {
  expect(seen.requests, 'requests for anything but the page itself').toEqual([]);
  expect(seen.errors, 'console errors and uncaught exceptions').toEqual([]);
  expect(seen.dialogs, 'dialogs').toEqual([]);
}

// `test` with the fixture `dsdemos`: the page opened and started, and, after
// the test, checked to have requested nothing but itself, logged no error
// and opened no dialog. Gives { page, parts, seen }.
// And the option `motionReduced`: with test.use({ motionReduced: true }) the
// page is in a browser that prefers reduced motion. Chromium emulates that;
// Firefox through WebDriver BiDi ignores the emulation, so a Firefox of its
// own starts for the test, with the preference set.
export const test = base.extend({
  motionReduced: [false, { option: true }],
  page: async ({
    page, motionReduced, browserName, playwright, launchOptions, channel, locale,
  }, use) => {
    if (!motionReduced) {
      await use(page);
    } else if (browserName !== 'firefox') {
      await page.emulateMedia({ reducedMotion: 'reduce' });
      await use(page);
    } else {
      const firefoxUserPrefs = { ...launchOptions.firefoxUserPrefs, 'ui.prefersReducedMotion': 1 };
      const browser = await playwright.firefox.launch({ ...launchOptions, channel, firefoxUserPrefs });
      const context = await browser.newContext({ viewport: page.viewportSize(), locale });
      await use(await context.newPage());
      await browser.close();
    }
  },
  dsdemos: async ({ page }, use) => {
    const url = pageUrl();
    const seen = watch(page, url);
    await openPage(page, url);
    await use({ page, parts: parts(page), seen });
    expectQuiet(seen);
  },
});

// Puts `text` into the text box `box` as a paste does: the box focused, its
// text replaced in one edit, which fires the input events a paste fires.
// Firefox is driven through WebDriver BiDi, where fill() and insertText()
// press a key per character: seconds for a table line of 1,000 numbers, a
// time-out for 36,000 characters. For long lines, in both engines.
export async function paste(box, text) {
  await box.focus();
  await box.evaluate((element, value) => {
    element.select();
    if (value === '') document.execCommand('delete');
    else document.execCommand('insertText', false, value);
  }, text);
}

// Runs `line` in the command box: types it and presses Enter.
export async function enterCommand(page, line) {
  const { command } = parts(page);
  // Typed straight on where the box has the focus and is empty, as after
  // each Enter; that is twice as fast as filling it. A long line is pasted.
  if (line.length <= 200 && await command.evaluate((box) => box === document.activeElement && box.value === '')) {
    if (line !== '') await page.keyboard.insertText(line);
    await page.keyboard.press('Enter');
  } else {
    await paste(command, line);
    await command.press('Enter');
  }
}

// Starts counting what changes in the page's live regions: every element
// with aria-live, role status, log or alert, or that is an <output>. Returns
// { take() }, which gives the changes since the last take (or the start) as
// { spoken, silent }: each a list of { region, added, removed, rewritten }
// for each change, `region` the region's id, `added` the text added,
// `removed` and `rewritten` whether nodes were removed or text changed in
// place; `silent` those in regions marked aria-live="off".
export async function watchLiveRegions(page) {
  await page.evaluate(() => {
    const live = '[aria-live], [role="status"], [role="log"], [role="alert"], output';
    window.liveChanges = [];
    new MutationObserver((records) => {
      for (const record of records) {
        const node = record.target.nodeType === Node.ELEMENT_NODE ? record.target : record.target.parentElement;
        const region = node?.closest(live);
        if (!region) continue;
        window.liveChanges.push({
          region: region.id,
          silent: region.getAttribute('aria-live') === 'off',
          added: [...record.addedNodes].map((added) => added.textContent).join(''),
          removed: record.removedNodes.length > 0,
          rewritten: record.type === 'characterData',
        });
      }
    }).observe(document.body, {
      subtree: true, childList: true, characterData: true,
    });
  });
  return {
    take: () => page.evaluate(() => {
      const changes = window.liveChanges;
      window.liveChanges = [];
      const strip = ({ silent, ...change }) => change;
      return {
        spoken: changes.filter((change) => !change.silent).map(strip),
        silent: changes.filter((change) => change.silent).map(strip),
      };
    }),
  };
}

// Records every text `element` (a locator of one element) shows from now
// on, read after each change, so that a state the page passes through by
// itself (a step played, a result cleared and drawn again) is seen however
// soon it is over. Returns { take() }, which gives the texts since the last
// take (or the start), in order, each different from the one before.
export async function recordTexts(element) {
  const key = await element.evaluate((node) => {
    const texts = [];
    let last = node.textContent;
    new MutationObserver(() => {
      if (node.textContent === last) return;
      last = node.textContent;
      texts.push(last);
    }).observe(node, { subtree: true, childList: true, characterData: true });
    window.recordedTexts ??= [];
    return window.recordedTexts.push(texts) - 1;
  });
  return {
    take: () => element.page().evaluate((index) => window.recordedTexts[index].splice(0), key),
  };
}

// Records, in the page of `dsdemos`, each button disabled while it holds
// the focus (which a browser then takes away, to the page's body) and each
// time the focus leaves an element for nowhere. Returns a function that
// gives { disabledWhileFocused, lostFrom }, the buttons' and elements' texts.
export async function watchFocusLoss({ page }) {
  await page.evaluate(() => {
    const seen = { disabledWhileFocused: [], lostFrom: [] };
    const disabled = Object.getOwnPropertyDescriptor(HTMLButtonElement.prototype, 'disabled');
    Object.defineProperty(HTMLButtonElement.prototype, 'disabled', {
      ...disabled,
      set(value) {
        if (value && this === document.activeElement) seen.disabledWhileFocused.push(this.textContent);
        disabled.set.call(this, value);
      },
    });
    document.addEventListener('focusout', (event) => {
      if (event.relatedTarget === null) seen.lostFrom.push(event.target.textContent.slice(0, 20));
    }, true);
    window.focusLoss = seen;
  });
  return () => page.evaluate(() => window.focusLoss);
}

// The file the page saves while `action` runs: { name, bytes }. Chromium
// reports the download itself. Playwright 1.58 over WebDriver BiDi reports
// none in Firefox, so there the blob the page makes a link for is kept, the
// link's click caught and its default prevented, and the blob's bytes read.
export async function savedFile(page, action) {
  if (page.context().browser().browserType().name() !== 'firefox') {
    const [download] = await Promise.all([page.waitForEvent('download'), action()]);
    return { name: download.suggestedFilename(), bytes: readFileSync(await download.path()) };
  }
  await page.evaluate(() => {
    const blobs = new Map();
    const makeUrl = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const url = makeUrl.call(URL, blob);
      blobs.set(url, blob);
      return url;
    };
    window.savedFile = new Promise((resolve, reject) => {
      const caught = (event) => {
        const link = event.target instanceof Element ? event.target.closest('a[download]') : null;
        if (link === null) return;
        event.preventDefault();
        document.removeEventListener('click', caught, true);
        URL.createObjectURL = makeUrl;
        blobs.get(link.href).arrayBuffer()
          .then((buffer) => resolve({ name: link.download, bytes: [...new Uint8Array(buffer)] }), reject);
      };
      document.addEventListener('click', caught, true);
    });
  });
  await action();
  const { name, bytes } = await page.evaluate(() => window.savedFile);
  return { name, bytes: Buffer.from(bytes) };
}

// Counts, from now on, the files the page starts to save, in either engine:
// gives a function that returns the count so far.
export async function countSavedFiles(page) {
  await page.evaluate(() => {
    window.filesSaved = 0;
    document.addEventListener('click', (event) => {
      if (event.target instanceof Element && event.target.closest('a[download]') !== null) window.filesSaved += 1;
    }, true);
  });
  return () => page.evaluate(() => window.filesSaved);
}

// axe-core for `page`. In Firefox it runs in the page alone (its legacy
// mode): the blank page it otherwise opens to gather the frames' results is
// slow to open over WebDriver BiDi on a busy machine, and the page has no
// frames to gather.
export function axe(page) {
  const builder = new AxeBuilder({ page });
  return page.context().browser().browserType().name() === 'firefox' ? builder.setLegacyMode() : builder;
}
