/*
 * Covers the text form of local date-times and the clock that reports them. Writing and reading
 * are checked as a pair, so a stored text must come back as the same time, and text in another
 * form must give no value. Elapsed time is plain subtraction of two local readings, and the clock
 * can be set and moved by tests, as a state shared by all its callers.
 */
#include "platform/time/local_clock.h"

#include <gtest/gtest.h>

using platform::FormatGeneralDateTime;
using platform::LocalClock;
using platform::MakeLocalTime;
using platform::ParseGeneralDateTime;

TEST(GeneralDateTime, WritesTheShortDateAndTheLongTimeOfTheOneCulture) {
    struct Case {
        platform::LocalTime time;
        const char* text;
    };
    // Month, day and hour have no leading zero, minutes and seconds have two digits. On the
    // 12-hour clock, hour 0 is written as 12 AM, 12 as 12 PM and 23 as 11 PM.
    const Case cases[] = {
        {MakeLocalTime(2026, 12, 26, 9, 5, 7), "12/26/2026 9:05:07 AM"},
        {MakeLocalTime(2026, 1, 2, 0, 0, 0), "1/2/2026 12:00:00 AM"},
        {MakeLocalTime(2026, 7, 4, 12, 30, 59), "7/4/2026 12:30:59 PM"},
        {MakeLocalTime(2028, 2, 29, 23, 59, 1), "2/29/2028 11:59:01 PM"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGeneralDateTime(c.time), c.text);
        EXPECT_EQ(ParseGeneralDateTime(c.text), c.time) << c.text;
    }
}

TEST(GeneralDateTime, AnythingElseReadsAsNothing) {
    // Each text breaks the form in its own way, such as a missing AM or PM, missing seconds, a day
    // the month does not have, an hour outside 1 to 12, or text after the end.
    for (const char* text :
         {"", "26.12.2026 09:05:07", "12/26/2026 9:05:07", "12/26/2026 9:05 AM",
          "13/26/2026 9:05:07 AM", "2/30/2026 9:05:07 AM", "12/26/2026 13:05:07 PM",
          "12/26/2026 0:05:07 AM", "12/26/2026 9:60:07 AM", "12/26/2026 9:05:07 AM x", "garbage"})
        EXPECT_FALSE(ParseGeneralDateTime(text)) << text;
}

TEST(LocalClock, ElapsedTimeIsTheDifferenceOfTheLocalReadings) {
    // A night with the clocks put forward an hour reads one hour more than the time that passed.
    EXPECT_EQ(LocalClock::ElapsedSeconds(MakeLocalTime(2026, 3, 29, 1, 30, 0),
                                         MakeLocalTime(2026, 3, 29, 3, 30, 0)),
              7200);
    EXPECT_EQ(LocalClock::ElapsedSeconds(MakeLocalTime(2026, 12, 31, 23, 59, 0),
                                         MakeLocalTime(2027, 1, 1, 0, 1, 30)),
              150);
    // A reading earlier than the first gives a negative result and is not clamped to 0, so callers
    // must expect one when the clock is set back.
    EXPECT_EQ(LocalClock::ElapsedSeconds(MakeLocalTime(2026, 5, 1, 10, 0, 0),
                                         MakeLocalTime(2026, 5, 1, 9, 0, 0)),
              -3600);
}

TEST(LocalClock, TestsSetAndMoveTheClock) {
    LocalClock::SetTestNow(MakeLocalTime(2026, 12, 26, 9, 0, 0));
    EXPECT_EQ(LocalClock::Now(), MakeLocalTime(2026, 12, 26, 9, 0, 0));
    LocalClock::AdvanceTestClock(25 * 60);
    EXPECT_EQ(LocalClock::Now(), MakeLocalTime(2026, 12, 26, 9, 25, 0));
    LocalClock::AdvanceTestClock(-3600);
    EXPECT_EQ(LocalClock::Now(), MakeLocalTime(2026, 12, 26, 8, 25, 0));
    // The test time is static and would stay in force for whatever runs next in this process, so
    // it has to be released here.
    LocalClock::UseSystemClock();
    EXPECT_NE(LocalClock::Now(), MakeLocalTime(2026, 12, 26, 8, 25, 0));
}
