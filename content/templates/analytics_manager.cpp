/*
 * Builds the one object that carries the analytics components: the template's function adds the
 * manager, its backend and the custom events to the same root, and one static template is shared
 * by later calls.
 */
#include "content/templates/analytics_manager.h"

#include "core/analytics/analytics_backend.h"
#include "core/analytics/analytics_manager.h"

namespace lastwall::content {

const engine::Template& AnalyticsManagerTemplate() {
    static const engine::Template kTemplate{"AnalyticsManager", [](engine::GameObject& root) {
                                                root.AddComponent<AnalyticsManager>();
                                                root.AddComponent<AnalyticsBackend>();
                                                root.AddComponent<CustomEventsAnalytics>();
                                            }};
    return kTemplate;
}

}  // namespace lastwall::content
