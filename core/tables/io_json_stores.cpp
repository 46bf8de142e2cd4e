/*
 * Attaches the seven record stores and the level store to one object; each call adds a fresh set,
 * without checking for stores already there.
 */
#include "core/tables/io_json_stores.h"

#include "core/tables/save_level_2_cvs.h"

namespace lastwall {

void AddDataTableStores(engine::GameObject& object) {
    object.AddComponent<IOJsonWeapon>();
    object.AddComponent<IOJsonBooster>();
    object.AddComponent<IOJsonDefender>();
    object.AddComponent<IOJsonUnit>();
    object.AddComponent<IOJsonLocale>();
    object.AddComponent<IOJsonDialogue>();
    object.AddComponent<IOJsonRoomLevel>();
    object.AddComponent<SaveLevel2CVS>();
}

}  // namespace lastwall
