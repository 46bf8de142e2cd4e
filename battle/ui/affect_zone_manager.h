#pragma once

#include <vector>

#include "battle/ui/affect_zone_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
struct Template;
class Transform;
}  // namespace engine

namespace lastwall {

class AffectZoneButton;

// The scene's placeable effect zones: while a zone is being placed (isChecking) every booster slot
// is held; a press inside the field's placing rectangle places the zone.
class AffectZoneManager : public engine::Component {
public:
    static inline engine::Handle<AffectZoneManager> Instance;

    std::vector<engine::GameObject*> affectZoneList;
    engine::GameObject* pickedZone = nullptr;
    AffectZoneType affectType = AffectZoneType::Lighting;
    const engine::Template* zonePolygon = nullptr;
    engine::Transform* barricadeObj = nullptr;
    float barricadeBuferzoneBefore = 0;
    bool isChecking = false;
    bool isAffectZoneWorking = false;
    AffectZoneButton* pickedBtn = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ActiveZone(AffectZoneType type, AffectZoneButton* btn);
    void FinishAffect() { isAffectZoneWorking = false; }

private:
    void ShowPickAreas(bool show);
};

}  // namespace lastwall
