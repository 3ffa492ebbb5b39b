// The search step by step: the table as a row of cells r[0]..r[n], a search
// played as steps with the scan pointer moving down from r[n], the result and
// the counts with the bounded loop's figures as bars, and the log of what
// searchlab prints for each table and each search.

import { KEY_OUTCOME } from './wasm-bridge.js';
import { createLog } from './log-view.js';
import { createPlayer, planSearch } from './search-steps.js';

// Fastest and slowest time between steps while playing, in milliseconds.
const STEP_DELAY_FASTEST = 120;
const STEP_DELAY_SLOWEST = 1500;

// A bar of the counts chart: `parts` are [class, figure, label] triples
// drawn end to end, each as long as its figure against `most`.
function countBar(title, parts, most) {
  const row = document.createElement('div');
  row.className = 'bar-row';
  const name = document.createElement('span');
  name.className = 'bar-title';
  name.textContent = title;
  const track = document.createElement('span');
  track.className = 'bar-track';
  for (const [kind, figure, label] of parts) {
    const part = document.createElement('span');
    part.className = `bar ${kind}`;
    part.style.width = `${(100 * figure) / Math.max(1, most)}%`;
    part.textContent = `${label} ${figure}`;
    track.append(part);
  }
  row.append(name, track);
  return row;
}

// Wires the search view.
//   elements  { cells, caption, result, counts, bars, log, tableForm,
//               tableInput, keyForm, keyInput, speed, stepMode, first, back,
//               play, forward, last, notice }
//   search    the bridge's search session
//   texts     the page's texts
//   onTable(line)  called with each table line that was taken
// Returns { useTable(line) }.
export function createSearchView({ elements, search, texts, onTable }) {
  const cells = elements.cells;
  const caption = elements.caption;
  const result = elements.result;
  const counts = elements.counts;
  const bars = elements.bars;
  const log = createLog(elements.log);
  const tableInput = elements.tableInput;
  const keyInput = elements.keyInput;
  const speed = elements.speed;
  const stepMode = elements.stepMode;
  const playButton = elements.play;
  const notice = elements.notice;

  let items = [];  // the cells' elements, r[0] first
  let steps = [];
  let shown = null;  // the last search's lines: sentinel, result, counts
  let marked = [];  // the cells given a class by the step shown now

  const drawTable = () => {
    const n = search.length();
    items = [];
    const fragment = document.createDocumentFragment();
    for (let slot = 0; slot <= n; slot += 1) {
      const cell = document.createElement('li');
      cell.className = slot === 0 ? 'cell sentinel' : 'cell';
      const index = document.createElement('span');
      index.className = 'cell-index';
      index.textContent = `r[${slot}]`;
      const value = document.createElement('span');
      value.className = 'cell-value';
      value.textContent = slot === 0 ? texts.sentinelCell : String(search.value(slot));
      cell.append(index, value);
      fragment.append(cell);
      items.push(cell);
    }
    cells.replaceChildren(fragment);
    steps = [];
    shown = null;
    marked = [];
    caption.textContent = texts.tableCaption(n);
    result.textContent = '';
    counts.textContent = '';
    bars.replaceChildren();
    player.load(0);
  };

  const mark = (slot, kind) => {
    items[slot].classList.add(kind);
    marked.push([slot, kind]);
  };

  const show = (position) => {
    if (steps.length === 0) return;
    for (const [slot, kind] of marked) items[slot].classList.remove(kind);
    marked = [];
    const step = steps[position];
    const sentinelValue = items[0].querySelector('.cell-value');
    sentinelValue.textContent = String(search.key());
    mark(0, 'planted');
    for (let at = 1; at < position; at += 1) mark(steps[at].slot, 'passed');
    if (!step.sentinel) mark(step.slot, position === steps.length - 1 ? 'found' : 'pointer');
    items[step.slot].scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const line = step.sentinel ? shown.sentinel : search.stepLine(step.slot);
    caption.textContent = texts.stepCaption(position + 1, steps.length, line);
    const done = position === steps.length - 1;
    result.textContent = done ? shown.result : '';
    counts.textContent = done ? shown.counts : '';
    if (done) {
      const figures = search.counts();
      const most = Math.max(figures.comparisons, figures.valueTests + figures.indexTests);
      bars.replaceChildren(
        countBar(texts.barSentinel, [['bar-comparisons', figures.comparisons, 'comparisons']], most),
        countBar(texts.barIndexTests, [['bar-values', figures.valueTests, 'value'],
          ['bar-indexes', figures.indexTests, 'index']], most),
      );
    } else {
      bars.replaceChildren();
    }
  };

  const delay = () => {
    const fraction = (Number(speed.value) - Number(speed.min)) / (Number(speed.max) - Number(speed.min));
    return STEP_DELAY_SLOWEST - fraction * (STEP_DELAY_SLOWEST - STEP_DELAY_FASTEST);
  };
  const onPlaying = (playing) => {
    playButton.textContent = playing ? texts.pause : texts.play;
  };
  const player = createPlayer(show, delay, onPlaying);

  const useTable = (line) => {
    const { taken, output } = search.table(line);
    log.append(texts.tableLogCommand(line), output);
    if (taken) {
      drawTable();
      onTable(line);
    }
    return taken;
  };

  const find = (line) => {
    const { outcome, output } = search.find(line);
    // searchlab prints nothing for these two; the page says what it did.
    notice.textContent = {
      [KEY_OUTCOME.ignored]: texts.searchBlankLine,
      [KEY_OUTCOME.quit]: texts.quitNotice,
    }[outcome] ?? '';
    if (output !== '') log.append(line, output);
    if (outcome !== KEY_OUTCOME.searched) return;
    const lines = output.replace(/\n$/, '').split('\n');
    shown = { sentinel: lines[0], result: lines[lines.length - 2], counts: lines[lines.length - 1] };
    steps = planSearch(search.length(), search.stop());
    player.load(steps.length);
    if (!stepMode.checked) player.play();
  };

  elements.tableForm.addEventListener('submit', (event) => {
    event.preventDefault();
    useTable(tableInput.value);
  });
  elements.keyForm.addEventListener('submit', (event) => {
    event.preventDefault();
    find(keyInput.value);
  });
  elements.first.addEventListener('click', player.first);
  elements.back.addEventListener('click', player.back);
  playButton.addEventListener('click', player.toggle);
  elements.forward.addEventListener('click', player.forward);
  elements.last.addEventListener('click', player.last);

  // searchdemo's table to start with, listed as searchlab lists it.
  log.append(texts.tableLogCommand(''), search.table('').output);
  drawTable();
  return { useTable };
}
