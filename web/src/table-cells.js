// A search table drawn as cells, the way the search view and the practice
// draw it: r[0], the sentinel's slot, then r[1] to r[n], each cell its
// slot's name above its value.

// Fills `container` with the cells of a table of `length` values, slot i's
// value being `valueOf(i)`; r[0] shows `sentinelText`. Returns the cells,
// r[0] first.
export function drawTableCells(container, length, valueOf, sentinelText) {
  const fragment = document.createDocumentFragment();
  const cells = [];
  for (let slot = 0; slot <= length; slot += 1) {
    const cell = document.createElement('li');
    cell.className = slot === 0 ? 'cell sentinel' : 'cell';
    const index = document.createElement('span');
    index.className = 'cell-index';
    index.textContent = `r[${slot}]`;
    const value = document.createElement('span');
    value.className = 'cell-value';
    value.textContent = slot === 0 ? sentinelText : String(valueOf(slot));
    cell.append(index, value);
    fragment.append(cell);
    cells.push(cell);
  }
  container.replaceChildren(fragment);
  return cells;
}
