#pragma once

// The device's wall clock: local date and time, as the player's clock shows it.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A reading of the local wall clock, to the second.
using LocalTime = std::chrono::local_time<std::chrono::seconds>;

class LocalClock {
public:
    // Local date and time now: the system clock, or the test clock while one is set.
    static LocalTime Now();
    // Seconds from `from` to `to` as the two local readings differ, so a daylight-saving change
    // or a clock set back between them counts (negative when `to` is earlier).
    static double ElapsedSeconds(LocalTime from, LocalTime to);

    // A clock that tests set and move; Now() reads it until UseSystemClock().
    static void SetTestNow(LocalTime now);
    static void AdvanceTestClock(double seconds);
    static void UseSystemClock();
};

// A calendar date and time of day, for building readings in code and tests.
LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second);

// The en-US general format: short date, then long time: "12/26/2026 9:05:07 AM".
std::string FormatGeneralDateTime(LocalTime time);
// Reads that format back; nothing for any other text (or an impossible date or time).
std::optional<LocalTime> ParseGeneralDateTime(std::string_view text);

}  // namespace platform
