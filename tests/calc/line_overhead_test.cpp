// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "calc/calculator.h"
#include "calc/line_overhead.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// The protocols people run, as the frames on the wire count them: payload
// bytes of a full-sized frame against the bytes the line carries for it.
struct ShareRow {
    const char* name;
    LineProtocol protocol;
    int payload;
    int wire;
    const char* percent;
};

const ShareRow kShareRows[] = {
    {"Ethernet_IPv4_TCP_timestamps", LineProtocol::EthernetIpv4, 1448, 1538, "94.15"},
    {"Ethernet_IPv4_TCP", LineProtocol::EthernetIpv4NoTimestamps, 1460, 1538, "94.93"},
    {"Ethernet_IPv6_TCP_timestamps", LineProtocol::EthernetIpv6, 1428, 1538, "92.85"},
    {"VLAN_IPv4_TCP_timestamps", LineProtocol::EthernetVlanIpv4, 1448, 1542, "93.90"},
    {"PPPoE_1492_IPv4_TCP_timestamps", LineProtocol::PppoeIpv4, 1440, 1538, "93.63"},
    {"Jumbo_9000_IPv4_TCP_timestamps", LineProtocol::JumboIpv4, 8948, 9038, "99.00"},
    {"WireGuard_1420_over_IPv4_TCP_timestamps", LineProtocol::WireGuardIpv4, 1368, 1518, "90.12"},
};

class ShareTest : public ::testing::TestWithParam<ShareRow> {};

TEST_P(ShareTest, FollowsFromTheFrame) {
    const ShareRow& row = GetParam();
    const LineEntry* entry = nullptr;
    for (const LineEntry& e : LineEntries()) {
        if (e.protocol == row.protocol) {
            entry = &e;
        }
    }
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ShareOf(entry->frame), (LineShare{row.payload, row.wire}));
    EXPECT_EQ(PercentText(ShareOf(entry->frame), Locale{}), row.percent);
    EXPECT_EQ(FaultOf(entry->frame), FrameFault::None);
}

INSTANTIATE_TEST_SUITE_P(Protocols, ShareTest, ::testing::ValuesIn(kShareRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShareTest, EveryProtocolOnceInTheMenuOrder) {
    ASSERT_EQ(LineEntries().size(), std::size(kShareRows));
    for (size_t i = 0; i < std::size(kShareRows); ++i) {
        EXPECT_EQ(LineEntries()[i].protocol, kShareRows[i].protocol) << kShareRows[i].name;
    }
}

// Frames of the custom dialog, every part at once and the smallest packet.
TEST(ShareTest, CustomFrames) {
    // IPv6 without timestamps in 1400 bytes: 1400 - 40 - 20 = 1340; on the
    // wire 1400 + tunnel 80 + PPPoE 8 + VLAN 4 + 38 = 1530.
    const Frame everything{1400, true, false, true, true, kWireGuardOverIpv6};
    EXPECT_EQ(ShareOf(everything), (LineShare{1340, 1530}));
    EXPECT_EQ(PercentText(ShareOf(everything), Locale{}), "87.58");
    // 68 - 20 - 32 = 16 of 68 + 38 = 106.
    const Frame smallest{68, false, true, false, false, 0};
    EXPECT_EQ(ShareOf(smallest), (LineShare{16, 106}));
    EXPECT_EQ(PercentText(ShareOf(smallest), Locale{}), "15.09");
    EXPECT_EQ(PercentText(ShareOf(Frame{}), kGerman.locale), "94,15");
}

TEST(ShareTest, CustomFaults) {
    struct {
        const char* name;
        Frame frame;
        FrameFault fault;
    } const rows[] = {
        {"IPv4 67", {67, false}, FrameFault::MtuTooSmall},
        {"IPv4 68", {68, false}, FrameFault::None},
        {"IPv6 1279", {1279, true}, FrameFault::MtuTooSmall},
        {"IPv6 1280", {1280, true}, FrameFault::None},
        {"65535", {65535}, FrameFault::None},
        {"65536", {65536}, FrameFault::MtuTooLarge},
        {"tunnel 1000", {1500, false, true, false, false, 1000}, FrameFault::None},
        {"tunnel 1001", {1500, false, true, false, false, 1001}, FrameFault::TunnelTooLarge},
        {"tunnel -1", {1500, false, true, false, false, -1}, FrameFault::TunnelTooLarge},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FaultOf(row.frame), row.fault) << row.name;
    }
}

// Which speed a choice turns into a line's: the one the user gave.
TEST(SpeedGivenTest, GivenOrDerived) {
    struct {
        const char* name;
        Visits visits;
        Locks locks;
        bool given;
    } const rows[] = {
        {"nothing yet", {}, {}, true},
        {"size, then speed", {tag::BitsPerSec, tag::MiB}, {}, true},
        {"speed, then size: the time derived", {tag::MiB, tag::GBPerSec}, {}, true},
        {"size, then time: the speed derived", {tag::Seconds, tag::MiB}, {}, false},
        {"time locked, size typed", {tag::MiB, 0}, {false, false, true}, false},
        {"size locked, time typed", {tag::Hours, 0}, {true, false, false}, false},
        {"speed locked, size after time", {tag::MiB, tag::Seconds}, {false, true, false}, true},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(SpeedGiven(row.visits, row.locks), row.given) << row.name;
    }
}

class LineRateCalculateTest : public ::testing::Test {
  protected:
    LineRateCalculateTest() : calc_(form_) {
        calc_.Create();
        calc_.Reset();
        form_.share = ShareOf(Frame{}).Fraction();
    }

    void Enter(int tag, std::string_view text) {
        form_.Fields().Numeric(tag).SetDecimals(3);
        form_.Fields().Numeric(tag).Edit(text);
        calc_.Calculate(tag);
    }
    std::string Text(int tag) { return form_.Fields().Find(tag)->Text(); }

    FakeForm form_;
    Calculator calc_;
};

// 1 Gbit/s counted in thousands is 125,000,000 bytes/s on the line; the data
// gets 1448/1538 of it, 117,685,305.592 bytes/s, and 100 GiB take
// 107,374,182,400 / 117,685,305.592 = 912.384 s.
TEST_F(LineRateCalculateTest, AGivenSpeedIsTheLinesAndTheTimeFollowsTheData) {
    Enter(tag::GiB, "100");
    calc_.TakeSpeed(125'000'000);
    EXPECT_EQ(Text(tag::BytesPerSec), "117685305.592");
    EXPECT_EQ(Text(tag::Seconds), "912.384");
    // Taken again at the whole share, the line is what the data moves at.
    form_.share = 1;
    calc_.TakeSpeed(125'000'000);
    EXPECT_EQ(Text(tag::Seconds), "858.993");
}

TEST_F(LineRateCalculateTest, ATypedSpeedIsTheLines) {
    Enter(tag::MbitPerSec, "1000");
    // 1000 × 1448 / 1538 = 941.482 Mbit/s.
    EXPECT_EQ(Text(tag::MbitPerSec), "941.482");
    EXPECT_EQ(Text(tag::BytesPerSec), "123401986.996");
}

// A speed derived from a size and a time is the data's already.
TEST_F(LineRateCalculateTest, ADerivedSpeedIsTheDatas) {
    Enter(tag::MiB, "100");
    Enter(tag::Seconds, "100");
    EXPECT_EQ(Text(tag::BytesPerSec), "1048576");
}

}  // namespace
}  // namespace veldrum::test
