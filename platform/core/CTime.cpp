#include "platform/core/CTime.h"

#include "platform/core/CException.h"

#include <ctime>

namespace {

bool within(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    if (!within(year, 1970, 3000) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        throw CInvalidArgException();

    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    m_seconds = _mktime64(&local);
    if (m_seconds == -1)
        throw CInvalidArgException();
}

CTime::CTime(const SYSTEMTIME& local)
    : CTime(local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond) {}

CTime CTime::GetCurrentTime() {
    return CTime(_time64(nullptr));
}

SYSTEMTIME CTime::GetAsSystemTime() const {
    const __time64_t seconds = m_seconds;
    const std::tm* const local = _localtime64(&seconds);
    SYSTEMTIME time{};
    if (local) {
        time.wYear = local->tm_year + 1900;
        time.wMonth = local->tm_mon + 1;
        time.wDayOfWeek = local->tm_wday;
        time.wDay = local->tm_mday;
        time.wHour = local->tm_hour;
        time.wMinute = local->tm_min;
        time.wSecond = local->tm_sec;
    }
    return time;
}
