// The offer records on the real settings store: the stored time's text, reading it back (also
// when it is damaged), the day between free gifts, and the flags.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/runtime/Engine.h"
#include "engine/store/Prefs.h"
#include "game/services/IncentiveService.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {
using std::chrono::hours;
using std::chrono::seconds;
using TimePoint = IncentiveService::TimePoint;

// Builds the moment from calendar fields in the machine's own time zone, as the stored text is in
// local time too. std::tm counts years from 1900 and months from 0, so 7 March 2024 goes in as
// 124, 2, 7.
TimePoint LocalTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving applies on that date; a fixed
    // 0 would move summer times by an hour in zones that use it.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// GoogleTest builds a new fixture for each test, so each one gets its own harness and starts
// without the times and flags another test stored.
class IncentiveServiceTest : public ::testing::Test {
protected:
    void SetUp() override { game.Step(); }
    void SetNow(TimePoint now) { game.engine->SetNowForTests(now); }
    // Records the opening time as the free gift does, at the given moment.
    void OpenGiftAt(TimePoint when) {
        // The clock is set first because SaveCurrentTime takes no time argument and writes
        // whatever the engine says is now.
        SetNow(when);
        IncentiveService::SaveCurrentTime(IncentiveService::DAILY_OFFER_TIME);
    }
    GameHarness game;
};

} // namespace

TEST_F(IncentiveServiceTest, TheStoredTimeIsSixPlainNumbersWithoutLeadingZeros) {
    struct Case {
        TimePoint when;
        const char* text;
    };
    // The rows cover single digits in every field after the year, a midnight whose zeros must stay
    // as "0", and the last second of a year, where the other five fields all have two digits.
    const Case cases[] = {
        {LocalTime(2024, 3, 7, 9, 5, 3), "2024_3_7_9_5_3"},
        {LocalTime(2025, 1, 1, 0, 0, 0), "2025_1_1_0_0_0"},
        {LocalTime(2024, 12, 31, 23, 59, 59), "2024_12_31_23_59_59"},
    };
    for (const Case& c : cases) {
        SetNow(c.when);
        IncentiveService::SaveCurrentTime("someKey");
        EXPECT_EQ(Prefs::GetString("someKey"), c.text);
        const auto back = IncentiveService::GetTime(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        // Exact equality holds because LocalTime gives whole seconds; a fraction of a second would
        // be lost in the text.
        EXPECT_EQ(*back, c.when) << c.text;
    }
}

// The texts cover too few and too many fields, empty fields, letters, signs and spaces that a
// lenient number parser would accept, dates and hours outside the calendar, a year too large for a
// 32-bit int, and other separators.
TEST_F(IncentiveServiceTest, ADamagedTimeTextReadsAsNothing) {
    for (const char* text :
         {"", "2024_3_7_9_5", "2024_3_7_9_5_3_1", "2024_3_x_9_5_3", "2024__7_9_5_3", "2024_3_7_9_5_", "-2024_3_7_9_5_3",
          "2024_3_7_9_5_+3", "2024_3_7_9_5_ 3", "2024_13_7_9_5_3", "2023_2_29_0_0_0", "2024_4_31_0_0_0",
          "2024_3_7_24_0_0", "2024_3_7_9_60_0", "99999999999_1_1_0_0_0", "2024-03-07 09:05:03"})
        EXPECT_FALSE(IncentiveService::GetTime(text).has_value()) << '"' << text << '"';
    // The counterpart to "2023_2_29_0_0_0" above: day 29 is judged by the year, not refused for
    // every February.
    EXPECT_TRUE(IncentiveService::GetTime("2024_2_29_0_0_0").has_value()) << "a leap day is a real date";
}

TEST_F(IncentiveServiceTest, TheDailyOfferIsDueAFullDayAfterTheLastOpening) {
    const TimePoint opened = LocalTime(2024, 3, 7, 9, 5, 3);
    OpenGiftAt(opened);
    struct Case {
        TimePoint now;
        bool isDue;
    };
    // The limit is inclusive: 86399 seconds after the opening is too early, 86400 is due. An offer
    // left for 40 days stays due.
    const Case cases[] = {
        {opened, false},
        {opened + hours(24) - seconds(1), false},
        {opened + hours(24), true},
        {opened + hours(24) + seconds(1), true},
        {opened + hours(24 * 40), true},
    };
    for (const Case& c : cases) {
        SetNow(c.now);
        EXPECT_EQ(IncentiveService::IsToShowDailyOffer(), c.isDue)
            << std::chrono::duration_cast<seconds>(c.now - opened).count() << " s after the opening";
    }
}

TEST_F(IncentiveServiceTest, WithNoOpeningStoredTheFirstDayStartsNow) {
    const TimePoint now = LocalTime(2024, 3, 7, 9, 5, 3);
    SetNow(now);
    // Asking has a side effect here: with nothing stored, the call answers no and writes the
    // current time as the start of the wait. Without that write the offer would never come due for
    // a new player.
    EXPECT_FALSE(IncentiveService::IsToShowDailyOffer());
    EXPECT_EQ(Prefs::GetString(IncentiveService::DAILY_OFFER_TIME), "2024_3_7_9_5_3");
    SetNow(now + hours(24));
    EXPECT_TRUE(IncentiveService::IsToShowDailyOffer());
}

TEST_F(IncentiveServiceTest, ADamagedOrFutureTimeMakesTheOfferDueInsteadOfBlockingIt) {
    const TimePoint now = LocalTime(2024, 3, 7, 9, 5, 3);
    SetNow(now);
    {
        LogCapture log;
        Prefs::SetString(IncentiveService::DAILY_OFFER_TIME, "2024_3_7_banana");
        EXPECT_TRUE(IncentiveService::IsToShowDailyOffer());
        // An ASSERT, because the next line reads lines[0], which must not happen on an empty log.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("damaged"), std::string::npos) << log.lines[0];
    }
    // The clock was set back after the last opening: the stored time lies ahead.
    OpenGiftAt(now + hours(24 * 300));
    SetNow(now);
    EXPECT_TRUE(IncentiveService::IsToShowDailyOffer());
}

TEST_F(IncentiveServiceTest, TheFlagsStartClearAndStaySetAcrossProcesses) {
    EXPECT_TRUE(IncentiveService::IsToShowFirstTimeOffer());
    EXPECT_FALSE(IncentiveService::IsFBLiked());
    IncentiveService::SetFlagToFirstTimeOffer();
    IncentiveService::SetFlagToFBLiked();
    // The new process has to find both flags in the settings store, so values kept only in memory
    // would fail here.
    game.NewProcess();
    EXPECT_FALSE(IncentiveService::IsToShowFirstTimeOffer());
    EXPECT_TRUE(IncentiveService::IsFBLiked());
    // The first offer's flag is stored the other way round from its question: 1 means already
    // shown, so IsToShowFirstTimeOffer turns false.
    EXPECT_EQ(Prefs::GetInt(IncentiveService::FIRST_TIME_OFFER), 1);
    EXPECT_EQ(Prefs::GetInt(IncentiveService::IS_LIKED), 1);
}
