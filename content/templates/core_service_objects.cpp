#include "content/templates/core_service_objects.h"

#include "content/templates/analytics_manager.h"
#include "content/templates/localization_manager.h"
#include "content/templates/sound_manager.h"
#include "core/tables/io_json_stores.h"
#include "engine/engine.h"

namespace lastwall::content {

void AddCoreServiceObjects() {
    for (const engine::Template* manager :
         {&AnalyticsManagerTemplate(), &SoundManagerTemplate(), &LocalizationManagerTemplate()}) {
        engine::Instantiate(*manager)->SetName(manager->name);
    }
    // Its own object: a store that finds its kind taken destroys its object.
    engine::CreateObject("IOJsonLocale")->AddComponent<IOJsonLocale>();
}

}  // namespace lastwall::content
