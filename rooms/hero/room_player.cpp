#include "rooms/hero/room_player.h"

#include <limits>

#include "battle/hero/character_manager_by_slot.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/unit_model.h"
#include "core/audio/sound_manager.h"
#include "core/feedback/floating_text_manager.h"
#include "core/profile/player_profile.h"
#include "core/shell/sorting_order_2d.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "rooms/board/cell.h"
#include "rooms/hero/tutorial_rule.h"
#include "rooms/objects/health_bar.h"
#include "rooms/objects/room_bonus.h"
#include "rooms/objects/room_chest.h"
#include "rooms/objects/room_enemy.h"
#include "rooms/objects/room_trap.h"
#include "rooms/objects/room_weapon.h"
#include "rooms/ui/room_game_manager.h"
#include "rooms/ui/room_menu_manager.h"

namespace lastwall {

namespace {
constexpr const char* kPrefix = "RoomPlayer:: ";

RoomGameManager* Manager() {
    RoomGameManager* manager = RoomGameManager::Instance.get();
    if (!manager) engine::Log::Warning(kPrefix, "no room game manager in this scene");
    return manager;
}

RoomMenuManager* Menu() {
    RoomMenuManager* menu = RoomMenuManager::Instance.get();
    if (!menu) engine::Log::Warning(kPrefix, "no room menu in this scene");
    return menu;
}

// The clip comes as a pointer to member, so the sound manager is dereferenced only after it is
// known to exist; a caller can name a clip in a scene that has no manager.
void PlaySound(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager::Instance) SoundManager::PlaySfx(SoundManager::Instance.get()->*clip);
}

// Whether a gun type is fired, swung or bare hands.
GunTypeType GunTypeOf(GunType type) {
    // The gun type is the index into the profile's list. A negative value turns into a huge size_t
    // and fails the same bounds test as one past the end, so both give None.
    const auto& kinds = PlayerProfile::currentListGunTypeType;
    const auto index = static_cast<size_t>(type);
    return index < kinds.size() ? kinds[index] : GunTypeType::None;
}

void PlaySourceSet(SOURCE_SET_LIST set) {
    if (SoundManager::Instance) SoundManager::PlaySourceSetByName(set);
}
}  // namespace

void RoomPlayer::Awake() {
    mainCamera = engine::Camera::main();
    // The path is joined from playerHierarhyPath, by default "PlayerObject/CharacterHolder". The
    // holder has to be found before ChangeWeapon runs, since both the hidden figure and the model
    // are reached through it.
    if (engine::Transform* holder = transform()->Find(playerHierarhyPath + "CharacterHolder"))
        characterManagerBySlot = holder->gameObject()->GetComponent<CharacterManagerBySlot>();
    if (characterManagerBySlot)
        ChangeWeapon(false);
    else
        engine::Log::Error("Dont find CharacterHolder in this object");
}

void RoomPlayer::Start() {
    startPosition = transform()->position();
    if (RoomMenuManager* menu = Menu()) menu->CharacterHolder = gameObject();
    screenEdgeBuffer = {100, 100};
}

void RoomPlayer::OnDisable() {
    engine::Log::Debug(kPrefix, "OnDisable");
}

// Reads power and currentCell, so both must be set before this call. The keys are cleared even
// when no label is found; the label steps are then skipped.
void RoomPlayer::InitializePlayer() {
    inventaryKey.clear();
    if (engine::Transform* label = transform()->Find(playerHierarhyPath + "HealthBar"))
        healthBarClass = label->gameObject()->GetComponent<HealthBar>();
    if (!healthBarClass) return;
    healthBarClass->SetHealthBar(power, C_OBJ_T::RoomPlayer, kNoItemId, true, {});
    healthBarClass->StayInside(currentCell.get());
}

void RoomPlayer::ShowPower() {
    if (healthBarClass)
        healthBarClass->SetHealthBar(power, C_OBJ_T::RoomPlayer, kNoItemId, true, {});
}

// Null when there is no holder or it has no current model. The model can change with the weapon,
// so callers ask again and test the result instead of keeping the pointer.
PlayerController* RoomPlayer::Model() const {
    return characterManagerBySlot ? characterManagerBySlot->currentPlayer.get() : nullptr;
}

// Gun types are ordered with the firearms first: with countAvalableFireWeapon at 5, type 5 still
// counts as a firearm and type 6 as melee. The model's gun goes before weaponType, which serves
// only while no model is shown.
bool RoomPlayer::HasMeleeWeapon() const {
    const PlayerController* model = Model();
    const GunType type = model ? model->currentGunType : weaponType;
    return static_cast<int>(type) > PlayerProfile::countAvalableFireWeapon;
}

void RoomPlayer::ChangeWeapon(bool sound) {
    // The figure is hidden while its model changes; the hero's own object stays active, so the
    // landing's move that picked up the weapon runs on.
    engine::GameObject* figure =
        characterManagerBySlot ? characterManagerBySlot->gameObject() : nullptr;
    if (figure) figure->SetActive(false);
    engine::Log::Debug(kPrefix, "ChangeWeapon ", platform::EnumName(weaponType), " sound=", sound);
    // Model() is asked only after this switch, so the settings below land on the model that is
    // current now and not on the one just replaced.
    CharacterManagerBySlot::SetCurrentWeaponRoom(static_cast<int>(weaponType), sound);
    if (PlayerController* model = Model()) {
        // The hero is moved by its transform alone, so the model's own box and body are taken out
        // of the physics; a simulated body could pull the figure away from the hero. This is
        // repeated at each change because it belongs to the model, not to the hero.
        if (auto* box = model->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
        if (auto* body = model->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
        model->isRoomPlayer = true;
        if (auto* sorting = model->GetComponent<SortingOrder2D>()) {
            sorting->update = false;
            sorting->isRoomCharacter = true;
            sorting->sortingLayer = "Character";
            sorting->SetupSkeletonManual(0);
        }
    }
    if (figure) figure->SetActive(true);
}

// Gives the pointer's place in the world at the hero's depth. The first touch goes before the
// mouse, and without a camera the raw screen point comes back.
engine::Vec3 RoomPlayer::PointerWorld() const {
    engine::Vec3 screen;
    if (engine::Input::touchCount() > 0)
        screen = engine::Input::GetTouch(0).position;
    else
        screen = engine::Input::mousePosition();
    if (!mainCamera) return screen;
    // A screen point has no useful depth of its own. Borrowing the hero's makes the conversion
    // land on the plane the hero moves in, so that the drag offset compares points at one depth.
    screen.z = mainCamera->WorldToScreenPoint(transform()->position()).z;
    return mainCamera->ScreenToWorldPoint(screen);
}

void RoomPlayer::OnMouseDown() {
    if (isLockMovePlayer) return;
    // A refused press leaves isDragging false, which makes the drag and release that follow it do
    // nothing. This keeps the hero's transform free for the move routine still using it.
    if (resolving) {
        engine::Log::Debug(kPrefix, "OnMouseDown refused: a landing is resolving");
        return;
    }
    engine::Log::Debug(kPrefix, "OnMouseDown");
    isDragging = true;
    // The label goes with the hero wherever it is carried.
    if (healthBarClass) healthBarClass->StayInside(nullptr);
    // Keeps the grab point under the pointer. With the hero at (2, 1) and the pointer at (2.3,
    // 1.2) the offset is (-0.3, -0.2), so the first drag step puts the hero back at (2, 1) instead
    // of jumping to the pointer.
    offset = transform()->position() - PointerWorld();
    HighlightAvailableCells(true);
    if (PlayerObject) {
        // Only the child figure is lifted, by 0.5 in local space, while the drag moves the parent.
        // The rest position is kept here because WaitMoveToPosition lowers the figure back to it.
        originalPosition = PlayerObject->transform()->localPosition();
        targetPosition = originalPosition + engine::Vec3{0, 0.5f, 0};
        // Stops a routine that may still be running, as two of them would write the same local
        // position in turn.
        StopCoroutine(liftRoutine);
        liftRoutine = StartCoroutine(MoveToLocalPosition(targetPosition, timeMoveUp));
    }
}

void RoomPlayer::OnMouseDrag() {
    if (isLockMovePlayer || !isDragging) return;
    const engine::Vec3 at = PointerWorld() + offset;
    // Only x and y follow the pointer; z stays as it was, which keeps the hero's depth during the
    // drag.
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}

// With move true the hero changes rooms: the old room is cleared while currentCell still names it,
// the move is counted, and currentCell switches at the end. With move false the hero is only set
// down, and neither the count nor currentCell changes.
void RoomPlayer::PlaceInto(Cell* target, bool move) {
    if (move) {
        if (Cell* old = currentCell.get()) old->ClearCell();
        ++countMove;
    }
    target->PlaceObject(gameObject(), -1, 1, false);
    if (healthBarClass) healthBarClass->StayInside(target);
    target->isOccupied = true;
    target->HighlightCell(false, false);
    if (move)
        currentCell = target;
    else
        target->playerObj = gameObject();
}

void RoomPlayer::OnMouseUp() {
    if (isLockMovePlayer || !isDragging) return;
    engine::Log::Debug(kPrefix, "OnMouseUp");
    isDragging = false;
    Cell* target = FindClosestCell();
    const int roomLevel = PlayerProfile::levelRoomPlaying;
    if ((roomLevel == 0 || roomLevel == 1) && target) {
        engine::Log::Debug(kPrefix, "tutorial move ", countMove, " to room ", target->numOrderCell);
        // The count is tested before PlaceInto raises it, so it is the number of the move being
        // made. On level 1 with countMove 2 only room 2 passes; a drop on room 3 loses its target
        // and goes home.
        if (!TutorialAcceptsDrop(roomLevel, countMove, target->numOrderCell)) target = nullptr;
    }
    if (target && !target->isOccupied) {
        PlaceInto(target, true);
    } else if (target) {
        PlaceInto(target, false);
    } else {
        // Moves the level 1 lesson past its fourth step. With the hero in room 3 and countMove 4,
        // a drop on room 4 is refused and ends here; the count becomes 5, and the next drop on
        // room 4 is accepted.
        if (roomLevel == 1 && countMove == 4 && currentCell && currentCell->numOrderCell == 3)
            countMove = 5;
        if (Cell* home = currentCell.get()) PlaceInto(home, false);
    }
    HighlightAvailableCells(false);
    // Raised before the routine starts, so no press slips in during the wait. A hero sent home
    // goes through the same landing, and its room's objects are checked again.
    resolving = true;
    StartCoroutine(WaitMoveToPosition(timeMoveDown));
}

void RoomPlayer::HighlightAvailableCells(bool flag) {
    RoomGameManager* manager = Manager();
    if (!manager) return;
    for (const auto& handle : manager->avalableCellsList) {
        Cell* room = handle.get();
        if (!room) continue;
        // CanHighlight goes to each room that still exists, but only a free one has its highlight
        // switched by flag; an occupied room gets its own call whichever way the flag stands.
        room->CanHighlight(flag);
        if (room->isOccupied)
            room->Highlight_isOccupiedCell();
        else
            room->HighlightCell(flag, true);
    }
}

// Picks the nearest room that is ready to take the player, with no limit on distance, so a drop
// far from the board still finds one. Null means no manager or no ready room. Of two rooms equally
// near, the earlier in the list wins, because the test is a strict less-than.
Cell* RoomPlayer::FindClosestCell() {
    RoomGameManager* manager = Manager();
    if (!manager) return nullptr;
    Cell* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vec3 at = transform()->position();
    for (size_t i = 0; i < manager->avalableCellsList.size(); ++i) {
        Cell* room = manager->avalableCellsList[i].get();
        if (!room || !room->isReadyToGetPlayer) continue;
        const float distance = engine::Vec3::Distance(at, room->transform()->position());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = room;
            indexOldOccupedCell = indexOccupedCell;
            indexOccupedCell = static_cast<int>(i);
        }
    }
    return best;
}

// The caller passes timeMoveDown, the same time the figure takes to sink, so the objects are
// looked at about when the hero touches down. The lift is stopped first, or it would go on pulling
// the figure up.
engine::Routine RoomPlayer::WaitMoveToPosition(float wait) {
    if (PlayerObject) {
        StopCoroutine(liftRoutine);
        liftRoutine = StartCoroutine(MoveToLocalPosition(originalPosition, timeMoveDown));
    }
    co_await engine::WaitForSeconds{wait};
    engine::Log::Debug(kPrefix, "WaitMoveToPosition landed");
    CheckCellObjects();
}

// Resolves one object per landing. Whatever the outcome, resolving must be cleared once: by
// finish() when nothing is left to play, otherwise by the move routine at its end. A new early
// return needs finish() too, or the hero can no longer be picked up.
void RoomPlayer::CheckCellObjects() {
    Cell* room = currentCell.get();
    RoomGameManager* manager = Manager();
    std::vector<CellObject>* list = room ? room->cellObjects.get() : nullptr;
    auto finish = [this] { resolving = false; };
    if (!list || list->empty() || (manager && manager->Ended())) return finish();
    engine::Log::Debug(kPrefix, "CheckCellObjects count=", list->size());
    size_t index = 0;
    // Passes over entries that are marked inactive, have lost their object, or whose object is
    // switched off. If the whole list is like that, the landing ends with nothing done.
    while (index < list->size() && !((*list)[index].isActive && (*list)[index].objectGO &&
                                     (*list)[index].objectGO->activeSelf()))
        ++index;
    if (index == list->size()) return finish();
    cellObject = (*list)[index];
    engine::GameObject* object = cellObject.objectGO.get();
    const int e = cellObject.value;
    const R_B_T bonusKind = object->GetComponent<RoomBonus>()
                                ? object->GetComponent<RoomBonus>()->bonusType
                                : R_B_T::AddHealth;
    const Landing landing = ResolveLanding(cellObject.type, e, power, HasMeleeWeapon(), bonusKind);
    // Both places are taken before anything moves. The routines use them as the start and as the
    // point to return to.
    const engine::Vec3 hero = transform()->position();
    const engine::Vec3 at = object->transform()->position();

    PlayerController* model = Model();
    RoomEnemy* roomEnemy = object->GetComponent<RoomEnemy>();
    if (cellObject.type == C_OBJ_T::RoomEnemy) {
        if (roomEnemy) roomEnemy->EnableUnitCollider();
        if (RoomMenuManager* menu = Menu()) menu->ShowNextTutorial(false);
    }
    power = landing.powerNow;
    if (landing.move == LandingMove::ObjectToHero && roomEnemy) roomEnemy->AttackHero();
    if (landing.move == LandingMove::HeroToObject && model)
        model->AnimSetTrigger(GunTypeOf(model->currentGunType));
    if (landing.move == LandingMove::ObjectToHero && cellObject.type == C_OBJ_T::RoomTrap &&
        model && model->model)
        model->model->TryHit(0);
    // The enemy is beaten on the spot by a shot, so its power, the list entry and the label are
    // settled here and not left to an arriving move. The damage is set before the shot is started.
    // Without a model the enemy is still taken, only no shot is played.
    if (landing.takenNow) {
        if (model) {
            model->upStepWInfo.damage = ShotDamage(e, model->upStepWInfo.bulletSet);
            model->ShootRoom(2, 0);
        } else {
            engine::Log::Debug(kPrefix, "no hero model to shoot the enemy ", e);
        }
        if (auto* enemy = roomEnemy) {
            enemy->power = 0;
            enemy->dieDelay = 1;
        }
        (*list)[index].isActive = false;
        ShowPower();
    }
    switch (landing.move) {
        // The object comes to the hero, and with offsetPosX at 0.5 a hero at x 2 is met at x 2.5.
        // Going the other way the hero stops 1 to the left of the object, or 0.5 when it walks.
        // The three moving cases dereference landing.effect, so a landing with a move must carry
        // an effect.
        case LandingMove::ObjectToHero:
            StartCoroutine(MoveWithEase(object->transform(), at,
                                        {hero.x + offsetPosX, hero.y, hero.z + 1}, *landing.effect,
                                        waitTime));
            break;
        case LandingMove::HeroToObject:
            StartCoroutine(MoveWithEase(transform(), hero, {at.x - 2 * offsetPosX, at.y, at.z + 1},
                                        *landing.effect, 0.2f));
            break;
        case LandingMove::HeroWalk:
            StartCoroutine(MoveWithEaseWalk(transform(), hero, {at.x - offsetPosX, at.y, at.z + 1},
                                            *landing.effect));
            break;
        case LandingMove::None:
            break;
    }
    if (landing.defeat && landing.move == LandingMove::None) {
        ShowPower();
        ProceedGameOver();
    }
    engine::Log::Debug(kPrefix, "CheckCellObjects power=", power,
                       " kind=", platform::EnumName(cellObject.type),
                       " left=", manager ? manager->currentNumRoomItems - 1 : -1);
    // The items left are lowered only for a landing that counts down, as the tests before the call
    // cut it short. A false result means none are left and starts the victory, which happens at
    // the landing and not after the move.
    if (landing.countsDown && manager && !manager->MinusCurrentNumRoomItems())
        manager->ShowVictoryWinProceed();
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(index));
    // Finds an entry's label through its child named "HealthBar", and gives null when the object
    // or the child is gone. It reads the list after the erase: from enemy, bonus, trap with the
    // enemy taken, the bonus is now entry 0 and gets the bright label, the trap is entry 1 and
    // gets the dimmed one.
    auto labelOf = [&](size_t i) -> HealthBar* {
        engine::GameObject* go = (*list)[i].objectGO.get();
        engine::Transform* child = go ? go->transform()->Find("HealthBar") : nullptr;
        return child ? child->gameObject()->GetComponent<HealthBar>() : nullptr;
    };
    if (!list->empty())
        if (HealthBar* label = labelOf(0)) label->SetActiveNextFirstObject();
    if (list->size() >= 2)
        if (HealthBar* label = labelOf(1)) label->SetSecondObject();
    // Only a landing without a move ends here. With one, the routine started above clears the flag
    // when the mover is back.
    if (landing.move == LandingMove::None) finish();
}

// Applies the effect at the moment the mover arrives, called by both move routines. It works from
// the cellObject copy, as the list entry is already erased, and taken() therefore marks just that
// copy. The object may be gone by now, so each use of it is tested, while the stored value still
// counts.
void RoomPlayer::ToDoAfterMove(TODO_ROOMS effect) {
    engine::GameObject* object = cellObject.objectGO.get();
    const int e = cellObject.value;
    auto taken = [this] { cellObject.isActive = false; };
    switch (effect) {
        case TODO_ROOMS::diePlayer:
            power = 0;
            ShowPower();
            PlaySourceSet(SOURCE_SET_LIST::HeroDieSource);
            ProceedGameOver();
            break;
        case TODO_ROOMS::hitPlayer:
            PlaySourceSet(SOURCE_SET_LIST::HeroHitPunchSource);
            if (auto* trap = object ? object->GetComponent<RoomTrap>() : nullptr) trap->damage = 0;
            taken();
            power = PowerAfterEffect(effect, power, e, R_B_T::AddHealth);
            ShowPower();
            break;
        case TODO_ROOMS::getBonus: {
            auto* bonus = object ? object->GetComponent<RoomBonus>() : nullptr;
            const R_B_T kind = bonus ? bonus->bonusType : R_B_T::AddHealth;
            // Coins and gems are added to the saved profile. Power goes through PowerAfterEffect
            // for each kind of bonus, with the kind passed along to tell them apart.
            if (kind == R_B_T::Coins)
                PlayerProfile::SavedCoins(SaturatingAdd(PlayerProfile::SavedCoins(), e));
            if (kind == R_B_T::Gems)
                PlayerProfile::SavedGems(SaturatingAdd(PlayerProfile::SavedGems(), e));
            power = PowerAfterEffect(effect, power, e, kind);
            if (bonus) bonus->value = 0;
            PlaySound(&SoundManager::soundUpgrade);
            taken();
            ShowPower();
            break;
        }
        case TODO_ROOMS::getWeapon: {
            engine::Log::Debug(kPrefix, "getWeapon");
            auto* weapon = object ? object->GetComponent<RoomWeapon>() : nullptr;
            // Must come before ChangeWeapon, which reads weaponType to choose the model. An object
            // without a RoomWeapon leaves the old weapon in place.
            if (weapon) weaponType = weapon->weaponType;
            power = PowerAfterEffect(effect, power, e, R_B_T::AddHealth);
            if (weapon) weapon->value = 0;
            taken();
            PlaySound(&SoundManager::soundEquip);
            ShowPower();
            ChangeWeapon(true);
            break;
        }
        case TODO_ROOMS::getChest:
            if (auto* chest = object ? object->GetComponent<RoomChest>() : nullptr)
                chest->OpenChest();
            taken();
            PlaySound(&SoundManager::soundUpgrade);
            if (FloatingTextManager::Instance && object)
                FloatingTextManager::Instance->MenuShowText("+" + std::to_string(e),
                                                            object->transform(), {0, 0.5f, 0},
                                                            {1, 0.92156863f, 0.015686275f, 1}, 6);
            // A chest pays into the level's reward and leaves the hero's power as it is, so no
            // label is refreshed here.
            PlayerProfile::levelRewardFromBonus =
                SaturatingAdd(PlayerProfile::levelRewardFromBonus, e);
            break;
        case TODO_ROOMS::killEnemy:
            if (auto* enemy = object ? object->GetComponent<RoomEnemy>() : nullptr)
                enemy->power = 0;
            taken();
            power = PowerAfterEffect(effect, power, e, R_B_T::AddHealth);
            ShowPower();
            StartCoroutine(ShowNextRoomTutorial());
            break;
        case TODO_ROOMS::getKey:
            taken();
            PlaySound(&SoundManager::soundUpgrade);
            break;
        case TODO_ROOMS::openDoor:
            break;
    }
}

engine::Routine RoomPlayer::ShowNextRoomTutorial() {
    co_await engine::WaitForSeconds{1};
    // The menu is looked up after the pause, since it may have gone during that second.
    if (RoomMenuManager* menu = Menu()) menu->ShowNextTutorial(true);
}

void RoomPlayer::ProceedGameOver() {
    if (PlayerController* model = Model()) model->IsDead();
    if (RoomGameManager* manager = Manager()) manager->ShowGameOverWin();
}

// Slides the figure evenly in local space. The loop ends before it reaches the full time, so the
// last line sets the exact target; a duration of 0 skips the loop, and with it the division.
engine::Routine RoomPlayer::MoveToLocalPosition(engine::Vec3 target, float duration) {
    engine::Transform* lifted = PlayerObject ? PlayerObject->transform() : nullptr;
    if (!lifted) co_return;
    const engine::Vec3 from = lifted->localPosition();
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        lifted->SetLocalPosition(
            engine::Vec3::Lerp(from, target, engine::Clamp01(elapsed / duration)));
        co_await engine::NextFrame{};
    }
    lifted->SetLocalPosition(target);
}

engine::Routine RoomPlayer::SmoothMoveCoroutine(engine::Transform* object, engine::Vec3 from,
                                                engine::Vec3 to, float duration) {
    // The handle lets the routine notice that the object was destroyed between two frames and
    // stop, which a plain pointer could not tell.
    engine::Handle<engine::Transform> moved(object);
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::deltaTime()) {
        if (!moved) co_return;
        const float x = engine::Clamp01(elapsed / duration);
        // Eases in and out with x * x * (3 - 2 * x): a quarter of the time covers about 0.16 of
        // the way, half the time exactly half, and three quarters about 0.84.
        moved->SetPosition(from + (to - from) * (x * x * (3 - 2 * x)));
        co_await engine::NextFrame{};
    }
    if (moved) moved->SetPosition(to);
}

// Goes there, applies the effect, pauses and comes back. With the default times an object coming
// to the hero takes 0.3 + 0.3 + 0.3 seconds, and presses are refused until the last step is done.
engine::Routine RoomPlayer::MoveWithEase(engine::Transform* object, engine::Vec3 start,
                                         engine::Vec3 target, TODO_ROOMS effect, float wait) {
    co_await SmoothMoveCoroutine(object, start, target, moveDuration);
    ToDoAfterMove(effect);
    co_await engine::WaitForSeconds{wait};
    co_await SmoothMoveCoroutine(object, target, start, moveDuration);
    resolving = false;
}

engine::Routine RoomPlayer::MoveWithEaseWalk(engine::Transform* object, engine::Vec3 start,
                                             engine::Vec3 target, TODO_ROOMS effect) {
    if (PlayerController* model = Model(); model && model->model) model->model->TryMoveNow(1);
    // The walking time grows with the x distance, for an even pace: 2.1 units take
    // moveDurationWalk, 0.8 seconds, and 1.05 units take 0.4. The way back uses the fixed
    // moveDuration instead.
    co_await SmoothMoveCoroutine(object, start, target,
                                 (target.x - start.x) * moveDurationWalk / 2.1f);
    // The model is asked for again, because the one that began the walk may have been replaced
    // meanwhile. Idle comes before the effect, so a new weapon's model is not the one being
    // stopped.
    if (PlayerController* model = Model(); model && model->model) model->model->TryIdle();
    ToDoAfterMove(effect);
    co_await engine::WaitForSeconds{waitTime};
    co_await SmoothMoveCoroutine(object, target, start, moveDuration);
    resolving = false;
}

}  // namespace lastwall
