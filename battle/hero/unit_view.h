#pragma once

#include <set>
#include <string>
#include <vector>

#include "battle/hero/unit_anim_data.h"
#include "battle/hero/unit_body_state.h"
#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/material.h"

namespace engine {
class AudioSource;
class ParticleEffect;
class Renderer;
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine

namespace lastwall {

class UnitModel;

// Turns a unit's model into skeletal animation: the state's loop on track 0, one-shot actions on
// the tracks above it, tints for freezing and burning, and the skeleton's named events passed
// back to the model.
class UnitView : public engine::Component {
public:
    // Tracks of the one-shot actions.
    static constexpr int kActionTrack = 1;
    static constexpr int kAimTrack = 2;
    static constexpr int kDeathTrack = 5;

    bool useEditorAnimSettings = false;
    std::string setNum;
    UnitModel* model = nullptr;
    engine::SkeletonAnimation* skeletonAnimation = nullptr;
    std::vector<std::string> combinedSkins;
    std::shared_ptr<engine::Skin> combinedSkin;
    engine::Color freezeColor{0.55f, 0.8f, 1, 1}, freezeBlackColor{0, 0.1f, 0.3f, 1};
    engine::Color burnColor{1, 0.55f, 0.3f, 1}, burnBlackColor{0.3f, 0.05f, 0, 1};
    std::string colorProperty = engine::shader::kColor;
    std::string blackTintProperty = engine::shader::kBlack;
    engine::MaterialPropertyBlock block;
    engine::Renderer* meshRenderer = nullptr;
    UnitAnimData animDataCurrent;
    GunType weaponType = GunType::Pistol;
    UnitBodyState currentModelState = UnitBodyState::Idle;
    // The model's time scales of walk and run, taken anew whenever a walk or run loop starts:
    // a unit's set-up writes them into the model after this view has subscribed.
    float walkAnimSpeedParam = 1.5f, runAnimSpeedParam = 3.0f;
    float footstepPitchOffset = 0.2f;
    float gunsoundPitchOffset = 0.13f;
    engine::AudioSource* footstepSource = nullptr;
    engine::AudioSource* gunSource = nullptr;
    engine::AudioSource* jumpSource = nullptr;
    engine::ParticleEffect* gunParticles = nullptr;
    UnitBodyState previousViewState = UnitBodyState::Idle;

    void Start() override;
    void OnDisable() override;

    // Does nothing: a reused unit's tracks are reset when it is put away.
    void Restart() {}
    void PlayShoot();
    void PlayNoFireAttack();
    void PlayAttack();
    void PlayRoomAttack();
    void PlayThrow();
    void PlayReload();
    void PlayHit();
    void PlayFreeze(float duration);
    void PlayShoking(float duration);
    void PlayBurn(float duration);
    void PlaySpawn();
    void PlayDie();
    void PlayDieHeadshot();
    void StartPlayingAim();
    void StopPlayingAim();
    void PlayRun();
    void ResetTrack();
    void AddSkin(const std::string& skinName);
    void RemoveSkin(const std::string& skinName);
    void ReplaceSkinPart(const std::string& oldSkinPart, const std::string& newSkinPart);
    void UpdateCombinedSkin();

    // The skeleton's named event, from its animation state.
    void HandleEvent(const engine::SkeletonEventData& event);

protected:
    void Start_EventsSubscribe();
    void Update_CheckState();
    // Starts `animation` on a track; none when it is missing, with the error once per field of
    // the animation set (`field`) for this unit.
    engine::TrackEntry* SetAnim(int track, const std::string& animation, bool loop,
                                const char* field);
    // SetAnim with the entry's mix duration.
    engine::TrackEntry* PlayAction(int track, const std::string& animation, bool loop, float mix,
                                   const char* field);
    void QueueEmpty(int track, float mix, float delay);

private:
    void PlayNewStableAnimation(UnitBodyState state);
    void TakeSpeedsFromModel();
    void PlayActionSound();
    void PlayFootstepSound();
    void SetTint(engine::Color color, engine::Color black);
    engine::Routine ResetTintAfter(float duration);
    engine::Routine BurnFlash(float duration);

    bool subscribed_ = false;
    std::set<std::string> reportedMissing_;
};

}  // namespace lastwall
