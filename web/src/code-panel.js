// The code panel: the function of deque/double_queue.h that an operation
// called, as the header holds it, with the lines its call ran marked, and
// under it the call's arithmetic as the C++ worked it out.
//
// `queueCode` is what the build found in the header (web/queue-code.mjs):
// for each function its lines and, where it has a test, the number of the
// test's line and those of the lines it runs when it refuses and when it
// goes on.

// Wires the panel's elements `name` (the function's name), `code` and
// `arithmetic` to `queueCode`. `branches` is the C++'s QueueBranch
// enumeration. Returns { show(functionName, branch, arithmeticText) }.
export function createCodePanel({ name, code, arithmetic }, queueCode, branches) {
  return {
    show(functionName, branch, arithmeticText) {
      name.textContent = functionName;
      arithmetic.textContent = arithmeticText.replace(/\n$/, '');
      const source = queueCode[functionName];
      if (!source) {
        code.replaceChildren();
        return;
      }
      const refused = branch === branches.kRefused;
      const rows = source.lines.map((text, line) => {
        const ran = line === source.test || (refused ? source.refuse : source.proceed).includes(line);
        const row = document.createElement('span');
        row.className = ran ? 'code-line ran' : 'code-line';
        row.textContent = `${ran ? '▶' : ' '} ${text}\n`;
        return row;
      });
      code.replaceChildren(...rows);
    },
  };
}
