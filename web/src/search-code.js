// The code panel of the search: the scan as a learner reads it, a line to an
// item, with the line the step runs marked and the values of k, n and i.

// Wires the panel: `list` (an <ol>) gets the lines `code` (the C++'s, first
// line first), `values` (an <output>) the variables. Returns
// { show(step, search), clear() }: step is a ScanStep record, search the
// TableSearch it belongs to; SCAN_LINE gives the ScanStep line values.
export function createSearchCode({ list, values, code, texts }) {
  const items = code.map((text) => {
    const item = document.createElement('li');
    const mark = document.createElement('span');
    mark.className = 'code-mark';
    mark.setAttribute('aria-hidden', 'true');
    const line = document.createElement('code');
    line.textContent = text;
    item.append(mark, line);
    return item;
  });
  list.replaceChildren(...items);
  let current = null;

  const clear = () => {
    if (current !== null) {
      current.classList.remove('current');
      current.removeAttribute('aria-current');
      current.querySelector('.code-mark').textContent = '';
    }
    current = null;
  };
  return {
    show(step, search) {
      clear();
      current = items[step.line];
      current.classList.add('current');
      current.setAttribute('aria-current', 'step');
      current.querySelector('.code-mark').textContent = '▶';
      values.textContent = texts.scanValues(search.key, search.n, step.i);
    },
    clear() {
      clear();
      values.textContent = texts.scanValuesNone;
    },
  };
}
