// The search step by step: the table as a row of cells r[0]..r[n], a search
// played as the steps the C++ hands over, with the code panel's line and i,
// the caption, the log, the result and the counts each appearing only when
// the steps reach them.

import { attachLineHistory } from './line-history.js';
import { createLog } from './log-view.js';
import { drawSearchBars } from './search-bars.js';
import { createSearchCode } from './search-code.js';
import { createPlayer, stepTime } from './search-player.js';
import { drawTableCells } from './table-cells.js';

// Wires the search view.
//   elements  { cells, caption, code, codeValues, codeNote, result, bars, log,
//               tableForm, tableInput, keyForm, keyInput, speed, stepMode,
//               first, back, play, forward, last, notice, tableNotice }
//   search    the bridge's search session
//   texts     the page's texts
//   onTable(line)  called with each table line that was taken
// Returns { useTable(line) }.
export function createSearchView({ elements, search, texts, onTable }) {
  const {
    cells, caption, result, bars, notice, tableNotice, speed, stepMode,
  } = elements;
  const log = createLog(elements.log);
  const code = createSearchCode({
    list: elements.code, values: elements.codeValues, code: search.code, texts,
  });
  elements.codeNote.textContent = texts.scanCodeNote(search.facts.SeqSearchUnroll);
  const tableHistory = attachLineHistory(elements.tableInput);
  const keyHistory = attachLineHistory(elements.keyInput);
  const { KEY_LINE, SCAN_LINE } = search;

  let items = [];  // the cells' elements, r[0] first
  let current = null;  // the search being shown: its record, log entry and the last step logged
  let marks = [];  // [cell, class] pairs the step shown now has set
  let passedFrom = Infinity;  // the lowest slot marked as passed

  const unmark = () => {
    for (const [cell, kind] of marks) cell.classList.remove(kind);
    marks = [];
  };
  const mark = (slot, kind) => {
    items[slot].classList.add(kind);
    marks.push([items[slot], kind]);
  };
  // Marks slots `from` to n as compared and passed, and no others.
  const markPassed = (from) => {
    // Slots at or above both bounds stay passed, those below both stay not.
    const top = Math.min(Math.max(from, passedFrom), items.length);
    for (let slot = Math.max(1, Math.min(from, passedFrom)); slot < top; slot += 1) {
      items[slot].classList.toggle('passed', slot >= from);
    }
    passedFrom = from;
  };

  const sentinelValue = () => items[0].querySelector('.cell-value');

  // Scrolls the cells, and only them, so that `cell` is in view: the page
  // itself stays where the reader has it.
  const showCell = (cell) => {
    const list = cells.getBoundingClientRect();
    const box = cell.getBoundingClientRect();
    if (box.top < list.top) cells.scrollTop -= list.top - box.top;
    else if (box.bottom > list.bottom) cells.scrollTop += box.bottom - list.bottom;
  };

  const drawTable = () => {
    const n = search.length();
    const slots = search.slots();
    items = drawTableCells(cells, n, (slot) => slots[slot], texts.sentinelCell);
    marks = [];
    passedFrom = n + 1;
    current = null;
    caption.textContent = texts.tableCaption(n);
    caption.classList.remove('caption-sentinel');
    result.textContent = '';
    drawSearchBars(bars, null, texts);
    code.clear();
    player.load(0);
  };

  // Writes into the current search's log entry the lines of every step up
  // to `position` not yet written.
  const logUpTo = (position) => {
    while (current.logged < position) {
      current.logged += 1;
      current.entry.add(search.stepLines(current.logged));
    }
  };
  // Finishes the log entry of the search shown, as searchlab prints it
  // whole, before another search or table replaces it.
  const finishLog = () => {
    if (current !== null) logUpTo(current.search.steps - 1);
  };

  const show = (position) => {
    const step = search.step(position);
    const found = current.search;
    logUpTo(position);
    unmark();
    if (step.line !== SCAN_LINE.kWriteSentinel) {
      markPassed(step.i + 1);
    } else {
      markPassed(items.length);
    }
    sentinelValue().textContent = String(found.key);
    mark(0, 'planted');
    const stoppedAtSentinel = step.i === 0 && found.result === 0
      && (step.line === SCAN_LINE.kReturn || (step.line === SCAN_LINE.kCompare && step.stopped === 1));
    if (step.line === SCAN_LINE.kCompare) {
      mark(step.slot, step.stopped === 1 ? (step.sentinel === 1 ? 'stopped-sentinel' : 'found') : 'pointer');
    } else if (step.line === SCAN_LINE.kReturn) {
      mark(step.i, found.result === 0 ? 'stopped-sentinel' : 'found');
    } else if (step.i >= 0) {
      mark(step.i, 'pointer');
    }
    showCell(items[step.i >= 0 ? step.i : 0]);
    code.show(step, found);
    caption.textContent = texts.stepCaption(position + 1, found.steps, texts.scanStep(step, found, SCAN_LINE));
    caption.classList.toggle('caption-sentinel', stoppedAtSentinel);
    const done = position === found.steps - 1;
    result.textContent = done ? current.ending ??= search.stepLines(position).replace(/\n$/, '') : '';
    result.classList.toggle('result-sentinel', done && found.result === 0);
    drawSearchBars(bars, done ? found : null, texts);
  };

  const controls = [elements.first, elements.back, elements.forward, elements.last];
  const onChange = ({ position, count, playing }) => {
    elements.first.disabled = position <= 0;
    elements.back.disabled = position <= 0;
    elements.forward.disabled = position >= count - 1;
    elements.last.disabled = position >= count - 1;
    elements.play.disabled = count <= 1;
    elements.play.textContent = playing ? texts.pause : texts.play;
    // A button that can no longer act hands the focus to the cells, where
    // Left and Right go on stepping.
    if (controls.some((button) => button.disabled && button === document.activeElement)) cells.focus();
  };
  const player = createPlayer({
    show,
    timeOf: (position) => stepTime(Number(speed.value), search.step(position).elided === 1),
    onChange,
  });

  const useTable = (line) => {
    finishLog();
    tableHistory.remember(line);
    const { taken, output } = search.table(line);
    log.append(texts.tableLogCommand(line), output);
    // A refused line stays in the box, selected, with searchlab's reason
    // beside it.
    tableNotice.textContent = taken ? '' : output.replace(/\n$/, '');
    if (taken) {
      drawTable();
      onTable(line);
    } else if (document.activeElement === elements.tableInput) {
      elements.tableInput.select();
    }
    return taken;
  };

  const find = (line) => {
    finishLog();
    keyHistory.remember(line);
    const { outcome, output } = search.find(line);
    // searchlab prints nothing for these two; the page says what it did.
    // A refused line gets searchlab's reason beside the box too, and stays
    // in it, selected.
    notice.textContent = {
      [KEY_LINE.kIgnored]: texts.searchBlankLine,
      [KEY_LINE.kQuit]: texts.quitNotice,
      [KEY_LINE.kRefused]: output.replace(/\n$/, ''),
    }[outcome] ?? '';
    if (outcome === KEY_LINE.kRefused) {
      log.append(line, output);
      elements.keyInput.select();
    }
    if (outcome !== KEY_LINE.kSearched) return;
    current = { search: search.record(), entry: log.start(line), logged: -1, ending: null };
    player.load(current.search.steps);
    if (!stepMode.checked) player.play();
  };

  elements.tableForm.addEventListener('submit', (event) => {
    event.preventDefault();
    useTable(elements.tableInput.value);
  });
  elements.keyForm.addEventListener('submit', (event) => {
    event.preventDefault();
    find(elements.keyInput.value);
  });
  elements.first.addEventListener('click', player.first);
  elements.back.addEventListener('click', player.back);
  elements.play.addEventListener('click', player.toggle);
  elements.forward.addEventListener('click', player.forward);
  elements.last.addEventListener('click', player.last);
  cells.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const move = {
      ArrowLeft: player.back, ArrowRight: player.forward, Home: player.first, End: player.last,
    }[event.key];
    if (move === undefined || current === null) return;
    event.preventDefault();
    move();
  });

  // searchdemo's table to start with, listed as searchlab lists it.
  log.append(texts.tableLogCommand(''), search.table('').output);
  drawTable();
  return { useTable };
}
