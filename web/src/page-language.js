// The page's language: the link's lang=zh|en, else the one the learner
// last chose here (kept in the browser's storage), else the browser's
// languages (the first that is Chinese or English), else Chinese. The
// switch in the header keeps the choice and starts the page again in it.

// Each language the page speaks: its name in the link, the enumeration
// Language's name for it, and the <html lang> it sets.
export const LANGUAGES = Object.freeze({
  zh: Object.freeze({ name: 'kChinese', htmlLang: 'zh-CN' }),
  en: Object.freeze({ name: 'kEnglish', htmlLang: 'en' }),
});

const STORAGE_KEY = 'dsdemos-language';

// The language ('zh' or 'en') the language tag `tag` names ('zh-CN',
// 'en_US', 'EN'), by its primary part; null for any other.
export function tagLanguage(tag) {
  const primary = String(tag).trim().toLowerCase().split(/[-_]/)[0];
  return Object.hasOwn(LANGUAGES, primary) ? primary : null;
}

// The language ('zh' or 'en') of a browser whose languages, best first, are
// `browserLanguages` (BCP 47 tags, as navigator.languages holds them).
export function browserLanguage(browserLanguages) {
  for (const tag of browserLanguages) {
    const language = tagLanguage(tag);
    if (language !== null) return language;
  }
  return 'zh';
}

// The language a course package's page starts in: the learner's preference
// the course site holds (`preference`, a language tag; '' for none) when it
// is Chinese or English, else the package's `packageLanguage` (the launch's
// lang, or null). chooseLanguage takes it as it takes the link's.
export const courseLanguage = (preference, packageLanguage) => tagLanguage(preference) ?? packageLanguage;

// The page's language: `fromLink` (the link's lang, or null), else what
// `storage` (localStorage, or null) keeps, else the browser's.
export function chooseLanguage(fromLink, storage, browserLanguages) {
  if (Object.hasOwn(LANGUAGES, fromLink ?? '')) return fromLink;
  let stored = null;
  try {
    stored = storage?.getItem(STORAGE_KEY) ?? null;
  } catch {
    stored = null;
  }
  return Object.hasOwn(LANGUAGES, stored ?? '') ? stored : browserLanguage(browserLanguages);
}

// Keeps `language` in `storage` for the next visit; false when the browser
// refuses to keep it.
export function keepLanguage(storage, language) {
  try {
    storage.setItem(STORAGE_KEY, language);
    return true;
  } catch {
    return false;
  }
}

// The switch's buttons (each with data-language): the page's own pressed;
// `onChoose(language)` is called for the other.
export function connectLanguageSwitch(buttons, language, onChoose) {
  for (const button of buttons) {
    const own = button.dataset.language;
    button.setAttribute('aria-pressed', String(own === language));
    button.addEventListener('click', () => {
      if (own !== language) onChoose(own);
    });
  }
}
