// Browser tests of the page, in two engines: Debian's Chromium, and
// Debian's Firefox ESR driven through WebDriver BiDi (never a browser that
// Playwright would download). The page is the built file, opened from disk.
// One engine's run: npx playwright test --project=chromium (or firefox).
import { defineConfig } from '@playwright/test';

// The browsers run in a UTF-8 locale whatever the machine's is: in the C
// locale of a fresh system Chromium cannot give a saved file a Chinese name
// (成绩.csv) and names it "download".
const env = { ...process.env, LC_ALL: 'C.UTF-8' };

export default defineConfig({
  testDir: 'tests/web',
  timeout: 60_000,
  fullyParallel: true,
  workers: 2,
  forbidOnly: true,
  reporter: [['list']],
  outputDir: 'build-web/test-results',
  use: {
    viewport: { width: 1280, height: 900 },
    locale: 'zh-CN',
  },
  projects: [
    {
      name: 'chromium',
      use: {
        browserName: 'chromium',
        launchOptions: { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', env },
      },
    },
    {
      name: 'firefox',
      use: {
        browserName: 'firefox',
        channel: 'moz-firefox',
        launchOptions: { executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr', env },
      },
    },
  ],
});
