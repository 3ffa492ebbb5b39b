// Grading (批改): results codes pasted one a line, each graded by the C++
// as `dspractice --grade` grades a line of its standard input, shown as a
// table of the parts of its lines, with its summary above the table, and the
// same CSV as its --csv, saved as a download made in the page. Every word
// and heading is the C++'s; the numbers are its GradeRow records', the
// kinds' among them as arrays.
import { saveFile } from './save-file.js';

// Wires the grading view.
//   elements  { form, input, notice, table, head, body, download }
//   grader    the bridge's grader; names, its enumerations
//   texts     the page's texts
//   onGraded(text)  told of each batch once it is graded, its text
export function createGradingView({ elements, grader, names, texts, onGraded }) {
  const { GradedLine } = names;
  let csv = null;  // the CSV's parts, as bytes, once something was graded

  const cell = (tag, text, attributes = {}) => {
    const element = document.createElement(tag);
    element.textContent = text;
    for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
    return element;
  };
  const fraction = (right, count) => `${right}/${count}`;

  const headings = grader.headings();
  const head = document.createElement('tr');
  for (const heading of headings) head.append(cell('th', heading, { scope: 'col' }));
  elements.head.replaceChildren(head);

  // The row of the line just graded: its place, then the parts of its
  // --grade line, or for a refused line what it held and why.
  const rowOf = (row) => {
    const tr = document.createElement('tr');
    tr.append(cell('th', grader.place(), { scope: 'row' }));
    if (row.outcome === GradedLine.kRefused) {
      tr.className = 'refused';
      tr.append(
        cell('td', grader.text(), { colspan: String(headings.length - 2), class: 'line-text' }),
        cell('td', grader.problem()),
      );
      return tr;
    }
    tr.className = [row.answered < row.count ? 'unfinished' : '', row.repeat_of > 0 ? 'repeat' : ''].join(' ').trim();
    tr.append(cell('td', grader.code(), { class: 'exercise-code' }), cell('td', grader.id()));
    row.right_by_kind.forEach((right, kind) => tr.append(cell('td', fraction(right, row.count_by_kind[kind]))));
    tr.append(
      cell('td', fraction(row.right, row.count)),
      cell('td', fraction(row.answered, row.count)),
      cell('td', grader.note()),
    );
    return tr;
  };

  const grade = (text) => {
    grader.start();
    const rows = document.createDocumentFragment();
    const parts = [grader.csvHeader()];
    let shown = 0;
    text.split('\n').forEach((line, i) => {
      const row = grader.line(line, i + 1);
      if (row.outcome === GradedLine.kBlank) return;
      shown += 1;
      parts.push(grader.csvRow());
      rows.append(rowOf(row));
    });
    const summary = grader.summary();
    elements.body.replaceChildren(rows);
    elements.table.hidden = shown === 0;
    csv = parts;
    elements.download.disabled = false;
    elements.notice.textContent = summary.join('\n');
    onGraded(text);
  };

  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    grade(elements.input.value);
  });
  elements.download.addEventListener('click', () => {
    if (csv === null) return;
    saveFile(document, texts.csvFileName, new Blob(csv, { type: 'text/csv;charset=utf-8' }));
  });
}
