// The languages the programs speak, and how a program picks one when it is
// not told: a language is a value handed down to whatever prints, or kept
// in the record of a session that prints (the page's), never anywhere else.
#ifndef COMMON_LANGUAGE_H
#define COMMON_LANGUAGE_H

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "common/named_fields.h"

#ifdef _WIN32
// The user's interface language, a LANGID, from kernel32: declared here
// rather than through <windows.h>, whose macros would reach every file.
extern "C" __declspec(dllimport) unsigned short __stdcall GetUserDefaultUILanguage();
constexpr unsigned short PrimaryLanguageMask = 0x3FF;  // PRIMARYLANGID
constexpr unsigned short EnglishLanguageId = 0x09;     // LANG_ENGLISH
#endif

#define LANGUAGES(F) \
    F(kChinese)      \
    F(kEnglish)
enum class Language : int32_t { LANGUAGES(NAMED_VALUE) };

// The language `--lang NAME` names: "zh" or "en". Returns false, with
// `language` untouched, for any other name.
inline bool ReadLanguageName(const char* name, Language* language)
{
    if (std::strcmp(name, "zh") == 0) {
        *language = Language::kChinese;
        return true;
    }
    if (std::strcmp(name, "en") == 0) {
        *language = Language::kEnglish;
        return true;
    }
    return false;
}

// The language of a locale name as a program reads it: English for a name
// that begins with "en" ("en", "en_US.UTF-8", "en_GB:fr"), Chinese for any
// other ("zh_CN.GBK", "C", "POSIX", "fr_FR").
inline Language LanguageOfLocale(const char* name)
{
    return std::strncmp(name, "en", 2) == 0 ? Language::kEnglish : Language::kChinese;
}

// The language of the user's locale, as gettext looks for it: the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not empty decides
// (LanguageOfLocale). When none is set: on Windows the user's interface
// language (English for any English, else Chinese); elsewhere Chinese.
inline Language LanguageFromEnvironment()
{
    constexpr const char* variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char* variable : variables) {
        const char* const value = std::getenv(variable);
        if (value != nullptr && value[0] != '\0') {
            return LanguageOfLocale(value);
        }
    }
#ifdef _WIN32
    const auto primary =
        static_cast<unsigned short>(GetUserDefaultUILanguage() & PrimaryLanguageMask);
    return primary == EnglishLanguageId ? Language::kEnglish : Language::kChinese;
#else
    return Language::kChinese;
#endif
}

#endif
