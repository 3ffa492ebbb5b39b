// Browser tests of the page, in two engines: Debian's Chromium, and
// Debian's Firefox ESR driven through WebDriver BiDi (never a browser that
// Playwright would download). The page is the built file, opened from disk.
// One engine's run: npx playwright test --project=chromium (or firefox).
import { defineConfig } from '@playwright/test';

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
        launchOptions: { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' },
      },
    },
    {
      name: 'firefox',
      use: {
        browserName: 'firefox',
        channel: 'moz-firefox',
        launchOptions: { executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr' },
      },
    },
  ],
});
