/*
 * Runs HTTP GETs through libcurl, blocking or on a worker thread. HttpGetAsync answers at once
 * while the network is offline; otherwise it runs HttpGet on a worker. HttpGet sets up one easy
 * handle and passes it to Perform, which drives it through a private multi handle so that a stop
 * request can interrupt the wait. The body callbacks fill or discard the text meanwhile, and the
 * outcome and HTTP status are then turned into an HttpResult.
 */
#include "platform/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/workers.h"
#include "platform/net/network.h"
#include "platform/text/number_text.h"

namespace platform {
namespace {

// Workers may get here at the same moment: call_once lets one run the global setup and holds the
// others until it is done.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Appends one chunk of the body. libcurl takes a return value other than the chunk's size as a
// write error and ends the transfer.
std::size_t KeepBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// Claims each chunk as consumed. Without a write callback libcurl would print the body to standard
// output.
std::size_t DropBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Rounds up and stays at 1 or more, because libcurl reads 0 as "use the default", not as a very
// short limit: 0.0004 s gives 1, 5 s gives 5000.
long Milliseconds(double seconds) {
    return std::max(1, SaturatingToInt(std::ceil(seconds * 1000)));
}

// The transfer's outcome, or none when the workers were asked to stop before it ended: a wait
// wakes at once for that, so the game's exit never waits for a slow server.
std::optional<CURLcode> Perform(CURL* handle) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                      curl_multi_cleanup);
    if (!multi || curl_multi_add_handle(multi.get(), handle) != CURLM_OK)
        return CURLE_OUT_OF_MEMORY;
    std::optional<CURLcode> code;
    {
        // Registered before the first look at Stopping, so a stop request that comes later can cut
        // the poll short. The inner scope ends the waker while the multi handle it uses still
        // exists.
        const engine::Workers::Waker waker([m = multi.get()] { curl_multi_wakeup(m); });
        int running = 1;
        while (!engine::Workers::Stopping()) {
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
                code = CURLE_OUT_OF_MEMORY;
                break;
            }
            if (!running) {
                int left = 0;
                const CURLMsg* message = curl_multi_info_read(multi.get(), &left);
                code = message && message->msg == CURLMSG_DONE ? message->data.result
                                                               : CURLE_RECV_ERROR;
                break;
            }
            curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
        }
    }
    // The easy handle must leave the multi handle before either is cleaned up, on a cancelled
    // transfer too.
    curl_multi_remove_handle(multi.get(), handle);
    return code;
}

}  // namespace

HttpResult HttpGet(const std::string& url, const HttpLimits& limits, bool keepBody) {
    InitialiseCurlOnce();
    HttpResult result;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(),
                                                                   curl_easy_cleanup);
    if (!curl) {
        result.error = "could not start an HTTP transfer";
        return result;
    }
    char curlError[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // A proxy from the environment is used for the outside world, never for this machine.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // Signals cannot time out name lookups on worker threads; libcurl must not use them.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    if (limits.connectSeconds > 0)
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
    if (limits.totalSeconds > 0)
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, keepBody ? KeepBody : DropBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &result.body);

    const std::optional<CURLcode> code = Perform(handle);
    if (!code) {
        result.error = "the request was cancelled: the game is closing";
        return result;
    }
    // Read before the outcome is judged, so a transfer that broke off after its headers still
    // reports their status, with ok left false.
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
    if (*code != CURLE_OK) {
        // The buffer holds the more specific message; it stays empty when libcurl wrote none, and
        // then the general text for the code serves.
        result.error = curlError[0] != '\0' ? curlError : curl_easy_strerror(*code);
    } else if (result.status >= 400) {
        result.error = "HTTP status " + std::to_string(result.status);
    } else {
        result.ok = true;
    }
    return result;
}

engine::Async<HttpResult> HttpGetAsync(const std::string& url, const HttpLimits& limits,
                                       bool keepBody) {
    if (Network::mode == NetworkMode::offline) {
        engine::AsyncSource<HttpResult> source;
        source.Resolve(HttpResult{.error = "the network is switched off (services.json)"});
        return source.GetAsync();
    }
    // Captures copies, since the caller's url and limits may be gone when the worker starts.
    return engine::RunOnWorker<HttpResult>(
        [url, limits, keepBody] { return HttpGet(url, limits, keepBody); });
}

}  // namespace platform
