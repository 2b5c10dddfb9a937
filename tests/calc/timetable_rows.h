// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The timetable texts the reader is tested with, each with what rclone 1.60
// makes of it as its manual describes it; tests/tools runs rclone itself on
// every row, so a row that rclone reads otherwise fails there.

#include <cstdint>
#include <vector>

#include "calc/timetable.h"

namespace veldrum::test {

// Pairs bandwidth timetable texts with the result a reader must give: either a reason for refusal
// or the list of slots. Small builders turn weekdays, clock times and byte counts into slots, so a
// row's expectation reads much like its text. TimetableRows() builds the table on its first call
// and hands out the same constant rows from then on. Refused rows carry an empty slot list, so a
// test can compare both members on every row without treating refusals apart.
struct TimetableRow {
    const char* name;
    // The text exactly as it would be pasted, including any option name, quotes or line end around
    // the timetable.
    const char* text;
    TimetableRefusal refusal;  // None where rclone takes it
    // In the order of the text, neither sorted nor merged: two slots for the same minute both stay
    // in the list, the first one first.
    std::vector<TimetableSlot> slots;
};

// A 64-bit type, so that products for the large units do not overflow: the 1P row comes to 2^50
// bytes.
inline constexpr int64_t kKi = 1024;
inline constexpr int64_t kMi = 1024 * kKi;

// One figure for both directions. The false marks that the text gave a single rate rather than a
// pair. "off" and "0" are both expected as Cap(0), so zero stands for no cap.
inline Bandwidth Cap(int64_t bytes) {
    return {bytes, bytes, false};
}
// Upload first, then download. The true keeps a pair apart from a single rate even when both
// figures agree: "0:0" is expected as Pair(0, 0), which differs from Cap(0) in this flag alone.
inline Bandwidth Pair(int64_t up, int64_t down) {
    return {up, down, true};
}
// The time is held as minutes since midnight, so 08:00 is 480 and 23:59 is 1439. Hour and minute
// are not checked here; rows with a time past the clock expect a refusal and no slot.
inline TimetableSlot Daily(int hour, int minute, Bandwidth bandwidth) {
    return {kEveryDay, hour * 60 + minute, bandwidth};
}
// Weekdays count from Sunday as 0 to Saturday as 6, so a Monday slot is On(1, ...).
inline TimetableSlot On(int weekday, int hour, int minute, Bandwidth bandwidth) {
    return {weekday, hour * 60 + minute, bandwidth};
}
// A rate without a time is a single daily slot at midnight. It is therefore the same slot as
// Daily(0, 0, ...), and "1M" and "00:00,1M" read alike.
inline TimetableSlot Constant(Bandwidth bandwidth) {
    return {kEveryDay, 0, bandwidth};
}

using R = TimetableRefusal;

// The rows live until the program ends, so the reference, and any taken to a row in it, stays
// valid for parameterized tests. Initialization of the local static runs once, even with several
// threads.
inline const std::vector<TimetableRow>& TimetableRows() {
    // A number without a suffix counts in KiB: "512" is 524,288 bytes and "1e3" is 1,024,000.
    // Fractions are scaled first and then cut to whole bytes, so "0.625M" is exactly 640 KiB,
    // while "1.5B" is 1 and "0.5B" is 0. A space always ends a slot, which decides the reason in
    // some refused rows: "Mon 08:00,1M" splits into "Mon" and a timed slot, so it is refused as a
    // constant among slots and not as a bad weekday.
    static const std::vector<TimetableRow> rows = {
        // What the manual shows.
        {"manual_day_and_night",
         "08:00,512k 12:00,10M 13:00,512k 18:00,30M 23:00,off",
         R::None,
         {Daily(8, 0, Cap(512 * kKi)), Daily(12, 0, Cap(10 * kMi)), Daily(13, 0, Cap(512 * kKi)),
          Daily(18, 0, Cap(30 * kMi)), Daily(23, 0, Cap(0))}},
        {"manual_weekdays",
         "Mon-00:00,512 Fri-23:59,10M Sat-10:00,1M Sun-20:00,off",
         R::None,
         {On(1, 0, 0, Cap(512 * kKi)), On(5, 23, 59, Cap(10 * kMi)), On(6, 10, 0, Cap(kMi)),
          On(0, 20, 0, Cap(0))}},
        {"manual_weekday_and_daily",
         "Mon-00:00,512 12:00,1M Sun-20:00,off",
         R::None,
         {On(1, 0, 0, Cap(512 * kKi)), Daily(12, 0, Cap(kMi)), On(0, 20, 0, Cap(0))}},
        {"manual_pair", "10M:100k", R::None, {Constant(Pair(10 * kMi, 100 * kKi))}},
        {"manual_pair_down_off", "10M:off", R::None, {Constant(Pair(10 * kMi, 0))}},
        {"manual_fraction", "0.625M", R::None, {Constant(Cap(640 * kKi))}},
        // The option around it.
        {"option_quoted",
         "--bwlimit \"08:00,512k 23:00,off\"",
         R::None,
         {Daily(8, 0, Cap(512 * kKi)), Daily(23, 0, Cap(0))}},
        {"option_single_quoted",
         "--bwlimit '08:00,512k 23:00,off'",
         R::None,
         {Daily(8, 0, Cap(512 * kKi)), Daily(23, 0, Cap(0))}},
        {"option_equals_quoted",
         "--bwlimit=\"08:00,512k 23:00,off\"",
         R::None,
         {Daily(8, 0, Cap(512 * kKi)), Daily(23, 0, Cap(0))}},
        {"option_equals_one_slot", "--bwlimit=08:00,512k", R::None, {Daily(8, 0, Cap(512 * kKi))}},
        {"option_constant", "--bwlimit 5M", R::None, {Constant(Cap(5 * kMi))}},
        {"option_paste_with_line_end", "--bwlimit 5M\n", R::None, {Constant(Cap(5 * kMi))}},
        {"quoted_alone",
         "\"08:00,512k 23:00,off\"",
         R::None,
         {Daily(8, 0, Cap(512 * kKi)), Daily(23, 0, Cap(0))}},
        {"option_unquoted_spaces", "--bwlimit 08:00,512k 23:00,off", R::ShellWouldSplit, {}},
        {"option_without_value", "--bwlimit", R::Empty, {}},
        {"option_equals_nothing", "--bwlimit=", R::Empty, {}},
        {"unclosed_quote", "--bwlimit \"08:00,512k 23:00,off", R::UnclosedQuote, {}},
        {"empty", "", R::Empty, {}},
        // Separators.
        {"semicolon_between_slots", "08:00,512k;23:00,off", R::Separator, {}},
        {"semicolon_and_space", "08:00,512k; 23:00,off", R::Separator, {}},
        {"tab_between_slots", "08:00,1M\t23:00,off", R::Separator, {}},
        {"two_spaces", "08:00,512k  23:00,off", R::EmptySlot, {}},
        {"constant_before_slots", "5M 08:00,1M", R::ConstantAmongSlots, {}},
        {"constant_after_slots", "08:00,1M 5M", R::ConstantAmongSlots, {}},
        {"two_commas", "08:00,1M,2M", R::ExtraComma, {}},
        // Weekdays.
        {"weekday_lower_short", "mon-08:00,1M", R::None, {On(1, 8, 0, Cap(kMi))}},
        {"weekday_upper_short", "MON-08:00,1M", R::None, {On(1, 8, 0, Cap(kMi))}},
        {"weekday_whole", "Thursday-08:00,1M", R::None, {On(4, 8, 0, Cap(kMi))}},
        {"weekday_whole_upper", "SUNDAY-20:00,off", R::None, {On(0, 20, 0, Cap(0))}},
        {"weekday_saturday_last_minute", "sat-23:59,1M", R::None, {On(6, 23, 59, Cap(kMi))}},
        {"weekday_two_letters", "Mo-08:00,1M", R::BadWeekday, {}},
        {"weekday_four_letters", "Thurs-08:00,1M", R::BadWeekday, {}},
        {"weekday_range", "Mon-Fri-08:00,1M", R::BadTime, {}},
        {"weekday_with_a_space", "Mon 08:00,1M", R::ConstantAmongSlots, {}},
        // Times.
        {"midnight", "00:00,1M", R::None, {Daily(0, 0, Cap(kMi))}},
        {"last_minute", "23:59,1M", R::None, {Daily(23, 59, Cap(kMi))}},
        {"one_digit_hour", "8:00,512k", R::BadTime, {}},
        {"one_digit_minute", "08:0,512k", R::BadTime, {}},
        {"seconds", "08:00:00,1M", R::BadTime, {}},
        {"hour_24", "24:00,1M", R::HourPast23, {}},
        {"minute_60", "23:60,1M", R::MinutePast59, {}},
        {"no_time", ",1M", R::BadTime, {}},
        {"time_after_rate", "1M,08:00", R::BadTime, {}},
        // rclone reads the digits either side and not the mark between.
        {"point_for_colon", "08.00,1M", R::None, {Daily(8, 0, Cap(kMi))}},
        // Without a comma a time is a bandwidth pair: 8 KiB/s up, 0 down.
        {"time_alone_is_a_pair", "08:00", R::None, {Constant(Pair(8 * kKi, 0))}},
        {"same_minute_twice",
         "08:00,1M 08:00,2M",
         R::None,
         {Daily(8, 0, Cap(kMi)), Daily(8, 0, Cap(2 * kMi))}},
        // Bandwidths.
        {"kib_without_suffix", "512", R::None, {Constant(Cap(512 * kKi))}},
        {"zero", "0", R::None, {Constant(Cap(0))}},
        {"off_any_case", "oFf", R::None, {Constant(Cap(0))}},
        {"bytes_lower", "1b", R::None, {Constant(Cap(1))}},
        {"bytes_upper", "100B", R::None, {Constant(Cap(100))}},
        {"lower_m", "5m", R::None, {Constant(Cap(5 * kMi))}},
        {"kibibytes", "1KiB", R::None, {Constant(Cap(kKi))}},
        {"ki", "3Ki", R::None, {Constant(Cap(3 * kKi))}},
        {"giga", "2G", R::None, {Constant(Cap(2 * 1024 * kMi))}},
        {"tera", "1T", R::None, {Constant(Cap(1024LL * 1024 * kMi))}},
        {"peta", "1P", R::None, {Constant(Cap(1024LL * 1024 * 1024 * kMi))}},
        {"exponent", "1e3", R::None, {Constant(Cap(1000 * kKi))}},
        {"point_first", ".5M", R::None, {Constant(Cap(512 * kKi))}},
        {"point_last", "5.", R::None, {Constant(Cap(5 * kKi))}},
        {"plus_sign", "08:00,+1M", R::None, {Daily(8, 0, Cap(kMi))}},
        {"underscore_between_digits", "1_000", R::None, {Constant(Cap(1000 * kKi))}},
        {"fraction_of_a_byte_rounds_down", "1.5B", R::None, {Constant(Cap(1))}},
        {"less_than_a_byte_is_no_cap", "0.5B", R::None, {Constant(Cap(0))}},
        {"pair_in_slot",
         "08:00,10M:1M 23:00,off",
         R::None,
         {Daily(8, 0, Pair(10 * kMi, kMi)), Daily(23, 0, Cap(0))}},
        {"pair_up_off", "off:10M", R::None, {Constant(Pair(0, 10 * kMi))}},
        {"pair_zeros", "0:0", R::None, {Constant(Pair(0, 0))}},
        {"kilobytes_decimal", "1kB", R::BadNumber, {}},
        {"megabytes_decimal", "1MB", R::BadNumber, {}},
        {"unknown_unit", "1X", R::BadSuffix, {}},
        {"i_without_unit", "1iB", R::BadSuffix, {}},
        {"off_misspelt", "offf", R::BadSuffix, {}},
        {"infinity", "inf", R::BadSuffix, {}},
        {"hexadecimal", "0x10", R::BadNumber, {}},
        {"two_points", "1.5.5", R::BadNumber, {}},
        {"two_underscores", "1__0", R::BadNumber, {}},
        {"negative", "-1M", R::Negative, {}},
        {"beyond_floating_point", "1e400", R::OutOfRange, {}},
        {"nothing_after_comma", "08:00,", R::EmptyBandwidth, {}},
        {"pair_without_down", "10M:", R::EmptyBandwidth, {}},
        {"pair_without_up", ":10M", R::EmptyBandwidth, {}},
        {"three_parts", "10M:1M:1k", R::ExtraColon, {}},
        {"space_inside_bandwidth", "08:00,1 M", R::ConstantAmongSlots, {}},
    };
    return rows;
}

}  // namespace veldrum::test
