// What the learner did that the link does not hold, kept across the one
// reload the language switch makes (in the tab's sessionStorage): the open
// tab, what each field holds, and the forms whose results are shown again
// by sending them again (the search of a key, the demos and the grading),
// with what they held when they were sent. Read once, then dropped.

const KEY = 'dsdemos-session';

// The forms whose results the link does not hold, which are sent again.
const REPLAYED_FORMS = ['key-form', 'dequedemo-form', 'searchdemo-form', 'grading-form'];

// The fields of `root` the learner fills: [key, element], key being the id,
// or name=value for a radio button.
function fields(root) {
  return [...root.querySelectorAll('input, textarea')]
    .map((field) => [field.type === 'radio' ? `${field.name}=${field.value}` : field.id, field])
    .filter(([key]) => key !== '' && key !== '=');
}

const valueOf = (field) => (field.type === 'checkbox' || field.type === 'radio' ? field.checked : field.value);

// The values of the fields of `form` (or of `root` when form is null), by key.
function values(root, form = null) {
  return Object.fromEntries(fields(root).filter(([, field]) => form === null || field.form === form)
    .map(([key, field]) => [key, valueOf(field)]));
}

// Puts `kept` (values by key) into the fields of `root`, telling each
// checkbox, radio button and slider's listeners that it changed.
function restoreValues(root, kept) {
  for (const [key, field] of fields(root)) {
    if (!Object.hasOwn(kept, key) || valueOf(field) === kept[key]) continue;
    if (field.type === 'checkbox' || field.type === 'radio') field.checked = kept[key] === true;
    else field.value = String(kept[key]);
    if (['checkbox', 'radio', 'range'].includes(field.type)) field.dispatchEvent(new Event('change', { bubbles: true }));
  }
}

// Watches the forms of `root` that are sent again; returns save(focusId),
// which keeps the session in `storage` (sessionStorage, or null) and says
// whether it could.
export function watchSession(root, storage) {
  const sent = new Map();
  root.addEventListener('submit', (event) => {
    if (REPLAYED_FORMS.includes(event.target.id)) sent.set(event.target.id, values(root, event.target));
  }, true);
  return (focusId) => {
    const tab = root.querySelector('[role="tab"][aria-selected="true"]');
    const session = {
      tab: tab?.id ?? null, fields: values(root), sent: Object.fromEntries(sent), focus: focusId,
    };
    try {
      storage.setItem(KEY, JSON.stringify(session));
      return true;
    } catch {
      return false;
    }
  };
}

// Whether `storage` (sessionStorage, or null) keeps a session to restore.
export function sessionKept(storage) {
  try {
    return (storage?.getItem(KEY) ?? null) !== null;
  } catch {
    return false;
  }
}

// Restores in `root` the session `storage` keeps, if any, and drops it:
// sends again each form that was sent, with what it held then, puts back
// every field and opens the tab. Returns the id of the element to focus,
// or null when nothing was kept.
export function restoreSession(root, storage) {
  let session = null;
  try {
    session = JSON.parse(storage?.getItem(KEY) ?? 'null');
    storage?.removeItem(KEY);
  } catch {
    session = null;
  }
  if (session === null || typeof session !== 'object') return null;
  for (const [formId, kept] of Object.entries(session.sent ?? {})) {
    const form = root.getElementById(formId);
    if (!REPLAYED_FORMS.includes(formId) || form === null) continue;
    restoreValues(root, kept);
    form.requestSubmit();
  }
  restoreValues(root, session.fields ?? {});
  const tab = typeof session.tab === 'string' ? root.getElementById(session.tab) : null;
  if (tab?.getAttribute('role') === 'tab') tab.click();
  return typeof session.focus === 'string' ? session.focus : null;
}
