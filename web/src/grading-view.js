// Grading (批改): results codes pasted one a line, each graded by the C++
// as `dspractice --grade` grades a line of its standard input, shown as a
// table of the same columns as its lines, and the same CSV as its --csv,
// saved as a download made in the page.

// Wires the grading view.
//   elements  { form, input, notice, table, head, body, download }
//   grader    the bridge's grader; names, its enumerations
//   kindHeading(kind)  the heading of kind 0 to 5, as the C++ names it
//   texts     the page's texts
export function createGradingView({ elements, grader, names, kindHeading, texts }) {
  const { GradedLine } = names;
  const kinds = [0, 1, 2, 3, 4, 5];
  let csv = null;  // the CSV's parts, as bytes, once something was graded

  const cell = (tag, text, attributes = {}) => {
    const element = document.createElement(tag);
    element.textContent = text;
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  };

  const headings = [texts.gradeLine, texts.gradeCode, texts.gradeId, ...kinds.map(kindHeading), texts.gradeTotal];
  const head = document.createElement('tr');
  for (const heading of headings) head.append(cell('th', heading, { scope: 'col' }));
  elements.head.replaceChildren(head);

  const grade = (text) => {
    const lines = text.split('\n');
    const rows = document.createDocumentFragment();
    const parts = [grader.csvHeader()];
    let graded = 0;
    let refused = 0;
    lines.forEach((line, i) => {
      const row = grader.line(line, i + 1);
      if (row.outcome === GradedLine.kBlank) return;
      const tr = document.createElement('tr');
      tr.append(cell('th', texts.gradeLineNumber(row.line), { scope: 'row' }));
      if (row.outcome === GradedLine.kRefused) {
        refused += 1;
        tr.className = 'refused';
        tr.append(cell('td', grader.problem(), { colspan: String(headings.length - 1) }));
      } else {
        graded += 1;
        parts.push(grader.csvRow());
        const id = grader.id();
        tr.append(cell('td', grader.code()), cell('td', id === '' ? texts.gradeNoId : id));
        for (const kind of kinds) tr.append(cell('td', `${row[`right_${kind}`]}/${row[`asked_${kind}`]}`));
        tr.append(cell('td', `${row.right}/${row.asked}`));
      }
      rows.append(tr);
    });
    elements.body.replaceChildren(rows);
    elements.table.hidden = graded + refused === 0;
    csv = parts;
    elements.download.disabled = false;
    elements.notice.textContent = texts.gradeSummary(graded, refused);
  };

  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    grade(elements.input.value);
  });
  elements.download.addEventListener('click', () => {
    if (csv === null) return;
    const url = URL.createObjectURL(new Blob(csv, { type: 'text/csv;charset=utf-8' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = texts.csvFileName;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  });
}
