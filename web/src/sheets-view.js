// The worksheets and their key (练习纸, in 课程包): from an exercise code and
// a class list, a sheet for each learner with each question as the round
// asks it and a box to write its answer in, or the key as dspractice --key
// prints it, a block for each learner; laid out below the tab for the
// browser's print, which then prints them alone (style.css). The C++ reads
// the code and the list and words every line; this draws.
import { createRingStrip } from './ring-strip.js';
import { drawTableCells } from './table-cells.js';

// An element `tag` of class `className` holding `text`.
function element(tag, className, text = '') {
  const made = document.createElement(tag);
  made.className = className;
  made.textContent = text;
  return made;
}

// Wires the form `form`, whose fields are, in order, the exercise code, the
// class list, the title, the date, then its two buttons (the worksheets,
// the key) and its notice; lays them out in `output`.
//   sheets    the bridge's worksheets
//   texts     the page's texts
//   ringSize  the ring's slots
export function createSheetsView({
  form, output, sheets, texts, ringSize,
}) {
  const [code, list, title, date, , keyButton] = form.elements;

  // Question q of sheet i, with its strip or its table and the box for
  // its answer; and whether it is the sheet's last.
  const question = (i, q) => {
    const asked = sheets.question(i, q);
    const drawing = element('ol', asked.slots ? 'cells' : 'ring-strip');
    if (asked.slots) drawTableCells(drawing, asked.view.length, (slot) => asked.slots[slot], texts.sentinelCell);
    else createRingStrip(drawing, ringSize, texts).update(asked.step, asked.queue, false);
    const box = element('div', 'sheet-question');
    box.append(element('p', 'sheet-text', asked.text), drawing, element('p', 'sheet-answer', texts.sheetAnswer));
    return [box, asked.view.number >= asked.view.total];
  };

  // Sheet i: the title and the date, its heading lines, every question.
  const sheet = (i) => {
    const page = element('section', 'sheet');
    page.append(element('h2', '', `${title.value}  ${date.value}`.trim()),
      ...sheets.top(i).map((text) => element('p', '', text)));
    for (let q = 0, box, last = false; !last; q += 1) {
      [box, last] = question(i, q);
      page.append(box);
    }
    return page;
  };

  // Sheet i's key, a block, or nothing for a sheet whose key is another's.
  const key = (i) => {
    const block = sheets.key(i);
    return block === '' ? [] : element('pre', 'sheet-key', block);
  };

  // Reads the code and the list, then lays out `heading` and draw(i) for
  // each sheet, apart from the page, which takes them at once; the notice
  // lists the ids left out and says how many blocks were laid out, or why
  // none were. 300 sheets take well under a second.
  const lay = (draw, heading) => {
    const { count, output: printed } = sheets.start(code.value, list.value.split('\n'));
    const laid = [element('h2', '', heading)];
    for (let i = 0; i < count; i += 1) laid.push(draw(i));
    const blocks = laid.flat().length - 1;
    output.replaceChildren(...laid.flat());
    output.hidden = count === 0;
    form.lastElementChild.textContent = count === 0 ? printed : `${printed}\n${texts.sheetsReady(blocks)}`.trim();
  };

  form.addEventListener('submit', (event) => {
    event.preventDefault();
    lay(sheet, '');
  });
  keyButton.addEventListener('click', () => lay(key, title.value));
}
