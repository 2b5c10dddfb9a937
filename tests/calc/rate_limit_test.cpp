// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "calc/rate_limit.h"

namespace veldrum::test {
namespace {

// The sentences of the manuals as Debian 12 installs them, which the rows follow.
constexpr const char* kRsync =
    "rsync(1): If no suffix is specified, the value will be assumed to be in units of 1024 "
    "bytes ... the rate limit will be rounded to the nearest KiB unit, so no rate smaller "
    "than 1024 bytes per second is possible. A value of 0 specifies no limit.";
// A bare number is read as KiB/s here, so the rows expect the suffix B: "--bwlimit 10485760"
// without it would ask for 1024 times the intended 10 MB/s.
constexpr const char* kRclone =
    "rclone(1): specify the desired bandwidth in KiB/s, or use a suffix B|K|M|G|T|P. The "
    "default is 0 which means to not limit bandwidth.";
// Without a suffix the number is bytes, so the rows expect whole bytes and no letter after them.
constexpr const char* kCurl =
    "curl(1): The given speed is measured in bytes/second, unless a suffix is appended.";
constexpr const char* kWget = "wget(1): Limit the download speed to amount bytes per second.";
// The rows count a Kbit as 1024 bits, which is 128 bytes: 10,485,760 / 128 = 81,920 for 10 MB/s.
constexpr const char* kScp = "scp(1): Limits the used bandwidth, specified in Kbit/s.";
constexpr const char* kPv = "pv(1): Limit the transfer to a maximum of RATE bytes per second.";
// The rows count a KB as 1024 bytes, so 10,485,760 / 1024 = 10,240, and expect the same number for
// both directions.
constexpr const char* kTrickle =
    "trickle(1): Limit the download (-d) / upload (-u) bandwidth consumption to rate KB/s.";

// One speed given to one tool, with the exact option text expected back.
struct Row {
    // Becomes the last part of the test's name, so it has to be unique in the table and may hold
    // only letters, digits and underscores.
    const char* name;
    // Has to equal a RateTool's name to the letter, since Tool() looks it up by that text.
    const char* tool;
    // Not always whole: rows such as 1023.999 and 127.875 sit just under a unit to show that
    // nothing is rounded up.
    long double bytesPerSecond;
    // Empty where the speed is too low for the tool to express. That differs from an option with
    // the number 0, which rsync and rclone take as no limit.
    std::optional<std::string> option;
    // Printed only when the row fails, so that the expectation can be checked against its source.
    const char* manual;
};

constexpr long double k10MiBps = 10'485'760;             // 10 MB/s as the window counts
constexpr long double k100MibitpsInBytes = 13'107'200;   // 100 Mbit/s, 104,857,600 bit/s
// Not a multiple of 1024, unlike the two speeds above, which is why the rounding rows use it.
constexpr long double k100Mbps = 12'500'000;             // 100 Mbit/s as a provider counts it
constexpr long double kFastest = 1'125'899'906'842'624;  // 1024 TB/s

// The texts are compared whole, so the separator counts too: rsync and wget take "=", the others a
// space.
const Row kRows[] = {
    // 10 MB/s and 100 Mbit/s in the window's units, in every tool.
    {"rsync_10_MB_s", "rsync --bwlimit", k10MiBps, "--bwlimit=10240", kRsync},
    {"rclone_10_MB_s", "rclone --bwlimit", k10MiBps, "--bwlimit 10485760B", kRclone},
    {"curl_10_MB_s", "curl --limit-rate", k10MiBps, "--limit-rate 10485760", kCurl},
    {"wget_10_MB_s", "wget --limit-rate", k10MiBps, "--limit-rate=10485760", kWget},
    {"scp_10_MB_s", "scp -l", k10MiBps, "-l 81920", kScp},
    {"pv_10_MB_s", "pv -L", k10MiBps, "-L 10485760", kPv},
    {"trickle_10_MB_s", "trickle -d/-u", k10MiBps, "-d 10240 -u 10240", kTrickle},
    {"rsync_100_Mbit_s", "rsync --bwlimit", k100MibitpsInBytes, "--bwlimit=12800", kRsync},
    {"rclone_100_Mbit_s", "rclone --bwlimit", k100MibitpsInBytes, "--bwlimit 13107200B", kRclone},
    {"curl_100_Mbit_s", "curl --limit-rate", k100MibitpsInBytes, "--limit-rate 13107200", kCurl},
    {"wget_100_Mbit_s", "wget --limit-rate", k100MibitpsInBytes, "--limit-rate=13107200", kWget},
    {"scp_100_Mbit_s", "scp -l", k100MibitpsInBytes, "-l 102400", kScp},
    {"pv_100_Mbit_s", "pv -L", k100MibitpsInBytes, "-L 13107200", kPv},
    {"trickle_100_Mbit_s", "trickle -d/-u", k100MibitpsInBytes, "-d 12800 -u 12800", kTrickle},

    // A speed counted in 1000s is rounded down in the tool's unit:
    // 12,500,000 / 1024 = 12,207.03; 100,000,000 bits / 1024 = 97,656.25.
    {"rsync_rounds_down", "rsync --bwlimit", k100Mbps, "--bwlimit=12207", kRsync},
    {"scp_rounds_down", "scp -l", k100Mbps, "-l 97656", kScp},
    {"trickle_rounds_down", "trickle -d/-u", k100Mbps, "-d 12207 -u 12207", kTrickle},
    {"curl_rounds_a_fraction_down", "curl --limit-rate", 1023.999L, "--limit-rate 1023", kCurl},
    {"rclone_rounds_a_fraction_down", "rclone --bwlimit", 1.5L, "--bwlimit 1B", kRclone},
    // 1023.999 bytes = 8191.992 bits, 7.99999 Kbit.
    {"scp_just_under_8_Kbit", "scp -l", 1023.999L, "-l 7", kScp},

    // The smallest limit each takes: below it, 0 would mean no limit at all.
    {"rsync_1_KiB", "rsync --bwlimit", 1024, "--bwlimit=1", kRsync},
    {"rsync_below_1_KiB", "rsync --bwlimit", 1023.999L, std::nullopt, kRsync},
    {"trickle_below_1_KiB", "trickle -d/-u", 1023, std::nullopt, kTrickle},
    {"scp_1_Kbit", "scp -l", 128, "-l 1", kScp},
    {"scp_below_1_Kbit", "scp -l", 127.875L, std::nullopt, kScp},
    {"wget_1_byte", "wget --limit-rate", 1, "--limit-rate=1", kWget},
    {"pv_below_1_byte", "pv -L", 0.875L, std::nullopt, kPv},
    {"curl_zero", "curl --limit-rate", 0, std::nullopt, kCurl},
    {"rclone_zero", "rclone --bwlimit", 0, std::nullopt, kRclone},

    // The window's fastest speed, 2^50 bytes/s; scp refuses more than
    // 104,857,600 (tried: "scp -l 104857601" prints its usage), rsync and
    // trickle wrap past 2^31 - 1 (tried: "trickle -d 4294968320" is 1024).
    {"pv_fastest", "pv -L", kFastest, "-L 1125899906842624", kPv},
    {"curl_fastest", "curl --limit-rate", kFastest, "--limit-rate 1125899906842624", kCurl},
    {"rsync_fastest_is_its_largest", "rsync --bwlimit", kFastest, "--bwlimit=2147483647", kRsync},
    {"trickle_fastest_is_its_largest", "trickle -d/-u", kFastest, "-d 2147483647 -u 2147483647",
     kTrickle},
    {"rsync_just_at_its_largest", "rsync --bwlimit", 2'147'483'647.0L * 1024,
     "--bwlimit=2147483647", kRsync},
    {"scp_fastest_is_its_largest", "scp -l", kFastest, "-l 104857600", kScp},
    {"scp_just_past_its_largest", "scp -l", 104'857'601.0L * 128, "-l 104857600", kScp},
};

// The reference outlives the local list, so RateTools() has to hand out a view of lasting storage
// rather than a container that owns its elements.
const RateTool& Tool(std::string_view name) {
    const auto tools = RateTools();
    const auto found = std::ranges::find(tools, name, &RateTool::name);
    if (found == tools.end()) {
        // ADD_FAILURE records the failure and carries on; a fatal ASSERT cannot be used in a
        // function that returns a value.
        ADD_FAILURE() << "no tool " << name;
        // Only gives the caller something to go on with. The test has failed by now, and a
        // mismatch reported after this one may merely come from comparing the wrong tool.
        return tools.front();
    }
    return *found;
}

// Serves the TEST_P below alone. The plain TESTs of the same suite name derive from testing::Test
// and have no GetParam(), and the rows run under the prefix Rows/.
class RateLimitTest : public ::testing::TestWithParam<Row> {};

TEST_P(RateLimitTest, FollowsTheManual) {
    const Row& row = GetParam();
    // Both sides are optionals: an empty one equals only another empty one, so a row without an
    // option fails if any text comes back.
    EXPECT_EQ(RateLimitOption(Tool(row.tool), row.bytesPerSecond), row.option) << row.manual;
}

INSTANTIATE_TEST_SUITE_P(Rows, RateLimitTest, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Only past the largest number the tool takes is the limit below the speed.
TEST(RateLimitTest, CappedPastTheLargest) {
    struct Case {
        const char* tool;
        long double bytesPerSecond;
        // False at exactly the largest number: 104,857,600 Kbit/s is 13,421,772,800 bytes/s and
        // passes uncapped, while one Kbit more is capped. A speed of 0 gives no option and counts
        // as uncapped.
        bool capped;
    };
    // scp counts Kbit/s (128 bytes/s), rsync KiB/s.
    const Case cases[] = {
        {"scp -l", 104'857'601.0L * 128, true},
        {"scp -l", 104'857'600.0L * 128, false},
        {"rsync --bwlimit", 2'147'483'648.0L * 1024, true},
        {"rsync --bwlimit", 2'147'483'647.0L * 1024, false},
        {"trickle -d/-u", kFastest, true},
        {"pv -L", kFastest, false},
        {"curl --limit-rate", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RateLimitCapped(Tool(c.tool), c.bytesPerSecond), c.capped)
            << c.tool << " at " << static_cast<double>(c.bytesPerSecond) << " bytes/s";
    }
}

// NaN compares false with every number, so a plain "speed <= 0" check would let it through.
// Infinity must not be cut to a tool's largest number, as the finite 1024 TB/s is for scp.
TEST(RateLimitTest, NoSpeedGivesNoLimit) {
    for (const RateTool& tool : RateTools()) {
        for (const long double speed : {-1.0L, std::numeric_limits<long double>::quiet_NaN(),
                                        std::numeric_limits<long double>::infinity()}) {
            EXPECT_EQ(RateLimitOption(tool, speed), std::nullopt)
                << tool.name << " at " << static_cast<double>(speed);
        }
    }
}

TEST(RateLimitTest, EveryToolOnce) {
    std::vector<std::string_view> names;
    for (const RateTool& tool : RateTools()) {
        names.push_back(tool.name);
    }
    // Compares order as well as content, so a missing, repeated or moved tool fails. A new tool
    // has to be added here at its place in the list.
    EXPECT_EQ(names, (std::vector<std::string_view>{"rsync --bwlimit", "rclone --bwlimit",
                                                    "curl --limit-rate", "wget --limit-rate",
                                                    "scp -l", "pv -L", "trickle -d/-u"}));
}

}  // namespace
}  // namespace veldrum::test
