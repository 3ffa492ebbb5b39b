// A practice round as the page keeps it to come back to it: the exercise
// code, the learner's id, and the lines the round took, as typed (answers,
// and a q that ended it). Nothing else is kept: the round is brought back by
// running those lines through the practice engine again, which gives the
// same questions, feedback and record. The same text serves the page's
// address, the browser's storage and a course site's suspend_data:
// URLSearchParams of `code`, `id`, `a` (the lines, one per line) and `end`
// (1 once the round is over).

// Sets the parameters of `state` ({ code, id, answers, over }) in `params`.
export function writeRoundState(params, state) {
  params.set('code', state.code);
  if (state.id !== '') params.set('id', state.id);
  if (state.answers.length > 0) params.set('a', state.answers.join('\n'));
  if (state.over) params.set('end', '1');
  return params;
}

// The round `params` names: { code, id, answers, over }, or null when it
// names none.
export function readRoundState(params) {
  if (!params.has('code')) return null;
  const lines = params.get('a');
  return {
    code: params.get('code'),
    id: params.get('id') ?? '',
    answers: lines === null ? [] : lines.split('\n'),
    over: params.get('end') === '1',
  };
}

export const roundStateText = (state) => writeRoundState(new URLSearchParams(), state).toString();

export const roundStateFromText = (text) => readRoundState(new URLSearchParams(text));

// Whether `a` and `b` are the same round: the same exercise and learner.
export const sameRound = (a, b) => a.code.toUpperCase() === b.code.toUpperCase() && a.id === b.id;

// Where the page keeps the round under way between visits, in the
// browser's storage for the page. Each call returns null (and keeps
// nothing) where the browser refuses the storage.
const STORED_ROUND = 'dsdemos-round';

export function loadStoredRound(storage) {
  try {
    const text = storage?.getItem(STORED_ROUND);
    return text ? roundStateFromText(text) : null;
  } catch {
    return null;
  }
}

export function storeRound(storage, state) {
  try {
    storage?.setItem(STORED_ROUND, roundStateText(state));
    return true;
  } catch {
    return false;
  }
}
