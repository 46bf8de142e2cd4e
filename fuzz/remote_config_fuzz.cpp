// The remote configuration document as a fetch hands it over, and its apply step over the
// game's remote settings.
#include "core/profile/player_profile.h"
#include "fuzz_support.h"
#include "services/remote/remote_settings_my.h"

namespace {
// A configuration service that holds the document under test.
class DocumentService : public platform::RemoteConfigService {
public:
    engine::Async<engine::Done> FetchConfigsAsync(const platform::Json&,
                                                  const platform::Json&) override {
        engine::AsyncSource<engine::Done> done;
        done.Resolve(engine::Done{});
        return done.GetAsync();
    }
    const platform::RuntimeConfig& appConfig() const override { return config; }
    platform::RuntimeConfig config;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    lastwall::fuzz::Scratch::Get();
    platform::Json document;
    if (!platform::json_detail::Parse(lastwall::fuzz::Text(bytes, size), document, nullptr) ||
        !document.is_object())
        return 0;
    auto service = std::make_unique<DocumentService>();
    service->config = platform::RuntimeConfig(document);
    platform::RemoteConfigService::Install(std::move(service));
    lastwall::PlayerProfile::gameData = std::make_unique<lastwall::PlrProfData>();
    platform::ConfigResponse response;
    response.requestOrigin = platform::ConfigOrigin::Remote;
    response.body = document;
    lastwall::RemoteSettingsMy::Fields fields;
    lastwall::RemoteSettingsMy::OnRemoteConfigFetched(fields, response);
    return 0;
}
