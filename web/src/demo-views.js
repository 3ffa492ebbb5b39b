// The dequedemo and searchdemo views: each runs the program's own main on
// what was typed, each box's text as one line of its standard input, shows
// exactly what the program printed, and below it what the run left.
import { setDisabled } from './disabled-control.js';

// Wires `form` to run `program` with `runDemo(program, input)` on the lines
// of the boxes `inputs`, show its output in `output` and, with
// `drawState(stateElement, state, texts)`, what its run left in
// `stateElement`; `note` gets the text `noteText`, which says how the demo
// reads its input.
export function createDemoView({
  program, form, inputs, output, stateElement, drawState, note, noteText, runDemo, texts,
}) {
  const button = form.querySelector('button[type="submit"]');
  note.textContent = noteText;
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const input = inputs.map((box) => `${box.value}\n`).join('');
    // A button pressed from the keyboard keeps the keyboard in the form.
    setDisabled(button, true, inputs[0]);
    try {
      const { output: printed, state } = await runDemo(program, input);
      output.textContent = printed;
      drawState(stateElement, state, texts);
    } catch (error) {
      output.textContent = texts.demoFailed(program, error.message);
      stateElement.replaceChildren();
    } finally {
      setDisabled(button, false);
    }
  });
}
