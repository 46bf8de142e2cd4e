#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/locale/localization_manager.h"
#include "core/profile/player_profile.h"
#include "core/profile/plr_prof_save_manager.h"
#include "core/profile/profile_scene_objects.h"
#include "engine/engine.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/build_keys.h"
#include "platform/crypto/md5.h"
#include "platform/json/record.h"
#include "platform/services/ad_mediation_service.h"
#include "support/built_in_settings.h"
#include "support/temp_dir.h"

namespace lastwall::testing {

// The profile's statics as they are when the program starts, for tests that share a process.
inline void ResetProfileStatics() {
    PlayerProfile::gameData.reset();
    PlrProfSaveManager::keptFile.clear();
    PlayerProfile::saveCoroutine = false;
    PlayerProfile::isSaveInProgress = false;
    PlayerProfile::isDelayedSaving = false;
    PlayerProfile::isSaveRequested = false;
    PlayerProfile::profileLastSaveTime = 0;
    PlayerProfile::isEncriptHash = true;
    PlayerProfile::weaponsList.clear();
    PlayerProfile::boostersList.clear();
    PlayerProfile::defendersList.clear();
    PlayerProfile::weaponsListAvaleble.clear();
    PlayerProfile::boostersListAvaleble.clear();
    PlayerProfile::levelsCorrectParams.clear();
    PlayerProfile::levelsHelmetCorrectParams.clear();
    PlayerProfile::abTestsStringParam.clear();
    PlayerProfile::percentLevelsCorrectParamsA = 50;
    PlayerProfile::OnChangeCoins.Clear();
    PlayerProfile::OnChangeGems.Clear();
    PlayerProfile::CheckInternet = nullptr;
    PlayerProfile::newGameLocale = nullptr;
    PlayerProfile::screenWidthInWorldUnits = 0;
    // The probe asks for advertisements only when the connection comes back, so a connection
    // left up by an earlier world would keep the next one's advertisements from loading.
    PlayerProfile::isInternetAvailable = false;
    // The interstitial gate sets its clock only while it reads 0.
    PlayerProfile::lastTimeInterstitionalShow = 0;
    PlayerProfile::levelPlaying = 0;
    PlayerProfile::levelReward = 0;
    RestoreBuiltInSettings();
    // A stand-in kept from an earlier world would hold its loaded or showing advertisements.
    platform::AdMediationService::Install(nullptr);
    // The locale table loads once per run.
    LocalizationManager::localization.reset();
    LocalizationManager::selectedLanguage = 0;
}

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A save file made from its format alone: line 1, "\n", then the Base64 of the AES-CBC
// encryption of line 1's lower-case MD5 hex digest under the build's key; no final line feed.
inline std::string SaveFileText(const std::string& line1) {
    return line1 + "\n" +
           platform::AesEncryptToBase64(platform::Md5Hex(line1), platform::BuildKey(),
                                        platform::BuildIV());
}

// A packaged data-table resource: the record's JSON, encrypted whole and written as Base64.
template <class Record>
void WriteTableRecord(const std::filesystem::path& resources, const std::string& name,
                      const Record& record) {
    WriteText(resources / (name + ".txt"),
              platform::AesEncryptToBase64(platform::ToJson(record), platform::BuildKey(),
                                           platform::BuildIV()));
}

// Small table records for the catalogue build: weapon i has seven upgrade steps whose clip
// size is 10 * (i + 1) + step.
inline void WriteFixtureTables(const std::filesystem::path& resources) {
    for (int i = 0; i < PlayerProfile::countWeaponsSetup; ++i) {
        WeaponData weapon;
        weapon.idWeapon = i;
        weapon.nameWeapon = "_weapon" + std::to_string(i);
        for (int step = 0; step < 7; ++step) {
            UpgradeStep upgrade;
            upgrade.upLevel = step;
            upgrade.clipSize = 10 * (i + 1) + step;
            weapon.UpgradeSteps.push_back(upgrade);
        }
        WriteTableRecord(resources, "Weapons/weapon" + std::to_string(i), weapon);
    }
    for (int i = 0; i < PlayerProfile::countBoostersSetup; ++i) {
        BoosterData booster;
        booster.idBooster = i;
        WriteTableRecord(resources, "Boosters/booster" + std::to_string(i), booster);
    }
    for (int i = 0; i < PlayerProfile::countDefendersSetup; ++i) {
        DefenderData defender;
        defender.idDefender = i;
        WriteTableRecord(resources, "Defenders/defender" + std::to_string(i), defender);
    }
}

// A headless runtime over a fresh data folder and a resource folder holding the fixture tables.
class ProfileWorld {
public:
    ProfileWorld() {
        ResetProfileStatics();
        WriteFixtureTables(resources_.path());
        runtime_ = std::make_unique<engine::Runtime>(engine::RuntimeOptions{
            .dataDir = data_.str(), .resourceDir = resources_.str(), .seed = 7});
    }
    ~ProfileWorld() { ResetProfileStatics(); }

    engine::Runtime& runtime() { return *runtime_; }
    std::filesystem::path saveFile() const { return data_ / "gameData.json"; }
    const TempDir& dataDir() const { return data_; }

    // A scene holding the profile and its stores, loaded as the program's first scene; its
    // first frame has run when this returns.
    void StartWithProfile() {
        engine::SceneManager::Register("Start", 0, [](engine::Scene&) { AddProfileObjects(); });
        runtime_->LoadSceneNow("Start");
        runtime_->Step();
    }

    // The same, then one level passed, so that save requests are let through.
    void StartPastFirstLevel() {
        StartWithProfile();
        PlayerProfile::gameData->LevelReached = 1;
    }

private:
    TempDir data_;
    TempDir resources_;
    std::unique_ptr<engine::Runtime> runtime_;
};

}  // namespace lastwall::testing
