#pragma once

#include <string>

namespace platform {

struct HttpResult {
    bool ok = false;    // transfer completed with a status below 400
    long status = 0;    // HTTP status, 0 when no response arrived
    std::string error;  // why it failed; empty when ok
    std::string body;   // the downloaded text, when asked for
};

// A blocking GET (run it on a worker thread). Redirects are followed; a timeout of 0 or less
// means none. Any transport failure or a status of 400 or more gives ok == false with the
// reason in `error`; the body is kept only when `keepBody` is set.
HttpResult HttpGet(const std::string& url, double timeoutSeconds, bool keepBody);

}  // namespace platform
