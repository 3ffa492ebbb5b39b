// The queue by hand: the command box with its history, the operation
// buttons, and after each line the log, the status line, the ring, the
// elements from head to tail, and the code of the operation that ran with
// its arithmetic. Every line goes to the C++ as it was typed.

// The most entries a log keeps; older ones are dropped from the page.
const LOG_MAX_ENTRIES = 500;

// What the page says for `q`, which ends a console lab but not a page.
const QUIT_NOTICE = '页面里不用 q 退出：关掉页面即可。';

// Adds to `log` one entry: the lines `text` that answered `command`.
function appendLog(log, command, text) {
  const entry = document.createElement('div');
  entry.className = 'log-entry';
  entry.dataset.command = command;
  entry.textContent = text.replace(/\n$/, '');
  log.append(entry);
  while (log.childElementCount > LOG_MAX_ENTRIES) log.firstElementChild.remove();
  // Scrolled when the frame is drawn: measuring the log now would lay the
  // page out in the middle of the command.
  requestAnimationFrame(() => { log.scrollTop = log.scrollHeight; });
}

// List items, one for each of `texts`, in order.
function listItems(texts) {
  return texts.map((text) => {
    const item = document.createElement('li');
    item.textContent = text;
    return item;
  });
}

// Shows the function `name` of the queue's header in `code`, its lines
// marked as run or not for a call that returned `status`.
function showCode(code, name, status) {
  code.replaceChildren();
  const source = QUEUE_SOURCE[name];
  if (!source) return;
  const inRange = (line, range) => range !== undefined && line >= range[0] && line <= range[1];
  source.lines.forEach((text, line) => {
    const refused = status === 0 && source.refuse !== undefined;
    const ran = line === source.test
      || (refused ? inRange(line, source.refuse) : inRange(line, source.proceed));
    const row = document.createElement('span');
    row.className = ran ? 'code-line ran' : 'code-line';
    row.textContent = `${ran ? '▶' : ' '} ${text}\n`;
    code.append(row);
  });
}

// Up and Down in `input` walk back and forth through `history`.
function attachHistory(input, history) {
  let at = history.length;
  let draft = '';
  input.addEventListener('keydown', (event) => {
    if (event.key !== 'ArrowUp' && event.key !== 'ArrowDown') return;
    event.preventDefault();
    if (at === history.length) draft = input.value;
    at = event.key === 'ArrowUp' ? Math.max(0, at - 1) : Math.min(history.length, at + 1);
    input.value = at === history.length ? draft : history[at];
    input.setSelectionRange(input.value.length, input.value.length);
  });
  return () => { at = history.length; draft = ''; };
}

const QueueView = {
  // Wires the queue view to `queue`, the bridge's queue session.
  // `onOperation(line)` is called for each line that ran an operation.
  // Returns { replay(lines) }.
  create(queue, onOperation) {
    const ring = Ring.create(document.getElementById('ring'));
    const status = document.getElementById('queue-status');
    const list = document.getElementById('queue-elements');
    const log = document.getElementById('queue-log');
    const code = document.getElementById('queue-code');
    const codeName = document.getElementById('code-name');
    const steps = document.getElementById('queue-steps');
    const form = document.getElementById('command-form');
    const input = document.getElementById('command');
    const operand = document.getElementById('operand');
    const notice = document.getElementById('command-notice');
    const history = [];
    const resetHistory = attachHistory(input, history);

    const refresh = () => {
      const front = queue.front();
      const rear = queue.rear();
      status.textContent = `front=${front} rear=${rear} count=${queue.count()}`;
      // dequelab's listing: a heading line, then "slot:value" items that
      // the page flows to its own width.
      const [heading, ...rest] = queue.list().split('\n');
      const items = rest.join(' ').split(/\s+/).filter((item) => item !== '');
      const flowed = document.createElement('ul');
      flowed.className = 'element-items';
      flowed.append(...listItems(items));
      list.replaceChildren(heading, flowed);
      ring.update(queue);
    };

    // Shows the code and the arithmetic of the last operation.
    const explain = () => {
      const last = queue.lastOperation();
      codeName.textContent = last.name;
      showCode(code, last.name, last.status);
      steps.replaceChildren(...listItems(last.steps.split('\n').filter((text) => text !== '')));
    };

    // Runs `line` and logs what it printed; returns true when it ran an
    // operation.
    const runQuietly = (line) => {
      const { outcome, output } = queue.run(line);
      // dequelab prints nothing for these two; the page says what it did.
      notice.textContent = {
        [QUEUE_OUTCOME.nothing]: '空行：没有执行任何命令。',
        [QUEUE_OUTCOME.quit]: QUIT_NOTICE,
      }[outcome] ?? '';
      if (output !== '') appendLog(log, line, output);
      if (outcome !== QUEUE_OUTCOME.operation) return false;
      onOperation(line);
      return true;
    };

    const run = (line) => {
      if (!runQuietly(line)) return;
      refresh();
      explain();
    };

    // Runs `lines` one after another, as a link holds them, and shows the
    // queue once, after the last.
    const replay = (lines) => {
      const ran = lines.map(runQuietly).includes(true);
      refresh();
      if (ran) explain();
    };

    const submit = (line) => {
      if (line.trim() !== '' && history[history.length - 1] !== line) history.push(line);
      resetHistory();
      run(line);
    };

    form.addEventListener('submit', (event) => {
      event.preventDefault();
      const line = input.value;
      input.value = '';
      submit(line);
    });
    for (const button of document.querySelectorAll('.operation-buttons button')) {
      button.addEventListener('click', () => {
        const name = button.dataset.command;
        submit(button.hasAttribute('data-takes-number') ? `${name} ${operand.value}` : name);
      });
    }
    refresh();
    return { replay };
  },
};
