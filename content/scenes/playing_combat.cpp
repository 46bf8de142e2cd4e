#include "battle/enemies/enemy_throw_attack.h"
#include "content/scenes/playing_scene.h"
#include "content/templates/combat.h"
#include "core/shell/spawn_system_helper.h"
#include "engine/core/game_object.h"

namespace lastwall::content {

namespace {
// Fills the battle's pool with the enemies' thrown objects and shot effects on the first frame.
class CombatPool : public engine::Component {
public:
    void Start() override {
        for (const auto& [object, copies] : CombatPoolObjects())
            SpawnSystemHelper::PreloadObject(object, copies);
        EnemyThrowAttack::CheckThrownObject(&ThrownRockTemplate());
    }
};
}  // namespace

void AddCombatObjects() {
    engine::CreateObject("CombatPool")->AddComponent<CombatPool>();
}

}  // namespace lastwall::content
