// The page's language as web/src/page-language.js chooses it, and the
// link's lang as web/src/link-state.js keeps it. Run by Node's test runner
// (ctest's page_build).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { readLink, writeLink } from '../../web/src/link-state.js';
import {
  browserLanguage, chooseLanguage, courseLanguage, keepLanguage,
} from '../../web/src/page-language.js';

// A Storage of the test's: `refuse` makes it throw as a browser that keeps
// nothing does.
function storage(items = {}, refuse = false) {
  const kept = new Map(Object.entries(items));
  return {
    getItem: (key) => {
      if (refuse) throw new Error('SecurityError');
      return kept.get(key) ?? null;
    },
    setItem: (key, value) => {
      if (refuse) throw new Error('QuotaExceededError');
      kept.set(key, value);
    },
  };
}

test('the browser\'s languages: the first Chinese or English one, else Chinese', () => {
  const cases = [
    [['en-US', 'zh-CN'], 'en'], [['zh-TW'], 'zh'], [['ZH-hans-cn'], 'zh'], [['EN'], 'en'],
    [['fr-FR', 'de', 'en-GB', 'zh'], 'en'], [['fr-FR', 'ja'], 'zh'], [[], 'zh'], [['eng', 'zhx'], 'zh'],
  ];
  for (const [languages, expected] of cases) assert.equal(browserLanguage(languages), expected, languages.join());
});

test('a course package\'s page: the learner\'s preference on the site when Chinese or English, else the package\'s', () => {
  // [the preference the site holds, the package's language, the result]
  const cases = [
    ['zh-CN', 'en', 'zh'], ['en-US', 'zh', 'en'], ['zh_cn', 'en', 'zh'], [' EN ', 'zh', 'en'], ['zh-Hant-TW', 'en', 'zh'],
    ['fr', 'en', 'en'], ['fr-CA', 'zh', 'zh'], ['', 'en', 'en'], ['zha', 'en', 'en'], ['english', 'zh', 'zh'],
    ['', null, null], ['de', null, null],
  ];
  for (const [preference, made, expected] of cases) assert.equal(courseLanguage(preference, made), expected, `${preference} over ${made}`);
  // A package without a language (made before packages had one) starts
  // as any page does.
  assert.equal(chooseLanguage(courseLanguage('', null), storage({}), ['en-US']), 'en');
});

test('the link names the language first, then the one the learner chose here, then the browser', () => {
  const chose = (language) => storage({ 'dsdemos-language': language });
  const cases = [
    ['en', chose('zh'), ['zh-CN'], 'en'],
    ['zh', chose('en'), ['en-US'], 'zh'],
    [null, chose('en'), ['zh-CN'], 'en'],
    ['fr', chose('en'), ['zh-CN'], 'en'],
    [null, chose('xx'), ['en-US'], 'en'],
    [null, storage(), ['en-US'], 'en'],
    [null, null, ['en-US'], 'en'],
    [null, storage({}, true), ['fr'], 'zh'],
    ['toString', storage(), ['en'], 'en'],
  ];
  for (const [fromLink, kept, languages, expected] of cases) {
    assert.equal(chooseLanguage(fromLink, kept, languages), expected, `${fromLink} ${languages}`);
  }
});

test('a choice kept is chosen next time; a browser that keeps nothing says so', () => {
  const kept = storage();
  assert.equal(keepLanguage(kept, 'en'), true);
  assert.equal(chooseLanguage(null, kept, ['zh-CN']), 'en');
  assert.equal(keepLanguage(storage({}, true), 'en'), false);
});

test('the link keeps lang beside the commands, the table and the round', () => {
  const round = { code: 'E0KAYHKK0KZ1', id: 's1', answers: ['1 2'], over: false };
  const hash = writeLink(['hi 5'], '3 1 2', round, 'en');
  const read = readLink(hash);
  assert.equal(read.lang, 'en');
  assert.deepEqual(read.commands, ['hi 5']);
  assert.equal(read.table, '3 1 2');
  assert.equal(read.practice.code, round.code);
  assert.equal(readLink(writeLink([], null)).lang, null);
  assert.equal(writeLink([], null, null, 'zh'), '#lang=zh');
});
