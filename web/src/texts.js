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

  // The result of the last line, beside the command box.
  resultCaption: '结果',
  refusedLine: '这一行没有执行，原因：',
  refusedOperation: '操作被拒绝：',

  // The ring, and the strip of the slots around front and rear.
  oldPointer: (name) => `原 ${name}`,
  stripGap: '…',
  stripFree: '空',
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

  // The practice and its grading.
  copied: '结果码已复制。',
  copySelected: '无法直接复制：结果码已选中，请按 Ctrl+C 复制。',
  gradeLine: '行',
  gradeLineNumber: (line) => `第${line}行`,
  gradeCode: '练习码',
  gradeId: '学号',
  gradeNoId: '（无）',
  gradeTotal: '总计',
  gradeSummary: (graded, refused) => `批改了 ${graded} 个结果码${refused > 0 ? `，${refused} 行不是有效的结果码` : ''}。`,
  csvFileName: '成绩.csv',

  // The demos.
  demoFailed: (program, message) => `${program} 没能运行：${message}`,
});
