// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/pins.h"
#include "calc/quantity.h"

namespace veldrum::test {
namespace {

using enum Quantity;

// One edited quantity under one lock, and what is derived after each
// quantity that may have been edited before it.
struct DerivedRow {
    // Becomes the last part of the generated test's name, so it has to be unique in the table and
    // made of letters, digits and underscores.
    const char* name;
    Quantity edited;
    Locks locks;
    // The expected results of four calls to Derived that differ only in the second argument, the
    // quantity edited before this one.
    Quantity afterNone, afterSize, afterSpeed, afterTime;
};

// Locks is filled by position with plain bools, in the order size, speed, time. Reordering its
// members would still compile but change what these constants lock.
constexpr Locks kFree{};
constexpr Locks kSize{true, false, false};
constexpr Locks kSpeed{false, true, false};
constexpr Locks kTime{false, false, true};

// Four edited values under four locks, each with four earlier edits, make 64 cases. With another
// quantity locked, the result is the third one whatever came before: Size edited under the speed
// lock gives Time in all four columns. Without such a lock, the earlier edit picks the quantity to
// keep: Size edited after Speed keeps both and gives Time.
const DerivedRow kRows[] = {
    {"size_free", Size, kFree, None, None, Time, Speed},
    {"size_size_locked", Size, kSize, None, None, Time, Speed},  // its own lock is no help
    {"size_speed_locked", Size, kSpeed, Time, Time, Time, Time},
    {"size_time_locked", Size, kTime, Speed, Speed, Speed, Speed},
    {"speed_free", Speed, kFree, None, Time, None, Size},
    {"speed_size_locked", Speed, kSize, Time, Time, Time, Time},
    {"speed_speed_locked", Speed, kSpeed, None, Time, None, Size},
    {"speed_time_locked", Speed, kTime, Size, Size, Size, Size},
    {"time_free", Time, kFree, None, Speed, Size, None},
    {"time_size_locked", Time, kSize, Speed, Speed, Speed, Speed},
    {"time_speed_locked", Time, kSpeed, Size, Size, Size, Size},
    {"time_time_locked", Time, kTime, None, Speed, Size, None},
    {"none_free", None, kFree, None, None, None, None},
    {"none_size_locked", None, kSize, None, None, None, None},
    {"none_speed_locked", None, kSpeed, None, None, None, None},
    {"none_time_locked", None, kTime, None, None, None, None},
};

class DerivedTest : public ::testing::TestWithParam<DerivedRow> {};

TEST_P(DerivedTest, EveryQuantityEditedBefore) {
    const DerivedRow& row = GetParam();
    EXPECT_EQ(Derived(row.edited, None, row.locks), row.afterNone);
    // In the row that edits Size this is the same quantity twice, which names no second one to
    // keep. So only a lock on Speed or Time makes it derive anything, just as with no earlier
    // edit.
    EXPECT_EQ(Derived(row.edited, Size, row.locks), row.afterSize);
    EXPECT_EQ(Derived(row.edited, Speed, row.locks), row.afterSpeed);
    EXPECT_EQ(Derived(row.edited, Time, row.locks), row.afterTime);
}

INSTANTIATE_TEST_SUITE_P(Rows, DerivedTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuantityOfTag, FollowsTheFieldTable) {
    // Only the two ends of the size units are checked here, and likewise the ends of each run of
    // speed units below. The tag is streamed because a failure inside a loop would not otherwise
    // show which one it was.
    for (int fieldTag : {tag::Bytes, tag::TiB}) {
        EXPECT_EQ(QuantityOfTag(fieldTag), Size) << fieldTag;
    }
    for (int fieldTag : {tag::BitsPerSec, tag::TbitPerSec, tag::BytesPerSec, tag::TBPerSec}) {
        EXPECT_EQ(QuantityOfTag(fieldTag), Speed) << fieldTag;
    }
    for (int fieldTag : {tag::Seconds, tag::Days, tag::DurationDays, tag::DurationTime,
                         tag::TimeStart, tag::DateStart, tag::TimeEnd, tag::DateEnd}) {
        EXPECT_EQ(QuantityOfTag(fieldTag), Time) << fieldTag;
    }
    // The gaps between the groups carry no field.
    for (int noField : {-1, 0, 6, 10, 16, 20, 26, 30, 35, 40, 47}) {
        EXPECT_EQ(QuantityOfTag(noField), None) << noField;
    }
}

// A click on each pin from each state a user can reach, the pin shown before
// the click; the platform flips it, then the window couples the pins.
struct ClickRow {
    const char* name;
    Pins before;
    int pinTag;
    // The whole state is compared, so a row also fails if a pin of another quantity stays down.
    Pins after;
};

//                        size   bits   bytes  times  duration
constexpr Pins kNoPin{};
// These three and kNoPin are the states the click rows start from and end in: at most one quantity
// pinned, and both pins of a pair down together.
constexpr Pins kSizePin{true, false, false, false, false};
constexpr Pins kSpeedPins{false, true, true, false, false};
constexpr Pins kTimePins{false, false, false, true, true};

// Four states times five pins give 20 rows. A click on a raised pin moves the lock to its
// quantity, and a click on a lowered one, either of a pair, releases everything.
const ClickRow kClickRows[] = {
    {"free_size", kNoPin, pin::Size, kSizePin},
    {"free_bit_speed", kNoPin, pin::SpeedBits, kSpeedPins},
    {"free_byte_speed", kNoPin, pin::SpeedBytes, kSpeedPins},
    {"free_times", kNoPin, pin::Times, kTimePins},
    {"free_duration", kNoPin, pin::Duration, kTimePins},
    {"size_size_unlocks", kSizePin, pin::Size, kNoPin},
    {"size_bit_speed", kSizePin, pin::SpeedBits, kSpeedPins},
    {"size_byte_speed", kSizePin, pin::SpeedBytes, kSpeedPins},
    {"size_times", kSizePin, pin::Times, kTimePins},
    {"size_duration", kSizePin, pin::Duration, kTimePins},
    {"speed_size", kSpeedPins, pin::Size, kSizePin},
    {"speed_bit_speed_unlocks", kSpeedPins, pin::SpeedBits, kNoPin},
    {"speed_byte_speed_unlocks", kSpeedPins, pin::SpeedBytes, kNoPin},
    {"speed_times", kSpeedPins, pin::Times, kTimePins},
    {"speed_duration", kSpeedPins, pin::Duration, kTimePins},
    {"time_size", kTimePins, pin::Size, kSizePin},
    {"time_bit_speed", kTimePins, pin::SpeedBits, kSpeedPins},
    {"time_byte_speed", kTimePins, pin::SpeedBytes, kSpeedPins},
    {"time_times_unlocks", kTimePins, pin::Times, kNoPin},
    {"time_duration_unlocks", kTimePins, pin::Duration, kNoPin},
};

class ClickTest : public ::testing::TestWithParam<ClickRow> {};

TEST_P(ClickTest, CouplesThePins) {
    const ClickRow& row = GetParam();
    Pins flipped = row.before;
    // AfterClick takes the pins as they stand after the flip, so the flip is done here first, on a
    // copy. From kSpeedPins a click on SpeedBits leaves only the bytes pin down, and AfterClick
    // has to raise that too. From kSizePin a click on Times leaves size and times down, and size
    // has to give way.
    SetDown(flipped, row.pinTag, !IsDown(row.before, row.pinTag));
    EXPECT_EQ(AfterClick(flipped, row.pinTag), row.after);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClickTest, ::testing::ValuesIn(kClickRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Pins, NoPinOfThatTagChangesNothing) {
    for (int noPin : {0, 6}) {
        for (const Pins& pins : {kNoPin, kSizePin, kSpeedPins, kTimePins}) {
            EXPECT_EQ(AfterClick(pins, noPin), pins) << noPin;
        }
    }
}

// Which controls a set of pins leaves enabled: the first pin of each pair
// decides, the two half-set states included.
struct EnabledRow {
    const char* name;
    Pins pins;
    bool size, speed, time;  // the quantity's fields (and Now with the time) enabled
    // Kept apart from the three flags above because the two disagree in half-set states: either
    // pin of a pair locks its quantity, but only the first disables the fields. With the bytes pin
    // alone, speed is locked while its fields stay enabled.
    Locks locks;
};

const EnabledRow kEnabledRows[] = {
    {"free", kNoPin, true, true, true, {false, false, false}},
    {"size", kSizePin, false, true, true, {true, false, false}},
    {"speed", kSpeedPins, true, false, true, {false, true, false}},
    {"time", kTimePins, true, true, false, {false, false, true}},
    {"bytes_pin_alone", {false, false, true, false, false}, true, true, true, {false, true, false}},
    {"bits_pin_alone", {false, true, false, false, false}, true, false, true, {false, true, false}},
    {"duration_pin_alone",
     {false, false, false, false, true},
     true,
     true,
     true,
     {false, false, true}},
    {"times_pin_alone",
     {false, false, false, true, false},
     true,
     true,
     false,
     {false, false, true}},
};

class EnabledTest : public ::testing::TestWithParam<EnabledRow> {};

TEST_P(EnabledTest, TheLockedQuantityIsDisabled) {
    const EnabledRow& row = GetParam();
    // The result of FindField is dereferenced directly, so each tag listed in these loops needs an
    // entry in the field table.
    for (int t : {tag::Bytes, tag::KiB, tag::MiB, tag::GiB, tag::TiB}) {
        EXPECT_EQ(FieldEnabled(*FindField(t), row.pins), row.size) << t;
    }
    // Bit and byte fields share one expectation, so the byte fields must follow the bits pin and
    // not their own.
    for (int t :
         {tag::BitsPerSec, tag::KbitPerSec, tag::MbitPerSec, tag::GbitPerSec, tag::TbitPerSec,
          tag::BytesPerSec, tag::KBPerSec, tag::MBPerSec, tag::GBPerSec, tag::TBPerSec}) {
        EXPECT_EQ(FieldEnabled(*FindField(t), row.pins), row.speed) << t;
    }
    // The duration fields follow the times pin in the same way: with the duration pin alone down,
    // they stay enabled.
    for (int t : {tag::Seconds, tag::Minutes, tag::Hours, tag::Days, tag::DurationDays,
                  tag::DurationTime, tag::TimeStart, tag::DateStart, tag::TimeEnd, tag::DateEnd}) {
        EXPECT_EQ(FieldEnabled(*FindField(t), row.pins), row.time) << t;
    }
    EXPECT_EQ(NowEnabled(row.pins), row.time);
    // Compared member by member, so a failure names the lock that is wrong.
    const Locks locks = LocksOf(row.pins);
    EXPECT_EQ(locks.size, row.locks.size);
    EXPECT_EQ(locks.speed, row.locks.speed);
    EXPECT_EQ(locks.time, row.locks.time);
}

INSTANTIATE_TEST_SUITE_P(Rows, EnabledTest, ::testing::ValuesIn(kEnabledRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrum::test
