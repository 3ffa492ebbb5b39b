// The search's side of the bridge: the search by hand on its session record,
// and what a demo's own run left, read from the records the C++ fills
// (web/search_bridge.cpp) by the names strings it exports.
import { enumeration, recordReader } from './records.js';

// The search by hand on the session record at `session` in `module`.
// `run(fn, session, text)` calls a C++ function with a line and returns
// { result, output }; `printed(fn, ...args)` calls one and returns what it
// printed. Returns the session's functions, the enumerations KEY_LINE and
// SCAN_LINE, and `code`, the scan's lines as a learner reads them.
export function createSearchSession({ module, session, run, printed }) {
  const string = (pointer) => module.UTF8ToString(pointer);
  const readSearch = recordReader(() => module.HEAP32, string(module._WebTableSearchFields()));
  const readStep = recordReader(() => module.HEAP32, string(module._WebScanStepFields()));
  const KEY_LINE = enumeration(string(module._WebKeyLineNames()));
  const SCAN_LINE = enumeration(string(module._WebScanLineNames()));
  return {
    KEY_LINE,
    SCAN_LINE,
    code: Object.values(SCAN_LINE).map((line) => string(module._WebScanCode(line))),
    // Takes a table line; returns { taken, output }.
    table(line) {
      const { result, output } = run(module._WebSearchTable, session, line);
      return { taken: result === 1, output };
    },
    // Takes a line at the number prompt; returns { outcome, output }, outcome
    // a KEY_LINE value and output what searchlab prints at once (a refusal).
    find(line) {
      const { result, output } = run(module._WebSearchRun, session, line);
      return { outcome: result, output };
    },
    // The last search's TableSearch record.
    record: () => readSearch(module._WebSearchRecord(session)),
    // The ScanStep record of step `position` of the last search.
    step(position) {
      const address = module._WebSearchStep(session, position);
      if (address === 0) throw new Error(`the search has no step ${position}`);
      return readStep(address);
    },
    // The lines searchlab's log shows when the scan reaches step `position`
    // ("" for a step that adds none).
    stepLines: (position) => printed(module._WebSearchShowStep, session, position),
    length: () => module._WebSearchLength(session),
    value: (slot) => module._WebSearchValue(session, slot),
  };
}

// What the demo `name` reported of its run in `module`, once it has ended:
// for dequedemo { reported, front, rear, count, elements: [{ slot, value }]
// from head to tail }; for searchdemo { reported, key, key_read, result, n,
// values: [r[0], ..., r[n]] }.
export function readDemoState(module, name) {
  const string = (pointer) => module.UTF8ToString(pointer);
  if (name === 'dequedemo') {
    const read = recordReader(() => module.HEAP32, string(module._WebDequeDemoFields()));
    const state = read(module._WebDequeDemoReport());
    const elements = [];
    for (let k = 0; k < state.count; k += 1) {
      const slot = module._WebDequeDemoSlot(k);
      elements.push({ slot, value: module._WebDequeDemoValue(slot) });
    }
    return { ...state, elements };
  }
  const read = recordReader(() => module.HEAP32, string(module._WebSearchDemoFields()));
  const state = read(module._WebSearchDemoReport());
  const values = [];
  for (let slot = 0; slot <= state.n; slot += 1) values.push(module._WebSearchDemoValue(slot));
  return { ...state, values };
}
