/*
 * Builds the language panel as a template: a dark stretched background, a title strip and a grid
 * filled by one loop over the name table. A language's position in that table is its id, and the
 * same number picks the grid cell, the caption, the argument of ButSetLanguage and the
 * LanguageButton's id. Reordering the names therefore changes which language a button chooses. A
 * tap goes straight to the localisation manager; the panel keeps no state of its own.
 */
#include "content/templates/language_chooser.h"

#include <array>
#include <string>

#include "core/locale/language_button.h"
#include "core/locale/localization_manager.h"
#include "core/locale/localized_text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace lastwall::content {
namespace {

// Each language's own name, in LOCALE_LIST order.
constexpr std::array<const char*, 16> kLanguageNames{
    "English",  "Русский", "Filipino", "Bahasa Indonesia", "Português", "Français",
    "Қазақша",  "中文",    "Deutsch",  "Español",          "日本語",    "한국어",
    "Italiano", "Türkçe",  "Polski",   "Nederlands"};
// Columns times rows must cover the name table. A seventeenth name would get row 4 and a lower
// edge of 1 - 5/4 = -0.25, below the grid.
constexpr int kColumns = 4;
constexpr int kRows = 4;
// The grid takes the panel below its title.
constexpr float kGridTop = 0.8f;
constexpr float kCellMargin = 8;

constexpr engine::Color kPanelColor{0.08f, 0.09f, 0.12f, 0.92f};
constexpr engine::Color kButtonColor{0.25f, 0.29f, 0.36f, 1};
constexpr engine::Color kCheckColor{0.35f, 0.8f, 0.35f, 1};

// The size is relative to the anchored area, so a margin of 8 makes the object 16 units narrower
// and lower, 8 on each side.
engine::GameObject* AddUiObject(const std::string& name, engine::Transform* parent,
                                engine::Vec2 anchorMin, engine::Vec2 anchorMax, float margin = 0) {
    engine::GameObject* object = engine::CreateObject(name, parent);
    engine::RectTransform* rect = engine::EnsureRectTransform(object);
    rect->Set(anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin});
    return object;
}

engine::Text* AddLabel(engine::GameObject* object, const std::string& text, int fontSize) {
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    label->bestFit = true;
    return label;
}

// Anchors count upwards from the bottom while rows count downwards, hence the subtraction from 1.
// Id 5 is column 1, row 1, and covers x 0.25 to 0.5 and y 0.5 to 0.75.
void AddLanguageButton(engine::Transform* grid, int id) {
    const float column = static_cast<float>(id % kColumns);
    const float row = static_cast<float>(id / kColumns);
    const engine::Vec2 min{column / kColumns, 1 - (row + 1) / kRows};
    const engine::Vec2 max{(column + 1) / kColumns, 1 - row / kRows};
    engine::GameObject* object =
        AddUiObject("Language" + std::to_string(id), grid, min, max, kCellMargin);
    object->AddComponent<engine::Image>()->color = kButtonColor;
    // The manager is looked up at the tap, so the panel can be built before one exists; without
    // one the tap does nothing.
    object->AddComponent<engine::Button>()->onClick.AddListener([id] {
        if (LocalizationManager::Instance) LocalizationManager::Instance->ButSetLanguage(id);
    });
    AddLabel(AddUiObject("Label", object->transform(), {0.15f, 0}, {1, 1}),
             kLanguageNames[static_cast<size_t>(id)], 24);
    engine::GameObject* check =
        AddUiObject("Check", object->transform(), {0.03f, 0.3f}, {0.12f, 0.7f});
    auto* mark = check->AddComponent<engine::Image>();
    mark->color = kCheckColor;
    mark->raycastTarget = false;
    auto* checkMark = object->AddComponent<LanguageButton>();
    checkMark->id = id;
    checkMark->checkBoxIcon = check;
}

void Build(engine::GameObject& root) {
    engine::EnsureRectTransform(&root)->Stretch();
    root.AddComponent<engine::Image>()->color = kPanelColor;
    engine::GameObject* title = AddUiObject("Title", root.transform(), {0, kGridTop}, {1, 1});
    AddLabel(title, "", 36);
    title->AddComponent<LocalizedText>()->key = "_ttlLanguage";
    engine::GameObject* grid = AddUiObject("Languages", root.transform(), {0, 0}, {1, kGridTop});
    for (size_t id = 0; id < kLanguageNames.size(); ++id) {
        AddLanguageButton(grid->transform(), static_cast<int>(id));
    }
}

}  // namespace

const engine::Template& LanguageChooserTemplate() {
    static const engine::Template kTemplate{"LanguageChooser", Build};
    return kTemplate;
}

}  // namespace lastwall::content
