#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/dialogue/dialogue_records.h"
#include "tools/import/read_cvs_data.h"

namespace lastwall::importer {

// Imports "dialoguesData.tsv" (header line 3, every row to the end of the table): each row of a
// dialogue kind becomes one record Dialogues/dialogue<level>_<id>, and the index
// Dialogues/dialogue0_ALL is rewritten after every written row.
//
// A dialogue cell holds lines each ended by "&". Speaker lines read "Name (Emotion): text" or
// "Name (While/After): text"; story lines are the text alone. Each translation column gives every
// English line exactly one text (an empty one where the column has none), so no text moves to
// another line or language.
class ReadCVSDialogue : public ReadCVSData {
public:
    void Start() override;
    void ProceedDataFile(const TableRow& d_v) override;

    // The English speaker lines; none when an expression is wrong (the dialogue has no lines).
    std::optional<std::vector<DialogueLine>> TryParseDialog2(std::string_view dialog);
    std::vector<DialogueLine>& TryParseNextLanguage(std::string_view dialog,
                                                    std::vector<DialogueLine>& dialogLines);
    std::vector<DialogueLine> TryParseStory(std::string_view dialog);
    std::vector<DialogueLine>& TryParseStoryNextLanguage(std::string_view dialog,
                                                         std::vector<DialogueLine>& dialogLines);
    std::vector<DialogueLine>& TryParseTutorialPositions(std::string_view dialog,
                                                         std::vector<DialogueLine>& dialogLines);
    // One element of a position cell: kind 0 popup, 1 arrow, 2 block mask, 3 cursor; none for an
    // arrow or cursor whose first value is empty.
    std::optional<TutorPosition> GetTutorialPosition(std::string_view properties, int id_position);
    std::optional<TutorPosition> GetSettingsItem(int idParamStep,
                                                 const std::vector<std::string>& values);
    engine::Quat GetRotation(std::string_view strRotation);
    static bool CheckEmotion(std::string_view emo);
    static std::string TrimStringQuote(std::string_view _line);
    DIALOGUE_PLACE GetDIALOGUE_PLACE_Var(std::string_view key_name, const TableRow& data_values);

    DialogueMain tableData;
    std::vector<std::string> charactersUIOrderDialogueList;
    int countDialogueLines = 0;
    bool dont_ShowDefaultEmotion_Neutral = false;
    char splitLineSymbol = '&';
    static constexpr int arrow_id_position = 1;
    static constexpr int cursor_id_position = 3;
    AllDialogueList allDialogueList_Data;

    // A dialogue shows at most this many speakers.
    static constexpr size_t kMaxSpeakers = 4;

private:
    // Adds `language`'s texts to the lines: one per line, "" where the cell has none.
    void AddLanguageTexts(std::string_view column, std::vector<std::string> texts,
                          std::vector<DialogueLine>& dialogLines, size_t parts);
    void CheckSpeakerName(const std::string& name);
    void CheckRowNumbers();
    // Value `at` of a position cell as a number (decimals take a comma, or also a point when
    // `point`) or as a flag (True or False); anything else is a TableError.
    float Number(const std::vector<std::string>& values, size_t at, bool point = false);
    bool Flag(const std::vector<std::string>& values, size_t at);
    std::string_view Value(const std::vector<std::string>& values, size_t at);

    // The column whose cell is being parsed, for error lines.
    std::string column_;
    std::set<std::pair<int, int>> written_;
    int rowsRead_ = 0;
};

}  // namespace lastwall::importer
