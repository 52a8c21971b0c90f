/*
 * Keeps one language index and one text table for the whole process, and answers text lookups from
 * the two together. Changing either leaves the other as it was.
 */
#include "locale/Locale.hpp"

#include "object/Log.hpp"

#include <cstdlib>
#include <utility>

namespace bg {

namespace {

struct State {
    std::size_t language = DefaultLanguageIndex;
    LocaleTable table;
};

// Built on first use, so it is ready even for a call made while other statics are being
// initialised.
State& Current() {
    static State state;
    return state;
}

} // namespace

bool Locale::SetLanguage(std::string_view name) {
    const auto language = LanguageByName(name);
    if (!language) {
        Log::Warning("no language is called '", name, "': the game stays in ", CurrentLanguage().name);
        return false;
    }
    Current().language = *language;
    return true;
}

const Language& Locale::CurrentLanguage() {
    return Languages[Current().language];
}

const Language& Locale::SystemLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        for (const Language& language : Languages) {
            // Two letters are compared, so "zh-Hans" matches "zh_CN.UTF-8". The character after
            // them must end the language part: "en_GB" is English, "eng" is not.
            const std::string_view code = language.code.substr(0, 2);
            if (locale.substr(0, 2) == code &&
                (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '-'))
                return language;
        }
        // The first variable that is set and not empty decides, even without a match: LC_ALL=C
        // with LANG=ja_JP gives the default language.
        break;
    }
    return Languages[DefaultLanguageIndex];
}

void Locale::UseTable(LocaleTable table) {
    Current().table = std::move(table);
}

const LocaleTable& Locale::Table() {
    return Current().table;
}

std::string Locale::Text(std::string_view key) {
    return Current().table.Lookup(key, Current().language);
}

void Locale::Reset() {
    Current() = State{};
}

} // namespace bg
