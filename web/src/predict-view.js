// 先预测 in 队列实验: when the switch is on, a line that runs one queue
// operation first asks for front and rear after it; the practice engine
// checks the prediction (naming the slip that gives a wrong one), and then
// the line runs as ever and its result shows beside the prediction's verdict.

// Wires the switch.
//   elements  { toggle, form, input, line, verdict }
//   queue     the bridge's queue session; names, its enumerations
// Returns before(line, run), for the queue view: it takes a line to predict
// and returns true, or returns false for a line to run at once.
export function createPredictView({ elements, queue, names }) {
  const { Prediction } = names;
  let pending = null;
  let run = null;

  const close = () => {
    pending = null;
    elements.form.hidden = true;
  };
  elements.toggle.addEventListener('change', () => {
    if (!elements.toggle.checked) close();
    elements.verdict.textContent = '';
  });
  elements.form.addEventListener('submit', (event) => {
    event.preventDefault();
    if (pending === null) return;
    const { result, output } = queue.predict(pending, elements.input.value);
    elements.verdict.textContent = output.replace(/\n$/, '');
    if (result.outcome === Prediction.kUnreadable) return;
    const line = pending;
    close();
    elements.input.value = '';
    run(line);
  });

  return (line, runLine) => {
    if (!elements.toggle.checked || !queue.predictable(line)) return false;
    pending = line;
    run = runLine;
    elements.line.textContent = line;
    elements.verdict.textContent = '';
    elements.form.hidden = false;
    elements.input.focus();
    return true;
  };
}
