// A table's rows shown a page at a time. A browser lays out every row of a
// table it shows, all at once: ten thousand graded lines held the page for
// seconds. A page of ROWS_A_PAGE rows is laid out in a few milliseconds,
// and a batch of a class's size fits on one page, without the controls.
import { setDisabled } from './disabled-control.js';

export const ROWS_A_PAGE = 200;

// Wires the pages of one table.
//   elements  { body, pager, previous, next, shown }: the table's body, the
//             controls' box, its two buttons and the line that says which
//             rows are shown
//   texts     the page's texts: rowsShown(first, last, total)
// Returns { show(rows), clear() }. show(rows) puts the first page of `rows`
// (an array of <tr>, kept as they are) in the body; clear() empties it.
export function createTablePages({ elements, texts }) {
  let rows = [];
  let first = 0;

  const draw = () => {
    const last = Math.min(first + ROWS_A_PAGE, rows.length);
    elements.body.replaceChildren(...rows.slice(first, last));
    elements.pager.hidden = rows.length <= ROWS_A_PAGE;
    elements.shown.textContent = elements.pager.hidden ? '' : texts.rowsShown(first + 1, last, rows.length);
    // A button that can go no further hands the focus to the other one.
    setDisabled(elements.previous, first === 0, elements.next);
    setDisabled(elements.next, last === rows.length, elements.previous);
  };
  const turn = (by) => {
    first = Math.min(Math.max(first + by, 0), Math.max(rows.length - 1, 0));
    draw();
  };
  elements.previous.addEventListener('click', () => turn(-ROWS_A_PAGE));
  elements.next.addEventListener('click', () => turn(ROWS_A_PAGE));

  return {
    show(shown) {
      rows = shown;
      first = 0;
      draw();
    },
    clear() {
      this.show([]);
    },
  };
}
