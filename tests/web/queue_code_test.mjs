// The code panel's lines, as the build finds them in deque/double_queue.h:
// for the header as it is, each function's test, refusal and going on hold
// the statements a reader expects there; for headers changed in ways the
// finding cannot follow, the build stops with a message naming the function.
// Run by Node's test runner (ctest's page_build).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import {
  findFunction, findQueueCode, QueueCodeError,
} from '../../web/queue-code.mjs';

const header = readFileSync(new URL('../../deque/double_queue.h', import.meta.url), 'utf8');

// The statements, trimmed, on the lines numbered `numbers` of `found`.
const statements = (found, numbers) => numbers.map((line) => found.lines[line].trim());

// For each function the header defines inline: its test's line, then the statements it runs when it
// refuses and when it goes on.
const expected = {
  InitQueue: { proceed: ['Q->rear = DoubleQueueSize - 1;', 'Q->front = Q->rear;'] },
  Empty: { proceed: ['return Q->rear == Q->front ? 1 : 0;'] },
  IsFull: { proceed: ['return RingNext(Q->rear) == Q->front;'] },
  EnQueueHead: {
    test: 'if (IsFull(Q)) {',
    refuse: ['std::puts("上溢错误，插入失败");', 'return 0;'],
    proceed: ['Q->data[Q->front] = x;', 'Q->front = RingPrev(Q->front);', 'return 1;'],
  },
  EnQueueTail: {
    test: 'if (IsFull(Q)) {',
    refuse: ['std::puts("下溢错误，插入失败");', 'return 0;'],
    proceed: ['Q->rear = RingNext(Q->rear);', 'Q->data[Q->rear] = x;', 'return 1;'],
  },
  DeQueueHead: {
    test: 'if (Q->front == Q->rear) {',
    refuse: ['return 0;'],
    proceed: ['Q->front = RingNext(Q->front);', '*ptr = Q->data[Q->front];', 'return 1;'],
  },
  DeQueueTail: {
    test: 'if (Q->front == Q->rear) {',
    refuse: ['return 0;'],
    proceed: ['*ptr = Q->data[Q->rear];', 'Q->rear = RingPrev(Q->rear);', 'return 1;'],
  },
  GetHead: {
    test: 'if (Q->front == Q->rear) {',
    refuse: ['return 0;'],
    proceed: ['*ptr = Q->data[RingNext(Q->front)];', 'return 1;'],
  },
  GetTail: {
    test: 'if (Q->front == Q->rear) {',
    refuse: ['return 0;'],
    proceed: ['*ptr = Q->data[Q->rear];', 'return 1;'],
  },
};

test('each operation of the header as it is: its test, its refusal and its going on', () => {
  const found = findQueueCode(header);
  assert.deepEqual(Object.keys(found).sort(), Object.keys(expected).sort());
  for (const [name, want] of Object.entries(expected)) {
    const got = found[name];
    assert.match(got.lines[0], new RegExp(`\\b${name}\\(`), `${name}: its first line`);
    assert.equal(got.lines.at(-1), '}', `${name}: its last line`);
    if (want.test === undefined) {
      assert.equal(got.test, undefined, `${name} has no test`);
      assert.equal(got.refuse, undefined, `${name} has no refusal`);
    } else {
      assert.equal(got.lines[got.test].trim(), want.test, `${name}: the test`);
      assert.deepEqual(statements(got, got.refuse), want.refuse, `${name}: the refusal`);
    }
    assert.deepEqual(statements(got, got.proceed), want.proceed, `${name}: going on`);
  }
});

// A header holding one EnQueueHead of body `body` (its lines, indented).
const withBody = (body) => `inline int32_t EnQueueHead(DoubleQueue* Q, DataType x)\n{\n${body}\n}\n`;

test('comments and blank lines are not marked; a brace in a string or comment is not code', () => {
  const found = findFunction(withBody([
    '    // the test',
    '    if (IsFull(Q)) {  // full: }',
    '        std::puts("}{");',
    '',
    '        return 0;',
    '    }',
    '    /* going on { */',
    '    Q->data[Q->front] = x;',
    '    return 1;',
  ].join('\n')), 'EnQueueHead');
  assert.equal(found.lines[found.test].trim(), 'if (IsFull(Q)) {  // full: }');
  assert.deepEqual(statements(found, found.refuse), ['std::puts("}{");', 'return 0;']);
  assert.deepEqual(statements(found, found.proceed), ['Q->data[Q->front] = x;', 'return 1;']);
});

const broken = [
  ['missing', 'inline int32_t EnQueueTail(DoubleQueue* Q, DataType x)\n{\n    return 1;\n}\n', /expected one definition, found 0/],
  ['defined twice', withBody('    return 1;') + withBody('    return 1;'), /expected one definition, found 2/],
  ['an else', withBody('    if (IsFull(Q)) {\n        return 0;\n    } else {\n        return 1;\n    }'), /other than one if/],
  ['two ifs', withBody('    if (IsFull(Q)) {\n        return 0;\n    }\n    if (x) {\n        return 0;\n    }\n    return 1;'), /2 ifs/],
  ['the test not first', withBody('    Q->data[0] = x;\n    if (IsFull(Q)) {\n        return 0;\n    }\n    return 1;'), /not its first statement/],
  ['a test without braces', withBody('    if (IsFull(Q))\n        return 0;\n    return 1;'), /no block in braces/],
  ['the block\'s brace on its own line', withBody('    if (IsFull(Q))\n    {\n        return 0;\n    }\n    return 1;'), /not one line ending in "\{"/],
  ['a refusal that does not return 0', withBody('    if (IsFull(Q)) {\n        std::puts("x");\n    }\n    return 1;'), /refusal does not end in "return 0;"/],
  ['going on that does not return 1', withBody('    if (IsFull(Q)) {\n        return 0;\n    }\n    Q->front = 0;'), /does not end in "return 1;"/],
  ['the block closed on a statement\'s line', withBody('    if (IsFull(Q)) {\n        return 0; }\n    return 1;'), /not on a line of its own/],
  ['the body opened on the signature\'s line', 'inline int32_t EnQueueHead(DoubleQueue* Q, DataType x) {\n    return 1;\n}\n', /opening brace is not on a line of its own/],
  ['unbalanced braces', 'inline int32_t EnQueueHead(DoubleQueue* Q, DataType x)\n{\n    if (IsFull(Q)) {\n        return 0;\n', /no body with matched braces/],
  ['a loop', withBody('    while (IsFull(Q)) {\n        return 0;\n    }\n    return 1;'), /other than one if/],
];

for (const [what, text, message] of broken) {
  test(`a header the finding cannot follow stops the build: ${what}`, () => {
    assert.throws(() => findFunction(text, 'EnQueueHead'), (error) => {
      assert.ok(error instanceof QueueCodeError, 'a QueueCodeError');
      assert.match(error.message, /^deque\/double_queue\.h: EnQueueHead: /);
      assert.match(error.message, message);
      return true;
    });
  });
}
