/*
 * Reduces a locale name to a language and a culture name, then maps these to a language index.
 * Plain language matches are tried first, the Philippine region later, and anything left over
 * gives 0.
 */
#include "core/locale/system_language.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/log.h"

namespace lastwall {

namespace {

struct Culture {
    std::string language;  // "ru", "fil"
    std::string name;      // "ru-RU", "fil-PH"
};

// "fil_PH.UTF-8@euro" gives "fil" and "fil-PH"; "C" and "POSIX" are the invariant culture.
Culture ParseLocale(const std::string& locale) {
    const std::string tag = locale.substr(0, locale.find_first_of(".@"));
    // The empty culture matches no test below, so these locales end up in English.
    if (tag == "C" || tag == "POSIX") return {};
    // Either separator works: "pt_BR" and "pt-BR" both give "pt" and "pt-BR".
    const size_t split = tag.find_first_of("_-");
    Culture culture;
    culture.language = tag.substr(0, split);
    culture.name = culture.language;
    if (split != std::string::npos) culture.name += "-" + tag.substr(split + 1);
    return culture;
}

}  // namespace

int LanguageFromSystem(const std::string& locale) {
    const Culture culture = ParseLocale(locale);
    static constexpr std::array<std::pair<std::string_view, int>, 5> kSystemLanguages{{
        {"en", 0},
        {"ru", 1},
        {"id", 3},
        {"pt", 4},
        {"fr", 5},
    }};
    // This runs before the region test, so "en_PH" gives English (0), while "ceb_PH" gets past it
    // and gives 2.
    for (const auto& [language, index] : kSystemLanguages) {
        if (culture.language == language) return index;
    }
    if (culture.language == "kk") {
        engine::Log::Debug("Казахский язык");
        return 6;
    }
    if (culture.language == "tl" || culture.language == "ph" ||
        culture.name.find("Philippines") != std::string::npos ||
        culture.name.find("PH") != std::string::npos) {
        engine::Log::Debug("Филиппинский язык");
        return 2;
    }
    return 0;
}

}  // namespace lastwall
