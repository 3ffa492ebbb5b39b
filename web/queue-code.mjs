// Finds, in deque/double_queue.h, the code the page's code panel shows for
// each queue operation, every function the header defines `inline`: the
// function's lines and which of them a call runs.
// A function with a test starts with one `if (...) {` on a line of its own
// making, whose block ends the call with a refusal; the lines after that
// block run when the call goes on. A function without one runs all its
// lines. Anything else (an else, a second if at the top of the body, a test
// that is not the first statement, a block that does not return, braces not
// on the lines this expects) is refused with a message, so that a change to
// the header stops the build instead of marking the wrong lines.

export class QueueCodeError extends Error {}

// `text` with its comments, string literals and character literals blanked
// out (each character but a line end turned into a blank), so that braces
// and keywords are found only in code, at the same places.
function codeOnly(text) {
  return text.replace(/\/\/[^\n]*|\/\*[\s\S]*?\*\/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'/g,
    (match) => match.replace(/[^\n]/g, ' '));
}

// The index of the bracket that closes the one at `open` in `code`.
function closing(code, open) {
  const pairs = { '{': '}', '(': ')' };
  const stack = [];
  for (let i = open; i < code.length; i += 1) {
    if (code[i] === '{' || code[i] === '(') stack.push(pairs[code[i]]);
    else if (code[i] === '}' || code[i] === ')') {
      if (stack.pop() !== code[i]) return -1;
      if (stack.length === 0) return i;
    }
  }
  return -1;
}

// The lines of `lines` (code-only, numbered from 0 within the function)
// from `first` to `last` that hold code: blank and comment lines left out.
function codeLines(code, first, last) {
  const numbers = [];
  for (let line = first; line <= last; line += 1) if (code[line].trim() !== '') numbers.push(line);
  return numbers;
}

// The function `name` of `header`: { lines, test, refuse, proceed }, where
// `lines` are its lines from its first to its closing brace, `test` the
// number of the line of its test, and `refuse` and `proceed` the numbers of
// the lines a call runs after the test when it refuses and when it goes on
// (without a test, only `proceed`, all its lines of code). Line numbers count
// from 0 within the function. Throws a QueueCodeError when the function is
// missing or not of that shape.
export function findFunction(header, name) {
  const fail = (why) => { throw new QueueCodeError(`deque/double_queue.h: ${name}: ${why}`); };
  const code = codeOnly(header);
  const definitions = [...code.matchAll(new RegExp(`^(?:inline|constexpr)\\b[^;{]*\\b${name}\\s*\\(`, 'gm'))];
  if (definitions.length !== 1) fail(`expected one definition, found ${definitions.length}`);
  const start = definitions[0].index;
  const open = code.indexOf('{', start);
  const end = open < 0 ? -1 : closing(code, open);
  if (end < 0) fail('no body with matched braces');

  const firstLine = header.slice(0, start).split('\n').length - 1;
  const lineAt = (index) => header.slice(0, index).split('\n').length - 1 - firstLine;
  const allLines = header.split('\n');
  const lastLine = lineAt(end);
  const lines = allLines.slice(firstLine, firstLine + lastLine + 1);
  const codeLinesOf = code.split('\n').slice(firstLine, firstLine + lastLine + 1);
  const onItsOwn = (index, brace) => codeLinesOf[lineAt(index)].trim() === brace;
  if (!onItsOwn(open, '{')) fail('its opening brace is not on a line of its own');
  if (!onItsOwn(end, '}')) fail('its closing brace is not on a line of its own');
  const bodyFirst = lineAt(open) + 1;
  const bodyLast = lastLine - 1;

  // The statements at the top of the body: an `if` has its condition and
  // block; nothing else here has braces.
  const body = code.slice(open + 1, end);
  const ifs = [...body.matchAll(/\bif\b/g)];
  if (/\b(?:else|for|while|do|switch|goto)\b/.test(body)) fail('holds a statement other than one if, which this cannot mark');
  if (ifs.length === 0) {
    if (body.includes('{')) fail('holds a block without an if');
    return { lines, proceed: codeLines(codeLinesOf, bodyFirst, bodyLast) };
  }
  if (ifs.length > 1) fail(`holds ${ifs.length} ifs; one is its test`);
  const at = open + 1 + ifs[0].index;
  if (code.slice(open + 1, at).trim() !== '') fail('its test is not its first statement');
  const condition = code.indexOf('(', at);
  const conditionEnd = closing(code, condition);
  const blockOpen = code.indexOf('{', conditionEnd);
  if (conditionEnd < 0 || blockOpen < 0 || code.slice(conditionEnd + 1, blockOpen).trim() !== '') {
    fail('its test has no block in braces');
  }
  const blockEnd = closing(code, blockOpen);
  const test = lineAt(at);
  if (lineAt(blockOpen) !== test || lineAt(conditionEnd) !== test) fail('its test is not one line ending in "{"');
  if (!onItsOwn(blockEnd, '}')) fail('the closing brace of its test\'s block is not on a line of its own');
  if (!/\breturn\s+0\s*;\s*$/.test(code.slice(blockOpen + 1, blockEnd))) fail('its refusal does not end in "return 0;"');
  if (!/\breturn\s+1\s*;\s*$/.test(code.slice(blockEnd + 1, end))) fail('it does not end in "return 1;"');
  return {
    lines,
    test,
    refuse: codeLines(codeLinesOf, test + 1, lineAt(blockEnd) - 1),
    proceed: codeLines(codeLinesOf, lineAt(blockEnd) + 1, bodyLast),
  };
}

// The names of the functions `header` defines `inline`, in its order: the
// queue's operations, which the bridge's WebDequeFunction names.
export function queueFunctions(header) {
  return [...codeOnly(header).matchAll(/^inline\b[^;{(]*?\b(\w+)\s*\(/gm)].map((match) => match[1]);
}

// Every function of `header` that queueFunctions names, by name.
export function findQueueCode(header) {
  return Object.fromEntries(queueFunctions(header).map((name) => [name, findFunction(header, name)]));
}
