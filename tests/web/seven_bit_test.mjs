// Bytes as seven-bit text (web/src/seven-bit.js), as the page carries its
// WebAssembly and its own copy: every byte back as it was, at seven bits a
// byte of the page, in text that the page's build (esbuild, minifying)
// writes into a script as it stands and that no script or block can end.
// Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { test } from 'node:test';
import { transformSync } from 'esbuild';
import { decodeSevenBit, encodeSevenBit } from '../../web/src/seven-bit.js';

// Each row: what the bytes are, and the bytes.
const cases = [
  ['none', Buffer.alloc(0)],
  ['one', Buffer.from([0xff])],
  ['every byte value, twice', Buffer.from([...Array(512).keys()].map((i) => i % 256))],
  // Seven bits of zeros, which stand for themselves nowhere, at the end.
  ['seven bytes of zeros: the last seven bits unsafe', Buffer.alloc(7)],
  ['eight bytes of zeros', Buffer.alloc(8)],
  ['a quote, a backslash and "</script" in the bytes', Buffer.from('\'\\</script>\r\n"`', 'latin1')],
  ...[1, 2, 6, 7, 8, 9, 13, 14, 15, 100, 4097].map((n) => [`${n} random bytes`, randomBytes(n)]),
];

for (const [what, bytes] of cases) {
  test(`${what}: back as they were, seven bits a byte of UTF-8, nothing a script cannot hold`, () => {
    const text = encodeSevenBit(bytes);
    assert.deepEqual(Buffer.from(decodeSevenBit(text)), bytes);
    assert.ok(Buffer.byteLength(text, 'utf8') <= Math.ceil((bytes.length * 8) / 7) + 1,
      `${Buffer.byteLength(text, 'utf8')} bytes for ${bytes.length}`);
    assert.doesNotMatch(text, /[\0\x07\x08\n\v\f\r\x1b"'<\\`]/);
    assert.ok([...text].every((c) => c.codePointAt(0) < 0x800), 'one or two bytes of UTF-8 a character');
  });
}

test('esbuild, minifying as the build does, writes the text into the script as it stands', () => {
  const text = encodeSevenBit(Buffer.from([...Array(4096).keys()].map((i) => (i * 131) % 256)));
  const { code } = transformSync(`export const BYTES = ${JSON.stringify(text)};`,
    { minify: true, charset: 'utf8', format: 'esm' });
  assert.ok(code.includes(`"${text}"`), 'the text stands in the script unescaped');
});
