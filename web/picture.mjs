// Makes the README's pictures of the page: the built page, opened from disk
// in Debian's Chromium, driven through a few commands and a search, and
// photographed at a laptop's size, in Chinese for README.zh-CN.md and in
// English for README.md. Run it again whenever the page changes:
//   node web/picture.mjs [build-web/web/dsdemos.html]
// It writes, for each language L (zh, en), web/picture-queue-L.png,
// web/picture-search-L.png, web/picture-practice-L.png and
// web/picture-report-L.png (the class report of
// tests/practice/class-report.in, its first parts).
import { chromium } from 'playwright-core';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const page = resolve(process.argv[2] ?? resolve(here, '../build-web/web/dsdemos.html'));
if (!existsSync(page)) {
  console.error(`picture.mjs: no page at ${page}; build it with cmake --build --preset web`);
  process.exit(1);
}

const browser = await chromium.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' });
try {
  for (const language of ['zh', 'en']) {
    const picture = (name) => resolve(here, `picture-${name}-${language}.png`);
    const tab = await browser.newPage({ viewport: { width: 1280, height: 860 }, reducedMotion: 'reduce' });
    await tab.goto(`${pathToFileURL(page).href}#lang=${language}`);
    const command = tab.locator('#command');
    for (const line of ['fill 99', 'ho', 'ho', 'ho', 'ti 100', 'ti 101', 'hi 7', 'DeQueueTail']) {
      await command.fill(line);
      await command.press('Enter');
    }
    await tab.screenshot({ path: picture('queue') });

    await tab.locator('#tab-search').click();
    await tab.locator('#step-mode').check();
    const key = tab.locator('#key');
    await key.fill('43');
    await key.press('Enter');
    for (let step = 0; step < 4; step += 1) await tab.locator('#step-forward').click();
    await tab.screenshot({ path: picture('search') });

    await tab.locator('#tab-practice').click();
    await tab.locator('#practice-code').fill('E0KAYHKK0KZ1');
    await tab.locator('#practice-id').fill('s001');
    await tab.locator('#practice-start button[type="submit"]').click();
    const answer = tab.locator('#practice-answer');
    // After an answer the box waits, read-only, for Enter to move on.
    const lines = ['front=99 rear=0 count=1', '66 71'];
    for (const [i, line] of lines.entries()) {
      await answer.fill(line);
      await answer.press('Enter');
      if (i < lines.length - 1) await answer.press('Enter');
    }
    await tab.screenshot({ path: picture('practice') });

    await tab.locator('#tab-grading').click();
    await tab.locator('#grading-input').fill(readFileSync(resolve(here, '../tests/practice/class-report.in'), 'utf8'));
    await tab.locator('#grading-form button[type="submit"]').click();
    const report = tab.locator('.class-report');
    await report.locator('summary').first().click();
    await report.locator('table').nth(2).scrollIntoViewIfNeeded();
    await tab.evaluate(() => window.scrollBy(0, -260));
    await tab.screenshot({ path: picture('report') });
    await tab.close();
  }
} finally {
  await browser.close();
}
