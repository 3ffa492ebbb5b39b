// The queue by hand: the command box with its history, the operation
// buttons, and after each line the log, the status line, the ring, the
// elements from head to tail, and the code of the operation that ran with
// its arithmetic. Every line goes to the C++ as it was typed; what the view
// shows is what the C++ printed or put in its QueueStep record.
import { createCodePanel } from './code-panel.js';
import { attachLineHistory } from './line-history.js';
import { createLog } from './log-view.js';
import { createRing } from './ring.js';

// Wires the queue view.
//   elements  { ring, status, list, log, codeName, code, arithmetic, form,
//               input, operand, buttons, notice }
//   queue     the bridge's queue session; names, the bridge's enumerations
//   queueCode the header's functions as the build found them
//   texts     the page's texts
//   onOperation(line)  called for each line that ran an operation
// Returns { replay(lines), note(text) }.
export function createQueueView({ elements, queue, names, queueCode, texts, onOperation }) {
  const { LineOutcome, QueueBranch } = names;
  const ring = createRing(elements.ring);
  const log = createLog(elements.log);
  const codePanel = createCodePanel(
    { name: elements.codeName, code: elements.code, arithmetic: elements.arithmetic }, queueCode, QueueBranch);
  const history = attachLineHistory(elements.input);

  // The queue as the last line left it: the status line, the list, the ring.
  const refresh = (step) => {
    elements.status.textContent = queue.statusLine();
    elements.list.textContent = queue.list().replace(/\n$/, '');
    ring.update(step, queue);
  };

  // The code and the arithmetic of the last operation.
  const explain = (step) => {
    const call = queue.lastCall();
    codePanel.show(call.name, step.branch, call.arithmetic);
  };

  // Runs `line` and logs what it printed. Returns its QueueStep record.
  const runQuietly = (line) => {
    const { step, output } = queue.run(line);
    // dequelab prints nothing for these two; the page says what it did.
    elements.notice.textContent = {
      [LineOutcome.kNothing]: texts.queueBlankLine,
      [LineOutcome.kQuit]: texts.quitNotice,
    }[step.outcome] ?? '';
    if (output !== '') log.append(line, output);
    if (step.outcome === LineOutcome.kOperation) onOperation(line);
    return step;
  };

  const run = (line) => {
    const step = runQuietly(line);
    if (step.outcome !== LineOutcome.kOperation) return;
    refresh(step);
    explain(step);
  };

  // Runs `lines` one after another, as a link holds them, and shows the
  // queue once, after the last.
  const replay = (lines) => {
    let ran = false;
    for (const line of lines) ran = runQuietly(line).outcome === LineOutcome.kOperation || ran;
    refresh(queue.step());
    if (ran) explain(queue.step());
  };

  // Where every line sent from the view goes: typed or by a button.
  const submit = (line) => {
    history.remember(line);
    run(line);
  };

  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    const line = elements.input.value;
    elements.input.value = '';
    submit(line);
  });
  for (const button of elements.buttons) {
    button.addEventListener('click', () => {
      const name = button.dataset.command;
      submit(button.hasAttribute('data-takes-number') ? `${name} ${elements.operand.value}` : name);
    });
  }
  refresh(queue.step());
  return {
    replay,
    note: (text) => log.append('', text),
  };
}
