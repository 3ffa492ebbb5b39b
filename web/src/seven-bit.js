// Bytes as text that a script's string literal holds as it stands, seven
// bits a character: base64 spends a character on six. The bytes are read
// seven bits at a time; each seven bits is the character of that code,
// unless the character is one a string literal in a page's script cannot
// hold as it stands (UNSAFE: a control character that esbuild writes as an
// escape, a line ending, a quote, a backslash, '<', which could end the
// script). Such seven bits go into one two-byte character (UTF-8) with the
// seven bits after them, so that every seven bits still take one byte of
// the page.

// The seven-bit codes that never stand as themselves.
const UNSAFE = [0, 7, 8, 10, 11, 12, 13, 27, 34, 39, 60, 92, 96];
// The first code point of the two-byte characters: UNSAFE's index times 128
// plus the next seven bits, or, for unsafe seven bits that are the last,
// LAST_UNSAFE times 128 plus their index. Above the C1 controls, and below
// U+0800, where UTF-8 takes three bytes.
const PAIR_BASE = 0xa0;
const LAST_UNSAFE = UNSAFE.length;

// The bytes `bytes` (a Uint8Array or a Buffer) as text.
export function encodeSevenBit(bytes) {
  const codes = [];
  let bits = 0;
  let held = 0;
  for (const byte of bytes) {
    bits = ((bits << 8) | byte) & 0x7fff;
    held += 8;
    while (held >= 7) {
      held -= 7;
      codes.push((bits >> held) & 0x7f);
    }
  }
  if (held > 0) codes.push((bits << (7 - held)) & 0x7f);
  let text = '';
  for (let i = 0; i < codes.length; i += 1) {
    const unsafe = UNSAFE.indexOf(codes[i]);
    if (unsafe < 0) {
      text += String.fromCharCode(codes[i]);
    } else if (i + 1 < codes.length) {
      i += 1;
      text += String.fromCharCode(PAIR_BASE + unsafe * 128 + codes[i]);
    } else {
      text += String.fromCharCode(PAIR_BASE + LAST_UNSAFE * 128 + unsafe);
    }
  }
  return text;
}

// The bytes that `text`, as encodeSevenBit wrote it, holds, as a Uint8Array.
// One plain loop, which the page runs as it starts: a pair's two codes go
// in together, fourteen bits at once.
export function decodeSevenBit(text) {
  const bytes = new Uint8Array(Math.ceil((text.length * 14) / 8));
  let length = 0;
  let bits = 0;
  let held = 0;
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    if (code < 128) {
      bits = ((bits << 7) | code) & 0x7fff;
      held += 7;
    } else if (code - PAIR_BASE >= LAST_UNSAFE * 128) {
      bits = ((bits << 7) | UNSAFE[code - PAIR_BASE - LAST_UNSAFE * 128]) & 0x7fff;
      held += 7;
    } else {
      bits = ((((bits << 7) | UNSAFE[(code - PAIR_BASE) >> 7]) << 7) | ((code - PAIR_BASE) & 0x7f)) & 0x3fffff;
      held += 14;
    }
    while (held >= 8) {
      held -= 8;
      bytes[length] = (bits >> held) & 0xff;
      length += 1;
    }
  }
  return bytes.subarray(0, length);
}
