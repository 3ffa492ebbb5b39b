// The dequedemo and searchdemo views: each runs the program's own main on
// what was typed, each box's text as one line of its standard input, and
// shows exactly what the program printed.

// Wires `form` to run `program` with `runDemo(program, input)` on the lines
// of the boxes `inputs` and show its output in `output`.
export function createDemoView({ program, form, inputs, output, runDemo, texts }) {
  const button = form.querySelector('button[type="submit"]');
  form.addEventListener('submit', async (event) => {
    event.preventDefault();
    const input = inputs.map((box) => `${box.value}\n`).join('');
    button.disabled = true;
    try {
      output.textContent = await runDemo(program, input);
    } catch (error) {
      output.textContent = texts.demoFailed(program, error.message);
    } finally {
      button.disabled = false;
    }
  });
}
