#!/usr/bin/env node
// Checks, in a second or two, that the browsers the page's tests launch are
// new enough for the Playwright that package-lock.json pins, so that a test
// run on an older browser stops at once with what to do instead of failing
// every test at launch. The browsers are those of playwright.config.mjs's
// projects (Debian's /usr/bin/chromium and /usr/bin/firefox-esr, or the
// executables named in CHROMIUM and FIREFOX). Prints one line per browser;
// where one is missing, too old or gives no version, the line on stderr says
// what was found, what is needed and how to get it, and the status is 1.
//
// Usage: tools/browsers-check.mjs    (tools/setup test and tools/test run it)
import { execFile } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');

// The floors are the major versions of the browsers the locked Playwright
// was built against, from its browsers.json, so an upgrade of Playwright
// raises them. Playwright drives Debian's Firefox ESR over WebDriver BiDi,
// not the patched Firefox browsers.json names; for Firefox that version
// stands in for "a Firefox with every BiDi command this Playwright sends".
// It was confirmed for Playwright 1.58.2 by running the browser suites:
// Firefox ESR 140.12 lacks network.addDataCollector and every test fails at
// launch; ESR 153.9 passes them all, as do Chromium 150 and 156.
// tests/web/browsers_check_test.mjs fails when the locked Playwright is
// another, so that an upgrade has this confirmed again.
export const FLOORS_CONFIRMED_FOR = '1.58.2';

// What the check says of each engine, and the Debian package that has it.
const engines = {
  chromium: { title: 'Chromium', debianPackage: 'chromium', variable: 'CHROMIUM' },
  firefox: { title: 'Firefox', debianPackage: 'firefox-esr', variable: 'FIREFOX' },
};

// A browser's --version that does not answer in this many milliseconds is
// taken as giving no version.
const versionTimeout = 20_000;

// Returns { version, floors }: the locked playwright-core's version, and for
// each engine of browsers.json the major version it was built against.
export function lockedPlaywright() {
  const require = createRequire(join(root, 'package.json'));
  const directory = dirname(require.resolve('playwright-core/package.json'));
  const version = JSON.parse(readFileSync(join(directory, 'package.json'), 'utf8')).version;
  const { browsers } = JSON.parse(readFileSync(join(directory, 'browsers.json'), 'utf8'));
  const floors = {};
  for (const browser of browsers) {
    if (browser.browserVersion) floors[browser.name] = majorOf(browser.browserVersion);
  }
  return { version, floors };
}

// Returns the first dotted version in text ("153.9.0esr" from "Mozilla
// Firefox 153.9.0esr"), or null.
export function versionIn(text) {
  const found = /\b(\d+)(?:\.\d+)+[a-z0-9]*/.exec(text);
  return found ? found[0] : null;
}

function majorOf(version) {
  return Number.parseInt(version, 10);
}

// Returns, for os-release text, how to get engine's browser at major
// version `needed` or later: one sentence.
export function howToGet(osRelease, engine, needed) {
  const field = (name) => new RegExp(`^${name}="?([^"\\n]*)"?$`, 'm').exec(osRelease)?.[1] ?? '';
  const { title, debianPackage, variable } = engines[engine];
  const elsewhere = `install ${title} ${needed} or later and name its executable in ${variable}=`;
  if (field('ID') === 'debian' && field('VERSION_CODENAME')) {
    const codename = field('VERSION_CODENAME');
    const release = field('VERSION_ID') ? `Debian ${field('VERSION_ID')}` : 'Debian';
    return `On ${release}: have apt's sources hold the security suite ` +
      `("deb http://security.debian.org/debian-security ${codename}-security main"), ` +
      `then apt-get update and apt-get install ${debianPackage}.`;
  }
  if (field('ID') === 'ubuntu') {
    return `Ubuntu's archive has no firefox-esr and ships Chromium as a snap: ${elsewhere}, ` +
      'or test the console programs alone (README.md says how).';
  }
  return `Elsewhere: ${elsewhere}, or test the console programs alone (README.md says how).`;
}

// Runs `executable --version`; resolves to its version, or to null when it
// is missing, fails or names none, with what went wrong.
function browserVersion(executable) {
  return new Promise((resolve) => {
    execFile(executable, ['--version'], { timeout: versionTimeout }, (error, stdout) => {
      if (error?.code === 'ENOENT') resolve({ version: null, problem: 'not found' });
      else if (error?.killed) resolve({ version: null, problem: `gives no version in ${versionTimeout / 1000} s` });
      else if (error) resolve({ version: null, problem: `gives no version (${error.message.split('\n')[0]})` });
      else if (!versionIn(stdout)) resolve({ version: null, problem: `gives no version ("${stdout.trim()}")` });
      else resolve({ version: versionIn(stdout), problem: null });
    });
  });
}

// Returns the line that tells of one project's browser, and whether it will
// do.
async function checkProject(project, playwright, osRelease) {
  const engine = project.use.browserName;
  const executable = project.use.launchOptions?.executablePath;
  const needed = playwright.floors[engine];
  if (!engines[engine] || needed === undefined || !executable) {
    return { ok: false, line: `${project.name}: no floor is known for its browser; see tools/browsers-check.mjs` };
  }
  const { title, variable } = engines[engine];
  const found = await browserVersion(executable);
  const where = process.env[variable] ? `${executable}, from ${variable}` : executable;
  if (found.version && majorOf(found.version) >= needed) {
    return {
      ok: true,
      line: `${title} ${found.version} (${where}): enough for Playwright ${playwright.version}, which needs ${needed} or later`,
    };
  }
  const what = found.version ? `is ${found.version}` : found.problem;
  return {
    ok: false,
    line: `${title} (${where}) ${what}; Playwright ${playwright.version} needs ${title} ${needed} or later. ` +
      howToGet(osRelease, engine, needed),
  };
}

function readOsRelease() {
  try {
    return readFileSync('/etc/os-release', 'utf8');
  } catch {
    return '';
  }
}

async function main() {
  let playwright;
  let config;
  try {
    playwright = lockedPlaywright();
    config = (await import(pathToFileURL(join(root, 'playwright.config.mjs')).href)).default;
  } catch (error) {
    console.error(`tools/browsers-check: Playwright is not installed (${error.message.split('\n')[0]}); ` +
      'run tools/setup test');
    return 1;
  }
  const osRelease = readOsRelease();
  const results = await Promise.all(config.projects.map((project) => checkProject(project, playwright, osRelease)));
  for (const { ok, line } of results) {
    if (ok) console.log(`tools/browsers-check: ${line}`);
    else console.error(`tools/browsers-check: ${line}`);
  }
  return results.every(({ ok }) => ok) ? 0 : 1;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  process.exitCode = await main();
}
