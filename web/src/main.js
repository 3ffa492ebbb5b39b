// Starts the page: the WebAssembly module, the four views, and the state the
// link holds.

// Shows `message` at the top of the page, where a reader sees it.
function showProblem(message) {
  const problem = document.getElementById('load-problem');
  problem.textContent = message;
  problem.hidden = false;
}

// Whatever goes wrong later is shown on the page too, not only in the
// browser's console.
window.addEventListener('error', (event) => showProblem(`页面出错：${event.message}`));
window.addEventListener('unhandledrejection', (event) => {
  showProblem(`页面出错：${event.reason?.message ?? event.reason}`);
});

async function startPage() {
  const saved = LinkState.read(location.hash);
  let labs;
  try {
    labs = await Bridge.startLabs();
  } catch (error) {
    showProblem(`页面没能启动 WebAssembly 模块：${error.message}`);
    return;
  }

  const link = { commands: [], table: null };
  let written = '';
  let restoring = true;
  const remember = () => {
    if (restoring) return;
    written = LinkState.write(link.commands, link.table);
    if (location.hash !== written) location.replace(written === '' ? '#' : written);
  };

  const queueView = QueueView.create(labs.queue, (line) => {
    link.commands.push(line);
    remember();
  });
  const searchView = SearchView.create(labs.search, (line) => {
    link.table = line.trim() === '' ? null : line;
    remember();
  });
  DemoViews.create('dequedemo', 'dequedemo-form', ['dequedemo-first', 'dequedemo-second'], 'dequedemo-output');
  DemoViews.create('searchdemo', 'searchdemo-form', ['searchdemo-input'], 'searchdemo-output');

  Tabs.create(document.querySelector('[role="tablist"]'));

  // Replays what the link held on the fresh sessions.
  const restore = () => {
    queueView.replay(saved.commands);
    if (saved.dropped > 0) {
      appendLog(document.getElementById('queue-log'), '',
        `（链接里的命令太多，只执行了前 ${saved.commands.length} 条，其余 ${saved.dropped} 条没有执行。）`);
    }
    if (saved.table !== null) searchView.useTable(saved.table);
  };
  restore();
  restoring = false;
  remember();

  // A link pasted into the address bar of an open page starts it afresh.
  window.addEventListener('hashchange', () => {
    if (location.hash !== written) location.reload();
  });
  document.getElementById('command').focus();
}

startPage();
