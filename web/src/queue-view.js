// The queue by hand: the command box with its history, the operation
// buttons, and after each line the result beside the box, the status line,
// the ring and the strip around front and rear, the elements from head to
// tail, the code of the operation that ran with its arithmetic, and the log.
// Every line goes to the C++ as it was typed; what the view shows is what
// the C++ printed or put in its QueueStep record.
import { createCodePanel } from './code-panel.js';
import { attachLineHistory } from './line-history.js';
import { createLog } from './log-view.js';
import { createRefusedLineBox } from './refused-line.js';

// Wires the queue view.
//   elements  { status, form, input, notice, result, resultCaption,
//               resultArea, list, log, codeName, codeNames, code, arithmetic,
//               operand, buttons }
//   drawings  [{ update(step, queue, marked) }...]: the ring and the strip
//   queue     the bridge's queue session; names, the bridge's enumerations
//   queueCode the header's functions as the build found them
//   texts     the page's texts
//   onOperation(line)  called for each line that ran an operation
//   before(line, run)  optional: may take a line typed or sent by a button
//             first, returning true, and run it later with run(line)
// Returns { submit(line), replay(lines), note(text) }.
export function createQueueView({ elements, drawings, queue, names, queueCode, texts, onOperation, before }) {
  const { LineOutcome, QueueBranch } = names;
  const log = createLog(elements.log);
  const codePanel = createCodePanel(
    {
      name: elements.codeName, names: elements.codeNames ?? [], code: elements.code, arithmetic: elements.arithmetic,
    }, queueCode, QueueBranch);
  const history = attachLineHistory(elements.input);
  const box = createRefusedLineBox(elements.input);

  // The queue as the last line left it: the status line, the list, the
  // drawings, with what the line did marked when `marked`.
  const refresh = (step, marked) => {
    elements.status.textContent = queue.statusLine();
    elements.list.textContent = queue.list().replace(/\n$/, '');
    for (const drawing of drawings) drawing.update(step, queue, marked);
  };

  // The code and the arithmetic of the last operation.
  const explain = (step) => {
    const call = queue.lastCall();
    codePanel.show(call.name, step.branch, call.arithmetic);
  };

  // Runs `line` and logs what it printed. Returns { step, output }.
  const runQuietly = (line) => {
    const ran = queue.run(line);
    if (ran.output !== '') log.append(line, ran.output);
    if (ran.step.outcome === LineOutcome.kOperation) onOperation(line);
    return ran;
  };

  // Beside the box: what the C++ printed for `line`, or the page's note for
  // a line it prints nothing for. A refused line stays in the box, selected.
  const showResult = (line, { step, output }) => {
    elements.notice.textContent = {
      [LineOutcome.kNothing]: texts.queueBlankLine,
      [LineOutcome.kQuit]: texts.quitNotice,
    }[step.outcome] ?? '';
    const refusedLine = step.outcome === LineOutcome.kRefused;
    const refusedCall = step.branch === QueueBranch.kRefused;
    elements.result.textContent = output.replace(/\n$/, '');
    elements.resultArea.classList.toggle('refused', refusedLine || refusedCall);
    elements.resultCaption.textContent = refusedLine ? texts.refusedLine
      : (refusedCall ? texts.refusedOperation : texts.resultCaption);
    if (refusedLine || refusedCall) box.refuse(line);
    else box.accept();
    // Where the page is narrow the box and the result may have scrolled
    // away; they come back into view once the frame is laid out.
    requestAnimationFrame(() => elements.resultArea.scrollIntoView({ block: 'nearest' }));
  };

  // Where every line sent from the view goes, typed or by a button: the one
  // place to hook in anything that should happen before a line runs.
  const submit = (line) => {
    history.remember(line);
    const ran = runQuietly(line);
    showResult(line, ran);
    if (ran.step.outcome !== LineOutcome.kOperation) {
      // The code panel never shows an earlier line's code as if this one
      // had run it.
      codePanel.idle(ran.step.outcome === LineOutcome.kRefused ? texts.codeRefusedLine : texts.codeNoOperation);
      return;
    }
    refresh(ran.step, true);
    explain(ran.step);
  };

  // Runs `lines` one after another, as a link holds them, and shows the
  // queue once, after the last (as it is shown already, for no lines).
  const replay = (lines) => {
    if (lines.length === 0) return;
    let ranOperation = false;
    for (const line of lines) ranOperation = runQuietly(line).step.outcome === LineOutcome.kOperation || ranOperation;
    refresh(queue.step(), true);
    if (ranOperation) explain(queue.step());
  };

  const send = (line) => {
    if (!before?.(line, submit)) submit(line);
  };
  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    const line = elements.input.value;
    elements.input.value = '';
    send(line);
  });
  for (const button of elements.buttons) {
    button.addEventListener('click', () => {
      const name = button.dataset.command;
      send(button.hasAttribute('data-takes-number') ? `${name} ${elements.operand.value}` : name);
    });
  }
  refresh(queue.step(), false);
  return {
    submit,
    replay,
    note: (text) => log.append('', text),
  };
}
