#include "services/dialogue/dialogue_records.h"

#include <cctype>

namespace lastwall::dialogue_names {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

std::string PortraitPath(const std::string& speaker, std::string_view expression) {
    return "CharactersEmotions/" + speaker + "_" + LowerCase(expression);
}

std::string DefaultPortraitPath(std::string_view expression) {
    return PortraitPath("Default", expression);
}

}  // namespace lastwall::dialogue_names
