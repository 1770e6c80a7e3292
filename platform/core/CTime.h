#pragma once

#include "platform/Win32.h"

#include <compare>
#include <cstdint>

/// A length of time, in seconds.
class CTimeSpan {
public:
    explicit CTimeSpan(int64_t seconds = 0) : m_seconds(seconds) {}
    CTimeSpan(int days, int hours, int minutes, int seconds)
        : m_seconds(((days * int64_t{24} + hours) * 60 + minutes) * 60 + seconds) {}

    int64_t GetDays() const { return GetTotalHours() / 24; }
    int64_t GetTotalHours() const { return m_seconds / 3600; }
    int64_t GetTotalSeconds() const { return m_seconds; }
    int GetHours() const { return static_cast<int>(GetTotalHours() % 24); }
    int GetMinutes() const { return static_cast<int>(m_seconds / 60 % 60); }
    int GetSeconds() const { return static_cast<int>(m_seconds % 60); }

    CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_seconds + other.m_seconds); }
    CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    auto operator<=>(const CTimeSpan&) const = default;

private:
    int64_t m_seconds;
};

/// A moment, in seconds since 1 January 1970 UTC. Its calendar fields are those of local time.
class VY_PLATFORM_API CTime {
public:
    explicit CTime(int64_t seconds = 0) : m_seconds(seconds) {}
    /// Raises CInvalidArgException for a field outside its range or a year outside 1970 to 3000.
    /// A day beyond the end of its month runs over into the next.
    CTime(int year, int month, int day, int hour, int minute, int second);
    explicit CTime(const SYSTEMTIME& local);
    static CTime GetCurrentTime();

    int64_t GetTime() const { return m_seconds; }
    /// All fields are 0 for a moment that the calendar cannot express.
    SYSTEMTIME GetAsSystemTime() const;
    int GetYear() const { return GetAsSystemTime().wYear; }
    int GetMonth() const { return GetAsSystemTime().wMonth; }
    int GetDay() const { return GetAsSystemTime().wDay; }
    int GetHour() const { return GetAsSystemTime().wHour; }
    int GetMinute() const { return GetAsSystemTime().wMinute; }
    int GetSecond() const { return GetAsSystemTime().wSecond; }
    /// 1 is Sunday.
    int GetDayOfWeek() const { return GetAsSystemTime().wDayOfWeek + 1; }

    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    CTime operator+(CTimeSpan span) const { return CTime(m_seconds + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_seconds - span.GetTotalSeconds()); }
    auto operator<=>(const CTime&) const = default;

private:
    int64_t m_seconds;
};
