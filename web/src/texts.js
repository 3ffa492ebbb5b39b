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
  // The code panel after a line that called no function of the queue.
  codeRefusedLine: '这一行没有执行：没有调用任何队列函数，队列没有变化。上面“结果”里是原因。',
  codeNoOperation: '这一行没有调用任何队列函数，队列没有变化。',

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
  stepCaption: (position, steps, what) => `第 ${position} 步，共 ${steps} 步：${what}`,
  sentinelCell: '哨兵',
  tableLogCommand: (line) => `数表：${line}`,
  play: '播放',
  pause: '暂停',
  // What each step of the scan does, for the caption: `step` is a ScanStep
  // record, `search` its TableSearch, `lines` the SCAN_LINE values.
  scanStep: (step, search, lines) => {
    switch (step.line) {
      case lines.kWriteSentinel:
        return `把要找的 ${search.key} 放进 r[0]，当作哨兵。`;
      case lines.kStartAtEnd:
        return `i 从 n = ${search.n} 开始，从最后一个数往前找。`;
      case lines.kCompare:
        if (step.stopped !== 1) return `r[${step.i}] 是 ${step.value}，不是 ${search.key}，接着找。`;
        if (step.sentinel === 1) return `r[0] 是哨兵 ${step.value}：停在哨兵，没有找到。`;
        return `r[${step.i}] 是 ${step.value}，等于 ${search.key}：循环到此为止。`;
      case lines.kStepDown:
        return `i 减 1，变成 ${step.i}。`;
      default:
        return search.result === 0 ? '返回 0：停在哨兵，没有找到。' : `返回 ${search.result}：在 r[${search.result}] 找到了 ${search.key}。`;
    }
  },
  scanValues: (k, n, i) => `k = ${k}，n = ${n}，i = ${i < 0 ? '（还没有赋值）' : i}`,
  scanValuesNone: '查找时这里显示 k、n 和 i 的值。',
  scanCodeNote: (unroll) => `search/seq_search.h 里的 SeqSearch 比较的槽位和次序与这段代码完全相同，只是它的循环每一轮连着比较 ${unroll} 个槽位。`,
  barSentinel: (figure) => `带哨兵的查找：${figure} 次检查`,
  barBounded: (figure) => `每步检查下标的循环：${figure} 次检查`,
  comparisonsMean: (figure) => `比较次数 ${figure}（comparisons）：比较 r[i] 与 k 的次数，从 r[n] 一直比到停下的位置（没找到时包括哨兵 r[0]）；下标从不检查。`,
  valueTestsMean: (figure) => `值比较 ${figure} 次（bounded_value_tests）：循环 for (i = n; i >= 1; --i) if (r[i] == k) return i; 比较 r[i] 与 k 的次数。`,
  indexTestsMean: (figure) => `下标判断 ${figure} 次（bounded_index_tests）：这个循环检查 i >= 1 的次数；没找到时，最后在 i = 0 处检查失败才结束。`,
  // The result of a search, in words, from its TableSearch record.
  searchOutcome: (search) => (search.result === 0
    ? `没有找到 ${search.key}：停在哨兵 r[0]。`
    : `找到了 ${search.key}：在 r[${search.result}]，下标是 ${search.result}。`),
  searchCounts: (search) => `比较次数 ${search.comparisons}，带下标判断的循环：值比较 ${search.bounded_value_tests} 次、`
    + `下标判断 ${search.bounded_index_tests} 次`,
  searchRawCaption: 'searchlab 的输出：',
  // What a screen reader is told about the search: at a step taken by hand,
  // where playing pauses, and at the end.
  searchPaused: (caption) => `已暂停。${caption}`,


  // The practice and its grading.
  feedbackHeading: (number) => `第${number}题`,
  stepsHeading: (number) => `第${number}题的过程`,
  nextQuestion: '下一题',
  seeScore: '看得分',
  emptyAnswer: '还没有写答案。',
  score: (right, total) => `得分 ${right}/${total}`,
  unfinished: (answered) => `（只答了 ${answered} 题，这一轮没有做完）`,
  roundOver: '练习结束。',
  copied: '结果码已复制。',
  copySelected: '无法直接复制：结果码已选中，请按 Ctrl+C 复制。',
  csvFileName: '成绩.csv',
  reportFileName: '班级报告.csv',

  // The demos.
  demoFailed: (program, message) => `${program} 没能运行：${message}`,
  demoNoReport: '这次运行没有留下记录。',
  dequeDemoReads: 'dequedemo 像 scanf("%d") 那样读数：只认 ASCII 数字，读到第一个不是数字的字符为止；读不到数时 x 保持原值（脚本最后读到的队尾元素），插入的就是它。队列实验还接受全角数字。',
  searchDemoReads: 'searchdemo 像 scanf("%d") 那样读数：只认 ASCII 数字，读到第一个不是数字的字符为止，所以全角的 ４３ 读不到数，结果是没有找到；查找实验还接受全角数字。',
  dequeDemoLeft: (count) => `队列里有 ${count} 个元素，从队头到队尾（槽位:元素）：`,
  dequeDemoListLabel: '从队头到队尾的元素',
  dequeDemoSlot: (slot) => `槽位 ${slot}`,
  dequeDemoHead: '队头',
  dequeDemoTail: '队尾',
  dequeDemoFigures: '队列的 front、rear 和元素个数',
  searchDemoCellsLabel: (n) => `searchdemo 的数表 r[0] 到 r[${n}]`,
  searchDemoNoNumber: '输入里没有读到数：没有查找，结果是没有找到。',
  searchDemoAtSentinel: (key, n) => `读到 ${key}，写进 r[0] 当作哨兵；从 r[${n}] 比到 r[0]：停在哨兵，没有找到。`,
  searchDemoFound: (key, slot, n) => `读到 ${key}，写进 r[0] 当作哨兵；从 r[${n}] 往前比，停在 r[${slot}]：找到了，下标是 ${slot}。`,

  // The course package (课程包), and the page inside a course site.
  passMarkRefused: '及格线应当是 0 到 100 之间的整数（百分比）。',
  packageWithoutPage: '这个页面里没有它自己的文件，做不了课程包：请用构建生成的 dsdemos.html。',
  packageTitle: (code, description) => `数据结构练习 ${code}（${description}）`,
  packagePageName: 'dsdemos',
  packageMade: (name, description) => `已生成 ${name}（${description}）：在课程网站上添加 SCORM 活动并上传它。`,
  courseLearner: (name, id, siteId) => `${name === '' ? '' : `你好，${name}。`}`
    + `这一轮练习由课程网站记录${id === '' ? '' : `，学号 ${id}`}`
    + `${siteId !== id ? `（课程网站的学号 ${siteId} 按固定规则换成了本程序收的学号）` : ''}。`,
  courseCodeRefused: (output) => `课程包里的练习码有误：${output}`,
  lmsRefused: ({ code, text }) => `课程网站没有收下记录（错误 ${code === '' ? '未知' : code}：${text}）。`
    + '答案都留在本页，下次作答或离开页面时会再交一次；做完后也可以把结果码另外交给老师。',
  lmsStartRefused: ({ code, text }) => `课程网站没有接受本页的连接（错误 ${code === '' ? '未知' : code}：${text}），`
    + '这一轮不会记到课程网站上；做完后请把结果码另外交给老师。',
  lmsSaved: '课程网站已收下之前没有存上的记录。',
  leaveRound: ({ code, id, answers }) => `你还有一轮练习没有做完（练习码 ${code}${id === '' ? '' : `，学号 ${id}`}，`
    + `已答 ${answers.length} 次）。离开它，开始这个链接的练习吗？（取消则回到没做完的那一轮）`,
});
