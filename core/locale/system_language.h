#pragma once

#include <string>

namespace lastwall {

// The LOCALE_LIST index a new game starts in for an environment locale such as "ru_RU.UTF-8":
// English, Russian, Indonesian, Portuguese and French systems get their language, Kazakh and
// Filipino cultures theirs, every other system English.
int LanguageFromSystem(const std::string& locale);

}  // namespace lastwall
