// A log of what a program printed: one entry for each line sent, headed by
// the line itself, its text the program's own, shown as text. Entries and
// their text are only ever added, never written again.

// The most entries a log keeps; older ones are dropped from the page.
const LOG_MAX_ENTRIES = 500;

// Wires the log element `log`. Returns { append(command, text),
// start(command) }: append adds the lines `text` (a last line end left out)
// that answered `command`; start adds an entry for `command` that grows, and
// returns { add(text) }, which adds the lines `text` to it.
export function createLog(log) {
  const scroll = () => {
    // Scrolled when the frame is drawn: measuring the log now would lay the
    // page out in the middle of the command.
    requestAnimationFrame(() => { log.scrollTop = log.scrollHeight; });
  };
  const start = (command) => {
    const entry = document.createElement('div');
    entry.className = 'log-entry';
    entry.dataset.command = command;
    // The entry joins the log with its first text, in one change.
    const attach = () => {
      if (entry.isConnected) return;
      log.append(entry);
      while (log.childElementCount > LOG_MAX_ENTRIES) log.firstElementChild.remove();
    };
    // The entry only ever gains text: what it holds is never written again,
    // so that a reader of the log is told only what is new. A last line end
    // is held back until more text follows it.
    let lineEndOwed = false;
    return {
      add(more) {
        if (more === '') return;
        const ended = more.endsWith('\n');
        entry.append(`${lineEndOwed ? '\n' : ''}${ended ? more.slice(0, -1) : more}`);
        lineEndOwed = ended;
        attach();
        scroll();
      },
    };
  };
  return {
    append(command, text) {
      start(command).add(text);
    },
    start,
  };
}
