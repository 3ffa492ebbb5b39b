// What a course package tells its page through the launch address: the
// SCORM version, the exercise code, the pass mark and the page's language,
// as the query `course=1.2&code=CODE&pass=60&lang=en`.
import { SCORM_12, SCORM_2004 } from './lms.js';

export const DEFAULT_PASS_MARK = 60;

// The pass mark `text` as a whole percentage 0 to 100, or null.
export function readPassMark(text) {
  const trimmed = String(text).trim();
  if (!/^\d{1,3}$/.test(trimmed)) return null;
  const mark = Number(trimmed);
  return mark <= 100 ? mark : null;
}

// The query for `version`, `code`, `passMark` and `language`, without its '?'.
export function launchParameters({
  version, code, passMark, language,
}) {
  return new URLSearchParams({
    course: version, code, pass: String(passMark), lang: language,
  }).toString();
}

// The launch the query `search` names: { version, code, passMark, language },
// or null when it names no course package (the page opened as it always
// was). A pass mark that cannot be read is the default; language is the
// query's lang as it stands (null without one).
export function readCourseLaunch(search) {
  const params = new URLSearchParams(search);
  const version = params.get('course');
  if (version !== SCORM_12 && version !== SCORM_2004) return null;
  if (!params.has('code')) return null;
  return {
    version,
    code: params.get('code'),
    passMark: readPassMark(params.get('pass') ?? '') ?? DEFAULT_PASS_MARK,
    language: params.get('lang'),
  };
}
