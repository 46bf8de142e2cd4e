/*
 * Turns each dialogue row into a record with its lines in all languages and saves it together with
 * an index of dialogue counts per level. The English cell is parsed first and fixes the lines and
 * speakers; each translation then adds one text to every line, and tutorial rows also get screen
 * positions. The members tableData, charactersUIOrderDialogueList and countDialogueLines belong to
 * the current row, while allDialogueList_Data and written_ grow over the whole import. column_
 * names the cell being parsed, so it must be set before a parser is called, or its errors point to
 * the wrong column.
 */
#include "tools/import/read_cvs_dialogue.h"

#include <algorithm>
#include <limits>

#include "core/tables/io_json_stores.h"
#include "core/tables/locale_list.h"
#include "engine/core/log.h"
#include "platform/text/number_text.h"
#include "tools/import/cell_rules.h"

namespace lastwall::importer {
namespace {

// Each mark takes two bytes in UTF-8, which is why TrimBoth removes a string and not a single
// character.
constexpr std::string_view kLeftGuillemet = "\xC2\xAB";
constexpr std::string_view kRightGuillemet = "\xC2\xBB";

// The parts between separators, empty ones kept.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // The rest after the last separator is a part too, even when empty: "a;b;" split at ";" gives
    // "a", "b" and "", and an empty text gives one empty part. The result therefore has one part
    // more than there are separators and is never empty.
    parts.emplace_back(text.substr(start));
    return parts;
}

// Removes repeated marks from both ends. The mark must not be empty: every text starts with an
// empty one, so the loop would not end.
std::string_view TrimBoth(std::string_view text, std::string_view mark) {
    while (text.starts_with(mark)) text.remove_prefix(mark.size());
    while (text.ends_with(mark)) text.remove_suffix(mark.size());
    return text;
}

// An expression piece without the closing brackets of "(Happy)" and white space.
std::string ExpressionPiece(std::string_view piece) {
    // Trimmed before and after the brackets go, since white space can stand on either side of
    // them: "Happy ) " becomes "Happy".
    piece = cell_rules::Trim(piece);
    while (piece.ends_with(')')) piece.remove_suffix(1);
    return std::string(cell_rules::Trim(piece));
}

// The translation columns, in language order after English.
std::vector<std::string_view> LanguageColumns() {
    std::vector<std::string_view> columns;
    // This order fixes where a text lands: each language appends one text to each line, so
    // language `i` ends up at index `i` of dialogueText, with English at 0. AR closes the range,
    // so a language placed after it in the enum would not be read.
    for (int i = 1; i <= static_cast<int>(Avalable_Lang_keys::AR); ++i)
        columns.push_back(platform::EnumName(static_cast<Avalable_Lang_keys>(i)));
    return columns;
}

}  // namespace

// Clears what grows over an import, so a second run counts from zero and does not take its own
// dialogues for duplicates. The row limit is 3 below the largest int because the reading loop adds
// the header line number 3 to it; a larger limit would overflow.
void ReadCVSDialogue::Start() {
    allDialogueList_Data = {};
    written_.clear();
    rowsRead_ = 0;
    // Every data row is read, however long the table grows.
    ImportTable("ReadCVSDialogue", "dialoguesData.tsv", 3, std::numeric_limits<int>::max() - 3);
    // A clean import's closing line: the rows read, for a look in a debug log.
    engine::Log::Debug(
        "Все в порядке если есть только это сообщение в ошибках. Просто Внимание - ограничение на "
        "чтение строк=",
        rowsRead_);
}

// Reads the plain cells, then parses the texts by speaker kind, and saves the dialogue before the
// index. The plain cells are read even for a row that is skipped afterwards, so an unreadable
// number there still stops the import.
void ReadCVSDialogue::ProceedDataFile(const TableRow& d_v) {
    ++rowsRead_;
    // These three hold the state of one row; speakers left from the previous dialogue would count
    // towards this one's limit.
    tableData = DialogueMain{};
    charactersUIOrderDialogueList.clear();
    countDialogueLines = 0;
    tableData.levelDialogue = GetIntVar("levelDialogue", d_v);
    engine::Log::Debug("tableData.levelDialogue = ", tableData.levelDialogue);
    tableData.id = GetIntVar("id", d_v);
    tableData.questLinkedId = GetIntVar("questLinkedId", d_v);
    tableData.placeDialogue = GetDIALOGUE_PLACE_Var("placeDialogue", d_v);
    tableData.nameDialogue = GetStrVar("nameDialogue", d_v);
    dont_ShowDefaultEmotion_Neutral = GetBool_01Var("dont_ShowDefaultEmotion_Neutral", d_v);
    std::optional<DIALOGUE_SEAKER_TYPE> kind =
        platform::EnumFromName<DIALOGUE_SEAKER_TYPE>(GetStrVar("speakerName", d_v));
    // A row whose speakerName is no known kind is skipped without an error: it writes nothing and
    // does not enter the index. The number checks come after this, so a skipped row does not claim
    // its id.
    if (!kind) return;
    CheckRowNumbers();

    column_ = "EN";
    if (*kind == DIALOGUE_SEAKER_TYPE::_Story) {
        tableData.dialogueLines = TryParseStory(Cell("EN", d_v));
        for (std::string_view language : LanguageColumns()) {
            column_ = language;
            TryParseStoryNextLanguage(Cell(language, d_v), tableData.dialogueLines);
        }
    } else {
        // An English cell refused for an unknown emotion gives a dialogue without lines. A
        // translation that does hold a line then has more texts than the English cell, which stops
        // the import in AddLanguageTexts.
        tableData.dialogueLines =
            TryParseDialog2(Cell("EN", d_v)).value_or(std::vector<DialogueLine>{});
        for (std::string_view language : LanguageColumns()) {
            column_ = language;
            TryParseNextLanguage(Cell(language, d_v), tableData.dialogueLines);
        }
        tableData.speakerType = *kind;
        if (*kind == DIALOGUE_SEAKER_TYPE::_Tutorial) {
            column_ = "tutorialPosition";
            // An empty cell leaves the positions at their defaults. Otherwise the same cell is
            // read four times, each call picking its own range of values.
            if (std::string_view cell = Cell("tutorialPosition", d_v); !cell.empty()) {
                tableData.tutorialPopup = GetTutorialPosition(cell, 0).value_or(TutorPosition{});
                tableData.tutorialArrow =
                    GetTutorialPosition(cell, arrow_id_position).value_or(TutorPosition{});
                tableData.tutorialBlockMask =
                    GetTutorialPosition(cell, 2).value_or(TutorPosition{});
                tableData.tutorialCursor =
                    GetTutorialPosition(cell, cursor_id_position).value_or(TutorPosition{});
            }
            column_ = "tutCustomPosition";
            if (std::string_view cell = Cell("tutCustomPosition", d_v); !cell.empty())
                TryParseTutorialPositions(cell, tableData.dialogueLines);
        }
        // Copied after all lines are parsed, because the list grows with each new speaker; each
        // line thus gets the full cast and not just the speakers up to its own place.
        tableData.charactersUIOrderDialogueList = charactersUIOrderDialogueList;
        for (DialogueLine& line : tableData.dialogueLines)
            line.characterNamesList = charactersUIOrderDialogueList;
    }

    const int level = tableData.levelDialogue;
    IOJsonDialogue::Instance->SaveData2File(tableData, level,
                                            dialogue_names::DialogueSuffix(tableData.id));
    std::vector<int32_t>& counts = allDialogueList_Data.allDialogueList_dic;
    // The list is indexed by level and grows with zeros: a first dialogue of level 5 makes six
    // entries, with a 1 in the last. CheckRowNumbers has already limited the level to 0 to 999, so
    // the cast cannot meet a negative number.
    if (counts.size() <= static_cast<size_t>(level)) counts.resize(static_cast<size_t>(level) + 1);
    engine::Log::Debug("size allDialogueList_Data.allDialogueList_dic=", counts.size(),
                       " tableData.levelDialogue=", level);
    ++counts[static_cast<size_t>(level)];
    engine::Log::Debug(" allDialogueList_dic = ", counts[static_cast<size_t>(level)],
                       " size = ", counts.size());
    ++allDialogueList_Data.dialoguesCount;
    // Saved again after each dialogue, so if a later row stops the import, the index still counts
    // the dialogues written so far.
    IOJsonDialogue::Instance->SaveData2File(allDialogueList_Data, 0, dialogue_names::kIndexSuffix);
}

// Guards the numbers that the record is saved under and that index the level counts.
void ReadCVSDialogue::CheckRowNumbers() {
    if (tableData.levelDialogue < 0 || tableData.levelDialogue > 999)
        throw strReader->Problem(
            "levelDialogue",
            "the level index " + std::to_string(tableData.levelDialogue) + " is outside 0 to 999");
    if (tableData.id < 0)
        throw strReader->Problem("id",
                                 "the dialogue id " + std::to_string(tableData.id) + " is below 0");
    // Records the pair and tests it in one step, since emplace reports false when the pair exists.
    // The same id may occur in different levels; within one level the second dialogue would be
    // saved under the same level and suffix as the first.
    if (!written_.emplace(tableData.levelDialogue, tableData.id).second)
        throw strReader->Problem("id", "level " + std::to_string(tableData.levelDialogue) +
                                           " already has a dialogue with id " +
                                           std::to_string(tableData.id));
}

// Checks a name and adds it to the row's speakers in order of first appearance.
void ReadCVSDialogue::CheckSpeakerName(const std::string& name) {
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, a platform with signed char would see the bytes of non-ASCII letters
        // as negative and take them for control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    if (control || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        throw strReader->Problem(column_, "the speaker name \"" + name +
                                              "\" may not hold \"/\", \"\\\", \"..\" or control "
                                              "characters: it names portrait files");
    // A known speaker returns before the limit is tested, so a full cast can go on talking and
    // just a new name is refused.
    if (std::find(charactersUIOrderDialogueList.begin(), charactersUIOrderDialogueList.end(),
                  name) != charactersUIOrderDialogueList.end())
        return;
    // The word "fifth" in the message is fixed text and has to change together with kMaxSpeakers.
    if (charactersUIOrderDialogueList.size() == kMaxSpeakers)
        throw strReader->Problem(column_, "the speaker \"" + name +
                                              "\" is a fifth speaker; a dialogue has at most " +
                                              std::to_string(kMaxSpeakers));
    charactersUIOrderDialogueList.push_back(name);
}

// Reads lines of the form "Name (Speaking/After): text". For "Anna (Happy/Neutral): Hi" the
// speaker is "Anna", the emotion "Happy/Neutral" and the text "Hi", provided both emotions are
// known. An unknown emotion in a pair gives up the whole cell and returns nothing, while a line
// without a speaker mark throws.
std::optional<std::vector<DialogueLine>> ReadCVSDialogue::TryParseDialog2(std::string_view dialog) {
    const std::vector<std::string> parts = SplitAt(dialog, splitLineSymbol);
    engine::Log::Debug("Dialog have ", parts.size() - 1, " Lines");
    std::vector<DialogueLine> lines;
    int index = 0;
    for (const std::string& part : parts) {
        // Passes over the empty part that a closing separator leaves behind.
        if (part.empty()) continue;
        // The head ends at the first ":", so a text may hold colons of its own.
        size_t end = part.find(':');
        if (end == std::string::npos) {
            engine::Log::Warning("Invalid dialog format! No ':'");
            // Without a colon the closing bracket ends the head: "Anna (Happy) Hi" still splits
            // into "Anna (Happy" and "Hi". The head then lacks its bracket, which the parsing
            // below does not need.
            end = part.find(')');
            if (end == std::string::npos) {
                engine::Log::Warning("Invalid dialog format! No ')'");
                throw strReader->Problem(
                    column_, "the line \"" + part + "\" has no \":\" between speaker and text");
            }
        }
        std::string_view head = cell_rules::Trim(std::string_view(part).substr(0, end));
        const std::string text = TrimStringQuote(std::string_view(part).substr(end + 1));
        const size_t open = head.find('(');
        // Without a bracket `open` is npos, so substr returns the whole head as the name.
        const std::string name(cell_rules::Trim(head.substr(0, open)));
        // Called before the test for an empty text, so the speaker of a dropped line still joins
        // the cast.
        CheckSpeakerName(name);

        // A line without brackets speaks with the neutral emotion.
        std::string emotion(platform::EnumName(DIALOGUE_EMOTION::Neutral));
        if (open != std::string_view::npos) {
            std::string_view inside = head.substr(open + 1);
            inside = inside.substr(0, inside.find('('));
            const std::vector<std::string> pieces = SplitAt(inside, '/');
            // Two pieces are the emotions while and after speaking; further pieces are ignored.
            // Only a pair is checked against the emotion names, a single one is taken as written.
            if (pieces.size() >= 2) {
                const std::string speaking = ExpressionPiece(pieces[0]);
                const std::string after = ExpressionPiece(pieces[1]);
                if (!CheckEmotion(speaking) || !CheckEmotion(after)) {
                    engine::Log::Error("!!!!!!! Ошибка диалога в строке  ", name, " линия ", index);
                    return std::nullopt;
                }
                emotion = speaking + "/" + after;
            } else {
                emotion = ExpressionPiece(pieces[0]);
            }
        }
        // A line without text is dropped and not counted, so it has no place among the lines that
        // translations are matched to.
        if (text.empty()) {
            engine::Log::Debug("!!!!!! Empty Setting String Line=", index, " ParseData= ", name,
                               " (", emotion, "): ", part);
            continue;
        }
        DialogueLine line;
        line.speakerName = name;
        line.speakerEmotion = emotion;
        // English is the first entry; the translations are appended behind it.
        line.dialogueText = {text};
        line.dont_ShowDefaultEmotion_Neutral = dont_ShowDefaultEmotion_Neutral;
        lines.push_back(std::move(line));
        // Kept in a member because AddLanguageTexts and TryParseTutorialPositions compare their
        // own line counts with it.
        countDialogueLines = static_cast<int>(lines.size());
        engine::Log::Debug("Line=", index, " ParseData= ", name, " (", emotion, ") dialog=", part);
        ++index;
    }
    return lines;
}

// Takes only the text after the first colon of each line; speaker and emotion come from the
// English line at the same place.
std::vector<DialogueLine>& ReadCVSDialogue::TryParseNextLanguage(
    std::string_view dialog, std::vector<DialogueLine>& dialogLines) {
    engine::Log::Debug("dialog =", dialog);
    std::vector<std::string> texts;
    const std::vector<std::string> parts = SplitAt(dialog, splitLineSymbol);
    if (!dialog.empty()) {
        for (const std::string& part : parts) {
            if (part.empty()) continue;
            const size_t colon = part.find(':');
            if (colon == std::string::npos) {
                engine::Log::Warning("Invalid dialog format!");
                // Problem is used here for its message alone and is not thrown, so the import goes
                // on.
                engine::Log::Error(
                    "Вероятнее всего имя переведено на язык а не осталось в виде английского "
                    "имени:",
                    strReader->Problem(column_, "the line \"" + part + "\" has no \":\"").what());
                // The empty text holds the place of the unreadable line, so the texts after it
                // still meet their own English lines.
                texts.emplace_back();
                continue;
            }
            texts.push_back(TrimStringQuote(std::string_view(part).substr(colon + 1)));
        }
    }
    // An empty cell is passed as 0 parts, because SplitAt returns one part even for an empty text.
    AddLanguageTexts(column_, std::move(texts), dialogLines, dialog.empty() ? 0 : parts.size());
    return dialogLines;
}

// Story lines have no speaker head, so the whole part is the text, colons included, and each line
// gets the name of the _Story kind as its speaker.
std::vector<DialogueLine> ReadCVSDialogue::TryParseStory(std::string_view dialog) {
    const std::vector<std::string> parts = SplitAt(dialog, splitLineSymbol);
    engine::Log::Debug("Dialog have ", parts.size() - 1, " Lines");
    // The first part exists even for an empty cell, since SplitAt returns at least one.
    engine::Log::Debug("Check lines[0] = ", parts[0]);
    std::vector<DialogueLine> lines;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        engine::Log::Debug("###########");
        DialogueLine line;
        line.speakerName = std::string(platform::EnumName(DIALOGUE_SEAKER_TYPE::_Story));
        line.dialogueText = {TrimStringQuote(part)};
        engine::Log::Debug("Line=", lines.size(), " ParseData= ", line.speakerName, " (): ", part);
        lines.push_back(std::move(line));
    }
    countDialogueLines = static_cast<int>(lines.size());
    return lines;
}

// Like TryParseNextLanguage, but without a head to cut off, so a line needs no colon.
std::vector<DialogueLine>& ReadCVSDialogue::TryParseStoryNextLanguage(
    std::string_view dialog, std::vector<DialogueLine>& dialogLines) {
    std::vector<std::string> texts;
    const std::vector<std::string> parts = SplitAt(dialog, splitLineSymbol);
    if (!dialog.empty()) {
        for (const std::string& part : parts)
            if (!part.empty()) texts.push_back(TrimStringQuote(part));
    }
    AddLanguageTexts(column_, std::move(texts), dialogLines, dialog.empty() ? 0 : parts.size());
    return dialogLines;
}

// Appends exactly one text to each line, whatever the cell holds, so that the index in
// dialogueText keeps meaning the same language in each line. `parts` counts the pieces of the cell
// with the empty ones, `texts` holds the pieces that were not empty.
void ReadCVSDialogue::AddLanguageTexts(std::string_view column, std::vector<std::string> texts,
                                       std::vector<DialogueLine>& dialogLines, size_t parts) {
    if (parts == 0) {
        // Arabic has no texts at all; any other empty language is worth a warning.
        if (!dialogLines.empty() && column != platform::EnumName(Avalable_Lang_keys::AR))
            engine::Log::Warning(
                "ReadCVSDialogue:: ", strReader->Problem(column, "the cell is empty").what(),
                "; its lines show no text in this language");
    } else if (parts == static_cast<size_t>(countDialogueLines) + 1) {
        engine::Log::Debug("++++++++ Lines is succesful - совпадают");
    } else {
        engine::Log::Error(
            "!!!! Lines is not succesful - не совпадают::English Dialog have Lines= ",
            countDialogueLines, " Translate have Lines= ", parts - 1,
            " === ", strReader->Problem(column, "").what());
    }
    // Surplus texts have no English line to belong to, so they stop the import; missing ones are
    // filled with empty texts below.
    if (texts.size() > dialogLines.size())
        throw strReader->Problem(column, "the cell has " + std::to_string(texts.size()) +
                                             " lines, the English text only " +
                                             std::to_string(dialogLines.size()));
    for (size_t i = 0; i < dialogLines.size(); ++i) {
        std::string text = i < texts.size() ? std::move(texts[i]) : std::string();
        if (text.empty())
            engine::Log::Debug("!!!!!! Empty Setting String Line=", i,
                               " ParseData= ", dialogLines[i].speakerName, " (",
                               dialogLines[i].speakerEmotion, ")");
        dialogLines[i].dialogueText.push_back(std::move(text));
    }
}

// The n-th part that is not empty lays out the n-th English line. A different count is logged, and
// lines beyond the last part keep their default positions, but a part without a line throws.
std::vector<DialogueLine>& ReadCVSDialogue::TryParseTutorialPositions(
    std::string_view dialog, std::vector<DialogueLine>& dialogLines) {
    engine::Log::Debug("TryParseTutorialPositions dialog =", dialog);
    const std::vector<std::string> parts = SplitAt(cell_rules::Trim(dialog), splitLineSymbol);
    engine::Log::Debug("English Dialog have Lines= ", countDialogueLines,
                       " Positions have Lines= ", parts.size() - 1);
    if (parts.size() == static_cast<size_t>(countDialogueLines) + 1)
        engine::Log::Debug("++++++++ Lines is succesful - совпадают");
    else
        engine::Log::Error("!!!! Lines is not succesful - не совпадают");
    size_t index = 0;
    for (const std::string& part : parts) {
        engine::Log::Debug("Line", index, " = ''", " line=", part);
        if (part.empty()) continue;
        if (index >= dialogLines.size())
            throw strReader->Problem(column_,
                                     "the cell lays out more lines than the English "
                                     "text has (" +
                                         std::to_string(dialogLines.size()) + ")");
        DialogueLine& line = dialogLines[index];
        engine::Log::Debug("Line=", index, " ParseData= ", line.speakerName, " (none): ", part);
        // Each part has the same value layout as the tutorialPosition cell; what is the popup
        // there is the character here.
        line.tutorialCharacterPosition = GetTutorialPosition(part, 0).value_or(TutorPosition{});
        line.tutorialArrowPosition =
            GetTutorialPosition(part, arrow_id_position).value_or(TutorPosition{});
        line.tutorialBlockMaskPosition = GetTutorialPosition(part, 2).value_or(TutorPosition{});
        line.tutorialCursorPosition =
            GetTutorialPosition(part, cursor_id_position).value_or(TutorPosition{});
        ++index;
    }
    return dialogLines;
}

// Picks one item from a list of values separated by ";": 0 to 11 are the popup, 12 to 24 the
// arrow, 25 to 36 the mask and 37 to 49 the cursor. Any id other than 0 and the arrow and cursor
// ids reads the mask; callers pass 2 for it. As the callers ask for all four items, a cell needs
// at least 38 values, and 50 when it has a cursor.
std::optional<TutorPosition> ReadCVSDialogue::GetTutorialPosition(std::string_view properties,
                                                                  int id_position) {
    engine::Log::Debug("GetTutorialPosition properties=", properties);
    const std::vector<std::string> values = SplitAt(properties, ';');
    if (id_position == 0) {
        TutorPosition popup;
        popup.anchoredPosition = {Number(values, 0), Number(values, 1)};
        popup.localScale = {Number(values, 2), Number(values, 3), Number(values, 4)};
        popup.anchorMin = {Number(values, 5), Number(values, 6)};
        popup.anchorMax = {Number(values, 7), Number(values, 8)};
        popup.pivot = {Number(values, 9), Number(values, 10)};
        popup.rotation = GetRotation(Value(values, 11));
        // The popup has no flag among its values, so it is active whenever the cell is filled.
        popup.active = true;
        engine::Log::Debug("GetTutorialPosition tutorialPopup.localScale=", popup.localScale.x, ",",
                           popup.localScale.y, ",", popup.localScale.z);
        return popup;
    }
    if (id_position == arrow_id_position) return GetSettingsItem(12, values);
    if (id_position == cursor_id_position) return GetSettingsItem(37, values);
    TutorPosition mask;
    // These two numbers may use a point or a comma; the mask's other numbers take a comma.
    mask.anchoredPosition = {Number(values, 25, true), Number(values, 26, true)};
    mask.size = {Number(values, 27), Number(values, 28)};
    mask.anchorMin = {Number(values, 29), Number(values, 30)};
    mask.anchorMax = {Number(values, 31), Number(values, 32)};
    mask.pivot = {Number(values, 33), Number(values, 34)};
    mask.active = Flag(values, 35);
    mask.activeBlackMask = Flag(values, 36);
    engine::Log::Debug(
        "nextNum= 25 GetTutorialPosition anchoredPosition =", mask.anchoredPosition.x, ",",
        mask.anchoredPosition.y, " GetTutorialPosition size =", mask.size.x, ",", mask.size.y);
    return mask;
}

// Reads the 13 values that arrow and cursor share, starting at idParamStep. An empty first value
// means the item is not used and the rest is not read, which callers turn into a default
// TutorPosition; the value itself must still be there, or Value throws.
std::optional<TutorPosition> ReadCVSDialogue::GetSettingsItem(
    int idParamStep, const std::vector<std::string>& values) {
    const auto at = static_cast<size_t>(idParamStep);
    engine::Log::Debug("GetTutorialPosition idParamStep=", idParamStep);
    if (cell_rules::Trim(Value(values, at)).empty()) return std::nullopt;
    engine::Log::Debug("GetTutorialPosition values[idParamStep]=", values[at]);
    TutorPosition item;
    item.anchoredPosition = {Number(values, at), Number(values, at + 1)};
    item.localScale = {Number(values, at + 2), Number(values, at + 3), Number(values, at + 4)};
    item.anchorMin = {Number(values, at + 5), Number(values, at + 6)};
    item.anchorMax = {Number(values, at + 7), Number(values, at + 8)};
    item.pivot = {Number(values, at + 9), Number(values, at + 10)};
    item.rotation = GetRotation(Value(values, at + 11));
    item.active = Flag(values, at + 12);
    return item;
}

// Reads four numbers such as "(0.0, 0.0, 0.7071, 0.7071)" and passes them on in the written order.
// Commas separate the numbers, so decimals need a point here, unlike in the rest of the cell:
// "0,5" would count as two parts.
engine::Quat ReadCVSDialogue::GetRotation(std::string_view strRotation) {
    engine::Log::Debug("strRotation rotation: ", strRotation);
    std::string inner;
    for (char c : strRotation)
        if (c != '(' && c != ')') inner += c;
    const std::vector<std::string> parts = SplitAt(inner, ',');
    float q[4] = {};
    bool read = parts.size() == 4;
    // `read` ends the loop at the first number that fails, and a wrong number of parts keeps it
    // from starting, so `parts` is not indexed past its end.
    for (size_t i = 0; read && i < 4; ++i) {
        std::optional<float> value = platform::ParseFloat(cell_rules::Trim(parts[i]), '.');
        read = value.has_value();
        if (read) q[i] = *value;
    }
    if (!read)
        throw strReader->Problem(column_, "the rotation \"" + std::string(strRotation) +
                                              "\" needs four numbers, as in (0.0, 0.0, 0.7071, "
                                              "0.7071)");
    engine::Log::Debug("Quaternion rotation: ", q[0], ", ", q[1], ", ", q[2], ", ", q[3]);
    return {q[0], q[1], q[2], q[3]};
}

// Returns a view into `values`, so the list must outlive the result. The place in the error
// message counts from 0, as the indices in GetTutorialPosition do.
std::string_view ReadCVSDialogue::Value(const std::vector<std::string>& values, size_t at) {
    if (at >= values.size())
        throw strReader->Problem(column_, "the position cell has " + std::to_string(values.size()) +
                                              " values; value " + std::to_string(at) +
                                              " is missing");
    return values[at];
}

float ReadCVSDialogue::Number(const std::vector<std::string>& values, size_t at, bool point) {
    const std::string_view text = cell_rules::Trim(Value(values, at));
    std::optional<float> value =
        point ? cell_rules::PointOrCommaDecimal(text) : cell_rules::CommaDecimal(text);
    if (!value)
        throw strReader->Problem(column_, "value " + std::to_string(at) + " \"" +
                                              std::string(text) +
                                              "\" of the position cell is not a number" +
                                              (point ? "" : " (decimals take a comma)"));
    return *value;
}

// Accepts "True" and "False" in exactly this spelling; "true", "1" or an empty value stops the
// import.
bool ReadCVSDialogue::Flag(const std::vector<std::string>& values, size_t at) {
    const std::string_view text = cell_rules::Trim(Value(values, at));
    if (text != "True" && text != "False")
        throw strReader->Problem(column_, "value " + std::to_string(at) + " \"" +
                                              std::string(text) + "\" is no flag (True or False)");
    return text == "True";
}

// A whole number passes as well as a name. A failure is only logged here; TryParseDialog2 decides
// to drop the dialogue's lines.
bool ReadCVSDialogue::CheckEmotion(std::string_view emo) {
    const std::string_view name = cell_rules::Trim(emo);
    if (platform::EnumFromName<DIALOGUE_EMOTION>(name) || cell_rules::WholeNumber(name))
        return true;
    engine::Log::Error("!!!!!!! Нет такой эмоции в списке эмоций ", emo);
    return false;
}

// Peels the marks in a fixed order: straight quotes first, then guillemets. Quotes around
// guillemets therefore go completely, while quotes inside guillemets stay in the text. The last
// trim removes white space that stood inside the marks.
std::string ReadCVSDialogue::TrimStringQuote(std::string_view _line) {
    std::string_view text = cell_rules::Trim(_line);
    text = TrimBoth(text, "\"");
    text = TrimBoth(text, kLeftGuillemet);
    text = TrimBoth(text, kRightGuillemet);
    return std::string(cell_rules::Trim(text));
}

// An unknown or empty place name becomes MAIN_MENU without an error, unlike the number cells,
// which stop the import.
DIALOGUE_PLACE ReadCVSDialogue::GetDIALOGUE_PLACE_Var(std::string_view key_name,
                                                      const TableRow& data_values) {
    return platform::EnumFromName<DIALOGUE_PLACE>(GetStrVar(key_name, data_values))
        .value_or(DIALOGUE_PLACE::MAIN_MENU);
}

}  // namespace lastwall::importer
