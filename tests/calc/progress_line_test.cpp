// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/progress_line.h"
#include "calc/progress_paste.h"
#include "calc/volume.h"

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
// The total where the line's numbers leave it: a percentage cut to a whole
// one, a total printed to its last digit.
struct Between {
    long double low;
    long double high;
};

struct LineRow {
    const char* name;
    const char* text;
    ProgressTool tool;
    long double done;
    std::optional<Between> total;
    long double rate;
    const char* eta;
};

const LineRow kReadRows[] = {
    // The manual's own example: the rate steps by 1024, the total is the
    // size over its whole percentage.
    {"rsync_manual", "782448  63%  110.64kB/s    0:00:04", Rsync, 782448,
     Between{782448 / 0.64L, 782448 / 0.63L}, 110.64L * Ki, "0:00:04"},
    {"rsync_de_grouped_and_decimal_comma", "      1.238.099  63%  146,38kB/s    0:00:04", Rsync,
     1238099, Between{1238099 / 0.64L, 1238099 / 0.63L}, 146.38L * Ki, "0:00:04"},
    // -h's letters step by 1000, to two decimals.
    {"rsync_de_h", "        589,82K  19%  513,21kB/s    0:00:04", Rsync, 589820,
     Between{589815 / 0.20L, 589825 / 0.19L}, 513.21L * Ki, "0:00:04"},
    // At 0 % only the ETA at its rate tells the total: 56:30:47 is 203,447 s.
    {"rsync_zero_percent_hours", "        425,984   0%  105.55kB/s   56:30:47", Rsync, 425984,
     Between{425984 + 203447 * 105.545L * Ki, 425984 + 203448 * 105.555L * Ki}, 105.55L * Ki,
     "56:30:47"},
    // A terminal's copy: the name, then the redrawn line, the last one cut short.
    {"rsync_carriage_returns",
     "f.bin\r\n        557,056  18%  506.43kB/s    0:00:04  \r      1,081,344  36%  503.19kB/s  "
     "  0:00:03  \r      1,605,6",
     Rsync, 1081344, Between{1081344 / 0.37L, 1081344 / 0.36L}, 503.19L * Ki, "0:00:03"},
    // A copy that ends before the ETA: the percentage alone.
    {"rsync_cut_before_eta", "    100,532,224  47%    5.00MB/s", Rsync, 100532224,
     Between{100532224 / 0.48L, 100532224 / 0.47L}, 5 * Mi, ""},
    {"rclone_progress", "Transferred:   \t    1.527 MiB / 2.861 MiB, 53%, 1.027 MiB/s, ETA 1s",
     Rclone, 1.527L * Mi, Between{2.8605L * Mi, 2.8615L * Mi}, 1.027L * Mi, "1s"},
    // Bits, binary as the manual says; 20 TiB at 1.03 MiB/s is 236 days.
    {"rclone_one_line_bits_days",
     "2026/12/17 23:29:15 INFO  :       316 KiB / 20 TiB, 0%, 8.217 Mibit/s, ETA 236d7h34m49s",
     Rclone, 316 * Ki, Between{19.5L * Ti, 20.5L * Ti}, 8.217L * Mi / 8, "236d7h34m49s"},
    {"rclone_one_line_date",
     "2026/12/18 00:42:57 -     1.027 MiB / 2.861 MiB, 36%, 1.026 MiB/s, ETA 1s", Rclone,
     1.027L * Mi, Between{2.8605L * Mi, 2.8615L * Mi}, 1.026L * Mi, "1s"},
    {"pv_no_size", " 500KiB 0:00:01 [ 460KiB/s] [<=>                                  ]", Pv,
     500 * Ki, std::nullopt, 460 * Ki, ""},
    // The plain byte: " B".
    {"pv_bytes", " 812 B 0:00:01 [ 811 B/s] [ <=>                                ]", Pv, 812,
     std::nullopt, 811, ""},
    {"pv_size", "1.46MiB 0:00:03 [ 496KiB/s] [========================>         ] 76% ETA 0:00:00",
     Pv, 1.46L * Mi, Between{1.455L * Mi / 0.77L, 1.465L * Mi / 0.755L}, 496 * Ki, "0:00:00"},
    // -b -p -r: no timer, no ETA.
    {"pv_bytes_percent_rate", "144MiB [8.02MiB/s] [==========>     ] 48%", Pv, 144 * Mi,
     Between{143.5L * Mi / 0.49L, 144.5L * Mi / 0.475L}, 8.02L * Mi, ""},
    // French: octets.
    {"pv_fr", "56,0MiO 0:00:14 [4,02MiO/s] [======>    ] 46% ETA 0:00:16", Pv, 56 * Mi,
     Between{55.95L * Mi / 0.47L, 56.05L * Mi / 0.455L}, 4.02L * Mi, "0:00:16"},
    {"curl_meter", " 39 2929k   39 1152k    0     0   945k      0  0:00:03  0:00:01  0:00:02  946k",
     Curl, 1152 * Ki, Between{2929 * Ki, 2930 * Ki}, 946 * Ki, "0:00:02"},
    {"curl_no_total",
     "  0     0    0 5120k    0     0  1024k      0 --:--:--  0:00:05 --:--:-- 1024k", Curl,
     5120 * Ki, std::nullopt, 1024 * Ki, ""},
    // Without a size curl counts what came as the total, at 100 %, and no ETA.
    {"curl_no_size",
     "100 29.4M    0 29.4M    0     0  1536k      0 --:--:--  0:00:19 --:--:-- 1536k", Curl,
     29.4L * Mi, std::nullopt, 1572864, ""},
    // 884 GiB at 10 MiB/s: a day and an hour.
    {"curl_days", "  0  884G    0 4915M    0     0  10.0M      0  1d 01h  0:08:11  1d 01h 10.0M",
     Curl, 4915 * Mi, Between{884 * Gi, 885 * Gi}, 10 * Mi, "1d 01h"},
    {"wget_bar", "f.bin                98%[==================> ]   2.83M   500KB/s    eta 1s     ",
     Wget, 2.83L * Mi, Between{2.825L * Mi / 0.99L, 2.835L * Mi / 0.98L}, 500 * Ki, "1s"},
    {"wget_bar_de", "f.bin                39%[======>             ]   1,14M   499KB/s    eta 4s",
     Wget, 1.14L * Mi, Between{1.135L * Mi / 0.40L, 1.145L * Mi / 0.39L}, 499 * Ki, "4s"},
    // --report-speed=bits: SI bits.
    {"wget_bar_bits", "f.bin                39%[======>             ]   1.13M  4.08Mb/s", Wget,
     1.13L * Mi, Between{1.125L * Mi / 0.40L, 1.135L * Mi / 0.39L}, 4.08e6L / 8, ""},
    {"wget_bar_no_total", "f.bin                    [  <=>               ]   1.12M   500KB/s", Wget,
     1.12L * Mi, std::nullopt, 500 * Ki, ""},
    // Default dots: 1K each, so the line ends 50K past its start; 2,550 KiB
    // left at 850 KiB/s is the ETA's 3 s.
    {"wget_dots", "   650K .......... .......... .......... .......... .......... 21%  850K 3s",
     Wget, 700 * Ki, Between{700 * Ki / 0.22L, 700 * Ki / 0.21L}, 850 * Ki, "3s"},
    {"dd", "1049088 bytes (1.0 MB, 1.0 MiB) copied, 1 s, 1.0 MB/s", Dd, 1049088, std::nullopt, 1e6L,
     ""},
    {"dd_de", "2097664 Bytes (2,1 MB, 2,0 MiB) kopiert, 2 s, 1,0 MB/s", Dd, 2097664, std::nullopt,
     1e6L, ""},
    // French, with a no-break space before its word.
    {"dd_fr", "99680256\u00a0octets (100 MB, 95 MiB) copi\u00e9s, 19 s, 5,2 MB/s", Dd, 99680256,
     std::nullopt, 5.2e6L, ""},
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
        EXPECT_GE(*line.total, row.total->low);
        EXPECT_LE(*line.total, row.total->high);
        ExpectNear(ProgressLeft(line), *line.total - row.done, "left");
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
    // What is left of a line whose numbers disagree beyond their rounding.
    {"wget_dots_cut_in_its_rate",
     " 98304K ........ ........ ........ ........ ........ ........ 49% 4.87", Wget, Cut},
    {"rsync_cut_at_the_front", "532,224  47%    5.00MB/s    0:00:21", Rsync, Cut},
    {"dd_fr_closing_records", "45+1\u00a0enregistrements lus", Dd, Finished},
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

// Which of the line's numbers pin the total and the time left most tightly,
// and the time each gives: a tool's ETA cut to a second (rsync, pv, curl's
// difference of two) or rounded to one (wget), at the rate it came from.
struct PinRow {
    const char* name;
    const char* text;
    std::optional<long double> window;
    ProgressBasis basis;
    ProgressRate rateFrom;
    long double rate;
    Between seconds;
    const char* elapsed;
};

const PinRow kPinRows[] = {
    // At 2 % the percentage allows a total half as large again; 0:00:39 at
    // 5.02 MB/s leaves a second's worth.
    {"rsync_early_eta_and_rate",
     "      5,799,936   2%    5.02MB/s    0:00:39",
     std::nullopt,
     ProgressBasis::Eta,
     ProgressRate::Line,
     5.02L * Mi,
     {39, 40},
     ""},
    // -hh: only sizes in 1024s agree with 2:55 at 5 MB/s; under -h, 2:46.
    {"rsync_hh",
     "    800.00M  47%    5.00MB/s    0:02:55",
     std::nullopt,
     ProgressBasis::Eta,
     ProgressRate::Line,
     5 * Mi,
     {175, 176},
     ""},
    {"rsync_h",
     "    800.00M  47%    5.00MB/s    0:02:46",
     std::nullopt,
     ProgressBasis::Eta,
     ProgressRate::Line,
     5 * Mi,
     {166, 167},
     ""},
    // As a file ends rsync gives the time taken: the percentage alone, 47 % of
    // what is done still to go at 5 MB/s.
    {"rsync_xfr_time_taken",
     "  100,532,224  47%    5.00MB/s    0:00:37  (xfr#3, to-chk=5/10)",
     std::nullopt,
     ProgressBasis::Percent,
     ProgressRate::Line,
     5 * Mi,
     {(100532224 / 0.48L - 100532224) / (5 * Mi), (100532224 / 0.47L - 100532224) / (5 * Mi)},
     "0:00:37"},
    // The size typed before, which the percentage agrees with, is the total.
    {"rsync_window_agrees",
     "782448  63%  110.64kB/s",
     1238099,
     ProgressBasis::Window,
     ProgressRate::Line,
     110.64L * Ki,
     {(1238099 - 782448) / (110.64L * Ki), (1238099 - 782448) / (110.64L * Ki)},
     ""},
    {"rsync_window_disagrees",
     "782448  63%  110.64kB/s",
     100 * Mi,
     ProgressBasis::Percent,
     ProgressRate::Line,
     110.64L * Ki,
     {(782448 / 0.64L - 782448) / (110.64L * Ki), (782448 / 0.63L - 782448) / (110.64L * Ki)},
     ""},
    // A burst of the dots' own rate under --limit-rate: the ETA counts.
    {"wget_dots_burst",
     "  3050K .......... .......... .......... .......... ..........  5%  133M 36s",
     std::nullopt,
     ProgressBasis::Percent,
     ProgressRate::Eta,
     0,
     {35.5L, 36.5L},
     ""},
    // --report-speed=bits: 41.3 Mbit/s agrees with the ETA, 41.3 MiB/s does
    // not; at 49 % the percentage pins the total closer than the ETA.
    {"wget_dots_bits",
     " 98304K ........ ........ ........ ........ ........ ........ 49% 41.3M 20s",
     std::nullopt,
     ProgressBasis::Percent,
     ProgressRate::Bits,
     41.3e6L / 8,
     {19.5L, 20.5L},
     ""},
    // The current rate lost its unit: the average and the ETA are whole.
    {"curl_cut_in_its_rate",
     " 47  200M   47 95.2M    0     0  5118k      0  0:00:40  0:00:19  0:00:21 40",
     std::nullopt,
     ProgressBasis::Line,
     ProgressRate::Average,
     5118 * Ki,
     {20, 22},
     ""},
    // pv -a -r -e: no size, but the ETA at the average tells what is left.
    {"pv_average_and_eta",
     "[5.03MiB/s] [4.98MiB/s] ETA 0:00:21",
     std::nullopt,
     ProgressBasis::Eta,
     ProgressRate::Line,
     5.03L * Mi,
     {21 * 4.975L / 5.03L, 22 * 4.985L / 5.03L},
     ""},
    // A current rate far from the average pv's ETA comes from.
    // pv's days: 1:02:03:04 is 93,784 s, at 10 MiB/s from 10 % of 1 TiB.
    {"pv_days",
     "102GiB 2:21:30:00 [10.0MiB/s] [==>       ] 10% ETA 1:02:03:04",
     std::nullopt,
     ProgressBasis::Eta,
     ProgressRate::Line,
     10 * Mi,
     {93783.5L, 93785},
     ""},
    {"pv_rate_above_its_average",
     "12.0GiB 1:02:03 [10.0MiB/s] [==>                   ] 10% ETA 9:18:27",
     std::nullopt,
     ProgressBasis::Percent,
     ProgressRate::Eta,
     0,
     {33507, 33508},
     ""},
};

class PinRowTest : public ::testing::TestWithParam<PinRow> {};

TEST_P(PinRowTest, TellsWhatCounted) {
    const PinRow& row = GetParam();
    const ProgressLine line = ReadProgressLine(row.text, row.window);
    ASSERT_EQ(line.outcome, Read) << row.text;
    ASSERT_TRUE(line.total.has_value());
    EXPECT_EQ(line.basis, row.basis);
    EXPECT_EQ(line.rateFrom, row.rateFrom);
    if (row.rate > 0) {
        ExpectNear(line.rate, row.rate, "rate");
    }
    const long double seconds = ProgressLeft(line) / line.rate;
    EXPECT_GE(seconds, row.seconds.low - 1e-9L);
    EXPECT_LE(seconds, row.seconds.high + 1e-9L);
    EXPECT_EQ(line.elapsed, row.elapsed);
    if (row.basis == ProgressBasis::Window) {
        EXPECT_EQ(*line.total, *row.window);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, PinRowTest, ::testing::ValuesIn(kPinRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The figures as the tool printed them, for the notice to quote.
TEST(ProgressLine, KeepsTheToolsOwnFigures) {
    const ProgressLine dd =
        ReadProgressLine("99680256\u00a0octets (100 MB, 95 MiB) copi\u00e9s, 19 s, 5,2 MB/s");
    EXPECT_EQ(dd.doneText, "99680256");
    EXPECT_EQ(dd.rateText, "5,2 MB/s");
    const ProgressLine curl = ReadProgressLine(
        " 39 2929k   39 1152k    0     0   945k      0  0:00:03  0:00:01  0:00:02  946k");
    EXPECT_EQ(curl.doneText, "1152k");
    EXPECT_EQ(curl.totalText, "2929k");
    EXPECT_EQ(curl.rateText, "946k");
    const ProgressLine pv = ReadProgressLine(" 812 B 0:00:01 [ 811 B/s] [ <=>    ]");
    EXPECT_EQ(pv.doneText, "812 B");
    EXPECT_EQ(pv.rateText, "811 B/s");
    const ProgressLine rclone = ReadProgressLine("100 B / 2.384 MiB, 0%, 100 B/s, ETA 6h56m");
    EXPECT_EQ(rclone.doneText, "100 B");
    EXPECT_EQ(rclone.totalText, "2.384 MiB");
    EXPECT_EQ(rclone.rateText, "100 B/s");
    EXPECT_EQ(rclone.done, 100);
    EXPECT_EQ(rclone.rate, 100);
}

// What other programs and people paste stays a plain paste.
TEST(ProgressLine, OtherTextIsNoProgressLine) {
    for (const char* text :
         {"", "[1.5 GiB]", "100 Mbps", "1.5 GiB", "12,345.678", "Download 94.3 Mbit/s",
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
