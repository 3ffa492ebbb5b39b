// The page's start: the first command runs on the labs' module alone, the
// other views and the practice's module being made when their tab is first
// opened or the page is idle; a view made late loses nothing done before;
// a module that cannot start is told on the page.
import {
  enterCommand, expect, expectQuiet, openPage, pageUrl, parts, test, watch,
} from './support.js';
import { practiceParts, startRound } from './practice-support.js';

const LATER_PANELS = ['search', 'dequedemo', 'searchdemo', 'practice', 'grading', 'course'];

// Counts, in window.modulesStarted, the modules the page starts through
// the factory the module's script defines; the factory's `failAt`th call
// (from 1; 0 for none) fails, as a module that cannot start does.
async function countModules(page, failAt = 0) {
  await page.addInitScript((failing) => {
    let factory = null;
    window.modulesStarted = 0;
    Object.defineProperty(window, 'createDsdemosModule', {
      configurable: true,
      get: () => (options) => {
        window.modulesStarted += 1;
        return window.modulesStarted === failing ? Promise.reject(new Error('no memory for the module')) : factory(options);
      },
      set: (value) => { factory = value; },
    });
  }, failAt);
}

// Whether each of LATER_PANELS is still waiting for its views, by id.
const panelsWaiting = (page) => page.evaluate((names) => Object.fromEntries(names
  .map((name) => [name, document.getElementById(`panel-${name}`).inert])), LATER_PANELS);

test('the page is ready on the labs\' module alone, before its first frame; the other views and the practice\'s module follow when it is idle', async ({ page, browserName }) => {
  const seen = watch(page, pageUrl());
  await countModules(page);
  // What stands made at the moment the page says it can be used, taken as
  // it says so. The module is unpacked and started in the microtasks after
  // the page's script, so that a command typed at once is answered in the
  // first frame; Chromium holds that frame back until the page is parsed
  // (Firefox may paint the top of the page before the script runs).
  await page.addInitScript((names) => {
    requestAnimationFrame(() => { window.framed = true; });
    const mark = performance.mark.bind(performance);
    performance.mark = (name, ...rest) => {
      if (name === 'dsdemos-ready') {
        window.atReady = {
          modules: window.modulesStarted,
          waiting: names.filter((panel) => document.getElementById(`panel-${panel}`).inert),
          commandEnabled: !document.getElementById('command').disabled,
          beforeFirstFrame: window.framed !== true,
        };
      }
      return mark(name, ...rest);
    };
  }, LATER_PANELS);
  await openPage(page);
  expect(await page.evaluate(() => window.atReady)).toEqual({
    modules: 1, waiting: LATER_PANELS, commandEnabled: true, beforeFirstFrame: browserName === 'chromium' || expect.any(Boolean),
  });
  await enterCommand(page, 'hi 5');
  await expect(parts(page).status).toHaveText('front=98 rear=99 count=1');
  await expect.poll(() => panelsWaiting(page)).toEqual(Object.fromEntries(LATER_PANELS.map((name) => [name, false])));
  expect(await page.evaluate(() => window.modulesStarted)).toBe(2);
  expectQuiet(seen);
});

test('each tab opened the moment the page starts shows its view, and keeps what was done before it was made', async ({ page }) => {
  const seen = watch(page, pageUrl());
  // Nothing is made when idle: each view is made as its tab is opened.
  await page.addInitScript(() => {
    window.requestIdleCallback = () => 0;
  });
  await openPage(page);
  const p = parts(page);
  await enterCommand(page, 'ti 7');
  await enterCommand(page, 'hi 5');
  const status = await p.status.textContent();
  expect(await panelsWaiting(page)).toEqual(Object.fromEntries(LATER_PANELS.map((name) => [name, true])));

  await p.tab('查找实验').click();
  await p.key.fill('43');
  await p.key.press('Enter');
  await expect(page.locator('#search-result')).toContainText('43');
  const round = await startRound(page, '1BQZ8BQ807RA', 's01');
  await expect(round.question).toContainText('第1题（共4题）');
  await page.getByRole('tab', { name: '批改', exact: true }).click();
  await expect(page.locator('#grading-input')).toBeEditable();
  await page.getByRole('tab', { name: '课程包', exact: true }).click();
  await expect(page.locator('#course-code')).toBeEditable();
  await page.getByRole('tab', { name: '队列演示 dequedemo', exact: true }).click();
  await p.first.fill('1');
  await p.second.fill('2');
  await p.second.press('Enter');
  await expect(p.dequedemoOutput).toContainText('队列非空');

  await p.tab('队列实验').click();
  await expect(p.status).toHaveText(status);
  await p.tab('查找实验').click();
  await expect(page.locator('#search-result')).toContainText('43');
  await round.tab.click();
  await expect(round.question).toContainText('第1题（共4题）');
  await expect(page.locator('#start-note')).toBeHidden();
  expectQuiet(seen);
});

test('a module that cannot be compiled is told on the page, and the lab stays disabled', async ({ page }) => {
  await page.addInitScript(() => {
    WebAssembly.Module = function Module() {
      throw new WebAssembly.CompileError('the module is damaged');
    };
  });
  await page.goto(pageUrl());
  await expect(page.getByRole('alert')).toContainText('the module is damaged');
  await expect(page.locator('#start-note')).toBeHidden();
  await expect(parts(page).command).toBeDisabled();
});

test('a practice\'s module that cannot start is told when its tab is opened, and the labs go on', async ({ page }) => {
  await countModules(page, 2);
  await page.addInitScript(() => {
    window.requestIdleCallback = () => 0;
  });
  await openPage(page);
  await practiceParts(page).tab.click();
  await expect(page.getByRole('alert')).toContainText('no memory for the module');
  await expect(page.locator('#panel-practice')).toHaveJSProperty('inert', true);
  await parts(page).tab('队列实验').click();
  await enterCommand(page, 'ti 3');
  await expect(parts(page).status).toHaveText('front=99 rear=0 count=1');
});
