/*
 * Answers probes itself with status 200 while online; otherwise HttpGetAsync decides, so the
 * offline case is handled there.
 */
#include "platform/net/network.h"

namespace platform {

engine::Async<HttpResult> ProbeGet(const std::string& url) {
    if (Network::mode == NetworkMode::online) {
        engine::AsyncSource<HttpResult> source;
        source.Resolve(HttpResult{.ok = true, .status = 200});
        return source.GetAsync();
    }
    return HttpGetAsync(url, Network::probeLimits, false);
}

}  // namespace platform
