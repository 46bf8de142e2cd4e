/*
 * Looks for labels whose words do not come from the selected language's table. ForeignTexts reads
 * the table once, lets labels pass by simple tests first, then cuts the table's texts out of the
 * remaining ones and judges what is left over. The answer depends on the language and table that
 * LocalizationManager holds at the time of the call.
 */
#include "support/scene_texts.h"

#include <algorithm>
#include <regex>
#include <set>
#include <string_view>

#include "core/locale/language_button.h"
#include "core/locale/localization_manager.h"
#include "core/locale/localized_text.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "home/settings/copy_device_id.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall::testing {
namespace {

// Objects whose texts only a developer sees.
const std::set<std::string, std::less<>> kDeveloperTools = {
    "ButtonsSpawnUnits", "DebugHelperButtonAndPanel", "DevPanel"};

// A number as the game writes it: signs, digits, separators and a K, M or B.
constexpr std::string_view kNumber = R"([-+]?\d[\d.,]*[KMB]?)";

// The search starts at the object itself, so a label on the tool's own object counts too.
bool UnderDeveloperTool(const engine::GameObject& go) {
    for (const engine::Transform* t = go.transform(); t; t = t->parent())
        if (kDeveloperTools.contains(t->gameObject()->name())) return true;
    return false;
}

std::string PathOf(const engine::GameObject& go) {
    std::string path;
    for (const engine::Transform* t = go.transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    return path;
}

// True when no character is a letter of any script: the few signs beyond ASCII count as signs.
bool Letterless(std::string_view text) {
    static const std::set<std::string_view> kSigns = {"∞", "×", "—", "–", "…"};
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The first byte gives the length of a UTF-8 character: "×" starts with 0xc3 and takes 2
        // bytes, "∞" with 0xe2 and takes 3. Stepping by whole characters is what lets them be
        // looked up among the signs. An empty text has no letters and gives true.
        size_t length = byte < 0x80 ? 1 : byte < 0xe0 ? 2 : byte < 0xf0 ? 3 : 4;
        if (length == 1 && std::isalpha(byte)) return false;
        if (length > 1 && !kSigns.contains(text.substr(i, length))) return false;
        i += length;
    }
    return true;
}

// Makes a text match itself literally in a regex. "{0}" comes out as "\{0\}", the form Patterns
// searches for.
std::string Escaped(std::string_view text) {
    static const std::string_view kSpecial = R"(\^$.|?*+()[]{})";
    std::string out;
    for (char c : text) {
        if (kSpecial.find(c) != std::string_view::npos) out += '\\';
        out += c;
    }
    return out;
}

// The selected language's texts, longest first.
std::vector<std::string> TableTexts() {
    std::vector<std::string> texts;
    const int language = LocalizationManager::selectedLanguage;
    if (LocalizationManager::localization)
        for (const auto& [key, translations] : *LocalizationManager::localization)
            if (language >= 0 && language < static_cast<int>(translations.size())) {
                // "^Play" is kept as "Play". Empty texts are dropped because an empty pattern
                // would match at every position of a label.
                std::string text = translations[static_cast<size_t>(language)];
                if (text.starts_with('^')) text.erase(0, 1);
                if (!text.empty()) texts.push_back(text);
            }
    // ForeignTexts cuts texts out in this order: were "Play" taken out before "Play again", a
    // stray "again" would be left and reported.
    std::ranges::sort(texts, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return texts;
}

// The texts as patterns whose "{0}" takes any number.
std::vector<std::regex> Patterns(const std::vector<std::string>& texts) {
    std::vector<std::regex> patterns;
    for (const std::string& text : texts) {
        std::string pattern = Escaped(text);
        // "Wave {0}" thus matches "Wave 12" or "Wave 1.5K". The 5 is the length of the escaped
        // placeholder, and the search goes on behind the inserted pattern.
        for (size_t at = pattern.find(R"(\{0\})"); at != std::string::npos;
             at = pattern.find(R"(\{0\})", at + kNumber.size()))
            pattern.replace(at, 5, kNumber);
        patterns.emplace_back(pattern);
    }
    return patterns;
}

// The open dialogue's lines in the selected language: the typewriter shows each from its start.
bool DialogueLineStart(const std::string& text) {
    if (!DialogueManager::Instance) return false;
    // A negative language becomes a huge index here and fails the size test below.
    const auto language = static_cast<size_t>(LocalizationManager::selectedLanguage);
    for (const DialogueLine& line : DialogueManager::Instance->dialogueLines)
        if (language < line.dialogueText.size() && line.dialogueText[language].starts_with(text))
            return true;
    return false;
}

bool AllowedLiteral(const std::string& text, const std::set<std::string>& exact) {
    // The whole text has to match: "x3", "12.5K" and "3/7 Days" pass, "x3 more" does not.
    static const std::regex kPatterns(std::string("i|x|x\\d+|") + std::string(kNumber) +
                                      "|MAX|\\d+/\\d+ Days|HEAD SHOT");
    return exact.contains(text) || std::regex_match(text, kPatterns);
}

// Strips spaces only; a text of nothing but spaces becomes empty, which Letterless then accepts.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::vector<std::string> ForeignTexts() {
    const std::vector<std::string> texts = TableTexts();
    const std::set<std::string> plain(texts.begin(), texts.end());
    const std::vector<std::regex> table = Patterns(texts);
    std::set<std::string> exact = {"v" + engine::Application::version(), "Facebook", "Twitter"};
    for (const CopyDeviceId* item : engine::FindObjectsOfType<CopyDeviceId>(true))
        exact.insert(item->deviceID);
    std::vector<std::string> foreign;
    for (const engine::TextGraphic* label : engine::FindObjectsOfType<engine::TextGraphic>(true)) {
        const engine::GameObject& go = *label->gameObject();
        const std::string& text = label->text();
        if (Letterless(text) || plain.contains(text) || DialogueLineStart(text) ||
            UnderDeveloperTool(go))
            continue;
        // Each language's button on the chooser bears its own name.
        if (go.transform()->parent() &&
            go.transform()->parent()->gameObject()->GetComponent<LanguageButton>())
            continue;
        // A label that has not started yet may still show its key. It passes here only if the
        // table has that key, so a mistyped one goes on to the tests below.
        if (const auto* localized = go.GetComponent<LocalizedText>();
            localized && !localized->isStarted && text == localized->key &&
            LocalizationManager::localization && LocalizationManager::localization->contains(text))
            continue;
        std::string rest = text;
        // A space takes the place of each match so that the pieces around it do not run together.
        // With "Energy" in the table, "Energy x2" leaves "x2", which is allowed, while "Energy
        // left" leaves "left" and is reported.
        for (const std::regex& pattern : table) rest = std::regex_replace(rest, pattern, " ");
        rest = Trimmed(rest);
        if (Letterless(rest) || AllowedLiteral(rest, exact)) continue;
        foreign.push_back(PathOf(go) + ": " + text);
    }
    return foreign;
}

// Each line starts with its own line break, so the result can be appended directly to a message;
// no lines give an empty string.
std::string Listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

}  // namespace lastwall::testing
