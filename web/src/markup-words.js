// The markup's words: web/page.html names the catalogue's entry of each of
// its texts, and the build (assemble.mjs) writes in the Chinese; the page
// words itself again in another language before its module starts.
//   data-msg="kName"            the element's whole content is the entry;
//   data-msg-ATTR="kName"       its attribute ATTR (one of MARKUP_ATTRIBUTES) is;
//   data-msg-args="A B"         the values of the placeholders {1}, {2}...
//                               (a fact of the module as the build wrote it,
//                               or a word that stays in every language);
//   data-msg-in="kLanguage"     the entry in that language, whatever the
//                               page's (a language's own name): the build
//                               words it, and it stays as the build left it.
import { fillPlaceholders } from './catalogue.js';

export const MARKUP_ATTRIBUTES = ['aria-label', 'title', 'placeholder'];

// The text of the entry `name` in `texts` (an object of the entries' texts
// by name), its placeholders filled from `args`, the text of data-msg-args.
// Throws for an entry `texts` lacks, so that a renamed entry stops the build
// or shows as the page's error, never as nothing.
export function markupText(texts, name, args) {
  const text = Object.hasOwn(texts, name) ? texts[name] : '';
  if (text === '') throw new Error(`the catalogue holds no text ${name}`);
  return fillPlaceholders(text, args === undefined || args === '' ? [] : args.split(' '));
}

// Words every element under `root` that names an entry in the language
// `language` (a name of the enumeration Language), `textsByLanguage` giving
// each language's texts by name (at least those the markup names).
export function wordMarkup(root, textsByLanguage, language) {
  const selector = ['data-msg', ...MARKUP_ATTRIBUTES.map((name) => `data-msg-${name}`)]
    .map((name) => `[${name}]`).join(',');
  const texts = textsByLanguage[language];
  for (const element of root.querySelectorAll(selector)) {
    if (element.hasAttribute('data-msg-in')) continue;
    const args = element.getAttribute('data-msg-args') ?? undefined;
    if (element.hasAttribute('data-msg')) element.textContent = markupText(texts, element.getAttribute('data-msg'), args);
    for (const name of MARKUP_ATTRIBUTES) {
      const entry = element.getAttribute(`data-msg-${name}`);
      if (entry !== null) element.setAttribute(name, markupText(texts, entry, args));
    }
  }
}
