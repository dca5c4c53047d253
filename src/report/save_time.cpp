/*
 * Turns a moment into the texts that show when a league was saved, and reads the ISO form back. A
 * SaveTime holds UTC seconds and a separate offset in minutes; the offset changes only how the
 * moment is shown, never which moment it is. Both text functions go through ShownTime, which
 * applies the offset, and SaveTimeFromIso takes it off again. The environment variable is judged
 * in one place, FixedSeconds, so the time used and the answer of SaveTimeIsFixed follow the same
 * rule.
 */
#include "report/save_time.h"

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using namespace std::chrono;

// The latest moment a four-digit year holds: 9999-12-31T23:59:59Z.
constexpr std::int64_t kLatestSeconds = 253402300799;

// The local time at `now` by each system's re-entrant call (std::localtime shares one result
// between threads); false when the system cannot tell it.
bool LocalTime(std::time_t now, std::tm& local) {
#ifdef _WIN32
    // Windows takes the result first and returns zero on success; the POSIX call takes the time
    // first and returns null on failure.
    return localtime_s(&local, &now) == 0;
#else
    return localtime_r(&now, &local) != nullptr;
#endif
}

// The local time's offset from UTC at `now`, in minutes.
int LocalOffsetMinutes(std::time_t now) {
    std::tm local{};
    if (!LocalTime(now, local)) {
        // Without a local time the moment is shown in UTC.
        return 0;
    }
    // tm counts years from 1900 and months from 0.
    const sys_days day = year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday;
    const sys_seconds asIfUtc =
        day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    // The local clock read as if it were UTC is ahead of the true moment by the offset: 14:05
    // local at 05:05 UTC gives 540.
    return static_cast<int>(duration_cast<minutes>(asIfUtc - sys_seconds{seconds{now}}).count());
}

struct CivilTime {
    year_month_day date;
    hh_mm_ss<seconds> clock;
};

CivilTime ShownTime(const SaveTime& time) {
    const sys_seconds moment{seconds{time.unixSeconds} + minutes{time.utcOffsetMinutes}};
    // floor rounds down before 1970 too, so the clock part is never negative: second -1 is
    // 23:59:59 of the day before.
    const sys_days day = floor<days>(moment);
    return {year_month_day{day}, hh_mm_ss<seconds>{moment - day}};
}

std::string TwoDigits(long value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// A year of 0 to 9999 as the four digits the ISO form reads back.
std::string FourDigits(int year) {
    const std::string digits = std::to_string(year);
    return std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

}  // namespace

namespace {

// The seconds SOURCE_DATE_EPOCH names, when it is given and valid.
std::optional<std::int64_t> FixedSeconds(const char* sourceDateEpoch) {
    // An empty variable counts as not given.
    if (sourceDateEpoch != nullptr && *sourceDateEpoch != '\0') {
        const char* end = sourceDateEpoch + std::strlen(sourceDateEpoch);
        std::int64_t seconds = 0;
        const auto [rest, error] = std::from_chars(sourceDateEpoch, end, seconds);
        // The whole text must be the number: "12x" stops before its end, and a value too large for
        // 64 bits sets the error. from_chars accepts a minus sign, so that is refused separately,
        // even for "-0". The upper limit keeps the year at four digits.
        if (error == std::errc() && rest == end && *sourceDateEpoch != '-' &&
            seconds <= kLatestSeconds) {
            return seconds;
        }
    }
    return std::nullopt;
}

}  // namespace

SaveTime SaveTimeFrom(const char* sourceDateEpoch, std::time_t now) {
    if (const std::optional<std::int64_t> seconds = FixedSeconds(sourceDateEpoch)) {
        // Offset 0 keeps the texts free of the machine's time zone.
        return {*seconds, 0};
    }
    return {static_cast<std::int64_t>(now), LocalOffsetMinutes(now)};
}

SaveTime CurrentSaveTime() {
    return SaveTimeFrom(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
}

bool SaveTimeIsFixed() {
    return FixedSeconds(std::getenv("SOURCE_DATE_EPOCH")).has_value();
}

std::string IsoTimeText(const SaveTime& time) {
    const CivilTime shown = ShownTime(time);
    // The sign is written separately, so hours and minutes come from the absolute value: -210
    // becomes "-03:30".
    const int offset = time.utcOffsetMinutes < 0 ? -time.utcOffsetMinutes : time.utcOffsetMinutes;
    return FourDigits(static_cast<int>(shown.date.year())) + "-" +
           TwoDigits(static_cast<unsigned>(shown.date.month())) + "-" +
           TwoDigits(static_cast<unsigned>(shown.date.day())) + "T" +
           TwoDigits(shown.clock.hours().count()) + ":" + TwoDigits(shown.clock.minutes().count()) +
           ":" + TwoDigits(shown.clock.seconds().count()) +
           (time.utcOffsetMinutes < 0 ? "-" : "+") + TwoDigits(offset / 60) + ":" +
           TwoDigits(offset % 60);
}

std::string JapaneseTimeText(const SaveTime& time) {
    const CivilTime shown = ShownTime(time);
    return std::to_string(static_cast<int>(shown.date.year())) + "年" +
           std::to_string(static_cast<unsigned>(shown.date.month())) + "月" +
           std::to_string(static_cast<unsigned>(shown.date.day())) + "日 " +
           TwoDigits(shown.clock.hours().count()) + ":" + TwoDigits(shown.clock.minutes().count()) +
           (time.utcOffsetMinutes == 0 ? " UTC" : "");
}

std::optional<SaveTime> SaveTimeFromIso(std::string_view text) {
    // Positions of the digits' fields in "2025-03-01T14:05:09+09:00", and the separators between.
    constexpr std::string_view kForm = "dddd-dd-ddTdd:dd:dd+dd:dd";
    // With the length equal, the fixed positions used below all lie within the text.
    if (text.size() != kForm.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kForm.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // 'd' stands for a digit and '+' for either sign; any other character of the form stands
        // for itself.
        const bool fits = kForm[i] == 'd'   ? digit
                          : kForm[i] == '+' ? text[i] == '+' || text[i] == '-'
                                            : text[i] == kForm[i];
        if (!fits) {
            return std::nullopt;
        }
    }
    // Relies on the loop above having found digits at these positions, so it checks nothing
    // itself.
    const auto number = [text](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const year_month_day date{year{number(0, 4)}, month{static_cast<unsigned>(number(5, 2))},
                              day{static_cast<unsigned>(number(8, 2))}};
    const int hour = number(11, 2);
    const int minute = number(14, 2);
    const int second = number(17, 2);
    const int offsetHours = number(20, 2);
    const int offsetMinutes = number(23, 2);
    // The form alone would let through February 30 or hour 24. A leap second, written as 60, is
    // refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offsetHours > 23 ||
        offsetMinutes > 59) {
        return std::nullopt;
    }
    // The sign covers hours and minutes together: "-03:30" is -210, not -150.
    const int offset = (text[19] == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes);
    const sys_seconds shown = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    // Taking the offset off gives UTC again: 14:05:09+09:00 is stored as 05:05:09 with offset 540.
    return SaveTime{(shown - minutes{offset}).time_since_epoch().count(), offset};
}
