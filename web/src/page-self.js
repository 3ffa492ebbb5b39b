// The page's own bytes, for the course package, which holds the page as it
// is. The build (web/page-self.mjs) ends the page with a block that the
// browser neither runs nor shows, <script type="text/plain"
// id="page-self">, holding the page's text, deflated, as text
// (seven-bit.js), with the text of each of its script and style elements
// (the block's own included) replaced by a mark that numbers it in the
// page's order. The elements hold
// those texts exactly as the file does, so the page rebuilds its file from
// the block and its elements.
import { decodeSevenBit } from './seven-bit.js';
import { inflate } from './inflate.js';

export const PAGE_SELF_ID = 'page-self';
const MARKS = /@@page-self-(\d+)@@/g;

// The mark for the text of the page's script or style element `n`.
export const pageSelfMark = (n) => `@@page-self-${n}@@`;

// The page's text: `template` with each mark replaced by the text it
// numbers in `texts`; null when a mark numbers no text.
export function rebuildPage(template, texts) {
  let missing = false;
  const page = template.replace(MARKS, (mark, n) => {
    if (Number(n) >= texts.length) missing = true;
    return texts[Number(n)] ?? '';
  });
  return missing ? null : page;
}

// The bytes of the page shown in `doc`; null when the page holds no block
// (a page not built by the build).
export async function pageBytes(doc) {
  const block = doc.getElementById(PAGE_SELF_ID);
  if (block === null) return null;
  const template = new TextDecoder().decode(await inflate(decodeSevenBit(block.textContent)));
  const texts = [...doc.querySelectorAll('script, style')].map((element) => element.textContent);
  const page = rebuildPage(template, texts);
  return page === null ? null : new TextEncoder().encode(page);
}
