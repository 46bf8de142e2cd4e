/*
 * Builds the open list from scratch on Show and destroys it on Hide, keeping handles to the two
 * objects it creates: the list under the dropdown and a blocker under the topmost canvas. The list
 * handle doubles as the open state. Clicks come back through handles to the dropdown: the blocker
 * calls Hide, while a row calls SetValue and then Hide. SetValue clamps, refreshes the caption and
 * then runs the listeners.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

// The list's canvas uses this order and the blocker's one less, 29999, so the rows stay in front
// of the blocker.
constexpr int kListSortingOrder = 30000;

class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    Handle<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (owner) owner->Hide();
    }
};

// Under the root canvas of `dropdown`, covering it (the whole screen for a screen canvas).
GameObject* MakeBlocker(Dropdown& dropdown) {
    Transform* parent = dropdown.transform()->root();
    // Climbs past nested canvases, because stretching under an inner one would cover just that
    // canvas's area. With no canvas at all the hierarchy's root serves as parent.
    if (Canvas* canvas = dropdown.gameObject()->GetComponentInParent<Canvas>()) {
        while (Canvas* above = canvas->parentCanvas()) canvas = above;
        parent = canvas->transform();
    }
    GameObject* blocker = CreateObject("Blocker", parent);
    EnsureRectTransform(blocker)->Stretch();
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListSortingOrder - 1;
    blocker->AddComponent<GraphicRaycaster>();
    // Fully transparent, yet still a raycast target, so it takes clicks without being seen.
    blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
    blocker->AddComponent<DropdownBlocker>()->owner = &dropdown;
    return blocker;
}

}  // namespace

// With three options, 7 becomes 2 and -1 becomes 0. The empty case must leave early: std::clamp is
// undefined when its upper bound, here -1, lies below the lower.
int Dropdown::Clamp(int value) const {
    if (options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Clamp(value);
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    int clamped = Clamp(value);
    // Compared after clamping, so asking for 9 when the last of three options is already chosen
    // runs no listener.
    if (clamped == value_) return;
    value_ = clamped;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    // Neither this nor AddOptions touches the caption; call RefreshShownValue once the options are
    // in place.
    value_ = 0;
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, nullptr});
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
}

void Dropdown::RefreshShownValue() {
    // Clamped again because options is public and may have shrunk since value_ was set.
    const OptionData* shown = options.empty() ? nullptr : &options[Clamp(value_)];
    if (captionText) captionText->SetText(shown ? shown->text : "");
    if (captionImage) {
        captionImage->sprite = shown ? shown->image : nullptr;
        captionImage->SetEnabled(captionImage->sprite != nullptr);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The blocker is not a child of the dropdown, so it would stay behind and go on taking clicks
    // if it were not removed here.
    Hide();
}

void Dropdown::Show() {
    if (isExpanded() || options.empty()) return;
    RectTransform* self = EnsureRectTransform(gameObject());
    Rect own = self->rect();
    blocker_ = MakeBlocker(*this);
    GameObject* list = CreateObject("Dropdown List", transform());
    list_ = list;
    auto* canvas = list->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kListSortingOrder;
    list->AddComponent<GraphicRaycaster>();
    auto* listRect = EnsureRectTransform(list);
    float rowHeight = own.height;
    // Anchored along the dropdown's bottom edge with the pivot at the list's top, so it hangs
    // below at the same width. Three options in a dropdown 30 high make a list 90 high.
    listRect->Set({0, 0}, {1, 0}, {0.5f, 1}, {0, 0},
                  {0, rowHeight * static_cast<float>(options.size())});
    list->AddComponent<Image>()->color = {0.95f, 0.95f, 0.95f, 1};

    int fontSize = captionText ? captionText->fontSize : 14;
    Handle<Dropdown> owner(this);
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* row =
            CreateObject("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        // Row i starts i row heights below the list's top: with rows 30 high, row 2 sits at -60.
        row->AddComponent<RectTransform>()->Set(
            {0, 1}, {1, 1}, {0.5f, 1}, {0, -rowHeight * static_cast<float>(i)}, {0, rowHeight});
        auto* background = row->AddComponent<Image>();
        background->color =
            static_cast<int>(i) == value_ ? Color{0.8f, 0.87f, 1, 1} : Color::White();
        auto* button = row->AddComponent<Button>();
        int index = static_cast<int>(i);
        // Captures a handle and the index by value, since the click comes long after Show has
        // returned. Choosing the current option runs no listener and just closes the list.
        button->onClick.AddListener([owner, index] {
            if (!owner) return;
            owner->SetValue(index);
            owner->Hide();
        });
        GameObject* label = CreateObject("Item Label", row->transform());
        label->AddComponent<RectTransform>()->Stretch(10, 0, 10, 0);
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        text->fontSize = fontSize;
        text->color = {0.12f, 0.12f, 0.12f, 1};
        text->alignment = TextAnchor::MiddleLeft;
        text->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    if (GameObject* list = list_.get()) Destroy(list);
    if (GameObject* blocker = blocker_.get()) Destroy(blocker);
    // Makes isExpanded false on return, whenever Destroy takes the objects away.
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
