// The course site's run-time API, as SCORM defines it: found where the
// standard says to look, and called through one small object whatever the
// version. Nothing here knows what the page reports; see course-report.js.

export const SCORM_12 = '1.2';
export const SCORM_2004 = '2004';

// Each version's object and the names of its calls.
const CALLS = {
  [SCORM_12]: {
    api: 'API', start: 'LMSInitialize', finish: 'LMSFinish', get: 'LMSGetValue', set: 'LMSSetValue',
    commit: 'LMSCommit', lastError: 'LMSGetLastError', errorText: 'LMSGetErrorString',
  },
  [SCORM_2004]: {
    api: 'API_1484_11', start: 'Initialize', finish: 'Terminate', get: 'GetValue', set: 'SetValue',
    commit: 'Commit', lastError: 'GetLastError', errorText: 'GetErrorString',
  },
};

// How many parents up the search goes, as the standard's own example does.
const API_SEARCH_DEPTH = 500;

// The object named `name` in window `start` or one of its parents, nearest
// first; null when none holds it or a parent cannot be read (another origin).
function findInParents(start, name) {
  let win = start;
  for (let depth = 0; win && depth <= API_SEARCH_DEPTH; depth += 1) {
    try {
      if (win[name]) return win[name];
      if (win.parent === win) return null;
      win = win.parent;
    } catch {
      return null;
    }
  }
  return null;
}

// The course site's API of `version` (SCORM_12 or SCORM_2004) for the page
// in window `win`: up the chain of its parents, then its opener's. Returns
// null when there is none; else { version, start(), get(element),
// set(element, value), commit(), finish(), error() }, where start, set,
// commit and finish return whether the course site took the call, get
// returns the value ('' when it was refused) and error() returns the last
// call's { code, text } as the course site gives them. A call that throws
// counts as refused, its message as the error's text.
export function connectLms(win, version) {
  const calls = CALLS[version];
  if (!calls) return null;
  let opener = null;
  try {
    opener = win.opener;
  } catch {
    opener = null;
  }
  const api = findInParents(win, calls.api) ?? (opener ? findInParents(opener, calls.api) : null);
  if (api === null || typeof api[calls.start] !== 'function') return null;
  let thrown = null;
  const call = (name, ...args) => {
    thrown = null;
    try {
      return String(api[calls[name]](...args));
    } catch (error) {
      thrown = String(error?.message ?? error);
      return 'false';
    }
  };
  const took = (result) => result === 'true';
  return {
    version,
    start: () => took(call('start', '')),
    get: (element) => {
      const value = call('get', element);
      return thrown === null ? value : '';
    },
    set: (element, value) => took(call('set', element, String(value))),
    commit: () => took(call('commit', '')),
    finish: () => took(call('finish', '')),
    error() {
      if (thrown !== null) return { code: '', text: thrown };
      try {
        const code = String(api[calls.lastError]());
        return { code, text: String(api[calls.errorText](code)) };
      } catch (error) {
        return { code: '', text: String(error?.message ?? error) };
      }
    },
  };
}
