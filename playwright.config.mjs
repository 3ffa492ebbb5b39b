// Browser tests of the page, in Debian's Chromium (never a browser that
// Playwright would download). The page is the built file, opened from disk.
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
    browserName: 'chromium',
    launchOptions: { executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium' },
    viewport: { width: 1280, height: 900 },
    locale: 'zh-CN',
  },
});
