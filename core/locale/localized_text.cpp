#include "core/locale/localized_text.h"

#include "core/audio/sound_manager.h"
#include "core/locale/code_points.h"
#include "core/profile/player_profile.h"
#include "core/settings/plr_remote_settings.h"
#include "engine/core/text.h"
#include "platform/text/number_text.h"

namespace lastwall {

namespace {

// The whole number a placeholder key puts in place of "{0}", if the key is one.
std::optional<int> PlaceholderNumber(const std::string& key) {
    if (key == "_ttlDay") return PlayerProfile::LevelPass() + 1;
    if (key == "_ttlDayBattle") return PlayerProfile::levelPlaying;
    if (key == "_ttlBonusLevel" || key == "_ttlMiniMission") {
        const int room = PlayerProfile::levelRoomPlaying + 1;
        engine::Log::Debug("levelPlayingRoom + 1=", room);
        return room;
    }
    if (key == "_ttlChapter") return PlayerProfile::chapterPlaying;
    return std::nullopt;
}

// Replaces every "{0}" and leaves any other brace as it is.
std::string FillPlaceholder(std::string text, int number) {
    static constexpr std::string_view kToken = "{0}";
    const std::string value = platform::IntToText(number);
    for (size_t at = text.find(kToken); at != std::string::npos;
         at = text.find(kToken, at + value.size())) {
        text.replace(at, kToken.size(), value);
    }
    return text;
}

// A typing sound on the first step and every `every`-th after it; on the first step only when
// the setting is 0 or less.
bool TicksOnStep(int step, int every) {
    return every > 0 ? step % every == 0 : step == 0;
}

}  // namespace

std::string LocalizedText::EnableLogDetail() const {
    return engine::Concat(" isStarted=", isStarted, " canUpdate_GetNewKeyFromKey_EveryEnable=",
                          canUpdate_GetNewKeyFromKey_EveryEnable);
}

void LocalizedText::Localize(std::optional<std::string> newKey) {
    if (!Prepare(newKey)) return;
    std::string shown = LocalizationManager::GetTranslate(key, -1);
    engine::Log::Debug("Localize key1=", key, " originalString=", shown);
    if (!shown.empty() && shown.front() == '^') shown.erase(0, 1);
    if (const auto number = PlaceholderNumber(key)) shown = FillPlaceholder(shown, *number);
    label_->SetText(shown);
    engine::Log::Debug("Localize key text.text=", label_->text());
    // A new text replaces the one being typed. A hidden label (a language change reaches it
    // too) keeps its text whole: routines run only on active objects.
    if (typing_) StopCoroutine(typing_);
    if (slowTypeText && isActiveAndEnabled()) typing_ = StartCoroutine(TypeDialogue());
}

engine::Routine LocalizedText::TypeDialogue() {
    const std::string full = label_->text();
    label_->SetText("");
    engine::Log::Debug("DialogueManager TypeDialogue Start");
    int step = 0;
    for (size_t at = 0; at < full.size(); ++step) {
        const size_t length = CodePointLength(full, at);
        label_->SetText(label_->text() + full.substr(at, length));
        at += length;
        if (TicksOnStep(step, PlrRemoteSettings::speedDialogueSound)) {
            SoundManager::DialogueLetterWriteSound();
        }
        co_await engine::WaitForSeconds{PlrRemoteSettings::speedDialogue};
    }
    typing_ = {};
}

}  // namespace lastwall
