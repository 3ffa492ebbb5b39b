// Makes the README's pictures of the page: the built page, opened from disk
// in Debian's Chromium, driven through a few commands and a search, and
// photographed at a laptop's size. Run it again whenever the page changes:
//   node web/picture.mjs [build-web/web/dsdemos.html]
// It writes web/picture-queue.png, web/picture-search.png,
// web/picture-practice.png and web/picture-report.png (the class report of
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
  const tab = await browser.newPage({ viewport: { width: 1280, height: 860 }, reducedMotion: 'reduce' });
  await tab.goto(pathToFileURL(page).href);
  const command = tab.getByRole('textbox', { name: '命令' });
  for (const line of ['fill 99', 'ho', 'ho', 'ho', 'ti 100', 'ti 101', 'hi 7', 'DeQueueTail']) {
    await command.fill(line);
    await command.press('Enter');
  }
  await tab.screenshot({ path: resolve(here, 'picture-queue.png') });

  await tab.getByRole('tab', { name: '查找实验' }).click();
  await tab.getByRole('checkbox').check();
  const key = tab.getByRole('textbox', { name: '要查找的数' });
  await key.fill('43');
  await key.press('Enter');
  for (let step = 0; step < 4; step += 1) await tab.getByRole('button', { name: '下一步' }).click();
  await tab.screenshot({ path: resolve(here, 'picture-search.png') });

  await tab.getByRole('tab', { name: '练习' }).click();
  await tab.getByRole('textbox', { name: '练习码' }).fill('E0KAYHKK0KZ1');
  await tab.getByRole('textbox', { name: '学号' }).fill('s001');
  await tab.getByRole('button', { name: '开始' }).click();
  const answer = tab.getByRole('textbox', { name: '答案' });
  // After an answer the box waits, read-only, for Enter to move on.
  const lines = ['front=99 rear=0 count=1', '66 71'];
  for (const [i, line] of lines.entries()) {
    await answer.fill(line);
    await answer.press('Enter');
    if (i < lines.length - 1) await answer.press('Enter');
  }
  await tab.screenshot({ path: resolve(here, 'picture-practice.png') });

  await tab.getByRole('tab', { name: '批改' }).click();
  await tab.getByRole('textbox', { name: '要批改的结果码' })
    .fill(readFileSync(resolve(here, '../tests/practice/class-report.in'), 'utf8'));
  await tab.getByRole('button', { name: '批改', exact: true }).click();
  const report = tab.locator('.class-report');
  await report.locator('summary').first().click();
  await report.locator('table').nth(2).scrollIntoViewIfNeeded();
  await tab.evaluate(() => window.scrollBy(0, -260));
  await tab.screenshot({ path: resolve(here, 'picture-report.png') });
} finally {
  await browser.close();
}
