// The two READMEs, README.md and README.zh-CN.md, held together: each links
// the other in its first lines; they have as many `##` headings; the sh
// blocks of the quick start (which CI and tools/fresh-check run from the
// English one) are the very same commands in both; every relative link
// named in one is named in the other and exists, and so is every picture,
// in the README's own language (web/picture-X-en.png, web/picture-X-zh.png). And each of
// these checks catches a Chinese README that has drifted.
// Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const english = { name: 'README.md', text: readFileSync(join(root, 'README.md'), 'utf8') };
const chinese = { name: 'README.zh-CN.md', text: readFileSync(join(root, 'README.zh-CN.md'), 'utf8') };

// How many of a README's first lines may come before its link to the other.
const HEAD_LINES = 5;

// The lines of `text` outside fenced code blocks, so that a `##` or a link
// shown as code counts for nothing.
function proseLines(text) {
  let fenced = false;
  return text.split(/\r?\n/).filter((line) => {
    if (/^```/.test(line)) {
      fenced = !fenced;
      return false;
    }
    return !fenced;
  });
}

// The `##` headings of `text`, in order.
function headings(text) {
  return proseLines(text).filter((line) => /^##\s/.test(line));
}

// The sh blocks of the section whose heading is the `index`-th `##` heading
// of `text`, each as its text: the blocks tools/fresh-check runs.
function shBlocksOfSection(text, index) {
  const blocks = [];
  let section = -1;
  let fence = null; // the open fenced block: its language and its lines
  for (const line of text.split(/\r?\n/)) {
    if (fence === null && /^```/.test(line)) {
      fence = { sh: /^```(sh|bash)\s*$/.test(line), lines: [] };
    } else if (fence !== null && /^```\s*$/.test(line)) {
      if (fence.sh && section === index) blocks.push(fence.lines.join('\n'));
      fence = null;
    } else if (fence !== null) {
      fence.lines.push(line);
    } else if (/^##\s/.test(line)) {
      section += 1;
    }
  }
  return blocks;
}

// The quick start's sh blocks: those of the English README's section headed
// "Quick start", and those of the section at the same place in `readme`.
function quickStartBlocks(readme) {
  const index = headings(english.text).findIndex((line) => /^##\s+quick start/i.test(line));
  assert.notEqual(index, -1, 'README.md has a "## Quick start" heading');
  return shBlocksOfSection(readme.text, index);
}

// The targets of the links and pictures of `text`, each without its
// "#fragment", leaving out the link to the other README.
function linkTargets(text, otherName) {
  const targets = new Set();
  for (const line of proseLines(text)) {
    for (const match of line.matchAll(/!?\[[^\]]*\]\(([^)\s]+)(?:\s+"[^"]*")?\)/g)) {
      const target = match[1].replace(/#.*$/, '');
      if (target !== '' && target !== otherName) targets.add(target);
    }
  }
  return [...targets].sort();
}

const isRelative = (target) => !/^[a-z][a-z0-9+.-]*:/i.test(target);

// What keeps `chineseText` from matching README.md, one line per fault,
// under each check's name.
function faults(chineseText) {
  const zh = { name: chinese.name, text: chineseText };
  const found = { links: [], headings: [], quickStart: [], targets: [] };
  for (const [readme, other] of [[english, zh], [zh, english]]) {
    const head = readme.text.split(/\r?\n/).slice(0, HEAD_LINES).join('\n');
    if (!head.includes(`](${other.name})`)) {
      found.links.push(`${readme.name} has no link to ${other.name} in its first ${HEAD_LINES} lines`);
    }
  }
  const counts = [headings(english.text).length, headings(zh.text).length];
  if (counts[0] !== counts[1]) {
    found.headings.push(`README.md has ${counts[0]} "##" headings, ${zh.name} ${counts[1]}`);
  }
  const blocks = [quickStartBlocks(english), quickStartBlocks(zh)];
  if (blocks[0].length < 2) found.quickStart.push(`README.md's quick start has ${blocks[0].length} sh blocks`);
  if (JSON.stringify(blocks[0]) !== JSON.stringify(blocks[1])) {
    found.quickStart.push(`the quick start's sh blocks differ: ${JSON.stringify(blocks)}`);
  }
  const targets = [linkTargets(english.text, zh.name), linkTargets(zh.text, english.name)];
  // A picture of the page in the README's own language, web/picture-X-en.png
  // in README.md, web/picture-X-zh.png in README.zh-CN.md, stands for the
  // same picture in both.
  const same = targets.map((list, index) => list.map((target) => target.replace(
    new RegExp(`-${['en', 'zh'][index]}\\.png$`),
    '-{language}.png',
  )));
  for (const [index, readme] of [english, zh].entries()) {
    for (const [at, target] of targets[index].entries()) {
      if (!same[1 - index].includes(same[index][at])) {
        found.targets.push(`${target} is named in ${readme.name} alone`);
      }
      if (isRelative(target) && !existsSync(join(root, target))) {
        found.targets.push(`${target}, named in ${readme.name}, does not exist`);
      }
    }
  }
  return found;
}

const current = faults(chinese.text);

test('each README links the other in its first lines', () => {
  assert.deepEqual(current.links, []);
});

test('the two READMEs have as many "##" headings', () => {
  assert.deepEqual(current.headings, []);
});

test('the quick start holds the very same sh blocks in both READMEs', () => {
  assert.deepEqual(current.quickStart, []);
  assert.ok(quickStartBlocks(english).some((block) => block.startsWith('tools/setup test ')),
    'the test command that .ci/run takes from README.md is among them');
});

test('every picture and relative link of one README is in the other, and exists', () => {
  assert.deepEqual(current.targets, []);
  const pictures = linkTargets(english.text, chinese.name).filter((target) => target.endsWith('.png'));
  assert.ok(pictures.length > 0, 'README.md shows pictures');
});

// Each row: a Chinese README gone astray, and the check that is to say so.
const drifts = [
  ['its link to README.md dropped', (text) => text.replace('[English](README.md)\n', ''), 'links'],
  ['its link to README.md moved to the end', (text) => `${text.replace('[English](README.md)\n', '')}\n[English](README.md)\n`, 'links'],
  ['a "##" heading dropped', (text) => text.replace('## 许可证\n', ''), 'headings'],
  ['a "##" heading made a "###"', (text) => text.replace('## 语言\n', '### 语言\n'), 'headings'],
  ['a quick start command changed', (text) => text.replace('tools/setup test && tools/test', 'tools/setup test; tools/test'), 'quickStart'],
  ['a quick start command translated into a comment', (text) => text.replace('```sh\ntools/setup test', '```sh\n# 测试\ntools/setup test'), 'quickStart'],
  ['a quick start block no longer sh', (text) => text.replace('```sh\ntools/setup build', '```\ntools/setup build'), 'quickStart'],
  ['a picture left out', (text) => text.replace(/^!\[[^\]]*\]\(web\/picture-report-zh\.png\)\n/m, ''), 'targets'],
  ['a picture renamed', (text) => text.replace('(web/picture-queue-zh.png)', '(web/picture-queue-new-zh.png)'), 'targets'],
  ['the English picture in its place', (text) => text.replace('(web/picture-queue-zh.png)', '(web/picture-queue-en.png)'), 'targets'],
  ['a link to a file that does not exist', (text) => text.replace('(docs/SCORM.md)', '(docs/SCORM.zh-CN.md)'), 'targets'],
];

for (const [drift, change, check] of drifts) {
  test(`a Chinese README with ${drift} is caught by the ${check} check`, () => {
    const changed = change(chinese.text);
    assert.notEqual(changed, chinese.text, 'the change applies to README.zh-CN.md');
    assert.notDeepEqual(faults(changed)[check], [], `${check} saw nothing wrong`);
  });
}
