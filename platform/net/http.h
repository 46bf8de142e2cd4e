#pragma once

#include <string>

#include "engine/core/async.h"

namespace platform {

struct HttpResult {
    bool ok = false;    // transfer completed with a status below 400
    long status = 0;    // HTTP status, 0 when no response arrived
    std::string error;  // why it failed; empty when ok
    std::string body;   // the downloaded text, when asked for
};

// Time limits of one request in seconds; 0 or less means none.
struct HttpLimits {
    double connectSeconds = 0;
    double totalSeconds = 0;
};

// A blocking GET (run it on a worker thread). Redirects are followed. Any transport failure or a
// status of 400 or more gives ok == false with the reason in `error`; the body is kept only when
// `keepBody` is set.
HttpResult HttpGet(const std::string& url, const HttpLimits& limits, bool keepBody);

// The same GET on a worker thread; the result comes back on the main thread, in a later frame.
// While the network is switched off (Network::mode offline) it fails without a request.
engine::Async<HttpResult> HttpGetAsync(const std::string& url, const HttpLimits& limits,
                                       bool keepBody);

}  // namespace platform
