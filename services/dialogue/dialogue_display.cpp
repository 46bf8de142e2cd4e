// The drawing operations of the dialogue player: panels, portraits, hint layout, typewriter.
#include <algorithm>
#include <cmath>

#include "core/audio/sound_manager.h"
#include "core/locale/code_points.h"
#include "core/locale/localized_text.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/dialogue/dialogue_manager.h"

namespace lastwall {
namespace {

// Factors on a slot's base scale, not on its present one, so repeated lines do not add up.
constexpr float kSpeakerScale = 1.1f;
constexpr float kListenerScale = 0.88f;
constexpr engine::Color kSpeakerColour{1, 1, 1, 1};
constexpr engine::Color kListenerColour{0.7f, 0.7f, 0.7f, 1};
// Added to the slot's remembered sorting order, which lifts the speaker's portrait over neighbours
// of equal order.
constexpr int kSpeakerOrderRaise = 2;
constexpr size_t kCodePointsPerStep = 2;

// Returns a view into the caller's text, which must outlive it. Text of blanks alone gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Leaves the size alone; of the layouts drawn here only the block mask's cut-out takes its size
// from TutorPosition.
void ApplyLayout(engine::RectTransform& rect, const TutorPosition& layout) {
    rect.SetAnchorMin(layout.anchorMin);
    rect.SetAnchorMax(layout.anchorMax);
    rect.SetPivot(layout.pivot);
    rect.SetAnchoredPosition(layout.anchoredPosition);
    rect.transform()->SetLocalScale(layout.localScale);
    rect.transform()->SetLocalRotation(layout.rotation);
}

// Null when the parent is missing or has too few children: index 1 needs at least two.
engine::RectTransform* ChildRect(engine::RectTransform* parent, int index) {
    if (!parent || parent->transform()->childCount() <= index) return nullptr;
    return parent->transform()
        ->GetChild(index)
        ->gameObject()
        ->GetComponent<engine::RectTransform>();
}

std::string Describe(const TutorPosition& p) {
    return engine::Concat("(", p.anchoredPosition.x, ", ", p.anchoredPosition.y,
                          ") active=", p.active);
}

}  // namespace

// The slot number is part of the trigger's name, so "showUiCharacter" on slot 2 fires
// "showUiCharacter2" and each slot's animator needs its own numbered trigger.
void DialogueManager::TriggerPortrait(size_t slot, const std::string& trigger) {
    engine::Image* portrait = charactersUiList[slot].emotionSptite;
    if (!portrait) return;
    if (auto* animator = portrait->gameObject()->GetComponent<engine::Animator>())
        animator->SetTrigger(trigger + std::to_string(slot));
}

void DialogueManager::SetupOtherPanel(engine::GameObject* go) {
    if (!go) return;
    DbLog(engine::Concat("SetupOtherPanel False go=", go->name()));
    go->SetActive(false);
}

// Hides the panel that is not in use before switching the chosen one. When the mini panel is
// chosen the first branch hides the full panel; when the full panel is chosen the second hides the
// mini one.
void DialogueManager::SetupDialoguePanel(bool set) {
    DbLog(engine::Concat("SetupDialoguePanel ", dialoguePanel ? dialoguePanel->name() : "none",
                         " set=", set));
    if (dialoguePanel != objectDialoguePanel)
        SetupOtherPanel(objectDialoguePanel);
    else if (dialoguePanel != objectTutorialMiniPanel)
        SetupOtherPanel(objectTutorialMiniPanel);
    SetActive(dialoguePanel, set);
}

// Besides hiding everything, this records each portrait canvas's sorting order as the slot's base.
// It has to run while no portrait is raised: an order of 5 lifted to 7 would otherwise become the
// base, and the next speaker would be drawn at 9.
void DialogueManager::ResetWindow() {
    DbLog("ResetWindow");
    SetupDialoguePanel(false);
    for (UiCharacter& slot : charactersUiList) {
        SetActive(slot.CharacterNameBlock, false);
        if (!slot.emotionSptite) continue;
        slot.emotionSptite->gameObject()->SetActive(false);
        DbLog("ResetWindow + isStarted");
        slot.canvasParam = slot.emotionSptite->gameObject()->GetComponent<engine::Canvas>();
        if (slot.canvasParam) slot.orderObj = slot.canvasParam->sortingOrder;
    }
}

// Loads every expression of every slot's speaker ahead of time, so that drawing a line only looks
// sprites up. A speaker without an own picture gets the default one for that expression; if that
// is missing too, a null entry is stored.
void DialogueManager::SetCharacterSprites() {
    characterEmotionsSprites.clear();
    for (size_t i = 0; i < SlotCount(); ++i) {
        const std::string& speaker = charactersUIOrderDialogueList[i];
        DbLog(speaker);
        auto& sprites = characterEmotionsSprites[speaker];
        for (size_t e = 0; e < static_cast<size_t>(DIALOGUE_EMOTION::NumberOfTypes); ++e) {
            const std::string_view expression =
                platform::EnumName(static_cast<DIALOGUE_EMOTION>(e));
            DbLog(engine::Concat("#DialogueManager emotionName = ", expression));
            std::shared_ptr<engine::Sprite> sprite =
                engine::Sprites::Load(dialogue_names::PortraitPath(speaker, expression));
            if (!sprite)
                sprite = engine::Sprites::Load(dialogue_names::DefaultPortraitPath(expression));
            DbLog(engine::Concat(expression, " ", sprite ? sprite->name() : "none"));
            sprites[std::string(expression)] = std::move(sprite);
        }
    }
}

// Null stands for an unknown speaker, an unknown expression or an entry stored without a picture;
// callers treat the three alike and fall back.
std::shared_ptr<engine::Sprite> DialogueManager::SpriteOf(const std::string& speaker,
                                                          const std::string& expression) const {
    auto byName = characterEmotionsSprites.find(speaker);
    if (byName == characterEmotionsSprites.end()) return nullptr;
    auto sprite = byName->second.find(expression);
    return sprite == byName->second.end() ? nullptr : sprite->second;
}

// Hides each slot, then brings back those whose character the line names, as speaker or as
// listener. currentLineIndex must be in range, since it is not tested here. The beforeSpeaker
// fields describe the previous line throughout the loop, while this line's values collect in their
// TMP twins.
void DialogueManager::DisplayCurrentLine() {
    const DialogueLine& line = dialogueLines[static_cast<size_t>(currentLineIndex)];
    const std::string neutral(platform::EnumName(DIALOGUE_EMOTION::Neutral));
    for (size_t i = 0; i < SlotCount(); ++i) {
        const std::string& name = charactersUIOrderDialogueList[i];
        UiCharacter& slot = charactersUiList[i];
        engine::GameObject* portrait =
            slot.emotionSptite ? slot.emotionSptite->gameObject() : nullptr;
        SetActive(portrait, false);
        SetActive(slot.CharacterNameBlock, false);
        DbLog(engine::Concat("line.characterNamesList.Count=", line.characterNamesList.size()));
        for (size_t j = 0; j < line.characterNamesList.size(); ++j) {
            // A slot without a name stays hidden, even if the line lists an empty name.
            if (line.characterNamesList[j] == name && !name.empty()) {
                DbLog("111 DisplayCurrentLine");
                std::string emotion = neutral;
                const bool speaks = name == line.speakerName;
                // With this flag the emotion comes from the list entry at the character's own
                // index, for speaker and listeners alike. A list that is too short, or an emotion
                // without a sprite, leaves neutral.
                if (line.dont_ShowDefaultEmotion_Neutral) {
                    const std::string named =
                        j < line.emotionNamesList.size() ? line.emotionNamesList[j] : "";
                    DbLog("222 DisplayCurrentLine");
                    DbLog(engine::Concat("characterName=", name,
                                         "  line.emotionNamesList[j]=", named));
                    if (SpriteOf(name, named)) emotion = named;
                } else if (speaks) {
                    DbLog("333 DisplayCurrentLine");
                    DbLog(engine::Concat("characterName=", name,
                                         "  line.speakerEmotion=", line.speakerEmotion));
                    // The text may hold two emotions: "A / B" shows A during this line and keeps B
                    // for when the speaker becomes a listener. Without a slash the whole text is
                    // the present emotion and neutral follows.
                    const std::string_view full = line.speakerEmotion;
                    const size_t slash = full.find('/');
                    emotion = std::string(Trimmed(full.substr(0, slash)));
                    beforeSpeakerNextEmotionTMP =
                        slash == std::string_view::npos
                            ? neutral
                            : std::string(Trimmed(full.substr(slash + 1)));
                    // An emotion that is misspelt or has no picture falls back to neutral instead
                    // of an empty portrait.
                    if (!SpriteOf(name, emotion)) {
                        DbLog(engine::Concat("characterName=", name, "  currentEmotion=", emotion));
                        emotion = neutral;
                    }
                }
                if (slot.emotionSptite) slot.emotionSptite->sprite = SpriteOf(name, emotion);
                const std::string key = dialogue_names::SpeakerNameKey(name);
                // The key itself is written first, so a slot without a localising component still
                // shows some name.
                if (slot.CharacterNameTXT) slot.CharacterNameTXT->SetText(key);
                if (slot.CharacterNameTXTLocale) slot.CharacterNameTXTLocale->Localize(key);
                SetActive(portrait, true);
                const int order = slot.orderObj;
                if (speaks) {
                    DbLog(engine::Concat("beforeSpeaker=", beforeSpeaker, beforeSpeakerName, " (",
                                         beforeSpeakerNextEmotion, ")"));
                    // On the opening line only the speaker makes an entrance; the others follow on
                    // the second line.
                    if (currentLineIndex == 0) TriggerPortrait(i, "showUiCharacter");
                    // Lowers the previous speaker from here because it may be absent from this
                    // line, in which case the listener branch would not reach its slot.
                    if (beforeSpeaker >= 0 && beforeSpeaker != static_cast<int>(i)) {
                        DbLog(engine::Concat("beforeSpeaker beforeSpeakerNextEmotion=",
                                             beforeSpeakerNextEmotion));
                        UiCharacter& before = charactersUiList[static_cast<size_t>(beforeSpeaker)];
                        if (before.canvasParam) before.canvasParam->sortingOrder = before.orderObj;
                    }
                    // Held back until the loop is done: slots still to come compare themselves
                    // with the previous speaker to pick their listener sprite.
                    beforeSpeakerTMP = static_cast<int>(i);
                    beforeSpeakerNameTMP = name;
                    DbLog(engine::Concat("beforeSpeakerNEW=", beforeSpeaker));
                    if (slot.emotionSptite) slot.emotionSptite->color = kSpeakerColour;
                    SetActive(slot.CharacterNameBlock, true);
                    if (slot.canvasParam)
                        slot.canvasParam->sortingOrder = order + kSpeakerOrderRaise;
                    ScaleUp(portrait, static_cast<int>(i));
                } else {
                    // The previous speaker keeps the emotion named after the slash in its own
                    // line, replacing the sprite chosen above. If that one has no picture, neutral
                    // is used.
                    if (beforeSpeaker == static_cast<int>(i) && slot.emotionSptite) {
                        std::shared_ptr<engine::Sprite> kept =
                            SpriteOf(beforeSpeakerName, beforeSpeakerNextEmotion);
                        slot.emotionSptite->sprite =
                            kept ? kept : SpriteOf(beforeSpeakerName, neutral);
                    }
                    if (slot.emotionSptite) slot.emotionSptite->color = kListenerColour;
                    SetActive(slot.CharacterNameBlock, false);
                    if (slot.canvasParam) slot.canvasParam->sortingOrder = order;
                    ScaleDown(portrait, static_cast<int>(i));
                    // Undoes the activation above, so the opening line shows its speaker alone.
                    if (currentLineIndex == 0) {
                        SetActive(portrait, false);
                        SetActive(slot.CharacterNameBlock, false);
                    }
                }
            }
            // Without even a stand-in portrait the slot shows an empty image, not a plain box.
            if (slot.emotionSptite) {
                slot.emotionSptite->SetEnabled(slot.emotionSptite->sprite != nullptr);
                if (slot.emotionSptite->sprite) slot.emotionSptite->SetNativeSize();
            }
            // On the second line everyone but the first speaker plays the entrance that was held
            // back. beforeSpeaker still means the speaker of the opening line here, because it
            // moves on only after the loop.
            if (currentLineIndex == 1) {
                for (size_t k = 0; k < SlotCount(); ++k)
                    if (static_cast<int>(k) != beforeSpeaker) TriggerPortrait(k, "showUiCharacter");
            }
        }
    }
    // This line now becomes the previous one. If its speaker has no slot the TMP values were not
    // touched, so the last speaker shown carries over.
    beforeSpeaker = beforeSpeakerTMP;
    beforeSpeakerName = beforeSpeakerNameTMP;
    beforeSpeakerNextEmotion = beforeSpeakerNextEmotionTMP;
    SetupDialoguePanel(true);
    // Hidden until TypeDialogue has written the whole line.
    ShowContinue(false);
}

void DialogueManager::DisplayCurrentLineTutorial() {
    SetupDialoguePanel(true);
    const DialogueLine& line = dialogueLines[static_cast<size_t>(currentLineIndex)];
    DbLog(engine::Concat(
        "DisplayCurrentLineTutorial tutorialCharacterPosition=",
        Describe(line.tutorialCharacterPosition), " ", Describe(line.tutorialArrowPosition), " ",
        Describe(line.tutorialBlockMaskPosition), " ", Describe(line.tutorialCursorPosition)));
    // A line with neither character nor arrow active keeps the layout of the hint before it,
    // cursor and mask included.
    if (line.tutorialCharacterPosition.active || line.tutorialArrowPosition.active)
        SetupTutorialPosition(line.tutorialCharacterPosition, line.tutorialArrowPosition,
                              line.tutorialBlockMaskPosition, line.tutorialCursorPosition);
    ShowContinue(false);
    if (skipButton) skipButton->gameObject()->SetActive(false);
}

// Lays out the popup whatever its active flag says, while arrow, cursor and mask are shown or
// hidden by theirs. The mask comes last because its early returns end the method.
void DialogueManager::SetupTutorialPosition(const TutorPosition& _tPopup,
                                            const TutorPosition& _tArrow,
                                            const TutorPosition& _tBlockMask,
                                            const TutorPosition& _tCursor) {
    if (tutorialPopup) {
        const engine::Vec3 old = tutorialPopup->transform()->localScale();
        DbLog(engine::Concat("popupTransform.localScale=", old.x, ",", old.y, ",", old.z));
        DbLog(engine::Concat("New localScale=", _tPopup.localScale.x, ",", _tPopup.localScale.y,
                             ",", _tPopup.localScale.z));
        ApplyLayout(*tutorialPopup, _tPopup);
    }
    DbLog(engine::Concat("tutorialArrow.active=", _tArrow.active));
    SetTutorialObject(&_tArrow, tutorialArrow);
    SetTutorialObject(&_tCursor, tutorialCursor);
    DbLog(engine::Concat("tutorialBlockMask.active=", _tBlockMask.active));
    DbLog(engine::Concat("_tBlockMask=", Describe(_tBlockMask)));
    if (!tutorialBlockMask) return;
    if (!_tBlockMask.active) {
        tutorialBlockMask->gameObject()->SetActive(false);
        return;
    }
    // The mask object must have the cut-out as child 0 and the darkening as child 1. The darkening
    // copies the cut-out's rectangle after it is placed, so both cover the same area; when it is
    // switched off its old rectangle stays.
    if (engine::RectTransform* cutOut = ChildRect(tutorialBlockMask, 0)) {
        cutOut->Set(_tBlockMask.anchorMin, _tBlockMask.anchorMax, _tBlockMask.pivot,
                    _tBlockMask.anchoredPosition, _tBlockMask.size);
        cutOut->gameObject()->SetActive(true);
        if (engine::RectTransform* darkening = ChildRect(tutorialBlockMask, 1)) {
            if (_tBlockMask.activeBlackMask)
                darkening->Set(cutOut->anchorMin(), cutOut->anchorMax(), cutOut->pivot(),
                               cutOut->anchoredPosition(), cutOut->sizeDelta());
            darkening->gameObject()->SetActive(_tBlockMask.activeBlackMask);
        }
    }
    // Shown last, once the children are in their new places, so the old cut-out is not displayed
    // in between.
    tutorialBlockMask->gameObject()->SetActive(true);
}

// A null layout counts as an inactive one and hides the object.
void DialogueManager::SetTutorialObject(const TutorPosition* _tArrow, engine::RectTransform* _go) {
    if (!_go) return;
    if (!_tArrow || !_tArrow->active) {
        _go->gameObject()->SetActive(false);
        return;
    }
    DbLog(engine::Concat("_tArrow=", Describe(*_tArrow)));
    DbLog(engine::Concat("tutorialArrow.localScale=", _go->transform()->localScale().x));
    DbLog(engine::Concat("New localScale=", _tArrow->localScale.x));
    DbLog(engine::Concat("_tArrow.rotation=", _tArrow->rotation.z, ",", _tArrow->rotation.w));
    DbLog(engine::Concat("tutorialArrow.rotation=", _go->transform()->localRotation().z));
    ApplyLayout(*_go, *_tArrow);
    _go->gameObject()->SetActive(true);
}

void DialogueManager::ShowText() {
    // The show routine's wait may end after the lines ran out (continued at once).
    if (currentLineIndex < 0 || currentLineIndex >= static_cast<int>(dialogueLines.size())) return;
    const DialogueLine& line = dialogueLines[static_cast<size_t>(currentLineIndex)];
    DbLog(engine::Concat("DialogueManager::ShowText currentLineIndex=", currentLineIndex,
                         " selectedLanguage=", selectedLanguage,
                         " countLanguage=", line.dialogueText.size()));
    // The language index must fall inside this line's list and its text must not be empty. With
    // two translations 0 and 1 can pass, while -1 and 2 cannot.
    const bool has = selectedLanguage >= 0 &&
                     static_cast<size_t>(selectedLanguage) < line.dialogueText.size() &&
                     !line.dialogueText[static_cast<size_t>(selectedLanguage)].empty();
    if (!has) {
        isTypingDialogue = false;
        // Outdates a typing routine that is still waiting: it sees the new number when it wakes
        // and leaves without adding to the cleared text.
        ++typings_;
        if (dialogueText) dialogueText->SetText("");
        return;
    }
    if (typeDialogueCoroutine) StopCoroutine(typeDialogueCoroutine);
    typeDialogueCoroutine =
        StartCoroutine(TypeDialogue(line.dialogueText[static_cast<size_t>(selectedLanguage)]));
}

// Cuts at code point borders, so a letter of several bytes is not split. Five letters give steps
// of 2, 2 and 1, and empty text gives none. The loop advances only by CodePointLength, which
// therefore must return at least 1.
std::vector<std::string> DialogueManager::TypingSteps(const std::string& text) {
    std::vector<std::string> steps;
    for (size_t at = 0; at < text.size();) {
        const size_t begin = at;
        for (size_t n = 0; n < kCodePointsPerStep && at < text.size(); ++n)
            at += CodePointLength(text, at);
        steps.push_back(text.substr(begin, at - begin));
    }
    return steps;
}

// A setting of 3 ticks on steps 0, 3, 6 and so on. Zero or less ticks once, on step 0, and that
// early return also keeps the modulo from dividing by zero.
bool DialogueManager::TicksOnStep(int step, int speedDialogueSound) {
    if (speedDialogueSound <= 0) return step == 0;
    return step % speedDialogueSound == 0;
}

// Takes the text by value because the routine runs on over many frames, when the caller's line
// list may have changed. The stop and typing numbers noted at the start tell it after each wait
// whether the dialogue was stopped or a newer typing took over.
engine::Routine DialogueManager::TypeDialogue(std::string dialogue) {
    const uint64_t stopNumber = stops_;
    const uint64_t typing = ++typings_;
    if (dialogueText) dialogueText->SetText("");
    isTypingDialogue = true;
    DbLog("DialogueManager TypeDialogue Start");
    const std::vector<std::string> steps = TypingSteps(dialogue);
    for (size_t n = 0; n < steps.size(); ++n) {
        if (dialogueText) dialogueText->SetText(dialogueText->text() + steps[n]);
        // The sound and speed settings are read anew for each step, so a change takes effect in
        // the middle of a line.
        if (TicksOnStep(static_cast<int>(n), PlrRemoteSettings::speedDialogueSound))
            SoundManager::DialogueLetterWriteSound();
        // A setting that is no positive time types one step a frame.
        const float wait = PlrRemoteSettings::speedDialogue;
        if (std::isfinite(wait) && wait > 0)
            co_await engine::WaitForSeconds{wait};
        else
            co_await engine::NextFrame{};
        // Leaves before the shared state below is touched: an outdated routine would otherwise
        // clear the flag and the handle that belong to its successor.
        if (Stopped(stopNumber) || typing != typings_) co_return;
    }
    DbLog(engine::Concat(" TypeDialogue dialogueText=", dialogueText ? dialogueText->text() : ""));
    isTypingDialogue = false;
    typeDialogueCoroutine = {};
    // The continue button comes back only now, and not for tutorial hints, where it stays hidden.
    if (!IsTutorial()) ShowContinue(true);
}

void DialogueManager::ScaleUp(engine::GameObject* _obj, int numUiSlot) {
    StartScale(_obj, numUiSlot, kSpeakerScale, " ScaleUp ");
}

void DialogueManager::ScaleDown(engine::GameObject* _obj, int numUiSlot) {
    StartScale(_obj, numUiSlot, kListenerScale, " ScaleDown ");
}

void DialogueManager::StartScale(engine::GameObject* _obj, int numUiSlot, float factor,
                                 const char* label) {
    if (!_obj) return;
    DbLog(engine::Concat(_obj->name(), label, numUiSlot));
    const auto slot = static_cast<size_t>(numUiSlot);
    // Ends the slot's running scale first, so that two routines do not pull one portrait towards
    // different sizes.
    StopCourutineFunc(scalingCoroutine[slot]);
    // Slots 1 and 2 have their own base scale. With a base of 1 a speaker goes to 1.1 and a
    // listener to 0.88.
    const engine::Vec3 base = numUiSlot == 1 || numUiSlot == 2 ? originalScaleRight : originalScale;
    scalingCoroutine[slot] = StartCoroutine(ScaleCoroutine(base * factor, _obj, numUiSlot));
}

// Moves linearly from the present scale, so a change of speaker in the middle of a move goes on
// without a jump. From 0.88 to 1.1 over 0.5 s, a first frame of 0.1 s gives progress 0.2 and a
// scale of 0.924.
engine::Routine DialogueManager::ScaleCoroutine(engine::Vec3 targetScale, engine::GameObject* _obj,
                                                int numUiSlot) {
    const uint64_t stopNumber = stops_;
    const auto slot = static_cast<size_t>(numUiSlot);
    const uint64_t scaling = ++scalings_[slot];
    DbLog(engine::Concat(_obj->name(), " Scale=", targetScale.x, ",", targetScale.y, ",",
                         targetScale.z));
    engine::Transform* transform = _obj->transform();
    const engine::Vec3 start = transform->localScale();
    float t = 0;
    for (;;) {
        // Sets the exact target in the pass after the time has run out. A duration of zero or less
        // ends here at once, with the target already applied.
        if (t >= scaleDuration) {
            transform->SetLocalScale(targetScale);
            scalingCoroutine[slot] = {};
            co_return;
        }
        t += engine::Time::deltaTime();
        // The clamp stops a late frame from overshooting: 0.55 s of 0.5 s counts as 1, not 1.1.
        const float progress = scaleDuration > 0 ? std::clamp(t / scaleDuration, 0.0f, 1.0f) : 1;
        transform->SetLocalScale(start + (targetScale - start) * progress);
        co_await engine::NextFrame{};
        // A newer scale on this slot has raised the number, so this one must leave the portrait
        // and the stored handle alone.
        if (Stopped(stopNumber) || scaling != scalings_[slot]) co_return;
    }
}

}  // namespace lastwall
