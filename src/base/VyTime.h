#pragma once

#include "base/Export.h"
#include "platform/core/CString.h"
#include "platform/core/CTime.h"

#include <cstdint>

enum language_type : int { languageGerman = 0, languageEnglish = 1 };

/// One moment as a date code (year * 10000 + month * 100 + day) and a time code (hour * 10000 + minute * 100 +
/// second, 24-hour clock), with a date and a time text in German (DD.MM.YYYY, HH:MM) or English (MM-DD-YYYY, HH:MM
/// AM or PM) form. With a language other than these no texts are built.
class VY_API VyTime {
public:
    /// Takes the time of now.
    explicit VyTime(language_type language = languageGerman);

    void getSystemTime();
    void getTimeFromTimeObject(CTime time);
    /// A date code of 0 keeps the present one.
    void getTimeFromCode(unsigned dateCode, unsigned timeCode);

    /// The local moment of the codes, seconds 0; a date code of 0 stands for the present one. Raises
    /// COperationFailedException for a year before 1970, a month, day, hour or minute out of range, and
    /// CInvalidArgException for a moment that the calendar cannot hold. A day beyond its month runs into the next.
    CTime getTimeObjectFromCode(unsigned dateCode, unsigned timeCode);
    /// The hours and minutes of the time code, on the present date. Raises as getTimeObjectFromCode.
    CTimeSpan getTimeSpanFromCode(unsigned timeCode);
    /// 1 Sunday to 7 Saturday; 0 for the present date code. Raises as getTimeObjectFromCode.
    int getDayOfWeek(unsigned dateCode);
    /// The calendar days from the second date to the first, positive when the first is later. Raises as
    /// getTimeObjectFromCode.
    int getDaysBetween(unsigned dateCode1, unsigned dateCode2);
    /// The time from timeCode2 forward to timeCode1, over midnight when needed, as a time code with seconds 0.
    unsigned getTimeBetween(unsigned timeCode1, unsigned timeCode2);
    void getSplitDate(CString& year, CString& month, CString& day);

    CString m_date;
    CString m_time;
    uint32_t m_dateCode = 0;
    uint32_t m_timeCode = 0;

private:
    struct LocalTime {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, weekday = 4;
    };

    void fromLocalTime(CTime time);
    void setGermanTime();
    void setEnglishTime();
    void setGermanTimeFromCode();
    void setEnglishTimeFromCode();
    void setTimeCode();
    void clearBuffers();
    void setTexts(const CString& date, const CString& time);

    LocalTime m_local;
    language_type m_language;
    wchar_t m_dateBuffer[11] = {};
    wchar_t m_timeBuffer[11] = {};
};

/// The library's own time object, built with German texts when the library is loaded. Whoever uses it sets it and
/// reads its texts at once.
VY_API VyTime& sharedTime();
