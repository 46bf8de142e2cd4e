/*
 * Keeps the run's one analytics service; Current creates the file service whenever the slot is
 * empty. Install destroys the previous service, so references from Current must not be kept across
 * it.
 */
#include "platform/services/analytics_service.h"

#include "platform/services/analytics_file_service.h"

namespace platform {

namespace {
std::unique_ptr<AnalyticsService>& Slot() {
    static std::unique_ptr<AnalyticsService> service;
    return service;
}
}  // namespace

AnalyticsService& AnalyticsService::Current() {
    auto& service = Slot();
    if (!service) service = std::make_unique<AnalyticsFileService>();
    return *service;
}

void AnalyticsService::Install(std::unique_ptr<AnalyticsService> service) {
    Slot() = std::move(service);
}

}  // namespace platform
