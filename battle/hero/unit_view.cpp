/*
 * Plays a unit's skeletal animation from its model along two paths. Update_CheckState compares the
 * model's state with the one last shown and, on a change, starts that state's loop on track 0.
 * Model events and direct Play calls start actions, mainly on higher tracks, then queue an empty
 * animation to release the track; several also set the model back to Idle. Named events of the
 * skeleton travel the other way and are raised on the model. Start_EventsSubscribe has to come
 * first, since it finds the components that both paths use.
 */
#include "battle/hero/unit_view.h"

#include <algorithm>

#include "battle/hero/unit_model.h"
#include "core/audio/sound_manager.h"
#include "engine/anim/particle_effect.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/render/renderer.h"

namespace lastwall {

namespace {
// The burning flash: one cycle is the burn tint, then the plain look, for this long each.
constexpr float kBurnFlashStep = 0.2f;
}  // namespace

void UnitView::Start() {
    Start_EventsSubscribe();
}

// The death clips queue nothing after themselves, so the death track is emptied here; otherwise a
// unit enabled again could still hold its death pose.
void UnitView::OnDisable() {
    ResetTrack();
}

// May be called more than once. References already set are kept, apart from the renderer, which is
// looked up each time, and the handlers are added only once.
void UnitView::Start_EventsSubscribe() {
    block = engine::MaterialPropertyBlock{};
    meshRenderer = GetComponent<engine::Renderer>();
    if (!model) model = GetComponent<UnitModel>();
    if (!skeletonAnimation) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
    // A view the model already points to keeps its place; this one then still listens to the model
    // without being its unitView.
    if (model && !model->unitView) model->unitView = this;
    TakeSpeedsFromModel();
    // The flag is set only after both the model and the skeleton are found, so a call that comes
    // too early can be repeated. Without it a second call would make every shot play twice.
    if (!skeletonAnimation || !model || subscribed_) return;
    subscribed_ = true;
    model->ShootEvent.Add([this] { PlayShoot(); }, this);
    model->AttackEvent.Add([this] { PlayAttack(); }, this);
    model->ReloadEvent.Add([this] { PlayReload(); }, this);
    model->StartAimEvent.Add([this] { StartPlayingAim(); }, this);
    model->StopAimEvent.Add([this] { StopPlayingAim(); }, this);
    skeletonAnimation->state.onEvent.Add(
        [this](engine::TrackEntry&, const engine::SkeletonEventData& event) { HandleEvent(event); },
        this);
}

void UnitView::TakeSpeedsFromModel() {
    if (!model) return;
    walkAnimSpeedParam = model->walkAnimSpeedParam;
    runAnimSpeedParam = model->runAnimSpeedParam;
}

void UnitView::Update_CheckState() {
    if (!skeletonAnimation || !model || !skeletonAnimation->skeleton()) return;
    engine::Skeleton& skeleton = *skeletonAnimation->skeleton();
    // Facing is read from the sign alone: 0.8 facing right stays 0.8, but turning left writes -1,
    // so the old size is not carried over a turn.
    if ((skeleton.scaleX < 0) != model->facingLeft) skeleton.scaleX = model->facingLeft ? -1 : 1;
    currentModelState = model->state;
    // Spawn starts no loop because PlaySpawn uses track 0 itself. It is still recorded as the
    // previous state below, so leaving Spawn for Idle counts as a change and starts the idle loop.
    if (currentModelState != UnitBodyState::Spawn && currentModelState != previousViewState)
        PlayNewStableAnimation(currentModelState);
    previousViewState = model->state;
}

// Starts the loop of a state just entered. States without a case of their own get the idle loop at
// normal speed. Dead returns before anything is touched, leaving track 0 running beneath the death
// track.
void UnitView::PlayNewStableAnimation(UnitBodyState state) {
    if (state == UnitBodyState::Dead) return;
    // The caller updates previousViewState after this call, so it still names the state being
    // left. That makes this the landing sound; a unit that dies in the air makes none.
    if (previousViewState == UnitBodyState::Jumping && state != UnitBodyState::Jumping)
        PlayFootstepSound();
    const std::string* animation = &animDataCurrent.idle;
    const char* field = "idle";
    float timeScale = 1;
    TakeSpeedsFromModel();
    switch (state) {
        case UnitBodyState::Running:
            animation = &animDataCurrent.run, field = "run", timeScale = runAnimSpeedParam;
            break;
        case UnitBodyState::Walking:
            animation = &animDataCurrent.walk, field = "walk", timeScale = walkAnimSpeedParam;
            break;
        case UnitBodyState::Shoking:
            animation = &animDataCurrent.shoking, field = "shoking";
            break;
        case UnitBodyState::HeroTired:
            animation = &animDataCurrent.heroTired, field = "heroTired";
            break;
        case UnitBodyState::Jumping:
            if (jumpSource) jumpSource->Play();
            animation = &animDataCurrent.jump, field = "jump";
            break;
        default:
            break;
    }
    // When the clip is missing the old loop plays on, and the caller still records the new state,
    // so there is no second try until the state changes again.
    if (engine::TrackEntry* entry = SetAnim(0, *animation, true, field))
        entry->timeScale = timeScale;
}

engine::TrackEntry* UnitView::SetAnim(int track, const std::string& animation, bool loop,
                                      const char* field) {
    const engine::SkeletonAnimationClip* clip = animation.empty() || !skeletonAnimation
                                                    ? nullptr
                                                    : skeletonAnimation->FindAnimation(animation);
    // An empty name and a name the skeleton lacks are treated alike: the track keeps what it was
    // playing and the caller gets null.
    if (!clip) {
        // insert reports true only for a field not seen before. The key is the field and not the
        // clip name, so a second missing name in the same field is not logged.
        if (reportedMissing_.insert(field).second)
            engine::Log::Error("nextAnimation='", animation, "' - cannot be null.");
        return nullptr;
    }
    engine::TrackEntry* entry = skeletonAnimation->state.SetAnimation(track, clip, loop);
    entry->attachmentThreshold = 1;  // the outgoing keys stay applied for the whole mix
    return entry;
}

engine::TrackEntry* UnitView::PlayAction(int track, const std::string& animation, bool loop,
                                         float mix, const char* field) {
    engine::TrackEntry* entry = SetAnim(track, animation, loop, field);
    // A mix of 0 switches poses at once, as for a shot; 0.5 blends the new clip in, as for an
    // attack.
    if (entry) entry->mixDuration = mix;
    return entry;
}

// Ends an action by letting an empty animation take over its track, so the lower tracks show
// again. Looped actions pass their length as the delay, because a loop has no end of its own.
void UnitView::QueueEmpty(int track, float mix, float delay) {
    if (!skeletonAnimation) return;
    skeletonAnimation->state.AddEmptyAnimation(track, mix, delay)->attachmentThreshold = 1;
}

void UnitView::PlayActionSound() {
    if (!gunSource) return;
    // With the default offset of 0.13 the pitch falls between 0.87 and 1.13, so repeated sounds
    // differ slightly.
    gunSource->pitch = 1 + engine::Random::Range(-gunsoundPitchOffset, gunsoundPitchOffset);
    gunSource->Play();
}

void UnitView::PlayFootstepSound() {
    if (!footstepSource) return;
    footstepSource->Play();
    footstepSource->pitch = 1 + engine::Random::Range(-footstepPitchOffset, footstepPitchOffset);
}

void UnitView::PlayShoot() {
    // A missing clip cancels the whole action: no sound, no particles and no change of the model's
    // state. The other actions that return here follow the same rule.
    if (!PlayAction(kActionTrack, animDataCurrent.shoot, false, 0, "shoot")) return;
    QueueEmpty(kActionTrack, 0.1f, 0);
    // The action stays on its own track; track 0 follows at the next Update_CheckState, which
    // starts the idle loop if another state was showing.
    if (model) model->SetBodyState(UnitBodyState::Idle);
    PlayActionSound();
    if (gunParticles) gunParticles->Play();
}

void UnitView::PlayNoFireAttack() {
    const std::string* picked[] = {&animDataCurrent.attack, &animDataCurrent.attack2,
                                   &animDataCurrent.attack3};
    // The draw is 1 to 3, so the index is 0 to 2, one for each entry of the array.
    const std::string* animation = picked[engine::Random::Range(1, 4) - 1];
    // An unset variant falls back to the first attack. With only attack and attack2 set, attack is
    // played on two of the three draws. A name that is set but absent from the skeleton gets no
    // such fallback.
    if (animation->empty()) animation = &animDataCurrent.attack;
    if (!PlayAction(kActionTrack, *animation, false, 1.5f, "attack")) return;
    QueueEmpty(kActionTrack, 0.1f, 0);
    if (model) model->SetBodyState(UnitBodyState::Idle);
    PlayActionSound();
}

void UnitView::PlayAttack() {
    if (!PlayAction(kActionTrack, animDataCurrent.attack, false, 0.5f, "attack")) return;
    QueueEmpty(kActionTrack, 0.1f, 0);
    if (model) model->SetBodyState(UnitBodyState::Idle);
}

void UnitView::PlayRoomAttack() {
    engine::TrackEntry* entry =
        PlayAction(kActionTrack, animDataCurrent.attack, false, 0.5f, "attack");
    if (!entry) return;
    // Starts the clip half a second in, skipping its opening; otherwise this matches PlayAttack.
    entry->trackTime = 0.5f;
    QueueEmpty(kActionTrack, 0.1f, 0);
    if (model) model->SetBodyState(UnitBodyState::Idle);
}

void UnitView::PlayThrow() {
    if (!PlayAction(kActionTrack, animDataCurrent.throwAnim, false, 0.5f, "throwAnim")) return;
    QueueEmpty(kActionTrack, 0.1f, 0);
    if (model) model->SetBodyState(UnitBodyState::Idle);
}

void UnitView::PlayReload() {
    if (!PlayAction(kActionTrack, animDataCurrent.reload, true, 0, "reload")) return;
    // The clip loops for the recharge time, 2 seconds by default, and then mixes out over half a
    // second. The model's state is left alone, unlike after a shot.
    QueueEmpty(kActionTrack, 0.5f, model ? model->rechargeTime : 0);
    PlayActionSound();
}

void UnitView::PlayHit() {
    if (!PlayAction(kActionTrack, animDataCurrent.hit, false, 0.1f, "hit")) return;
    // The hit is cut off after half a second with no blend, whatever the clip's length.
    QueueEmpty(kActionTrack, 0, 0.5f);
    PlayActionSound();
}

void UnitView::PlayFreeze(float duration) {
    if (!PlayAction(kActionTrack, animDataCurrent.freeze, true, 0, "freeze")) return;
    QueueEmpty(kActionTrack, 0.5f, duration);
    SetTint(freezeColor, freezeBlackColor);
    // The timer matches the delay of the queued empty animation, so the tint ends as the pose
    // starts to fade. It also sets the model back to Idle.
    StartCoroutine(ResetTintAfter(duration));
    PlayActionSound();
}

// Times only the animation: unlike PlayFreeze, it neither tints the unit nor sets the model's
// state.
void UnitView::PlayShoking(float duration) {
    if (!PlayAction(kActionTrack, animDataCurrent.shoking, true, 0, "shoking")) return;
    QueueEmpty(kActionTrack, 0.5f, duration);
    PlayActionSound();
}

// Burning has no clip of its own, so the unit's current animation goes on under the flashing tint.
// The second routine ends the state, which BurnFlash does not do.
void UnitView::PlayBurn(float duration) {
    StartCoroutine(BurnFlash(duration));
    StartCoroutine(ResetTintAfter(duration));
}

void UnitView::PlaySpawn() {
    // Uses track 0, which Update_CheckState leaves alone while the model is in Spawn; the loop of
    // the next state then replaces it.
    if (!PlayAction(0, animDataCurrent.appearance2, false, 0, "appearance2")) return;
    QueueEmpty(0, 0, 0);
    PlayActionSound();
}

void UnitView::PlayDie() {
    // The death track lies above the action and aim tracks, so it covers whatever they still play.
    // No empty animation is queued, so the last pose holds until ResetTrack.
    if (!PlayAction(kDeathTrack, animDataCurrent.die1, false, 0.5f, "die1")) return;
    PlayActionSound();
}

void UnitView::PlayDieHeadshot() {
    if (!PlayAction(kDeathTrack, animDataCurrent.dieHeadshot1, false, 0.5f, "dieHeadshot1")) return;
    PlayActionSound();
}

void UnitView::StartPlayingAim() {
    PlayAction(kAimTrack, animDataCurrent.aim, true, 0, "aim");
}

void UnitView::StopPlayingAim() {
    QueueEmpty(kAimTrack, 0.5f, 0.1f);
}

// Starts the run loop without changing the model or previousViewState, so Update_CheckState lets
// it play until the model's state next changes.
void UnitView::PlayRun() {
    TakeSpeedsFromModel();
    if (engine::TrackEntry* entry = PlayAction(0, animDataCurrent.run, true, 0.5f, "run"))
        entry->timeScale = runAnimSpeedParam;
}

void UnitView::ResetTrack() {
    QueueEmpty(kDeathTrack, 0, 0);
}

void UnitView::SetTint(engine::Color color, engine::Color black) {
    // Both colours are set together, so each tint fully replaces the last; white with black is the
    // plain look.
    block.SetColor(colorProperty, color);
    block.SetColor(blackTintProperty, black);
    if (meshRenderer) meshRenderer->SetPropertyBlock(block);
}

engine::Routine UnitView::ResetTintAfter(float duration) {
    co_await engine::WaitForSeconds{duration};
    SetTint(engine::Color::White(), engine::Color::Black());
    if (model) model->SetBodyState(UnitBodyState::Idle);
}

engine::Routine UnitView::BurnFlash(float duration) {
    // A cycle takes 0.4 seconds and starts whenever time is left, so the last one may run over.
    // For a duration of 1, left goes 1, 0.6, 0.2: three cycles, 1.2 seconds. A duration of 0 gives
    // no flash.
    for (float left = duration; left > 0; left -= 2 * kBurnFlashStep) {
        SetTint(burnColor, burnBlackColor);
        co_await engine::WaitForSeconds{kBurnFlashStep};
        SetTint(engine::Color::White(), engine::Color::Black());
        co_await engine::WaitForSeconds{kBurnFlashStep};
    }
}

void UnitView::HandleEvent(const engine::SkeletonEventData& event) {
    if (!model) return;
    const UnitAnimData& data = animDataCurrent;
    // Tested apart from the chain below, so a clip whose start and end share one event name raises
    // both, start first.
    if (event.name == data.attackStartLinkEvent) model->AttackStartEvent.Raise();
    if (event.name == data.attackLinkEvent) {
        model->AttackEndEvent.Raise();
        // Only these weapons sound at the end of an attack; the throw and shoot events below play
        // the unit's own gunSource instead.
        switch (data.weaponType) {
            case GunType::None:
            case GunType::Bita:
                SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::PunchSource);
                break;
            case GunType::Katana:
                SoundManager::PlaySourceSetByName(SOURCE_SET_LIST::KatanaSource);
                break;
            default:
                break;
        }
    } else if (event.name == data.throwLinkEvent) {
        model->AttackThrowEvent.Raise();
        if (gunSource) gunSource->Play();
    } else if (event.name == data.shootLinkEvent) {
        if (gunSource) gunSource->Play();
    } else if (!data.spawnEndLinkEvent.empty() && event.name == data.spawnEndLinkEvent) {
        model->SpawnEndEvent.Raise();
    }
}

void UnitView::AddSkin(const std::string& skinName) {
    if (std::find(combinedSkins.begin(), combinedSkins.end(), skinName) == combinedSkins.end())
        combinedSkins.push_back(skinName);
    UpdateCombinedSkin();
}

void UnitView::RemoveSkin(const std::string& skinName) {
    auto it = std::find(combinedSkins.begin(), combinedSkins.end(), skinName);
    if (it != combinedSkins.end()) combinedSkins.erase(it);
    UpdateCombinedSkin();
}

// The new part goes to the end of the list even when the old one was not worn, and an empty new
// name makes this a plain removal. Unlike AddSkin, it does not look for a duplicate.
void UnitView::ReplaceSkinPart(const std::string& oldSkinPart, const std::string& newSkinPart) {
    auto it = std::find(combinedSkins.begin(), combinedSkins.end(), oldSkinPart);
    if (it != combinedSkins.end()) combinedSkins.erase(it);
    if (!newSkinPart.empty()) combinedSkins.push_back(newSkinPart);
    UpdateCombinedSkin();
}

void UnitView::UpdateCombinedSkin() {
    // Without a skeleton the names simply stay in combinedSkins, and the next call that finds one
    // applies them all.
    if (!skeletonAnimation || !skeletonAnimation->skeleton()) return;
    if (!combinedSkin) combinedSkin = std::make_shared<engine::Skin>("combinedSkin");
    combinedSkin->Clear();
    const engine::SkeletonData& data = *skeletonAnimation->skeletonData();
    for (const std::string& name : combinedSkins) {
        std::shared_ptr<const engine::Skin> skin = data.FindSkin(name);
        // An unknown name is skipped and the others still apply. It stays in the list, so the
        // warning returns at each rebuild.
        if (!skin) {
            engine::Log::Warning("Скин '", name, "' не найден!");
            continue;
        }
        combinedSkin->AddSkin(*skin);
    }
    engine::Skeleton& skeleton = *skeletonAnimation->skeleton();
    skeleton.SetSkin(combinedSkin);
    // Slots still hold attachments of the previous look, so they are reset once the new skin is in
    // place. ApplyState then puts the current animation back over the setup pose.
    skeleton.SetSlotsToSetupPose();
    skeletonAnimation->ApplyState();
}

}  // namespace lastwall
