// What a demo's own run left, drawn below its output from the records the
// demo reported as it ended: dequedemo's queue from head to tail with where
// front and rear are, and searchdemo's table with where the scan stopped.

// A cell: a slot's name above its value, in `kind`'s look.
function cell(name, value, kind) {
  const item = document.createElement('li');
  item.className = `cell ${kind}`.trim();
  const index = document.createElement('span');
  index.className = 'cell-index';
  index.textContent = name;
  const shown = document.createElement('span');
  shown.className = 'cell-value';
  shown.textContent = value;
  item.append(index, shown);
  return item;
}

// A paragraph of `text`.
function paragraph(text, className = '') {
  const p = document.createElement('p');
  if (className !== '') p.className = className;
  p.textContent = text;
  return p;
}

// Draws into `container` dequedemo's queue, `state` being { reported, front,
// rear, count, elements: [{ slot, value }] head first }.
export function drawDequeDemoState(container, state, texts) {
  if (state.reported !== 1) {
    container.replaceChildren(paragraph(texts.demoNoReport));
    return;
  }
  const list = document.createElement('ol');
  list.className = 'cells demo-cells';
  list.setAttribute('aria-label', texts.dequeDemoListLabel);
  const last = state.elements.length - 1;
  state.elements.forEach(({ slot, value }, at) => {
    const item = cell(texts.dequeDemoSlot(slot), String(value), '');
    const ends = [];
    if (at === 0) ends.push(texts.dequeDemoHead);
    if (at === last) ends.push(texts.dequeDemoTail);
    for (const end of ends) {
      const mark = document.createElement('span');
      mark.className = 'cell-end';
      mark.textContent = end;
      item.append(mark);
    }
    list.append(item);
  });
  const figures = document.createElement('dl');
  figures.className = 'demo-figures';
  figures.setAttribute('aria-label', texts.dequeDemoFigures);
  for (const [name, value] of [['front', state.front], ['rear', state.rear], ['count', state.count]]) {
    const term = document.createElement('dt');
    term.textContent = name;
    const detail = document.createElement('dd');
    detail.textContent = String(value);
    const pair = document.createElement('div');
    pair.append(term, detail);
    figures.append(pair);
  }
  container.replaceChildren(paragraph(texts.dequeDemoLeft(state.count)), list, figures);
}

// Draws into `container` searchdemo's table, `state` being { reported, key,
// key_read, result, n, values: [r0, ..., rn] }.
export function drawSearchDemoState(container, state, texts) {
  if (state.reported !== 1) {
    container.replaceChildren(paragraph(texts.demoNoReport));
    return;
  }
  const list = document.createElement('ol');
  list.className = 'cells demo-cells';
  list.setAttribute('aria-label', texts.searchDemoCellsLabel(state.n));
  state.values.forEach((value, slot) => {
    let kind = slot === 0 ? 'sentinel' : '';
    if (state.key_read === 1 && slot === state.result) {
      kind += slot === 0 ? ' stopped-sentinel' : ' found';
    } else if (state.key_read === 1 && slot > state.result) {
      kind += ' passed';
    }
    const shown = slot === 0 && state.key_read !== 1 ? texts.sentinelCell : String(value);
    list.append(cell(`r[${slot}]`, shown, kind));
  });
  let says;
  if (state.key_read !== 1) says = texts.searchDemoNoNumber;
  else if (state.result === 0) says = texts.searchDemoAtSentinel(state.key, state.n);
  else says = texts.searchDemoFound(state.key, state.result, state.n);
  container.replaceChildren(
    paragraph(says, state.key_read === 1 && state.result !== 0 ? 'demo-caption' : 'demo-caption caption-sentinel'),
    list,
  );
}
