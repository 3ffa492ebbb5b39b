// The page's own texts: the notes, captions, names and messages its script
// writes. The programs' texts are not here: those are the C++'s, and reach
// the page only as what it prints.

export const TEXTS = Object.freeze({
  // While the WebAssembly module starts, and when it cannot.
  starting: '正在启动 WebAssembly 模块……',
  startFailed: (message) => `页面没能启动 WebAssembly 模块：${message}`,
  pageError: (message) => `页面出错：${message}`,

  // What the page says for lines a lab prints nothing for.
  queueBlankLine: '空行：没有执行任何命令。',
  searchBlankLine: '空行：没有查找。',
  quitNotice: '页面里不用 q 退出：关掉页面即可。',
  linkDropped: (kept, dropped) => `（链接里的命令太多，只执行了前 ${kept} 条，其余 ${dropped} 条没有执行。）`,

  // The ring.
  slotName: (slot, held, value) => `槽位 ${slot}：${held ? `元素 ${value}` : '空闲'}`,
  slotFront: '，front',
  slotRear: '，rear',
  ringCount: (count) => `${count} 个元素`,
  ringValueTooLong: '…',

  // The search.
  tableCaption: (n) => `数表共 ${n} 个数，放在 r[1] 到 r[${n}]；r[0] 留给哨兵。`,
  stepCaption: (position, steps, line) => `第 ${position} 步，共 ${steps} 步：${line}`,
  sentinelCell: '哨兵',
  tableLogCommand: (line) => `数表：${line}`,
  play: '播放',
  pause: '暂停',
  barSentinel: '带哨兵',
  barIndexTests: '每步检查下标',

  // The demos.
  demoFailed: (program, message) => `${program} 没能运行：${message}`,
});
