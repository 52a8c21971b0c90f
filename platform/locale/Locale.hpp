#pragma once

#include "locale/Language.hpp"
#include "locale/LocaleTable.hpp"

#include <string>
#include <string_view>

namespace bg {

/// The game's current language and its texts. It starts in the default language; the saved choice is given to
/// it at start-up and the language dialog changes it. It keeps nothing between runs by itself.
class Locale {
public:
    /// Switches to the language of this name (as Languages spells it). An unknown name is logged and changes
    /// nothing. True when the name was known.
    static bool SetLanguage(std::string_view name);
    static const Language& CurrentLanguage();
    /// The device's language, from the environment's locale (LC_ALL, LC_MESSAGES, LANG): the language whose code
    /// begins the locale's name, else the default language.
    static const Language& SystemLanguage();
    /// The texts to look up from now on.
    static void UseTable(LocaleTable table);
    static const LocaleTable& Table();
    /// The text of `key` in the current language, else in the default language, else the key itself.
    static std::string Text(std::string_view key);
    /// Back to the default language and no texts: for tests.
    static void Reset();
};

} // namespace bg
