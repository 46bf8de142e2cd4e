#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/templates/dialogue_layer.h"
#include "core/analytics/analytics_backend.h"
#include "core/analytics/analytics_manager.h"
#include "core/locale/locale_world.h"
#include "engine/audio/mixer.h"
#include "engine/render/sprites.h"
#include "services/dialogue/dialogue_manager.h"
#include "support/build_paths.h"

namespace lastwall::testing {

// One line of a fixture dialogue: speaker and expression; the texts name the dialogue and line.
struct FixtureLine {
    std::string speaker;
    std::string emotion = "Neutral";
};

// A dialogue record of `lines`, its speaker order the speakers in order of first appearance.
inline DialogueMain FixtureDialogue(
    int level, int id, const std::vector<FixtureLine>& lines,
    DIALOGUE_SEAKER_TYPE kind = DIALOGUE_SEAKER_TYPE::_AllDialogue) {
    DialogueMain record;
    record.levelDialogue = level;
    record.id = id;
    record.speakerType = kind;
    for (const FixtureLine& fixture : lines) {
        auto& order = record.charactersUIOrderDialogueList;
        if (std::find(order.begin(), order.end(), fixture.speaker) == order.end())
            order.push_back(fixture.speaker);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        DialogueLine line;
        line.speakerName = lines[i].speaker;
        line.speakerEmotion = lines[i].emotion;
        const std::string name =
            std::to_string(level) + "/" + std::to_string(id) + " line " + std::to_string(i);
        line.dialogueText = {"EN " + name, "RU " + name};
        line.characterNamesList = record.charactersUIOrderDialogueList;
        record.dialogueLines.push_back(std::move(line));
    }
    return record;
}

// A headless run of a scene with the profile, localisation, sound, analytics and the dialogue
// layer over fixture dialogue records; every follow-up code handed to OnEndDialogue is kept.
class DialogueWorld {
public:
    DialogueWorld()
        : locale_(TableOf({Entry("_Sergeant_name", "Sergeant Hale", "Сержант Хейл"),
                           Entry("_btnSkip", "Skip", "Пропустить")})) {
        DialogueManager::OnEndDialogue.Clear();
        DialogueManager::OnStartDialogue.Clear();
        DialogueManager::todo_after = TODO_AFTER_DIALOGUE::None;
        engine::Sprites::ClearCache();
    }
    ~DialogueWorld() {
        DialogueManager::OnEndDialogue.Clear();
        DialogueManager::OnStartDialogue.Clear();
    }

    void Write(const DialogueMain& record) {
        WriteTableRecord(locale_.resources(),
                         "Dialogues/dialogue" + std::to_string(record.levelDialogue) + "_" +
                             std::to_string(record.id),
                         record);
    }
    void WriteIndex(std::vector<int32_t> counts) {
        AllDialogueList index;
        index.allDialogueList_dic = std::move(counts);
        WriteTableRecord(locale_.resources(), "Dialogues/dialogue0_ALL", index);
    }
    // The packaged portraits, so the fixture speakers Sergeant, Rookie, Medic and Engineer have
    // their own and every other speaker the Default_ ones.
    void CopyPortraits() {
        std::filesystem::copy(
            std::filesystem::path(lastwall::testing::ResourceDir()) / "CharactersEmotions",
            locale_.resources() / "CharactersEmotions");
    }

    // Builds the scene with whatever `more` adds and runs its first frames; the profile is a new
    // game not in first-run mode.
    DialogueManager* Start(std::function<void()> more = {}) {
        locale_.Start([more] {
            engine::GameObject* analytics = engine::CreateObject("AnalyticsManager");
            analytics->AddComponent<AnalyticsManager>();
            analytics->AddComponent<AnalyticsBackend>();
            content::AddDialogueLayer(true);
            if (more) more();
        });
        PlayerProfile::isFirstStartMode(false);
        DialogueManager::OnEndDialogue.Add(
            [this](TODO_AFTER_DIALOGUE code) { ended.push_back(code); });
        return DialogueManager::Instance.get();
    }

    void Frames(int count) { locale_.runtime().RunFrames(count); }
    const std::filesystem::path& resources() const { return locale_.resources(); }
    engine::Runtime& runtime() { return locale_.runtime(); }

    std::vector<std::string> Events() const {
        std::ifstream file(locale_.dataDir() / "analytics.jsonl");
        std::vector<std::string> events;
        for (std::string line; std::getline(file, line);) events.push_back(line);
        return events;
    }
    static int LetterSounds() {
        int count = 0;
        for (const auto& play : engine::Mixer::history()) count += play.clip == "letter" ? 1 : 0;
        return count;
    }

    std::vector<TODO_AFTER_DIALOGUE> ended;

private:
    LocaleWorld locale_;
};

}  // namespace lastwall::testing
