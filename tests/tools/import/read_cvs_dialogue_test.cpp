/*
 * Checks how the rows of dialoguesData.tsv become dialogue records and one index that counts
 * dialogues by level. Tests describe rows as Row values; WriteRows makes the table of them, Import
 * runs ReadCVSDialogue over it, and Dialogue and Index read the results back through the store,
 * which exists only once Import has built the scene. A text cell holds lines ended by "&", each
 * with a speaker, an optional emotion in brackets and a colon before the text. A position cell
 * holds values parted by ";", and the cell for single lines parts such groups by "&".
 */
#include "tools/import/read_cvs_dialogue.h"

#include <map>

#include "import_fixture.h"
#include "services/dialogue/dialogue_records.h"

namespace lastwall::importer {
namespace {

// This order is also the order of the texts in dialogueText, where English comes first as 0: RU is
// 1, FR 5, ZH 7, DE 8, NL 15 and AR 16. The tests use these numbers directly, so a language moved
// here has to be moved there too.
const std::vector<std::string> kLanguages = {"RU",  "FIL", "INDONESIAN", "PT_BRAZIL", "FR", "QAZ",
                                             "ZH",  "DE",  "ES",         "JA",        "KO", "IT",
                                             "TUR", "POL", "NL",         "AR"};

// One table row; cells left out are empty.
struct Row {
    // Numbers are kept as text so that a case can also give a cell that is empty or out of range.
    std::string level = "0";
    std::string id = "0";
    std::string kind = "_AllDialogue";
    std::string en;
    // Keyed by the column name of the language. A language without an entry gets an empty cell,
    // which the importer reports with a warning, except for AR.
    std::map<std::string, std::string> translations;
    std::string positions;
    std::string linePositions;
    std::string place = "BATTLE";
    // Fills the column dont_ShowDefaultEmotion_Neutral.
    std::string flag = "0";
};

// A position cell of the popup, arrow, block mask and cursor blocks.
std::string PositionCell(const std::string& arrowStart = "10", const std::string& maskFlag = "True",
                         const std::string& rotation = "(0.0, 0.0, 0.7071, 0.7071)",
                         const std::string& maskX = "3.5") {
    // Fifty values, counted from 0: the popup takes 0 to 11, the arrow 12 to 24, the block mask 25
    // to 36 and the cursor 37 to 49. The parameters are value 12 (arrowStart), 23 (rotation), 25
    // (maskX) and 35 (maskFlag), the numbers that the expected errors quote. A rotation is one
    // value although it holds commas; inside its brackets the comma parts the four numbers and the
    // point marks the decimals.
    return "1,5;2;1;1;1;0,5;0,5;0,5;0,5;0,5;0,5;(0.0, 0.0, 0.0, 1.0);" + arrowStart +
           ";20;-1;1;1;0;0;1;1;0,5;1;" + rotation + ";True;" + maskX +
           ";4;100;50;0;0;1;1;0,5;0,5;" + maskFlag + ";False;" +
           "7;8;1;1;1;0;0;1;1;0;0;(0.0, 0.0, 0.0, 1.0);True";
}

class DialogueImport : public ImportFixture {
protected:
    void WriteRows(const std::vector<Row>& rows) {
        std::vector<std::string> header = {"levelDialogue", "id",
                                           "questLinkedId", "placeDialogue",
                                           "nameDialogue",  "dont_ShowDefaultEmotion_Neutral",
                                           "speakerName",   "EN"};
        header.insert(header.end(), kLanguages.begin(), kLanguages.end());
        header.push_back("tutorialPosition");
        header.push_back("tutCustomPosition");
        std::vector<std::string> lines = {"notes", "notes", Line(header)};
        for (const Row& row : rows) {
            std::vector<std::string> cells = {row.level, row.id,   "7",      row.place,
                                              "name",    row.flag, row.kind, row.en};
            for (const std::string& language : kLanguages) {
                auto found = row.translations.find(language);
                cells.push_back(found == row.translations.end() ? "" : found->second);
            }
            cells.push_back(row.positions);
            cells.push_back(row.linePositions);
            lines.push_back(Line(cells));
        }
        WriteTable("dialoguesData.tsv", lines);
    }

    // Replaces the table and runs a new importer over it. False means that the import stopped, yet
    // records of the rows before the bad one may already be written.
    bool Import(const std::vector<Row>& rows) {
        WriteRows(rows);
        return RunImporter<ReadCVSDialogue>()->importSucceeded();
    }

    // Level and id together name the record: level 2 with id 1 is the file dialogue2_1.txt.
    std::optional<DialogueMain> Dialogue(int level, int id) {
        return IOJsonDialogue::Instance->GetDataForNum<DialogueMain>(
            level, dialogue_names::DialogueSuffix(id));
    }
    // The index is stored under number 0 with a suffix of its own. It holds the number of
    // dialogues of each level, the level being the position in the list, and their total.
    std::optional<AllDialogueList> Index() {
        return IOJsonDialogue::Instance->GetDataForNum<AllDialogueList>(0, "_ALL");
    }
};

TEST_F(DialogueImport, ARowBecomesAnEncryptedRecordWithItsSpeakersAndTexts) {
    ASSERT_TRUE(Import({{.level = "2",
                         .id = "1",
                         .en = "Bob (Happy): Hi!&Ann: Hello&&",
                         .translations = {{"RU", "Bob: Привет!&Ann: Здравствуй&"}}}}));
    // The English cell has three "&", so three lines are counted; the last is empty and makes no
    // record line, which is why the record below has two.
    EXPECT_TRUE(log.Contains("Dialog have 3 Lines"));
    const std::string file = scratch.ReadFile("resources/Dialogues/dialogue2_1.txt");
    // The text of the file itself is compared here, so key names, their order and the number
    // format count; the store reads the same record further down.
    const std::string json = testing::DecryptWithOpenSsl(file);
    std::string texts = R"("dialogueText":["Hi!","Привет!")";
    // English and Russian are filled; the other 15 of the 17 languages must still be there as
    // empty texts.
    for (int i = 0; i < 15; ++i) texts += R"(,"")";
    // A position that the row does not give is written out in full with zeros. This text is
    // expected eight times: four times for the dialogue and four times for the line.
    const std::string zero =
        R"({"anchoredPosition":{"x":0.0,"y":0.0},"size":{"x":0.0,"y":0.0},"localScale":{"x":0.0,"y":0.0,"z":0.0},"anchorMin":{"x":0.0,"y":0.0},"anchorMax":{"x":0.0,"y":0.0},"pivot":{"x":0.0,"y":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"active":false,"activeBlackMask":false})";
    const std::string layouts =
        R"("tutorialCharacterPosition":)" + zero + R"(,"tutorialArrowPosition":)" + zero +
        R"(,"tutorialBlockMaskPosition":)" + zero + R"(,"tutorialCursorPosition":)" + zero;
    // Everything before the lines is compared as a whole. The speakerType 1 comes from
    // _AllDialogue, the placeDialogue 1 from BATTLE, and the speakers are listed in the order in
    // which they first talk.
    EXPECT_EQ(
        json.substr(0, json.find(R"("dialogueLines")")),
        R"({"id":1,"levelDialogue":2,"questLinkedId":7,"speakerType":1,"tutorialPopup":)" + zero +
            R"(,"tutorialArrow":)" + zero + R"(,"tutorialBlockMask":)" + zero +
            R"(,"tutorialCursor":)" + zero +
            R"(,"placeDialogue":1,"nameDialogue":"name","charactersUIOrderDialogueList":["Bob","Ann"],)");
    EXPECT_NE(
        json.find(
            R"({"dont_ShowDefaultEmotion_Neutral":false,"characterNamesList":["Bob","Ann"],"emotionNamesList":[],)" +
            texts + R"(],"speakerName":"Bob","speakerEmotion":"Happy",)" + layouts +
            R"(,"countDialogueLines":0})"),
        std::string::npos)
        << json;

    std::optional<DialogueMain> record = Dialogue(2, 1);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->dialogueLines.size(), 2u);
    EXPECT_EQ(record->dialogueLines[1].speakerName, "Ann");
    // Ann's line has no brackets, which reads as Neutral.
    EXPECT_EQ(record->dialogueLines[1].speakerEmotion, "Neutral");
    EXPECT_EQ(record->dialogueLines[1].dialogueText[1], "Здравствуй");
    std::optional<AllDialogueList> index = Index();
    ASSERT_TRUE(index);
    // Position is the level: a single dialogue on level 2 leaves zeros for levels 0 and 1.
    EXPECT_EQ(index->allDialogueList_dic, (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(index->dialoguesCount, 1);
}

TEST_F(DialogueImport, SpeakerLinesReadTheirHeadUpToTheFirstColon) {
    struct Case {
        std::string cell;
        std::string emotion;  // empty: the dialogue has no lines
        std::string text;
    };
    // Two emotions are parted by "/" and lose the spaces around it. The unknown Joy is kept when
    // it stands alone, but paired with Sad it costs the dialogue its line, and even then the
    // import succeeds. Quotes around a text are taken off. Only the first colon ends the head, so
    // "10:30: the gate" stays whole, and a closing bracket can end it without a colon, as in "Bob
    // (Angry) Go!".
    const Case cases[] = {
        {"Bob (Happy/Sad): Hi&", "Happy/Sad", "Hi"},
        {"Bob (Sad / Happy): Hi&", "Sad/Happy", "Hi"},
        {"Bob (Joy): Hi&", "Joy", "Hi"},
        {"Bob (Joy/Sad): Hi&", "", ""},
        {"Bob: «Hi»&", "Neutral", "Hi"},
        {"Bob: \"Meet at 10:30: the gate\"&", "Neutral", "Meet at 10:30: the gate"},
        {"Bob (Angry) Go!&", "Angry", "Go!"},
    };
    std::vector<Row> rows;
    // The position in `cases` serves as the id, so the loop below can fetch the record of each
    // case from level 0.
    for (size_t i = 0; i < std::size(cases); ++i)
        rows.push_back({.id = std::to_string(i), .en = cases[i].cell});
    ASSERT_TRUE(Import(rows));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].cell);
        std::optional<DialogueMain> record = Dialogue(0, static_cast<int>(i));
        ASSERT_TRUE(record);
        if (cases[i].emotion.empty() || cases[i].text.empty()) {
            EXPECT_TRUE(record->dialogueLines.empty());
            continue;
        }
        ASSERT_EQ(record->dialogueLines.size(), 1u);
        EXPECT_EQ(record->dialogueLines[0].speakerEmotion, cases[i].emotion);
        EXPECT_EQ(record->dialogueLines[0].dialogueText[0], cases[i].text);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Нет такой эмоции в списке эмоций Joy"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Ошибка диалога в строке  Bob линия 0"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Invalid dialog format! No ':'"));
}

// Every line gets exactly one text per language column, so no text slides into another line or
// language when a translation lacks one.
TEST_F(DialogueImport, EachLanguageGivesEveryLineOneTextInItsPlace) {
    // Each translation departs from the three English lines in its own way: RU has an empty text
    // for Ann, FR lacks the third line, ZH lacks the colon in Ann's line, and NL has no speakers
    // at all. In the story RU lacks the second line.
    ASSERT_TRUE(Import({{.en = "Bob: One&Ann: Two&Bob: Three&",
                         .translations = {{"RU", "Bob: Один&Ann: &Bob: Три&"},
                                          {"FR", "Bob: Un&Ann: Deux&"},
                                          {"ZH", "Bob: 一&Ann 二&Bob: 三&"},
                                          {"NL", "Een&Twee&Drie&"}}},
                        {.id = "1",
                         .kind = "_Story",
                         .en = "Night.&Dawn.&",
                         .translations = {{"RU", "Ночь.&"}, {"DE", "Nacht.&Morgen.&"}}}}));
    std::optional<DialogueMain> talk = Dialogue(0, 0);
    ASSERT_TRUE(talk);
    ASSERT_EQ(talk->dialogueLines.size(), 3u);
    for (const DialogueLine& line : talk->dialogueLines) EXPECT_EQ(line.dialogueText.size(), 17u);
    const auto& lines = talk->dialogueLines;
    EXPECT_EQ(lines[0].dialogueText[1], "Один");
    EXPECT_EQ(lines[1].dialogueText[1], "");
    EXPECT_EQ(lines[2].dialogueText[1], "Три");
    // French has only two lines. The second stays with Ann, and the third is filled with an empty
    // text.
    EXPECT_EQ(lines[1].dialogueText[5], "Deux");
    EXPECT_EQ(lines[2].dialogueText[5], "");
    EXPECT_EQ(lines[0].dialogueText[7], "一");
    // Without a colon the Chinese text of Ann is dropped, and Bob's next line keeps its place.
    EXPECT_EQ(lines[1].dialogueText[7], "");
    EXPECT_EQ(lines[2].dialogueText[7], "三");
    // The Dutch line has no speaker head and is left empty; German, checked next, has an empty
    // cell for this dialogue.
    EXPECT_EQ(lines[2].dialogueText[15], "");
    EXPECT_EQ(lines[2].dialogueText[8], "");

    std::optional<DialogueMain> story = Dialogue(0, 1);
    ASSERT_TRUE(story);
    ASSERT_EQ(story->dialogueLines.size(), 2u);
    // A _Story line has no speaker head: its kind takes the place of the name, and a text without
    // a colon, like "Morgen.", is kept.
    EXPECT_EQ(story->dialogueLines[0].speakerName, "_Story");
    EXPECT_EQ(story->dialogueLines[1].dialogueText[1], "");
    EXPECT_EQ(story->dialogueLines[1].dialogueText[8], "Morgen.");
    EXPECT_EQ(story->dialogueLines[1].dialogueText.size(), 17u);

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Вероятнее всего имя переведено"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Lines is not succesful - не совпадают"));
    // One warning per empty language cell: 11 of the talk, 13 of the story, none for Arabic.
    EXPECT_EQ(log.Count("the cell is empty"), 11 + 13);
    EXPECT_FALSE(log.Contains("column \"AR\": the cell is empty"));
}

TEST_F(DialogueImport, BadRowsStopTheImportNamingFileLineAndColumn) {
    struct Case {
        Row row;
        std::string where;
    };
    const Case cases[] = {
        {{.level = "1000", .en = "Bob: Hi&"}, "line 5, column \"levelDialogue\""},
        {{.level = "-1", .en = "Bob: Hi&"}, "line 5, column \"levelDialogue\""},
        {{.id = "-2", .en = "Bob: Hi&"}, "line 5, column \"id\""},
        {{.id = "0", .en = "Bob: Hi&"}, "line 5, column \"id\": level 0 already has"},
        {{.en = "A: 1&B: 2&C: 3&D: 4&E: 5&"},
         "line 5, column \"EN\": the speaker \"E\" is a fifth"},
        {{.en = "../x: Hi&"}, "line 5, column \"EN\": the speaker name \"../x\""},
        {{.en = "a/b: Hi&"}, "line 5, column \"EN\": the speaker name"},
        {{.en = "a\\b: Hi&"}, "line 5, column \"EN\": the speaker name"},
        {{.en = "a\x01: Hi&"}, "line 5, column \"EN\": the speaker name"},
        {{.en = "Bob Hi&"}, "line 5, column \"EN\": the line \"Bob Hi\" has no \":\""},
        {{.en = "Bob: Hi&", .translations = {{"RU", "Bob: 1&Bob: 2&"}}},
         "line 5, column \"RU\": the cell has 2 lines, the English text only 1"},
        {{.kind = "_Tutorial", .en = "Bob: Hi&", .positions = PositionCell("10", "True", "(0, 1)")},
         "line 5, column \"tutorialPosition\": the rotation \"(0, 1)\" needs four numbers"},
        {{.kind = "_Tutorial", .en = "Bob: Hi&", .positions = "1;2;3"},
         "line 5, column \"tutorialPosition\": the position cell has 3 values"},
        {{.kind = "_Tutorial", .en = "Bob: Hi&", .positions = "x" + PositionCell()},
         "line 5, column \"tutorialPosition\": value 0 \"x1,5\""},
        {{.kind = "_Tutorial", .en = "Bob: Hi&", .positions = PositionCell("10", "false")},
         "line 5, column \"tutorialPosition\": value 35 \"false\" is no flag (True or False)"},
        {{.kind = "_Tutorial",
          .en = "Bob: Hi&",
          .positions = PositionCell("10", "True", "(0.0, 0.0, 0.7071, 0.7071)", "left")},
         "line 5, column \"tutorialPosition\": value 25 \"left\" of the position cell is not a "
         "number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        log.Clear();
        Row first{.id = "0", .en = "Ann: Fine&"};
        Row bad = c.row;
        // A case that leaves the id at its default 0 would collide with the good row and fail for
        // the wrong reason, so it gets 5. Only the case whose message speaks of "already" keeps 0,
        // because the collision is what it tests.
        if (bad.id == "0") bad.id = c.where.find("already") != std::string::npos ? "0" : "5";
        EXPECT_FALSE(Import({first, bad}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dialoguesData.tsv\" " + c.where))
            << "first error seen elsewhere";
        // The row before stays written.
        EXPECT_TRUE(Dialogue(0, 0));
    }
}

TEST_F(DialogueImport, EveryRowIsReadAndOtherKindsAreSkipped) {
    std::vector<Row> rows;
    // Level is i % 3 and id is i / 3, so no pair repeats. Level 0 gets ids 0 to 23, which makes 24
    // dialogues, and levels 1 and 2 get ids 0 to 22, 23 each.
    for (int i = 0; i < 70; ++i)
        rows.push_back(
            {.level = std::to_string(i % 3), .id = std::to_string(i / 3), .en = "A: x&"});
    // A foreign kind and an empty kind are passed over without an error. Level 9 leaves no trace:
    // the index still ends at level 2 and its total stays 70.
    rows.push_back({.level = "9", .kind = "speaker", .en = "A: x&"});
    rows.push_back({.level = "", .id = "", .kind = ""});
    ASSERT_TRUE(Import(rows));
    std::optional<AllDialogueList> index = Index();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->allDialogueList_dic, (std::vector<int32_t>{24, 23, 23}));
    EXPECT_EQ(index->dialoguesCount, 70);
    EXPECT_TRUE(Dialogue(0, 23));
    EXPECT_FALSE(Exists("resources/Dialogues/dialogue9_0.txt"));
    // The limit follows the length of the table and counts skipped rows too: 70 dialogues and 2
    // others make 72.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "ограничение на чтение строк=72"));
}

TEST_F(DialogueImport, TutorialPositionsReadTheirFourBlocks) {
    ASSERT_TRUE(Import({{.kind = "_Tutorial",
                         .en = "Bob: One&Bob: Two&",
                         .positions = PositionCell(""),
                         .linePositions = PositionCell() + "&&" + PositionCell("5") + "&"}}));
    std::optional<DialogueMain> record = Dialogue(0, 0);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->speakerType, DIALOGUE_SEAKER_TYPE::_Tutorial);
    EXPECT_TRUE(record->tutorialPopup.active);
    EXPECT_FLOAT_EQ(record->tutorialPopup.anchoredPosition.x, 1.5f);
    EXPECT_FLOAT_EQ(record->tutorialPopup.rotation.w, 1.0f);
    EXPECT_FALSE(record->tutorialArrow.active) << "an empty value 12 gives no arrow";
    // The block mask still reads values 25 to 36; its position takes a point too.
    EXPECT_FLOAT_EQ(record->tutorialBlockMask.anchoredPosition.x, 3.5f);
    EXPECT_FLOAT_EQ(record->tutorialBlockMask.size.x, 100);
    EXPECT_TRUE(record->tutorialBlockMask.active);
    EXPECT_FALSE(record->tutorialBlockMask.activeBlackMask);
    EXPECT_TRUE(record->tutorialCursor.active);
    // This is value 38 of the cell, found in its place although the arrow block before it gave
    // nothing.
    EXPECT_FLOAT_EQ(record->tutorialCursor.anchoredPosition.y, 8);

    // The arrow's x is value 12 (5) and its scale x value 14 (-1). Value 23 is the rotation, whose
    // third and fourth numbers become z and w.
    const DialogueLine& second = record->dialogueLines[1];
    EXPECT_TRUE(second.tutorialArrowPosition.active);
    EXPECT_FLOAT_EQ(second.tutorialArrowPosition.anchoredPosition.x, 5);
    EXPECT_FLOAT_EQ(second.tutorialArrowPosition.localScale.x, -1);
    EXPECT_FLOAT_EQ(second.tutorialArrowPosition.rotation.z, 0.7071f);
    EXPECT_FLOAT_EQ(second.tutorialArrowPosition.rotation.w, 0.7071f);
    EXPECT_TRUE(record->dialogueLines[0].tutorialCharacterPosition.active);
}

}  // namespace
}  // namespace lastwall::importer
