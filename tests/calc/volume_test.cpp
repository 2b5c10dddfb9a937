// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/field_table.h"
#include "calc/volume.h"

namespace veldrum::test {
namespace {

struct Row {
    const char* name;
    long double bytesPerSecond;
    long double seconds;
    const char* unit;
    long double amount;
    const char* siUnit;
    long double si;
};

const Row kRows[] = {
    // 3 MiB/s: 3 * 1,048,576 * 86,400 = 271,790,899,200 bytes a day, which
    // is 253.125 GiB; 30 days are 8,153,726,976,000 bytes, 7.4158 TiB.
    {"3_MiB_s_a_day", 3 * 1'048'576.0L, 86'400, "GiB", 253.125L, "GB", 271.7908992L},
    {"3_MiB_s_in_30_days", 3 * 1'048'576.0L, 30 * 86'400.0L, "TiB",
     8'153'726'976'000.0L / 1'099'511'627'776.0L, "TB", 8.153726976L},
    // 1 byte/s moves 86,400 bytes a day, 84.375 KiB.
    {"1_byte_s_a_day", 1, 86'400, "KiB", 84.375L, "kB", 86.4L},
    // Each unit starts at exactly one of it.
    {"exactly_1_KiB", 1024, 1, "KiB", 1, "kB", 1.024L},
    {"just_under_1_KiB", 1023.5L, 1, "Bytes", 1023.5L, "Bytes", 1023.5L},
    {"exactly_1_TiB", 1'099'511'627'776.0L, 1, "TiB", 1, "TB", 1.099511627776L},
    // Past 1024 TiB the number grows, as no unit is larger.
    {"fastest_in_30_days", 1'125'899'906'842'624.0L, 2'592'000, "TiB", 1024.0L * 2'592'000, "TB",
     1'125'899'906'842'624.0L * 2'592'000 / 1e12L},
    {"nothing", 0, 86'400, "Bytes", 0, "Bytes", 0},
};

class VolumeTest : public ::testing::TestWithParam<Row> {};

TEST_P(VolumeTest, LargestUnitKeepingAtLeastOne) {
    const Row& row = GetParam();
    const Volume v = VolumeOf(row.bytesPerSecond * row.seconds);
    EXPECT_EQ(v.unit->unit, row.unit);
    EXPECT_EQ(v.unit->siUnit, row.siUnit);
    EXPECT_NEAR(static_cast<double>(v.amount), static_cast<double>(row.amount),
                static_cast<double>(row.amount) * 1e-15);
    EXPECT_NEAR(static_cast<double>(v.si), static_cast<double>(row.si),
                static_cast<double>(row.si) * 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Rows, VolumeTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BytesPerSecondTest, BitsAreAnEighth) {
    EXPECT_EQ(BytesPerSecond(Group::SpeedBits, 104'857'600), 13'107'200);
    EXPECT_EQ(BytesPerSecond(Group::SpeedBytes, 13'107'200), 13'107'200);
    EXPECT_EQ(BytesPerSecond(Group::SpeedBits, 1), 0.125L);
}

}  // namespace
}  // namespace veldrum::test
