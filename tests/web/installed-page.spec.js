// The page where the .deb installs it, /usr/share/dsdemos/dsdemos.html,
// opened from there: it starts and runs a command typed into 命令. .ci/run
// runs it after installing the package, with DSDEMOS_INSTALLED_PAGE set to
// the installed file; without that setting it is skipped.
import { pathToFileURL } from 'node:url';
import {
  enterCommand, expect, expectQuiet, openPage, parts, test, watch,
} from './support.js';

const installed = process.env.DSDEMOS_INSTALLED_PAGE;

test.describe('the installed page', () => {
  test.skip(!installed, 'set DSDEMOS_INSTALLED_PAGE to the installed dsdemos.html');

  test('opens and runs a command typed into 命令', async ({ page }) => {
    const url = pathToFileURL(installed).href;
    const seen = watch(page, url);
    await openPage(page, url);
    await expect(parts(page).status).toHaveText('front=99 rear=99 count=0');
    await enterCommand(page, 'hi 5');
    await expect(parts(page).status).toHaveText('front=98 rear=99 count=1');
    await expect(parts(page).queueLog).toContainText('对5执行队头插入操作');
    expectQuiet(seen);
  });
});
