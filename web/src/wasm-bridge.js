// The bridge to the WebAssembly module: starts it, keeps the two sessions'
// records in its memory, passes lines in and takes what the C++ printed out.
// Nothing here knows what a line means or what the queue holds; it asks.

// The longest text passed in, in bytes: past the C++'s own line limit, so
// that it sees a longer line as too long and says so, but small enough for
// the module's stack.
const BRIDGE_MAX_LINE_BYTES = 65536;

// The module's WebAssembly, decoded once from the page.
const moduleBinary = Uint8Array.from(atob(MODULE_WASM), (c) => c.charCodeAt(0));

const Bridge = {
  // Starts a module with `input` as its standard input and returns
  // { module, takeOutput }, where takeOutput() returns what the module
  // printed since it was last called, as text.
  async startModule(input) {
    const bytes = new TextEncoder().encode(input);
    let read = 0;
    let printed = [];
    const module = await createDsdemosModule({
      wasmBinary: moduleBinary,
      readByte: () => (read < bytes.length ? bytes[read++] : null),
      writeByte: (byte) => { printed.push(byte); },
    });
    const takeOutput = () => {
      const text = new TextDecoder().decode(new Uint8Array(printed));
      printed = [];
      return text;
    };
    return { module, takeOutput };
  },

  // Calls `fn(pointer, length)` with `text` as UTF-8 in the module's memory,
  // cut at BRIDGE_MAX_LINE_BYTES, and returns what `fn` returned.
  withText(module, text, fn) {
    const saved = module.stackSave();
    try {
      const encoded = new TextEncoder().encode(text).subarray(0, BRIDGE_MAX_LINE_BYTES);
      const pointer = module.stackAlloc(encoded.length + 1);
      module.HEAPU8.set(encoded, pointer);
      return fn(pointer, encoded.length);
    } finally {
      module.stackRestore(saved);
    }
  },

  // Starts the labs' module and returns the two sessions: the queue by hand
  // and the search by hand.
  async startLabs() {
    const { module, takeOutput } = await Bridge.startModule('');
    // The records live on the module's stack, below everything a later call
    // uses, for as long as the page does.
    const deque = module.stackAlloc(module._WebDequeSize());
    const search = module.stackAlloc(module._WebSearchSize());
    module._WebDequeStart(deque);
    module._WebSearchStart(search);
    takeOutput();

    const run = (fn, session, text) => {
      const result = Bridge.withText(module, text, (pointer, length) => fn(session, pointer, length));
      return { result, output: takeOutput() };
    };
    return {
      queue: {
        // Runs a command line; returns { outcome, output }, outcome being
        // one of QUEUE_OUTCOME.
        run(line) {
          const { result, output } = run(module._WebDequeRun, deque, line);
          return { outcome: result, output };
        },
        // The last operation: the function it called, what that returned,
        // and its arithmetic as lines of text.
        lastOperation() {
          module._WebDequeExplain(deque);
          return {
            name: module.UTF8ToString(module._WebDequeFunction(deque)),
            status: module._WebDequeStatus(deque),
            steps: takeOutput(),
          };
        },
        // The elements from head to tail, as dequelab lists them.
        list() {
          module._WebDequeList(deque);
          return takeOutput();
        },
        front: () => module._WebDequeFront(deque),
        rear: () => module._WebDequeRear(deque),
        count: () => module._WebDequeCount(deque),
        holds: (slot) => module._WebDequeHolds(deque, slot) === 1,
        value: (slot) => module._WebDequeValue(deque, slot),
      },
      search: {
        // Takes a table line; returns { taken, output }.
        table(line) {
          const { result, output } = run(module._WebSearchTable, search, line);
          return { taken: result === 1, output };
        },
        // Searches for the number on a line; returns { outcome, output },
        // outcome being one of KEY_OUTCOME.
        find(line) {
          const { result, output } = run(module._WebSearchRun, search, line);
          return { outcome: result, output };
        },
        // searchlab's line for the last search's comparison of slot `slot`.
        stepLine(slot) {
          module._WebSearchShowStep(search, slot);
          return takeOutput().replace(/\n$/, '');
        },
        length: () => module._WebSearchLength(search),
        value: (slot) => module._WebSearchValue(search, slot),
        key: () => module._WebSearchKey(search),
        stop: () => module._WebSearchStop(search),
        counts: () => ({
          comparisons: module._WebSearchComparisons(search),
          valueTests: module._WebSearchValueTests(search),
          indexTests: module._WebSearchIndexTests(search),
        }),
      },
    };
  },

  // Runs a demo program's own main in a module of its own, on `input` as its
  // standard input, and returns everything it printed.
  async runDemo(name, input) {
    const { module, takeOutput } = await Bridge.startModule(input);
    if (name === 'dequedemo') {
      module._WebDequeDemo();
    } else {
      module._WebSearchDemo();
    }
    return takeOutput();
  },
};

// What WebDequeRun returns: dequelab's LineOutcome, in its order.
const QUEUE_OUTCOME = Object.freeze({
  nothing: 0,
  refused: 1,
  operation: 2,
  help: 3,
  quit: 4,
});

// What WebSearchRun returns: the bridge's KeyLine, in its order.
const KEY_OUTCOME = Object.freeze({
  ignored: 0,
  searched: 1,
  refused: 2,
  quit: 3,
});
