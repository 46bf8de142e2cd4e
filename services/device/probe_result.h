#pragma once

#include <string>

#include "engine/core/async.h"
#include "platform/net/http.h"

namespace lastwall {

// The error text of a finished probe request; empty when it succeeded.
inline std::string ProbeError(const engine::Async<platform::HttpResult>& request) {
    if (request.IsFailed()) return request.Error().empty() ? "request failed" : request.Error();
    return request.Result().ok ? std::string() : request.Result().error;
}

}  // namespace lastwall
