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
// enumeration; `names` are further elements that get the function's name.
// Returns { show(functionName, branch, arithmeticText), idle(text) }: idle
// shows `text` in place of the code, no name and no arithmetic, for a line
// that called no function.
export function createCodePanel({ name, code, arithmetic, names = [] }, queueCode, branches) {
  const setName = (text) => {
    for (const element of [name, ...names]) element.textContent = text;
  };
  return {
    idle(text) {
      setName('');
      arithmetic.textContent = '';
      code.classList.add('code-idle');
      code.replaceChildren(text);
    },
    show(functionName, branch, arithmeticText) {
      setName(functionName);
      code.classList.remove('code-idle');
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
