/*
 * Brings the player's saved state up when the game starts and turns later changes into save
 * requests. Awake keeps one component as the instance and destroys any other; Start loads the save
 * record, then fills the difficulty lists and the item catalogues, which rely on that record. The
 * setters write into gameData and then call SaveJson, so they must not run before gameData exists.
 * Currency changes also raise an event, and the settings callback sets the flag that
 * WaitForRemoteSettings polls.
 */
#include "core/profile/player_profile.h"

#include <filesystem>

#include "core/tables/io_json_stores.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace lastwall {

namespace {

constexpr int kNotOwned = -100;

// Record `number` of a store. A missing store or record gives an empty record that carries the
// number, so that catalogue entry i still describes item i.
template <class Record, class Store>
Record CatalogueRecord(int number, int Record::*idField, std::string_view kind) {
    if (Store::Instance) {
        if (auto record = Store::Instance->template GetDataForNum<Record>(number, "")) {
            return *record;
        }
    }
    engine::Log::Error("PlayerProfile:: ", kind, " record ", number,
                       " is missing; an empty record stands in for it");
    // The id goes in through a member pointer because each record type names its id field
    // differently.
    Record empty;
    empty.*idField = number;
    return empty;
}

struct OwnedCatalogueLines {
    std::string_view recordId;   // "idWeapon = "
    std::string_view savedId;    // " gameData.playerWeapons[i].itemId = "
    std::string_view ownedList;  // "weaponsListAvaleble = "
};

// Builds a catalogue of `count` table records beside the saved item list (filled up with unowned
// records) and collects the ids of the owned items.
template <class Record, class Store, class Saved>
void BuildOwnedCatalogue(std::vector<Record>& catalogue, std::vector<Saved>& saved,
                         std::vector<int>& owned, int count, int Record::*idField,
                         void (PlrProfData::*addEmpty)(), std::string_view kind,
                         const OwnedCatalogueLines& lines) {
    for (int i = 0; i < count; ++i) {
        catalogue.push_back(CatalogueRecord<Record, Store>(i, idField, kind));
        // One added record per pass is enough, since the list holds at least i entries by pass i:
        // with 4 saved and a count of 6, passes 4 and 5 add one each. `addEmpty` must append to
        // the same list that `saved` refers to, or the index below runs past its end.
        if (saved.size() <= static_cast<size_t>(i)) (PlayerProfile::gameData.get()->*addEmpty)();
        const int itemId = saved[static_cast<size_t>(i)].itemId;
        engine::Log::Debug(lines.recordId, catalogue.back().*idField, lines.savedId, itemId);
        // Item 0 is a real id, so ownership is tested against -100 and not against zero.
        if (itemId != kNotOwned) owned.push_back(itemId);
    }
    engine::Log::Debug(lines.ownedList, owned.size());
}

// `stored` refers to a field inside gameData, so the record must stay in place until the new value
// is written. Setting an equal value still raises the event and requests a save.
void ChangeCurrency(int& stored, int value, const engine::Event<int, int>& event,
                    std::string_view oldLine, std::string_view newLine) {
    engine::Log::Debug(oldLine, stored);
    engine::Log::Debug(newLine, value);
    // Gem changes set this flag too, as both currencies come through here.
    PlayerProfile::gameData->isEarnCoin = true;
    // Handlers run before the value is stored, so they still read the old one.
    if (event.HasHandlers()) event.Raise(stored, value);
    stored = value;
    PlayerProfile::SaveJson();
}

// Analytics stop for the named version and older ones: with a limit of 1.2, version 1.2 compares
// as 0 and stops, while 1.3 compares as 1 and goes on.
void RecordApplicationVersion() {
    PlayerProfile::currentVersion = engine::Application::version();
    PlayerProfile::stopAnalyticsForOldVersion =
        PlayerProfile::CompareVersions(PlayerProfile::currentVersion,
                                       PlrRemoteSettings::stopAnalyticsVersion) < 1;
}

}  // namespace

void PlayerProfile::Awake() {
    if (!Instance) {
        Instance = this;
        engine::DontDestroyOnLoad(gameObject());
    } else {
        engine::Destroy(gameObject());
    }
    RecordApplicationVersion();
}

void PlayerProfile::Start() {
    // Without this test a second component would load the save again and append every catalogue
    // entry twice.
    if (Instance.get() != this) return;
    InvokeRepeating("CheckInternetConnection", 0, checkInterval,
                    [this] { CheckInternetConnection(); });
    SetScreenSize();
    // Must come before the steps below, which read gameData.
    LoadJson();
    levelsCorrectParams = GetListFloatFromString(GetRandomLevelsCorrectParams());
    levelsHelmetCorrectParams = GetListFloatFromString(levelsHelmetCorrectParamsString);
    UpdateAbTestsString(gameData->abTests);
    BuildCatalogues();
    RecordApplicationVersion();
}

void PlayerProfile::BuildCatalogues() {
    // An empty weapon list counts as having no save: a default record replaces the loaded one, and
    // the catalogues and owned lists are left unfilled.
    if (gameData->playerWeapons.empty()) {
        engine::Log::Debug("FirstCoroutine::gameData == null");
        gameData = std::make_unique<PlrProfData>();
        return;
    }
    engine::Log::Debug("FirstCoroutine::gameData != null");
    BuildOwnedCatalogue<WeaponData, IOJsonWeapon>(
        weaponsList, gameData->playerWeapons, weaponsListAvaleble, countWeaponsSetup,
        &WeaponData::idWeapon, &PlrProfData::AddEmptyWeapon, "weapon",
        {"idWeapon = ", " gameData.playerWeapons[i].itemId = ", "weaponsListAvaleble = "});
    BuildOwnedCatalogue<BoosterData, IOJsonBooster>(
        boostersList, gameData->playerBoosters, boostersListAvaleble, countBoostersSetup,
        &BoosterData::idBooster, &PlrProfData::AddEmptyBooster, "booster",
        {"idBooster = ", " gameData.playerBoosters[i].itemId = ", "boostersListAvaleble = "});
    // Defenders have no list of owned ids, so this loop only fills up the saved list and the
    // catalogue.
    for (int i = 0; i < countDefendersSetup; ++i) {
        if (gameData->playerDefenders.size() <= static_cast<size_t>(i)) {
            gameData->AddEmptyDefender();
        }
        defendersList.push_back(CatalogueRecord<DefenderData, IOJsonDefender>(
            i, &DefenderData::idDefender, "defender"));
    }
    CheckProfileNewLevelsAvlable();
}

// `typeFile` is joined to the name as it stands, so it must bring its own dot: "save" and ".json"
// give "save.json". An absolute FolderName or FileName would replace the path built so far.
std::string PlayerProfile::GetFilePath(const std::string& FolderName, const std::string& FileName,
                                       const std::string& typeFile) {
    std::filesystem::path path = engine::Application::persistentDataPath();
    if (!FolderName.empty()) path /= FolderName;
    if (!FileName.empty()) path /= FileName + typeFile;
    return path.string();
}

int PlayerProfile::SavedCoins() {
    return gameData->Coins;
}

void PlayerProfile::SavedCoins(int value) {
    ChangeCurrency(gameData->Coins, value, OnChangeCoins,
                   "SavedCoins old gameData.Coins=", "SavedCoins new value=");
}

int PlayerProfile::SavedGems() {
    return gameData->Gems;
}

void PlayerProfile::SavedGems(int value) {
    ChangeCurrency(gameData->Gems, value, OnChangeGems,
                   "SavedGems old gameData.Gems=", "SavedGems new value=");
}

void PlayerProfile::CheckProfileNewLevelsAvlable() {
    const int count = static_cast<int>(gameData->LevelStars.size());
    // The list only ever grows here; a save with more levels than the game now has keeps its extra
    // entries.
    if (count >= countAllLevels) return;
    engine::Log::Debug("TTTTTTTTTTTTTTTTTTT gameData.LevelStars.Count = ", count,
                       "  countAllLevels=", countAllLevels);
    engine::Log::Debug("countNewLevels = ", countAllLevels - count);
    // Stars already earned stay in place and new levels start at 0: 50 saved entries and 60 levels
    // add ten zeros.
    gameData->LevelStars.resize(static_cast<size_t>(countAllLevels), 0);
    SaveJson();
}

void PlayerProfile::CheckInternetConnection() {
    // Calling an empty std::function throws, so the probe is skipped until one has been set.
    if (CheckInternet) StartCoroutine(CheckInternet());
}

int PlayerProfile::CheckLocale() {
    return newGameLocale ? newGameLocale() : static_cast<int>(LOCALE_LIST::en_us);
}

int PlayerProfile::setLocale() {
    return static_cast<int>(gameData->setLocale);
}

void PlayerProfile::setLocale(int value) {
    // The number is cast without a range check, so callers must pass a LOCALE_LIST value.
    gameData->setLocale = static_cast<LOCALE_LIST>(value);
    SaveJson();
}

void PlayerProfile::RemoteSettingsUpdate(bool wasUpdatedFromServer, bool settingsChanged,
                                         int serverResponse) {
    engine::Log::Debug(
        "PlayerProfile::RemoteSettingsUpdate:: wasUpdatedFromServer=", wasUpdatedFromServer,
        " settingsChanged=", settingsChanged, " serverResponse=", serverResponse,
        " countAllLevels=", countAllLevels, " MaxEnergy=", MaxEnergy);
    // Both conditions are needed, and nothing here clears the flag again: a later update without
    // changes leaves it set.
    if (wasUpdatedFromServer && settingsChanged) remoteSettingsLoaded = true;
}

// Checks the flag once a frame and finishes at once if it is already set. There is no time limit,
// so a caller waits for as long as no changed settings arrive from the server.
engine::Routine PlayerProfile::WaitForRemoteSettings() {
    while (!remoteSettingsLoaded) co_await engine::NextFrame{};
}

void PlayerProfile::OnDataChanged() {
    SaveJson();
}

}  // namespace lastwall
