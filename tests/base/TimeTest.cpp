/*
 * Checks how VyTime converts between packed decimal codes, texts and time objects, and how it
 * counts days and times between codes. A date code holds year, month and day (20240105), a time
 * code hour, minute and second without leading zeros (530 is 00:05:30). Some calls use the date
 * that an earlier getTimeFromCode left in the object, so the order of calls within a test matters.
 * The counts across clock changes run in a child process that starts with its own time zone.
 */
#include "base/VyTime.h"
#include "platform/core/CException.h"
#include "tests/support/HostTest.h"
#include "tests/support/Processes.h"

namespace {

// The clock of this zone goes forward on 10 March 2024 and back on 3 November 2024. The zone of a process is fixed
// when it starts, so the counts across those nights are made in a second process.
const ChildRoutine countAcrossClockChanges(L"countAcrossClockChanges", [](const CString&) {
    // Shows that the zone took effect: the two midnights lie 47 hours apart, 169200 seconds. In a
    // zone without a clock change the counts below would prove nothing.
    EXPECT_EQ((CTime(2024, 3, 11, 0, 0, 0) - CTime(2024, 3, 9, 0, 0, 0)).GetTotalSeconds(), 2 * 86400 - 3600)
        << "the zone has no daylight saving time";
    VyTime time;
    // Dividing the 47 elapsed hours by 24 would give 1, so the count has to go by calendar days.
    EXPECT_EQ(time.getDaysBetween(20240311, 20240309), 2);
    EXPECT_EQ(time.getDaysBetween(20240309, 20240311), -2);
    EXPECT_EQ(time.getDaysBetween(20241104, 20241102), 2);
    EXPECT_EQ(time.getDaysBetween(20240411, 20240310), 32);
    // Puts the object on the day of the change. Only two real hours pass from 01:00 to 04:00 then,
    // yet the result must be 3 hours, 30000.
    time.getTimeFromCode(20240310, 0);
    EXPECT_EQ(time.getTimeBetween(40000, 10000), 30000u);
    time.getTimeFromCode(20241103, 0);
    EXPECT_EQ(time.getTimeBetween(40000, 10000), 30000u);
    return 0;
});

} // namespace

TEST(Time, CountsCalendarDaysAcrossClockChanges) {
    // The child's zone is fixed at its start, so the variable is set before the child is
    // constructed. It is removed right after, so that it does not reach later tests.
    SetEnvironmentVariableW(L"TZ", L"America/New_York");
    ChildProcess child(countAcrossClockChanges, L"");
    SetEnvironmentVariableW(L"TZ", nullptr);
    EXPECT_EQ(child.wait(), 0) << child.output();
}

TEST(Time, WritesCodesAsGermanAndEnglishTexts) {
    VyTime german(languageGerman), english(languageEnglish);
    // Seconds are dropped: 93015 gives 09:30. In the hour after midnight the German text has a
    // single 0, the English one 00 with AM instead of 12.
    const struct {
        unsigned date, time;
        const wchar_t *germanDate, *germanTime, *englishDate, *englishTime;
    } cases[] = {
        {20240105, 93015, L"05.01.2024", L"09:30", L"01-05-2024", L"09:30 AM"},
        {20240105, 153000, L"05.01.2024", L"15:30", L"01-05-2024", L"03:30 PM"},
        {20240105, 120000, L"05.01.2024", L"12:00", L"01-05-2024", L"12:00 PM"},
        {20240105, 1530, L"05.01.2024", L"0:15", L"01-05-2024", L"00:15 AM"},
        {20240105, 530, L"05.01.2024", L"0:05", L"01-05-2024", L"00:05 AM"},
        {20240105, 45, L"05.01.2024", L"0:00", L"01-05-2024", L"00:00 AM"},
    };
    for (const auto& c : cases) {
        german.getTimeFromCode(c.date, c.time);
        english.getTimeFromCode(c.date, c.time);
        EXPECT_EQ(german.m_date + L" " + german.m_time, CString(c.germanDate) + L" " + c.germanTime);
        EXPECT_EQ(english.m_date + L" " + english.m_time, CString(c.englishDate) + L" " + c.englishTime);
    }
    german.getTimeFromCode(0, 93015); // keeps the date
    EXPECT_EQ(german.m_dateCode, 20240105u);
    EXPECT_EQ(german.m_timeCode, 93015u);

    // 2 is neither of the two languages used above, and both texts are expected to stay empty.
    VyTime neither(static_cast<language_type>(2));
    neither.getTimeFromCode(20240105, 93015);
    EXPECT_EQ(neither.m_date + neither.m_time, L"");
}

TEST(Time, TakesCodesAndTextsFromATimeObject) {
    VyTime english(languageEnglish), german;
    const CTime afternoon(2024, 3, 7, 15, 30, 45), noon(2024, 3, 7, 12, 5, 0), midnight(2024, 3, 7, 0, 15, 0);
    english.getTimeFromTimeObject(afternoon);
    german.getTimeFromTimeObject(afternoon);
    EXPECT_EQ(english.m_timeCode, 153045u);
    EXPECT_EQ(german.m_timeCode, 153045u);
    EXPECT_EQ(english.m_dateCode, 20240307u);
    EXPECT_EQ(english.m_date + L" " + english.m_time, L"03-07-2024 03:30 PM");
    EXPECT_EQ(german.m_date + L" " + german.m_time, L"07.03.2024 15:30");
    english.getTimeFromTimeObject(noon);
    EXPECT_EQ(english.m_time, L"12:05 PM");
    english.getTimeFromTimeObject(midnight);
    EXPECT_EQ(english.m_time, L"00:15 AM");

    CString year, month, day;
    english.getSplitDate(year, month, day);
    EXPECT_EQ(year + L"|" + month + L"|" + day, L"2024|03|07");

    VyTime now;
    EXPECT_GE(now.m_dateCode, 20240101u);
    EXPECT_EQ(sharedTime().m_date.GetLength(), 10);
}

TEST(Time, CountsDaysAndTimesBetweenCodes) {
    VyTime time;
    // The code 0 further down is answered with the date stored here, a Friday, which is day 6 when
    // Sunday is 1.
    time.getTimeFromCode(20240105, 0);
    EXPECT_EQ(time.getDayOfWeek(20240105), 6);
    EXPECT_EQ(time.getDayOfWeek(0), 6);
    EXPECT_EQ(time.getDaysBetween(20240301, 20240228), 2);
    EXPECT_EQ(time.getDaysBetween(20240228, 20240301), -2);

    // The first code is the end, the second the start: 23:00 to 01:00 runs past midnight and gives
    // 2 hours, 20000.
    EXPECT_EQ(time.getTimeBetween(10000, 230000), 20000u);
    EXPECT_EQ(time.getTimeBetween(231500, 10000), 221500u);
    EXPECT_EQ(time.getTimeSpanFromCode(93000).GetTotalSeconds(), (9 * 60 + 30) * 60);
}

TEST(Time, RefusesCodesOutsideTheCalendar) {
    VyTime time;
    EXPECT_THROW(time.getTimeObjectFromCode(19691231, 0), COperationFailedException);
    EXPECT_THROW(time.getTimeObjectFromCode(20241301, 0), COperationFailedException);
    EXPECT_THROW(time.getTimeObjectFromCode(20240101, 246000), COperationFailedException);
    EXPECT_THROW(time.getDaysBetween(20240100, 20240101), COperationFailedException);
    EXPECT_THROW(time.getTimeObjectFromCode(30010101, 0), CInvalidArgException);
    // EXPECT_THROW does not hand out the exception, so the call is repeated to read its m_hr.
    try {
        time.getTimeObjectFromCode(19691231, 0);
    } catch (const COperationFailedException& failure) {
        EXPECT_EQ(failure.m_hr, E_FAIL);
    }

    // Day 31 of April is not refused, as month 13 and day 0 are, but rolls over to 1 May.
    const SYSTEMTIME rolled = time.getTimeObjectFromCode(20240431, 0).GetAsSystemTime();
    EXPECT_EQ(rolled.wMonth, 5);
    EXPECT_EQ(rolled.wDay, 1);
}
