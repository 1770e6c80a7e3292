/*
 * Turns a moment of local time into German or English texts and into two decimal codes, and
 * calculates with such codes. Construction takes the current time through fromLocalTime, which
 * sets m_local, the texts and the codes together. getTimeFromCode sets codes and texts but leaves
 * m_local as it was. The calculations go through getTimeObjectFromCode, which throws on fields out
 * of range; they leave the object unchanged and fall back on its stored date code.
 */
#include "base/VyTime.h"

#include "platform/core/CException.h"

#include <cwchar>

namespace {

constexpr int SecondsPerDay = 86400;

/// Days since 1 January 1970 of a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int year, int month, int day) {
    // Years are counted from March, so that a leap day is the last day of its year; January and
    // February belong to the year before.
    year -= month <= 2;
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // 1 January 1970 counts as month 10 of 1969: (153 * 10 + 2) / 5 gives day 306, and the return
    // line then comes to 0.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

int digitsAt(const CString& digits, int first, int count) {
    return _wtoi(digits.Mid(first, count));
}

CString twoDigits(int value) {
    return CString::formatted(L"%02d", value);
}

/// The 12-hour form: hours after noon less 12 with " PM", the others as they are with " AM".
CString englishClock(int hour, int minute) {
    // Noon stays "12:00 PM", while midnight is written "00:00 AM", since nothing maps hour 0 to
    // 12.
    const bool afternoon = hour >= 12;
    return twoDigits(hour > 12 ? hour - 12 : hour) + L":" + twoDigits(minute) + (afternoon ? L" PM" : L" AM");
}

} // namespace

VyTime::VyTime(language_type language) : m_language(language) {
    getSystemTime();
}

void VyTime::clearBuffers() {
    m_dateBuffer[0] = m_timeBuffer[0] = L'\0';
}

void VyTime::setTexts(const CString& date, const CString& time) {
    m_date = date;
    m_time = time;
    wcsncpy(m_dateBuffer, date.Left(10), 10);
    wcsncpy(m_timeBuffer, time.Left(10), 10);
}

// The codes are set for any language, but the texts only for German and English; otherwise the
// buffers stay empty and m_date and m_time keep their old values.
void VyTime::fromLocalTime(CTime time) {
    clearBuffers();
    m_dateCode = m_timeCode = 0;
    const SYSTEMTIME local = time.GetAsSystemTime();
    m_local = {local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond, local.wDayOfWeek};
    if (m_language == languageGerman)
        setGermanTime();
    else if (m_language == languageEnglish)
        setEnglishTime();
    setTimeCode();
}

void VyTime::getSystemTime() {
    fromLocalTime(CTime::GetCurrentTime());
}

void VyTime::getTimeFromTimeObject(CTime time) {
    fromLocalTime(time);
}

void VyTime::setGermanTime() {
    setTexts(twoDigits(m_local.day) + L"." + twoDigits(m_local.month) + L"." + CString::formatted(L"%d", m_local.year),
             twoDigits(m_local.hour) + L":" + twoDigits(m_local.minute));
}

void VyTime::setEnglishTime() {
    setTexts(twoDigits(m_local.month) + L"-" + twoDigits(m_local.day) + L"-" + CString::formatted(L"%d", m_local.year),
             englishClock(m_local.hour, m_local.minute));
}

void VyTime::setTimeCode() {
    // 5 March 2024, 09:30:05 gives 20240305 and 93005. A time code has no leading zeros, so its
    // length varies with the hour.
    m_dateCode = m_local.year * 10000 + m_local.month * 100 + m_local.day;
    m_timeCode = m_local.hour * 10000 + m_local.minute * 100 + m_local.second;
}

void VyTime::getTimeFromCode(unsigned dateCode, unsigned timeCode) {
    // Date code 0 keeps the stored date, whereas time code 0 is a real value, midnight.
    if (dateCode != 0)
        m_dateCode = dateCode;
    m_timeCode = timeCode;
    clearBuffers();
    m_date.Empty();
    m_time.Empty();
    if (m_language == languageGerman)
        setGermanTimeFromCode();
    else if (m_language == languageEnglish)
        setEnglishTimeFromCode();
}

void VyTime::setGermanTimeFromCode() {
    const CString date = CString::formatted(L"%u", m_dateCode);
    const CString time = CString::formatted(L"%u", m_timeCode);
    CString clock;
    // The number of digits tells where the hour ends: 93005 becomes "09:30", 1530 (15 minutes, 30
    // seconds) "0:15" and 530 "0:05". With fewer digits there are only seconds, which are not
    // shown.
    switch (time.GetLength()) {
    case 6: clock = time.Mid(0, 2) + L":" + time.Mid(2, 2); break;
    case 5: clock = L"0" + time.Mid(0, 1) + L":" + time.Mid(1, 2); break;
    case 4: clock = L"0:" + time.Mid(0, 2); break;
    case 3: clock = L"0:0" + time.Mid(0, 1); break;
    default: clock = L"0:00"; break;
    }
    setTexts(date.Mid(6, 2) + L"." + date.Mid(4, 2) + L"." + date.Mid(0, 4), clock);
}

void VyTime::setEnglishTimeFromCode() {
    const CString date = CString::formatted(L"%u", m_dateCode);
    // Arithmetic needs no cases by length: 93005 / 10000 is 9, and 930 % 100 is 30.
    const int hour = static_cast<int>(m_timeCode / 10000), minute = static_cast<int>(m_timeCode / 100 % 100);
    setTexts(date.Mid(4, 2) + L"-" + date.Mid(6, 2) + L"-" + date.Mid(0, 4), englishClock(hour, minute));
}

// Splits the codes by digit position and drops the seconds. A time code shorter than three digits
// counts as midnight.
CTime VyTime::getTimeObjectFromCode(unsigned dateCode, unsigned timeCode) {
    const CString date = CString::formatted(L"%u", dateCode == 0 ? m_dateCode : dateCode);
    const CString time = CString::formatted(L"%u", timeCode);
    const int year = digitsAt(date, 0, 4), month = digitsAt(date, 4, 2), day = digitsAt(date, 6, 2);
    int hour = 0, minute = 0;
    switch (time.GetLength()) {
    case 6: hour = digitsAt(time, 0, 2), minute = digitsAt(time, 2, 2); break;
    case 5: hour = digitsAt(time, 0, 1), minute = digitsAt(time, 1, 2); break;
    case 4: minute = digitsAt(time, 0, 2); break;
    case 3: minute = digitsAt(time, 0, 1); break;
    default: break;
    }
    // A missing date ends here too: code 0 with no stored date gives year 0.
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        throw COperationFailedException(E_FAIL);
    return CTime(year, month, day, hour, minute, 0);
}

CTimeSpan VyTime::getTimeSpanFromCode(unsigned timeCode) {
    const SYSTEMTIME local = getTimeObjectFromCode(m_dateCode, timeCode).GetAsSystemTime();
    // Year 0 is taken as a failed conversion; hour and minute are then -1 each, which makes a span
    // of -3660 seconds.
    const bool known = local.wYear != 0;
    const int hour = known ? local.wHour : -1, minute = known ? local.wMinute : -1;
    return CTimeSpan((int64_t{hour} * 60 + minute) * 60);
}

int VyTime::getDayOfWeek(unsigned dateCode) {
    const SYSTEMTIME local = getTimeObjectFromCode(dateCode == 0 ? m_dateCode : dateCode, 0).GetAsSystemTime();
    // Sunday is 1 and Saturday 7, which leaves 0 for a failed conversion.
    return local.wYear != 0 ? local.wDayOfWeek + 1 : 0;
}

int VyTime::getDaysBetween(unsigned dateCode1, unsigned dateCode2) {
    // Counted on the calendar: a day on which the clock is put forward or back has 23 or 25 hours.
    const SYSTEMTIME first = getTimeObjectFromCode(dateCode1, 0).GetAsSystemTime();
    const SYSTEMTIME second = getTimeObjectFromCode(dateCode2, 0).GetAsSystemTime();
    // Positive when the first date is the later one: 20240301 and 20240228 give 2.
    return static_cast<int>(daysFromCivil(first.wYear, first.wMonth, first.wDay) -
                            daysFromCivil(second.wYear, second.wMonth, second.wDay));
}

// The time from timeCode2 forward to timeCode1, as a time code with zero seconds. From 233000 to
// 10000 the difference is -81000 seconds; a day added makes 5400, returned as 13000.
unsigned VyTime::getTimeBetween(unsigned timeCode1, unsigned timeCode2) {
    // Measured on the clock's face, so that a change of the clock on that date does not add or lose an hour.
    const SYSTEMTIME t1 = getTimeObjectFromCode(m_dateCode, timeCode1).GetAsSystemTime();
    const SYSTEMTIME t2 = getTimeObjectFromCode(m_dateCode, timeCode2).GetAsSystemTime();
    int64_t d = (int64_t{t1.wHour} * 60 + t1.wMinute) * 60 - (int64_t{t2.wHour} * 60 + t2.wMinute) * 60;
    if (timeCode1 < timeCode2)
        d += SecondsPerDay;
    // Takes a full day back to 0. It arises when the codes differ only in their seconds: 120010
    // and 120050 have equal minutes, yet the first is smaller, so a day was added.
    const int64_t hours = d / 3600 - 24 * (d / SecondsPerDay);
    const int64_t minutes = d / 60 - 60 * (d / 3600);
    return static_cast<unsigned>(hours * 10000 + minutes * 100);
}

void VyTime::getSplitDate(CString& year, CString& month, CString& day) {
    // Comes from m_local, so the date is that of the last fromLocalTime, even after
    // getTimeFromCode.
    year = CString::formatted(L"%d", m_local.year);
    month = twoDigits(m_local.month);
    day = twoDigits(m_local.day);
}

namespace {

// Takes the time once, when static objects are initialized; it stands still until a caller sets it
// again. All callers of sharedTime work on this one object, so a date set by one is seen by the
// others.
VyTime libraryTime(languageGerman);

} // namespace

VyTime& sharedTime() {
    return libraryTime;
}
