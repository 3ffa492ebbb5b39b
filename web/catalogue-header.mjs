// The catalogue's entries as common/messages.h spells them, for the page's
// build: the markup's words (H entries), which the page's module leaves
// out, reach the build from here. The entries are C++ string literals, one
// or more side by side, with the escapes \n, \r, \t, \" and \\ alone.

export class CatalogueHeaderError extends Error {}

const LITERALS = String.raw`((?:"(?:[^"\\\n]|\\.)*"\s*)+)`;
const ENTRY = new RegExp(String.raw`\b([MPWH])\(\s*(k\w+)\s*,\s*${LITERALS},\s*${LITERALS}\)`, 'g');
const ESCAPES = {
  n: '\n', r: '\r', t: '\t', '"': '"', '\\': '\\',
};

// The text of side-by-side literals `literals`; throws for another escape.
function literalText(literals, id) {
  return [...literals.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map(([, body]) => body.replace(/\\(.)/g, (escape, c) => {
    if (!Object.hasOwn(ESCAPES, c)) throw new CatalogueHeaderError(`common/messages.h: ${id} holds the escape ${escape}`);
    return ESCAPES[c];
  })).join('');
}

// The entries of `header` (the text of common/messages.h) of the kinds
// `kinds` (a string of M, P, W and H): { kChinese, kEnglish }, each an object
// from each entry's name to its text, in the catalogue's order. Throws
// CatalogueHeaderError when the list is missing or an entry of it is of
// another shape.
export function catalogueEntries(header, kinds) {
  const start = header.indexOf('#define MESSAGES(');
  const end = header.indexOf('// clang-format on', start);
  if (start < 0 || end < 0) throw new CatalogueHeaderError('common/messages.h: expected "#define MESSAGES(" ... "// clang-format on"');
  const list = header.slice(start, end).replace(/\\\n/g, '\n').replace(/\/\*[^*]*\*\//g, '');
  const entries = [...list.matchAll(ENTRY)];
  const written = (list.match(/\b[MPWH]\(\s*k\w+/g) ?? []).length;
  if (entries.length === 0 || entries.length !== written) {
    throw new CatalogueHeaderError('common/messages.h: an entry of MESSAGES is not X(kId, "Chinese", "English")');
  }
  const words = { kChinese: {}, kEnglish: {} };
  for (const [, kind, id, chinese, english] of entries) {
    if (!kinds.includes(kind)) continue;
    words.kChinese[id] = literalText(chinese, id);
    words.kEnglish[id] = literalText(english, id);
  }
  return words;
}
