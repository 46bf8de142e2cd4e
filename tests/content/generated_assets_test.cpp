// The generated placeholder art and sound in the packaged resource folder: the READMEs under
// content/ list every file the game may load, so the folder must hold exactly those, each a
// well-formed PNG, WAV or table, every icon list must be indexable by all of its ids, and each
// item's icon must be the one drawn for that item.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/tables/item_types.h"
#include "platform/json/enum_names.h"
#include "support/build_paths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kResources = lastwall::testing::ResourceDir();
const fs::path kSources = lastwall::testing::SourceDir();

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Resource paths written in backticks in a README, e.g. `Icons/Weapons/weapon0.png`.
std::set<std::string> listedFiles(const fs::path& readme) {
    const std::string text = readFile(readme);
    const std::regex path(
        "`((?:Icons|Sprites|Sounds|CharactersEmotions)/[A-Za-z0-9_/]+\\.(?:png|wav|tsv))`");
    std::set<std::string> files;
    for (std::sregex_iterator it(text.begin(), text.end(), path), end; it != end; ++it)
        files.insert((*it)[1]);
    return files;
}

std::set<std::string> allListedFiles() {
    std::set<std::string> files = listedFiles(kSources / "content/art/README.md");
    files.merge(listedFiles(kSources / "content/sounds/README.md"));
    return files;
}

uint32_t bigEndian32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

uint32_t littleEndian(const std::string& b, size_t at, int bytes) {
    uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = value << 8 | uint8_t(b[at + i]);
    return value;
}

// An 8-bit RGBA PNG with a non-empty IHDR and a closing IEND chunk.
std::string pngProblem(const std::string& b) {
    if (b.size() < 8 + 25 + 12 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0)
        return "no PNG signature";
    if (bigEndian32(b, 8) != 13 || b.compare(12, 4, "IHDR") != 0) return "no IHDR chunk first";
    if (bigEndian32(b, 16) == 0 || bigEndian32(b, 20) == 0) return "zero width or height";
    if (b[24] != 8 || b[25] != 6) return "not 8-bit RGBA";
    if (b.compare(b.size() - 12, 12, std::string("\0\0\0\0IEND\xae\x42\x60\x82", 12)) != 0)
        return "truncated: no IEND chunk at the end";
    return "";
}

// A RIFF/WAVE file whose chunks fill it exactly: PCM, mono, 22050 Hz, 16 bit, non-empty data.
std::string wavProblem(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return "no RIFF/WAVE header";
    if (littleEndian(b, 4, 4) != b.size() - 8) return "RIFF size does not match the file";
    bool format = false;
    uint32_t data = 0;
    for (size_t at = 12; at < b.size();) {
        if (at + 8 > b.size()) return "chunk header cut off";
        const std::string id = b.substr(at, 4);
        const uint32_t size = littleEndian(b, at + 4, 4);
        if (at + 8 + size > b.size()) return "chunk " + id + " runs past the end";
        if (id == "fmt ") {
            if (size < 16 || littleEndian(b, at + 8, 2) != 1 || littleEndian(b, at + 10, 2) != 1 ||
                littleEndian(b, at + 12, 4) != 22050 || littleEndian(b, at + 22, 2) != 16)
                return "not PCM mono 22050 Hz 16 bit";
            format = true;
        } else if (id == "data") {
            data = size;
        }
        at += 8 + size + (size & 1);
    }
    if (!format) return "no fmt chunk";
    if (data == 0 || data % 2 != 0) return "empty or odd data chunk";
    return "";
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    if (!line.empty() && line.back() == '\t') fields.emplace_back();
    return fields;
}

// A header line and lines of the same number of tab-separated fields, none empty.
std::string tsvProblem(const std::string& b) {
    std::istringstream in(b);
    std::string line;
    if (!std::getline(in, line)) return "empty";
    const size_t columns = splitTabs(line).size();
    for (int n = 2; std::getline(in, line); ++n) {
        const auto fields = splitTabs(line);
        if (fields.size() != columns) return "line " + std::to_string(n) + ": wrong field count";
        for (const std::string& f : fields)
            if (f.empty()) return "line " + std::to_string(n) + ": an empty field";
    }
    return "";
}

TEST(GeneratedAssets, PackagedFolderHoldsExactlyTheListedFilesWellFormed) {
    const std::set<std::string> listed = allListedFiles();
    ASSERT_GT(listed.size(), 100u) << "the content READMEs list too few files";

    const std::map<std::string, std::function<std::string(const std::string&)>> checks = {
        {".png", pngProblem}, {".wav", wavProblem}, {".tsv", tsvProblem}};
    for (const std::string& file : listed) {
        SCOPED_TRACE(file);
        const fs::path path = kResources / file;
        ASSERT_TRUE(fs::is_regular_file(path)) << "missing from " << kResources;
        EXPECT_EQ(checks.at(path.extension().string())(readFile(path)), "");
    }

    for (const char* folder : {"Icons", "Sprites", "Sounds", "CharactersEmotions"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kResources / folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string file = fs::relative(entry.path(), kResources).generic_string();
            EXPECT_TRUE(listed.count(file)) << file << " is packaged but not listed in a README";
        }
    }
}

// Icons are looked up by list index, so each list must run from 0 without gaps. The main lists hold
// one entry per id: weapons per GunType value (room weapons index the list that way), boosters,
// defenders, and currencies up to the energy position 2; room lists hold at least the ids the
// level generator writes (multiplier id 2).
TEST(GeneratedAssets, IconListsCoverEveryIdWithoutGaps) {
    struct IconList {
        std::string folder, stem;
        size_t count;
        bool exact;
    };
    const IconList lists[] = {
        {"Weapons", "weapon", 17, true},
        {"Boosters", "booster", 14, true},
        {"Defenders", "defender", 11, true},
        {"Currency", "currency", 3, true},
        {"RoomTraps", "trap", 1, false},
        {"RoomAddHealth", "addHealth", 1, false},
        {"RoomMultiplyHealth", "multiply", 3, false},
        {"RoomKeys", "key", 1, false},
        {"RoomDoors", "door", 1, false},
        {"RoomChests", "chest", 1, false},
    };
    const std::set<std::string> listed = allListedFiles();
    for (const IconList& list : lists) {
        SCOPED_TRACE(list.folder);
        const std::string prefix = "Icons/" + list.folder + "/";
        size_t ids = 0;
        while (listed.count(prefix + list.stem + std::to_string(ids) + ".png")) ++ids;
        size_t inFolder = 0;
        for (const std::string& file : listed) inFolder += file.rfind(prefix, 0) == 0;
        EXPECT_EQ(inFolder, ids) << "ids with gaps or files of another name";
        if (list.exact)
            EXPECT_EQ(ids, list.count);
        else
            EXPECT_GE(ids, list.count);
    }
}

// Id and name column of every row of a design table (the rows below its header line; a row with
// an empty id continues the row above, as the weapon table's upgrade steps do).
std::map<int, std::string> tableNames(const std::string& table, const std::string& idColumn,
                                      const std::string& nameColumn) {
    std::istringstream in(readFile(kSources / "content/tables" / table));
    std::map<int, std::string> names;
    std::vector<std::string> header;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto fields = splitTabs(line);
        if (header.empty()) {
            if (!fields.empty() && fields[0] == idColumn) header = fields;
            continue;
        }
        std::map<std::string, std::string> row;
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
        if (!row[idColumn].empty()) names[std::stoi(row[idColumn])] = row[nameColumn];
    }
    return names;
}

// The art's index says which item each icon was drawn for; the icon manager hands out icons by
// item id, so the index's entry at every id of a table must name that id's row.
TEST(GeneratedAssets, EachItemsIconIsTheOneDrawnForIt) {
    std::map<std::string, std::map<std::string, std::string>> drawnFor;  // list -> file -> item
    std::istringstream index(readFile(kResources / "Icons/items.tsv"));
    std::string line;
    ASSERT_TRUE(std::getline(index, line)) << "no icon index in " << kResources;
    while (std::getline(index, line)) {
        const auto fields = splitTabs(line);
        ASSERT_EQ(fields.size(), 3u) << line;
        drawnFor[fields[0]][fields[1]] = fields[2];
    }
    std::map<int, std::string> gunTypes;
    for (const auto& [id, name] : tableNames("weaponData.tsv", "idWeapon", "nameWeapon"))
        gunTypes[id] = std::string(platform::EnumName(static_cast<lastwall::GunType>(id)));
    struct Table {
        std::string list, stem;
        std::map<int, std::string> items;
    };
    const Table tables[] = {
        {"Weapons", "weapon", gunTypes},
        {"Boosters", "booster", tableNames("boostersData.tsv", "idBooster", "nameBooster")},
        {"Defenders", "defender", tableNames("defendersData.tsv", "idDefender", "nameDefender")},
    };
    for (const Table& table : tables) {
        SCOPED_TRACE(table.list);
        ASSERT_FALSE(table.items.empty());
        for (const auto& [id, item] : table.items) {
            const std::string file = table.stem + std::to_string(id) + ".png";
            EXPECT_EQ(drawnFor[table.list][file], item) << file;
            EXPECT_TRUE(fs::is_regular_file(kResources / "Icons" / table.list / file)) << file;
        }
    }
}

}  // namespace
