// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/pins.h"

namespace veldrum::test {
namespace {

using enum Quantity;

// One edited quantity under one lock, and what is derived after each
// quantity that may have been edited before it.
struct DerivedRow {
    const char* name;
    Quantity edited;
    Locks locks;
    Quantity afterNone, afterSize, afterSpeed, afterTime;
};

constexpr Locks kFree{};
constexpr Locks kSize{true, false, false};
constexpr Locks kSpeed{false, true, false};
constexpr Locks kTime{false, false, true};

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
    EXPECT_EQ(Derived(row.edited, Size, row.locks), row.afterSize);
    EXPECT_EQ(Derived(row.edited, Speed, row.locks), row.afterSpeed);
    EXPECT_EQ(Derived(row.edited, Time, row.locks), row.afterTime);
}

INSTANTIATE_TEST_SUITE_P(Rows, DerivedTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuantityOfTag, FollowsTheFieldTable) {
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

}  // namespace
}  // namespace veldrum::test
