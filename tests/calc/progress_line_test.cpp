// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/progress_line.h"
#include "calc/progress_paste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace veldrum::test {
namespace {

constexpr long double Ki = 1024.0L;
constexpr long double Mi = Ki * Ki;
constexpr long double Gi = Mi * Ki;
constexpr long double Ti = Gi * Ki;

using enum ProgressTool;
using enum ProgressOutcome;
using enum ProgressRefusal;

// Lines of the forms a short run rarely prints, written as each manual and a
// real run show them; the numbers worked out by hand from the tool's units.
struct LineRow {
    const char* name;
    const char* text;
    ProgressTool tool;
    long double done;
    std::optional<long double> total;
    long double rate;
    const char* eta;
};

const LineRow kReadRows[] = {
    // The manual's own example: the rate steps by 1024, the total is the
    // size over its whole percentage.
    {"rsync_manual", "782448  63%  110.64kB/s    0:00:04", Rsync, 782448, 782448 * 100.0L / 63,
     110.64L * Ki, "0:00:04"},
    // -h's letters step by 1000; the ETA runs past a day in hours.
    {"rsync_progress2_tens_of_TB",
     "     23.45T  67%  512.00MB/s   12:34:56  (xfr#1203, ir-chk=1000/2210)", Rsync, 23.45e12L,
     23.45e12L * 100 / 67, 512 * Mi, "12:34:56"},
    {"rsync_de_grouped_and_decimal_comma", "      1.238.099  63%  146,38kB/s    0:00:08", Rsync,
     1238099, 1238099 * 100.0L / 63, 146.38L * Ki, "0:00:08"},
    {"rsync_de_h", "        589,82K  19%  513,21kB/s    0:00:04", Rsync, 589820,
     589820 * 100.0L / 19, 513.21L * Ki, "0:00:04"},
    // At 0 % the line tells no total.
    {"rsync_no_total_hours", "        425,984   0%  105.55kB/s   56:30:47", Rsync, 425984,
     std::nullopt, 105.55L * Ki, "56:30:47"},
    // A terminal's copy: the name, then the redrawn line, the last one cut short.
    {"rsync_carriage_returns",
     "f.bin\r\n        557,056  18%  506.43kB/s    0:00:04  \r      1,081,344  36%  503.19kB/s  "
     "  0:00:03  \r      1,605,6",
     Rsync, 1081344, 1081344 * 100.0L / 36, 503.19L * Ki, "0:00:03"},
    {"rclone_progress", "Transferred:   \t    1.527 MiB / 2.861 MiB, 53%, 1.027 MiB/s, ETA 1s",
     Rclone, 1.527L * Mi, 2.861L * Mi, 1.027L * Mi, "1s"},
    // Bits, binary as the manual says; 20 TiB at days to go.
    {"rclone_one_line_bits_days",
     "2026/12/17 23:29:15 INFO  :       316 KiB / 20 TiB, 0%, 8.217 Mibit/s, ETA 2d7h25m15s",
     Rclone, 316 * Ki, 20 * Ti, 8.217L * Mi / 8, "2d7h25m15s"},
    {"rclone_one_line_date",
     "2026/12/18 00:42:57 -     1.027 MiB / 2.861 MiB, 36%, 1.026 MiB/s, ETA 1s", Rclone,
     1.027L * Mi, 2.861L * Mi, 1.026L * Mi, "1s"},
    {"pv_no_size", " 500KiB 0:00:01 [ 460KiB/s] [<=>                                  ]", Pv,
     500 * Ki, std::nullopt, 460 * Ki, ""},
    {"pv_size", "1.46MiB 0:00:03 [ 496KiB/s] [========================>         ] 76% ETA 0:00:00",
     Pv, 1.46L * Mi, 1.46L * Mi * 100 / 76, 496 * Ki, "0:00:00"},
    {"pv_hours", "12.0GiB 1:02:03 [10.0MiB/s] [==>                   ] 10% ETA 9:18:27", Pv,
     12 * Gi, 120 * Gi, 10 * Mi, "9:18:27"},
    {"curl_meter", " 39 2929k   39 1152k    0     0   945k      0  0:00:03  0:00:01  0:00:02  946k",
     Curl, 1152 * Ki, 2929 * Ki, 946 * Ki, "0:00:02"},
    {"curl_no_total",
     "  0     0    0 5120k    0     0  1024k      0 --:--:--  0:00:05 --:--:-- 1024k", Curl,
     5120 * Ki, std::nullopt, 1024 * Ki, ""},
    {"curl_days", " 12 40.0G   12 4915M    0     0  10.0M      0  1d 02h  0:08:11  1d 01h 10.0M",
     Curl, 4915 * Mi, 40 * Gi, 10 * Mi, "1d 01h"},
    {"wget_bar", "f.bin                98%[==================> ]   2.83M   500KB/s    eta 1s     ",
     Wget, 2.83L * Mi, 2.83L * Mi * 100 / 98, 500 * Ki, "1s"},
    {"wget_bar_de", "f.bin                39%[======>             ]   1,14M   499KB/s    eta 4s",
     Wget, 1.14L * Mi, 1.14L * Mi * 100 / 39, 499 * Ki, "4s"},
    // --report-speed=bits: SI bits.
    {"wget_bar_bits", "f.bin                39%[======>             ]   1.13M  4.08Mb/s", Wget,
     1.13L * Mi, 1.13L * Mi * 100 / 39, 4.08e6L / 8, ""},
    {"wget_bar_no_total", "f.bin                    [  <=>               ]   1.12M   500KB/s", Wget,
     1.12L * Mi, std::nullopt, 500 * Ki, ""},
    // Default dots: 1K each, so the line ends 50K past its start.
    {"wget_dots", "   650K .......... .......... .......... .......... .......... 23%  308M 4s",
     Wget, 700 * Ki, 700 * Ki * 100 / 23, 308 * Mi, "4s"},
    // Mega dots: 64K each, eight to a cluster, 48 to a line of 3M.
    {"wget_dots_mega",
     "  3072K ........ ........ ........ ........ ........ ........ 12% 1,20M 46s", Wget, 6 * Mi,
     6 * Mi * 100 / 12, 1.2L * Mi, "46s"},
    {"dd", "1049088 bytes (1.0 MB, 1.0 MiB) copied, 1 s, 1.0 MB/s", Dd, 1049088, std::nullopt, 1e6L,
     ""},
    {"dd_de", "2097664 Bytes (2,1 MB, 2,0 MiB) kopiert, 2 s, 1,0 MB/s", Dd, 2097664, std::nullopt,
     1e6L, ""},
    {"dd_tens_of_TB", "35184372088832 bytes (35 TB, 32 TiB) copied, 35000 s, 1.0 GB/s", Dd,
     35184372088832.0L, std::nullopt, 1e9L, ""},
    {"dd_carriage_returns",
     "\r1049088 bytes (1.0 MB, 1.0 MiB) copied, 1 s, 1.0 MB/s\r2097664 bytes (2.1 MB, 2.0 MiB) "
     "copied, 2 s, 1.1 MB/s",
     Dd, 2097664, std::nullopt, 1.1e6L, ""},
};

void ExpectNear(long double found, long double expected, const char* what) {
    EXPECT_LE(std::fabs(found - expected), std::fabs(expected) * 1e-15L)
        << what << ": " << static_cast<double>(found) << " instead of "
        << static_cast<double>(expected);
}

class ReadRow : public ::testing::TestWithParam<LineRow> {};

TEST_P(ReadRow, GivesTheNumbersInBytes) {
    const LineRow& row = GetParam();
    const ProgressLine line = ReadProgressLine(row.text);
    ASSERT_EQ(line.outcome, Read) << row.text;
    EXPECT_EQ(line.tool, row.tool);
    ExpectNear(line.done, row.done, "done");
    ASSERT_EQ(line.total.has_value(), row.total.has_value());
    if (row.total) {
        ExpectNear(*line.total, *row.total, "total");
        ExpectNear(ProgressLeft(line), *row.total - row.done, "left");
    } else {
        EXPECT_EQ(ProgressLeft(line), 0);
    }
    ExpectNear(line.rate, row.rate, "rate");
    EXPECT_EQ(line.eta, row.eta);
}

INSTANTIATE_TEST_SUITE_P(Lines, ReadRow, ::testing::ValuesIn(kReadRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct RefusedRow {
    const char* name;
    const char* text;
    ProgressTool tool;
    ProgressRefusal why;
};

const RefusedRow kRefusedRows[] = {
    {"rsync_finished", "1,238,099 100%  146.38kB/s    0:00:08  (xfr#5, to-chk=169/396)", Rsync,
     Finished},
    {"rsync_rate_0", "         32,768   1%    0.00kB/s    0:00:00  ", Rsync, NoRate},
    {"rsync_summary", "sent 3,000,826 bytes  received 35 bytes  461,670.92 bytes/sec", Rsync,
     Summary},
    {"rsync_total_size", "total size is 3,000,000  speedup is 1.00", Rsync, Summary},
    {"rclone_rate_0", "Transferred:   \t      540 KiB / 2.861 MiB, 18%, 0 B/s, ETA -", Rclone,
     NoRate},
    {"rclone_finished", "2.861 MiB / 2.861 MiB, 100%, 1.029 MiB/s, ETA 0s", Rclone, Finished},
    {"pv_100", "1.91MiB 0:00:03 [ 490KiB/s] [================================>] 100%            ",
     Pv, Finished},
    {"curl_first", "  0     0    0     0    0     0      0      0 --:--:-- --:--:-- --:--:--     0",
     Curl, NoRate},
    {"curl_finished",
     "100 2929k  100 2929k    0     0  1254k      0  0:00:02  0:00:02 --:--:-- 1254k", Curl,
     Finished},
    {"wget_bar_finished",
     "/dev/null           100%[===================>]   2.86M   507KB/s    in 5.8s    ", Wget,
     Finished},
    {"wget_bar_no_rate_yet", "/dev/null             0%[                    ]       0  --.-KB/s",
     Wget, NoRate},
    {"wget_dots_finished", "  2900K .......... ..........                       100% 1.2M=5.8s",
     Wget, Finished},
    {"dd_closing_line",
     "5836+29 records in\n5859+1 records out\n3000000 bytes (3.0 MB, 2.9 MiB) copied, 2.83416 s, "
     "1.1 MB/s\n",
     Dd, Finished},
};

class RefusedLine : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedLine, SaysWhatIsMissing) {
    const RefusedRow& row = GetParam();
    const ProgressLine line = ReadProgressLine(row.text);
    EXPECT_EQ(line.outcome, Refused) << row.text;
    EXPECT_EQ(line.tool, row.tool);
    EXPECT_EQ(line.refusal, row.why);
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedLine, ::testing::ValuesIn(kRefusedRows),
                         [](const auto& info) { return std::string(info.param.name); });

// What other programs and people paste stays a plain paste.
TEST(ProgressLine, OtherTextIsNoProgressLine) {
    for (const char* text : {"", "100 Mbps", "1.5 GiB", "12,345.678", "Download 94.3 Mbit/s",
                             "Transferred:            0 / 1, 0%", "Elapsed time:         0.9s",
                             " *  f.bin: 88% /2.861Mi, 1.013Mi/s, 0s", "f.bin"}) {
        EXPECT_EQ(ReadProgressLine(text).outcome, NotProgress) << text;
    }
}

// A wget dots line whose count no 64-bit integer holds is still only a number:
// the sanitized run fails on a conversion out of range.
TEST(ProgressLine, DotsBeyondAnyCountAreReadWithoutOverflow) {
    const std::string text = " 5" + std::string(60, '4') + "0K .......... 8";
    const ProgressLine line = ReadProgressLine(text);
    if (line.outcome != NotProgress) {
        EXPECT_GE(line.done, 0) << text;
    }
}

// What the line gives the fields under each lock: a locked quantity keeps its
// fields, a locked time takes nothing.
struct PlanRow {
    const char* name;
    const char* text;
    Locks locks;
    ProgressTake take;
    ProgressWhy why;
};

constexpr const char* kWithTotal = "782448  63%  110.64kB/s    0:00:04";
constexpr const char* kWithoutTotal = "1049088 bytes (1.0 MB, 1.0 MiB) copied, 1 s, 1.0 MB/s";

const PlanRow kPlanRows[] = {
    {"unlocked", kWithTotal, {}, ProgressTake::Both, ProgressWhy::None},
    {"size_locked", kWithTotal, {.size = true}, ProgressTake::SpeedOnly, ProgressWhy::SizeLocked},
    {"speed_locked", kWithTotal, {.speed = true}, ProgressTake::SizeOnly, ProgressWhy::SpeedLocked},
    {"time_locked", kWithTotal, {.time = true}, ProgressTake::Refused, ProgressWhy::TimeLocked},
    {"no_total", kWithoutTotal, {}, ProgressTake::SpeedOnly, ProgressWhy::NoTotal},
    {"no_total_size_locked",
     kWithoutTotal,
     {.size = true},
     ProgressTake::SpeedOnly,
     ProgressWhy::NoTotal},
    {"no_total_speed_locked",
     kWithoutTotal,
     {.speed = true},
     ProgressTake::Refused,
     ProgressWhy::NoTotalNoSpeed},
    {"no_total_time_locked",
     kWithoutTotal,
     {.time = true},
     ProgressTake::Refused,
     ProgressWhy::TimeLocked},
    {"finished",
     "1,238,099 100%  146.38kB/s    0:00:08",
     {},
     ProgressTake::Refused,
     ProgressWhy::Line},
};

class PlanRowTest : public ::testing::TestWithParam<PlanRow> {};

TEST_P(PlanRowTest, TakesWhatTheLocksLeave) {
    const PlanRow& row = GetParam();
    const ProgressPlan plan = PlanProgress(ReadProgressLine(row.text), row.locks);
    EXPECT_EQ(plan.take, row.take);
    EXPECT_EQ(plan.why, row.why);
}

INSTANTIATE_TEST_SUITE_P(Locks, PlanRowTest, ::testing::ValuesIn(kPlanRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The amounts of the notice, in the window's own units.
TEST(ProgressLine, QuotesInTheWindowsUnits) {
    const Locale german{",", ".", ":", ".", DateOrder::DMY, true};
    EXPECT_EQ(QuoteAmount(512 * Mi, Group::Size, {}).number, "512");
    EXPECT_EQ(QuoteAmount(512 * Mi, Group::Size, {}).unit->unit, "MiB");
    EXPECT_EQ(QuoteAmount(1023, Group::Size, {}).unit->unit, "Bytes");
    EXPECT_EQ(QuoteAmount(1023, Group::Size, {}).number, "1,023");
    EXPECT_EQ(QuoteAmount(10.24L * Mi, Group::SpeedBytes, german).number, "10,24");
    EXPECT_EQ(QuoteAmount(10.5L * Mi, Group::SpeedBytes, {}).number, "10.5");
    EXPECT_EQ(QuoteAmount(20 * Ti, Group::Size, {}).unit->unit, "TiB");
    EXPECT_EQ(HoursMinutesSeconds(49.9996L), "0:00:50");
    EXPECT_EQ(HoursMinutesSeconds(49.9994L), "0:00:49");
    EXPECT_EQ(HoursMinutesSeconds(203447), "56:30:47");
}

}  // namespace
}  // namespace veldrum::test
