// tools/browsers-check.mjs, run on fake browsers (scripts that print what a
// browser's --version prints) named in CHROMIUM and FIREFOX: browsers new
// enough for the locked Playwright pass; an older one, a missing one or one
// that gives no version is refused on a line of its own that names it, says
// what it is and what Playwright needs, and how to get it. Also pins the
// Playwright its floors were confirmed for. Run by Node's test runner
// (ctest's browsers_check).
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import {
  FLOORS_CONFIRMED_FOR, howToGet, lockedPlaywright, versionIn,
} from '../../tools/browsers-check.mjs';

const check = fileURLToPath(new URL('../../tools/browsers-check.mjs', import.meta.url));
const playwright = lockedPlaywright();
const { chromium, firefox } = playwright.floors;

test('the floors were confirmed for the locked Playwright', () => {
  assert.equal(playwright.version, FLOORS_CONFIRMED_FOR,
    'package-lock.json pins another Playwright: run both engines\' suites on Debian\'s Chromium and ' +
    'Firefox ESR (and on an ESR just below the new floor, if Debian has one), then set ' +
    'FLOORS_CONFIRMED_FOR in tools/browsers-check.mjs and the floors below');
  assert.deepEqual({ chromium, firefox }, { chromium: 145, firefox: 146 });
});

const fakes = mkdtempSync(join(tmpdir(), 'browsers-check-'));
after(() => rmSync(fakes, { recursive: true, force: true }));
let fakeCount = 0;

// A fake browser: a script that prints `output` and exits with `status`.
function fakeBrowser(output, status = 0) {
  fakeCount += 1;
  const path = join(fakes, `browser-${fakeCount}`);
  writeFileSync(path, `#!/bin/sh\nprintf '%s\\n' '${output}'\nexit ${status}\n`);
  chmodSync(path, 0o755);
  return path;
}

// Runs the check on the given executables; resolves to its status and its
// lines on stdout and stderr.
function runCheck(chromiumPath, firefoxPath) {
  return new Promise((resolve) => {
    const env = { ...process.env, CHROMIUM: chromiumPath, FIREFOX: firefoxPath };
    execFile(process.execPath, [check], { env }, (error, stdout, stderr) => {
      const lines = (text) => text.split('\n').filter((line) => line !== '');
      resolve({ status: error ? error.code : 0, out: lines(stdout), err: lines(stderr) });
    });
  });
}

const escape = (text) => text.replace(/[.*+?^${}()|[\]\\/]/g, '\\$&');

// The line that refuses `title`'s browser at `path`, which `what` (the
// version found, or what went wrong); it goes on to say how to get one.
const refusal = (title, path, variable, what, needed) => new RegExp(
  `^tools/browsers-check: ${title} \\(${escape(path)}, from ${variable}\\) ${escape(what)}; ` +
  `Playwright ${escape(playwright.version)} needs ${title} ${needed} or later\\. \\S`);

const enough = (title, version, needed) => new RegExp(
  `^tools/browsers-check: ${title} ${escape(version)} \\(.*, from [A-Z]+\\): ` +
  `enough for Playwright .*, which needs ${needed} or later$`);

const goodChromium = `Chromium ${chromium + 11}.0.8078.149 built on Debian GNU/Linux 12 (bookworm)`;
const goodFirefox = `Mozilla Firefox ${firefox + 7}.9.0esr`;

describe('browsers new enough pass', { concurrency: true }, () => {
  const cases = [
    { name: 'newer than the floors', chromium: goodChromium, firefox: goodFirefox },
    {
      name: 'at the floors',
      chromium: `Chromium ${chromium}.0.0.0 built on Debian GNU/Linux 12 (bookworm)`,
      firefox: `Mozilla Firefox ${firefox}.0esr`,
    },
  ];
  for (const fake of cases) {
    test(fake.name, async () => {
      const result = await runCheck(fakeBrowser(fake.chromium), fakeBrowser(fake.firefox));
      assert.deepEqual(result.err, []);
      assert.equal(result.status, 0);
      assert.equal(result.out.length, 2);
      assert.match(result.out[0], enough('Chromium', versionIn(fake.chromium), chromium));
      assert.match(result.out[1], enough('Firefox', versionIn(fake.firefox), firefox));
    });
  }
});

describe('a browser that falls short is refused by name', { concurrency: true }, () => {
  // Each case: the fakes (null: a path where there is nothing), and what
  // the refusal says of each engine refused.
  const missing = join(fakes, 'no-such-browser');
  const cases = [
    {
      name: 'Firefox ESR 140, as Debian 12 has without its security suite',
      chromium: 'Chromium 150.0.7871.100 built on Debian GNU/Linux 12 (bookworm)',
      firefox: 'Mozilla Firefox 140.12.0esr',
      refused: { firefox: 'is 140.12.0esr' },
    },
    {
      name: 'an old Chromium',
      chromium: 'Chromium 120.0.6099.224 built on Debian GNU/Linux 12 (bookworm)',
      firefox: goodFirefox,
      refused: { chromium: 'is 120.0.6099.224' },
    },
    {
      name: 'no Firefox at all',
      chromium: goodChromium,
      firefox: null,
      refused: { firefox: 'not found' },
    },
    {
      name: 'a Chromium that names no version',
      chromium: 'Chromium',
      firefox: goodFirefox,
      refused: { chromium: 'gives no version ("Chromium")' },
    },
    {
      name: 'both too old',
      chromium: `Chromium ${chromium - 1}.0.9999.99 built on Debian GNU/Linux 12 (bookworm)`,
      firefox: `Mozilla Firefox ${firefox - 1}.0.1`,
      refused: { chromium: `is ${chromium - 1}.0.9999.99`, firefox: `is ${firefox - 1}.0.1` },
    },
  ];
  for (const fake of cases) {
    test(fake.name, async () => {
      const chromiumPath = fake.chromium === null ? missing : fakeBrowser(fake.chromium);
      const firefoxPath = fake.firefox === null ? missing : fakeBrowser(fake.firefox);
      const result = await runCheck(chromiumPath, firefoxPath);
      assert.equal(result.status, 1);
      const expected = [];
      if (fake.refused.chromium) expected.push(refusal('Chromium', chromiumPath, 'CHROMIUM', fake.refused.chromium, chromium));
      if (fake.refused.firefox) expected.push(refusal('Firefox', firefoxPath, 'FIREFOX', fake.refused.firefox, firefox));
      assert.equal(result.err.length, expected.length, result.err.join('\n'));
      expected.forEach((pattern, index) => assert.match(result.err[index], pattern));
      assert.equal(result.out.length, 2 - expected.length);
    });
  }
  test('a browser that fails when asked its version', async () => {
    const firefoxPath = fakeBrowser('Error: no DISPLAY', 1);
    const result = await runCheck(fakeBrowser(goodChromium), firefoxPath);
    assert.equal(result.status, 1);
    assert.equal(result.err.length, 1);
    assert.match(result.err[0], new RegExp(`^tools/browsers-check: Firefox \\(${escape(firefoxPath)}, from FIREFOX\\) gives no version \\(`));
  });
});

describe('how to get a browser, by system', () => {
  const cases = [
    {
      system: 'Debian 12',
      osRelease: 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_ID="12"\nVERSION_CODENAME=bookworm\nID=debian\n',
      engine: 'firefox',
      says: 'On Debian 12: have apt\'s sources hold the security suite ' +
        '("deb http://security.debian.org/debian-security bookworm-security main"), ' +
        'then apt-get update and apt-get install firefox-esr.',
    },
    {
      system: 'Debian 13',
      osRelease: 'VERSION_ID="13"\nVERSION_CODENAME=trixie\nID=debian\n',
      engine: 'chromium',
      says: 'On Debian 13: have apt\'s sources hold the security suite ' +
        '("deb http://security.debian.org/debian-security trixie-security main"), ' +
        'then apt-get update and apt-get install chromium.',
    },
    {
      system: 'Ubuntu',
      osRelease: 'NAME="Ubuntu"\nVERSION_ID="24.04"\nID=ubuntu\nID_LIKE=debian\nVERSION_CODENAME=noble\n',
      engine: 'firefox',
      says: 'Ubuntu\'s archive has no firefox-esr and ships Chromium as a snap: install Firefox 146 or later and name its ' +
        'executable in FIREFOX=, or test the console programs alone (README.md says how).',
    },
    {
      system: 'another system',
      osRelease: 'ID=fedora\nVERSION_ID=41\n',
      engine: 'chromium',
      says: 'Elsewhere: install Chromium 145 or later and name its executable in CHROMIUM=, ' +
        'or test the console programs alone (README.md says how).',
    },
  ];
  for (const { system, osRelease, engine, says } of cases) {
    test(system, () => {
      assert.equal(howToGet(osRelease, engine, engine === 'firefox' ? 146 : 145), says);
    });
  }
});
