/*
 * Formats ALSA's printf-style error messages and passes them to the debug log, through a handler
 * installed for the whole process.
 */
#include "engine/audio/alsa_messages.h"

#include <alsa/asoundlib.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {
namespace {

void LogAlsaMessage(const char* file, int line, const char* function, int error, const char* format,
                    ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    // Longer messages are cut to 511 characters plus the terminator.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // An error of 0 adds no error text.
    Log::Debug("Audio: ALSA ", file ? file : "?", ":", line, " (", function ? function : "?", ") ",
               text, error ? std::string(": ") + snd_strerror(error) : std::string());
}

}  // namespace

void RouteAlsaMessagesToLog() {
    snd_lib_error_set_handler(LogAlsaMessage);
}

}  // namespace engine
