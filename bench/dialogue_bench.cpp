// Loading a dialogue for the screen: the player's load of a record with four speakers (the
// record read, decrypted and parsed, the panel reset, ten portraits per speaker looked up, line 0
// drawn) against the raw read, decryption and parse of the same file. Goal: at most 3x the raw
// work; the counter x_raw gives the ratio measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/templates/dialogue_layer.h"
#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "core/tables/table_cipher.h"
#include "core/tables/whole_file.h"
#include "engine/engine.h"
#include "services/dialogue/dialogue_manager.h"
#include "support/build_paths.h"

namespace {

using namespace lastwall;
namespace fs = std::filesystem;

// A resource folder holding one four-speaker dialogue, its index and the packaged portraits.
struct DialogueFolder {
    fs::path root;
    DialogueFolder() {
        std::string folder = (fs::temp_directory_path() / "lastwall-dialogue-XXXXXX").string();
        if (!mkdtemp(folder.data())) return;
        root = folder;
        fs::create_directory_symlink(
            fs::path(lastwall::testing::BinaryDir()) / "resources/CharactersEmotions",
            root / "CharactersEmotions");
        DialogueMain talk;
        talk.speakerType = DIALOGUE_SEAKER_TYPE::_AllDialogue;
        talk.charactersUIOrderDialogueList = {"Sergeant", "Rookie", "Medic", "Engineer"};
        for (int i = 0; i < 8; ++i) {
            DialogueLine line;
            line.speakerName = talk.charactersUIOrderDialogueList[static_cast<size_t>(i % 4)];
            line.speakerEmotion = "Angry/Serious";
            line.characterNamesList = talk.charactersUIOrderDialogueList;
            for (int language = 0; language < 17; ++language)
                line.dialogueText.push_back(
                    language == 16 ? "" : "A line of about sixty characters, typed two at a time.");
            talk.dialogueLines.push_back(line);
        }
        Write("Dialogues/dialogue0_0.txt", platform::ToJson(talk));
        AllDialogueList index;
        index.allDialogueList_dic = {1};
        Write("Dialogues/dialogue0_ALL.txt", platform::ToJson(index));
    }
    ~DialogueFolder() {
        if (!root.empty()) fs::remove_all(root);
    }
    void Write(const std::string& name, const std::string& json) const {
        WriteWholeFile((root / name).string(), table_cipher::EncryptString(json));
    }
};

// The raw work: read the file, decrypt it and parse the record.
bool RawLoad(const fs::path& file) {
    std::optional<std::string> text = ReadWholeFile(file.string());
    std::optional<std::string> json = text ? table_cipher::DecryptString(*text) : std::nullopt;
    DialogueMain record;
    return json && platform::FromJson(*json, record, nullptr) && !record.dialogueLines.empty();
}

void BM_RawDecryptAndParse(benchmark::State& state) {
    DialogueFolder folder;
    for (auto _ : state)
        benchmark::DoNotOptimize(RawLoad(folder.root / "Dialogues/dialogue0_0.txt"));
}
BENCHMARK(BM_RawDecryptAndParse)->Unit(benchmark::kMicrosecond);

void BM_LoadDialogue(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    DialogueFolder folder;
    engine::RuntimeOptions options;
    options.resourceDir = folder.root.string();
    engine::Runtime runtime(options);
    PlayerProfile::gameData = std::make_unique<PlrProfData>();
    LocalizationManager::localization.emplace();
    for (const char* speaker : {"Sergeant", "Rookie", "Medic", "Engineer"})
        (*LocalizationManager::localization)[std::string("_") + speaker + "_name"] =
            std::vector<std::string>(16, speaker);
    (*LocalizationManager::localization)["_btnSkip"] = std::vector<std::string>(16, "Skip");
    engine::SceneManager::Register("Dialogue", 0, [](engine::Scene&) {
        engine::CreateObject("EventSystem");
        content::AddDialogueLayer(true);
    });
    runtime.LoadSceneNow("Dialogue");
    runtime.Step();
    DialogueManager* player = DialogueManager::Instance.get();
    const fs::path file = folder.root / "Dialogues/dialogue0_0.txt";

    // The baseline in this run, for the ratio.
    constexpr int kRawRuns = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRawRuns; ++i) benchmark::DoNotOptimize(RawLoad(file));
    const double raw =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRawRuns;

    double loading = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        player->ButtonStartDialogue();  // the test entry: always dialogue 0/0 with this index
        loading += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (!player->dialogueData || player->characterEmotionsSprites.size() != 4)
            state.SkipWithError("the dialogue did not load with its four speakers");
        state.PauseTiming();
        runtime.Step();  // lets the stopped routines of the last load go
        state.ResumeTiming();
    }
    state.counters["x_raw"] = loading / static_cast<double>(state.iterations()) / raw;
    PlayerProfile::gameData.reset();
    LocalizationManager::localization.reset();
}
BENCHMARK(BM_LoadDialogue)->Unit(benchmark::kMicrosecond);

}  // namespace
