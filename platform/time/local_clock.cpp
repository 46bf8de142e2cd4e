/*
 * Reads the local wall clock, lets a test clock take its place, and converts readings to and from
 * the en-US date text. The test clock is one optional value: while it is set, Now returns it and
 * the system time is not read. Now and the parser both build their result with MakeLocalTime,
 * which does not validate, so the parser checks its fields first.
 */
#include "platform/time/local_clock.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace platform {

namespace {
std::optional<LocalTime>& TestNow() {
    static std::optional<LocalTime> now;
    return now;
}

// Reads digits at `pos` (1 to `maxDigits` of them) and moves past them.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, size_t maxDigits) {
    size_t end = pos;
    // Stops after maxDigits even if more digits follow: "123/" with a limit of 2 gives 12, and the
    // caller's Expect then fails on the 3.
    while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == pos) return std::nullopt;
    int value = 0;
    // The result needs no check, as there is at least one digit and callers allow at most four,
    // which fits an int.
    std::from_chars(text.data() + pos, text.data() + end, value);
    pos = end;
    return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

LocalTime LocalClock::Now() {
    if (TestNow()) return *TestNow();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C calendar counts years from 1900 and months from 0.
    return MakeLocalTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec);
}

double LocalClock::ElapsedSeconds(LocalTime from, LocalTime to) {
    return std::chrono::duration<double>(to - from).count();
}

void LocalClock::SetTestNow(LocalTime now) {
    TestNow() = now;
}

void LocalClock::AdvanceTestClock(double seconds) {
    // Without a test clock the current time is frozen first, then moved. Steps are rounded to
    // whole seconds: 0.4 moves nothing, 0.5 moves one second.
    if (!TestNow()) TestNow() = Now();
    *TestNow() += std::chrono::seconds(static_cast<long long>(std::llround(seconds)));
}

void LocalClock::UseSystemClock() {
    TestNow().reset();
}

// Out-of-range parts carry over instead of failing: hour 24 is midnight of the next day, and 30
// February 2026 becomes 2 March.
LocalTime MakeLocalTime(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const local_days date{std::chrono::year(year) / std::chrono::month(month) / day};
    return date + hours(hour) + minutes(minute) + seconds(second);
}

std::string FormatGeneralDateTime(LocalTime time) {
    using namespace std::chrono;
    // Rounds toward the earlier day, so the time of day stays non-negative for dates before 1970
    // too.
    const local_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    const int hour24 = static_cast<int>(clock.hours().count());
    const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%u/%u/%d %d:%02d:%02d %s", unsigned(date.month()),
                  unsigned(date.day()), int(date.year()), hour12,
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), hour24 < 12 ? "AM" : "PM");
    return text;
}

std::optional<LocalTime> ParseGeneralDateTime(std::string_view text) {
    size_t pos = 0;
    auto month = ReadNumber(text, pos, 2);
    if (!month || !Expect(text, pos, '/')) return std::nullopt;
    auto day = ReadNumber(text, pos, 2);
    if (!day || !Expect(text, pos, '/')) return std::nullopt;
    auto year = ReadNumber(text, pos, 4);
    if (!year || !Expect(text, pos, ' ')) return std::nullopt;
    auto hour = ReadNumber(text, pos, 2);
    if (!hour || !Expect(text, pos, ':')) return std::nullopt;
    auto minute = ReadNumber(text, pos, 2);
    if (!minute || !Expect(text, pos, ':')) return std::nullopt;
    auto second = ReadNumber(text, pos, 2);
    if (!second || !Expect(text, pos, ' ')) return std::nullopt;
    // Takes the whole remainder, so text after the half-day mark is refused.
    const std::string_view half = text.substr(pos);
    if (half != "AM" && half != "PM") return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year) / std::chrono::month(*month) /
                                           *day};
    if (!date.ok() || *hour < 1 || *hour > 12 || *minute > 59 || *second > 59) return std::nullopt;
    // The remainder turns 12 into 0 before the half day is added: 12 AM gives 0, 12 PM gives 12, 1
    // PM gives 13.
    const int hour24 = *hour % 12 + (half == "PM" ? 12 : 0);
    return MakeLocalTime(*year, *month, *day, hour24, *minute, *second);
}

}  // namespace platform
