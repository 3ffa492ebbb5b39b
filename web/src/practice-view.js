// The practice round (练习): the boxes 练习码 and 学号 and 开始, the question
// with the queue drawn as the lab's ring or the table as cells, the answer
// box 答案 with the feedback on the last answer beside it, the round's
// record, and at its end the results code with a button that copies it. What the record holds is what dspractice prints for
// the same code, id and answers; what the view draws comes from the engine's
// records. Nothing typed is read here: every line goes to the C++ as it is.
import { drawTableCells } from './table-cells.js';

// The most characters the record keeps; older text is dropped from the page
// (a round of 50 questions prints less).
const RECORD_MAX_CHARS = 400_000;

// Wires the practice view.
//   elements  { startForm, code, id, notice, question, questionText,
//               ringArea, cells, answerForm, answer, feedback, record, end,
//               summary, resultsCode, copy, copyNotice }
//   ring      a drawing of the ring ({ update(step, queue, marked) })
//   round     the bridge's practice round; names, its enumerations
//   texts     the page's texts
//   seed()    a fresh seed: two random 32-bit numbers
//   onRound(round)  called with { code, id } when a round starts
//   onAnswer(answer)  called after each line the round took (an answer, or
//               q), once it is drawn: { line, number, total, heading, right,
//               correct, answered, rightSoFar, over, resultsCode }, where
//               number, total and heading are the question's (its number,
//               the round's size, its heading line), right is the right
//               answer as the feedback writes it and answered is false for q
// Returns { start(code, id), resume(state) }.
export function createPracticeView({ elements, ring, round, names, texts, seed, onRound, onAnswer = () => {} }) {
  const { PracticeStart, Verdict } = names;
  let shownNumber = 0;

  // Adds `text` to the record as a text node of its own, so that a long
  // record is not written again for each answer.
  let recorded = 0;
  const record = (text) => {
    elements.record.append(text);
    recorded += text.length;
    while (recorded > RECORD_MAX_CHARS && elements.record.firstChild !== null) {
      recorded -= elements.record.firstChild.textContent.length;
      elements.record.firstChild.remove();
    }
    requestAnimationFrame(() => { elements.record.scrollTop = elements.record.scrollHeight; });
  };

  // The table of the question as the search view draws it: r[0] for the
  // sentinel, then r[1] to r[n].
  const drawCells = (length) => {
    const slots = round.tableSlots();
    drawTableCells(elements.cells, length, (slot) => slots[slot], texts.sentinelCell);
  };

  const showQuestion = () => {
    const question = round.question();
    if (question.number === shownNumber) return;
    shownNumber = question.number;
    elements.questionText.textContent = round.text();
    const queue = round.aboutQueue();
    elements.ringArea.hidden = !queue;
    elements.cells.hidden = queue;
    if (queue) {
      ring.update(round.step(), round.queue(), false);
    } else {
      drawCells(question.length);
    }
  };

  const showEnd = () => {
    elements.question.hidden = true;
    elements.answerForm.hidden = true;
    elements.resultsCode.textContent = round.resultsCode();
    elements.end.hidden = false;
    elements.copyNotice.textContent = '';
  };

  const start = (code, id) => {
    const { started, output } = round.start(code, id, seed());
    if (started !== PracticeStart.kStarted) {
      elements.notice.textContent = output.replace(/\n$/, '');
      return false;
    }
    elements.notice.textContent = '';
    elements.feedback.textContent = '';
    elements.record.replaceChildren();
    recorded = 0;
    record(output);
    shownNumber = 0;
    elements.end.hidden = true;
    elements.question.hidden = false;
    elements.answerForm.hidden = false;
    elements.code.value = round.code();
    elements.id.value = round.id();
    showQuestion();
    elements.answer.value = '';
    elements.answer.focus();
    onRound({ code: round.code(), id: round.id() });
    return true;
  };

  elements.startForm.addEventListener('submit', (event) => {
    event.preventDefault();
    start(elements.code.value, elements.id.value);
  });
  // Takes `line` as the answer to the current question, as typed.
  const answer = (line) => {
    const asked = round.question();
    const heading = elements.questionText.textContent.split('\n')[0];
    const { result, output } = round.answer(line);
    const answered = result.verdict === Verdict.kRight || result.verdict === Verdict.kWrong;
    const right = answered ? round.rightAnswer() : '';
    const more = round.next();
    if (output !== '') elements.feedback.textContent = output.replace(/\n$/, '');
    record(output + more);
    if (round.end().over === 1) {
      // The summary, score and results code as the C++ printed them: after
      // the last answer's feedback, or as all that q gave.
      elements.summary.textContent = (more === '' ? output : more).trim();
      if (more === '') elements.feedback.textContent = '';
      showEnd();
    } else {
      showQuestion();
    }
    const end = round.end();
    if (answered || end.over === 1) {
      onAnswer({
        line, number: asked.number, total: asked.total, heading, right, answered,
        correct: result.verdict === Verdict.kRight, rightSoFar: result.right,
        over: end.over === 1, resultsCode: round.resultsCode(),
      });
    }
  };

  // Starts the round of `state` (round-state.js) and gives it its lines
  // again, up to the round's end: the questions, feedback and record come
  // back as they were. Returns whether the round started.
  const resume = (state) => {
    if (!start(state.code, state.id)) return false;
    for (const line of state.answers) {
      if (round.end().over === 1) break;
      answer(line);
    }
    if (round.end().over === 1) elements.copy.focus();
    return true;
  };

  elements.answerForm.addEventListener('submit', (event) => {
    event.preventDefault();
    const line = elements.answer.value;
    elements.answer.value = '';
    answer(line);
    if (round.end().over === 1) elements.copy.focus();
  });
  elements.copy.addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(elements.resultsCode.textContent);
      elements.copyNotice.textContent = texts.copied;
    } catch {
      // Without the clipboard (a page opened from disk may not have it) the
      // code is selected, for the reader's own copy.
      const selection = window.getSelection();
      selection.selectAllChildren(elements.resultsCode);
      elements.copyNotice.textContent = texts.copySelected;
    }
  });
  return { start, resume };
}
