// What the page tells the course site about the round it was opened on,
// through the SCORM API (lms.js): after every answer the question's
// interaction, the score, the status, the round's state to come back to
// (round-state.js), the exit, the session's time and, once the round is
// over, its results code among the learner's comments; then a commit. What
// the course site refuses is told through `onProblem` and sent again at the
// next commit: the interactions not yet taken, and all the rest, which is
// written whole each time.
import { SCORM_12 } from './lms.js';
import { roundStateText } from './round-state.js';

// The longest response each version takes (CMIFeedback in 1.2, a
// localized string of 250 characters in 2004).
const RESPONSE_MAX = { '1.2': 255, 2004: 250 };

// `seconds` as SCORM 1.2's CMITimespan (HHHH:MM:SS) or 2004's duration.
function sessionTime(version, seconds) {
  const whole = Math.max(0, Math.floor(seconds));
  const hours = Math.min(9999, Math.floor(whole / 3600));
  const minutes = Math.floor(whole / 60) % 60;
  const rest = whole % 60;
  if (version !== SCORM_12) return `PT${hours}H${minutes}M${rest}S`;
  const two = (n) => String(n).padStart(2, '0');
  return `${two(hours)}:${two(minutes)}:${two(rest)}`;
}

// The learner's language preference `lms` (connected and started) holds,
// a language tag, or '' when it holds none or refuses to give it.
export const learnerLanguage = (lms) => lms.get(
  lms.version === SCORM_12 ? 'cmi.student_preference.language' : 'cmi.learner_preference.language',
);

// The score as a percentage of the round's questions, to two decimals.
const percent = (right, total) => (total > 0 ? Math.round((right * 10000) / total) / 100 : 0);

// The values of interaction `n`, for `answer` ({ number, line, right,
// correct, heading }).
function interactionValues(version, n, answer) {
  const at = `cmi.interactions.${n}.`;
  const response = answer.line.slice(0, RESPONSE_MAX[version]);
  if (version === SCORM_12) {
    return [[`${at}id`, `q${answer.number}`], [`${at}type`, 'fill-in'], [`${at}student_response`, response],
      [`${at}correct_responses.0.pattern`, answer.right], [`${at}result`, answer.correct ? 'correct' : 'wrong']];
  }
  return [[`${at}id`, `q${answer.number}`], [`${at}type`, 'fill-in'], [`${at}description`, answer.heading],
    [`${at}learner_response`, response], [`${at}correct_responses.0.pattern`, answer.right],
    [`${at}result`, answer.correct ? 'correct' : 'incorrect']];
}

// The score, the status, the state, the exit and the time, for a round of
// `total` questions with `right` answered right, over or not.
function roundValues(version, { right, total, over, passed, state, seconds }) {
  const score = percent(right, total);
  if (version === SCORM_12) {
    return [['cmi.core.score.min', '0'], ['cmi.core.score.max', '100'], ['cmi.core.score.raw', String(score)],
      ['cmi.core.lesson_status', over ? (passed ? 'passed' : 'failed') : 'incomplete'],
      ['cmi.suspend_data', state], ['cmi.core.exit', over ? '' : 'suspend'],
      ['cmi.core.session_time', sessionTime(version, seconds)]];
  }
  return [['cmi.score.min', '0'], ['cmi.score.max', '100'], ['cmi.score.raw', String(score)],
    ['cmi.score.scaled', String(score / 100)],
    ['cmi.completion_status', over ? 'completed' : 'incomplete'],
    ['cmi.success_status', over ? (passed ? 'passed' : 'failed') : 'unknown'],
    ['cmi.suspend_data', state], ['cmi.exit', over ? 'normal' : 'suspend'],
    ['cmi.session_time', sessionTime(version, seconds)]];
}

// A report on `lms` (connected and started) for rounds passed at
// `passMark` percent. onProblem(error) is called with the course site's
// { code, text } when it refuses a call, and with null once a later commit
// was taken. now() gives the time in milliseconds.
// Returns { learner(), round(state, tally), answer(answer), save(), leave() }.
export function createCourseReport({ lms, passMark, onProblem, now = () => Date.now() }) {
  const { version } = lms;
  const started = now();
  const count = (element) => Number.parseInt(lms.get(element), 10) || 0;
  const interactionsBefore = count('cmi.interactions._count');
  const commentsAt = version === SCORM_12 ? 0 : count('cmi.comments_from_learner._count');
  const answers = [];
  let written = 0;
  let state = null;
  let tally = { right: 0, total: 0, over: false, resultsCode: '' };
  let failing = false;
  let finished = false;

  // Whether the learner's comments hold `code` already.
  const commented = (code) => {
    if (version === SCORM_12) return lms.get('cmi.comments').includes(code);
    for (let i = 0; i < commentsAt; i += 1) {
      if (lms.get(`cmi.comments_from_learner.${i}.comment`) === code) return true;
    }
    return false;
  };

  const refuse = () => {
    failing = true;
    onProblem(lms.error());
    return false;
  };

  // Writes what is not yet taken and commits; returns whether all was taken.
  const save = () => {
    if (finished || state === null) return false;
    while (written < answers.length) {
      for (const [element, value] of interactionValues(version, written, answers[written])) {
        if (!lms.set(element, value)) return refuse();
      }
      written += 1;
    }
    const values = roundValues(version, {
      ...tally,
      passed: tally.right * 100 >= passMark * tally.total,
      state: roundStateText(state),
      seconds: (now() - started) / 1000,
    });
    if (tally.over && tally.resultsCode !== '' && !commented(tally.resultsCode)) {
      values.push(version === SCORM_12 ? ['cmi.comments', tally.resultsCode]
        : [`cmi.comments_from_learner.${commentsAt}.comment`, tally.resultsCode]);
    }
    for (const [element, value] of values) {
      if (!lms.set(element, value)) return refuse();
    }
    if (!lms.commit()) return refuse();
    if (failing) {
      failing = false;
      onProblem(null);
    }
    return true;
  };

  // Finishes the session, once.
  const finish = () => {
    if (finished) return;
    finished = true;
    lms.finish();
  };

  return {
    // The learner as the course site names them: { id, name }.
    learner: () => (version === SCORM_12
      ? { id: lms.get('cmi.core.student_id'), name: lms.get('cmi.core.student_name') }
      : { id: lms.get('cmi.learner_id'), name: lms.get('cmi.learner_name') }),
    // The round state the course site kept from an earlier session ('' for
    // none).
    savedState: () => lms.get('cmi.suspend_data'),
    // Takes the round's state and tally ({ right, total, over,
    // resultsCode }) as they now are.
    round(roundState, roundTally) {
      state = roundState;
      tally = roundTally;
    },
    // Takes an answer given ({ number, line, right, correct, heading });
    // the first ones the course site already holds from an earlier session
    // are not sent again.
    answer(answer) {
      answers.push(answer);
      if (answers.length <= interactionsBefore) written = answers.length;
    },
    // Reports and commits; when the round is over and all was taken,
    // finishes the session. Returns whether all was taken.
    save() {
      const saved = save();
      if (saved && tally.over) finish();
      return saved;
    },
    // The page is being left: reports what is not yet taken, then
    // finishes the session.
    leave() {
      if (finished) return;
      save();
      finish();
    },
  };
}
