// The dequedemo and searchdemo views: each runs the program's own main on
// what was typed, each box's text as one line of its standard input, and
// shows exactly what the program printed.

const DemoViews = {
  // Wires the form `formId` to run `program` on the lines of the boxes
  // `inputIds` and show its output in `outputId`.
  create(program, formId, inputIds, outputId) {
    const form = document.getElementById(formId);
    const output = document.getElementById(outputId);
    const button = form.querySelector('button[type="submit"]');
    form.addEventListener('submit', async (event) => {
      event.preventDefault();
      const input = inputIds.map((id) => `${document.getElementById(id).value}\n`).join('');
      button.disabled = true;
      try {
        output.textContent = await Bridge.runDemo(program, input);
      } catch (error) {
        output.textContent = `${program} 没能运行：${error.message}`;
      } finally {
        button.disabled = false;
      }
    });
  },
};
