// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "locale.h"
#include "quantity.h"
#include "visits.h"

namespace veldrum {

// A link's rate counts every byte on the wire; the data gets what is left of
// each full-sized frame once framing, headers and tunnels are paid. The
// share is worked out from the frame, so a row nobody measured cannot drift
// from the arithmetic behind the others.
struct Frame {
    int mtu = 1500;  // the IP packet TCP fills, inside any tunnel or PPPoE
    bool ipv6 = false;
    bool timestamps = true;  // Linux and macOS send them
    bool vlan = false;
    bool pppoe = false;
    int tunnelBytes = 0;  // an outer IP, UDP and tunnel header, as WireGuard adds
};

// Bytes on the wire per frame: preamble and delimiter 8, header 14, check
// sequence 4, the gap between frames 12.
inline constexpr int kEthernetFraming = 38;
inline constexpr int kIpv4Header = 20;
inline constexpr int kIpv6Header = 40;
inline constexpr int kTcpHeader = 20;
inline constexpr int kTcpTimestamps = 12;
inline constexpr int kVlanTag = 4;
inline constexpr int kPppoeHeader = 8;  // PPPoE 6 and PPP 2
inline constexpr int kWireGuardOverIpv4 = 60;
inline constexpr int kWireGuardOverIpv6 = 80;

// The smallest packet each IP version must carry, and the largest an IP
// header can state.
inline constexpr int kMinMtuIpv4 = 68;
inline constexpr int kMinMtuIpv6 = 1280;
inline constexpr int kMaxMtu = 65535;
inline constexpr int kMaxTunnelBytes = 1000;

// The data's part of a frame.
struct LineShare {
    int payload = 1;
    int wire = 1;

    long double Fraction() const {
        return static_cast<long double>(payload) / static_cast<long double>(wire);
    }
    friend constexpr bool operator==(const LineShare&, const LineShare&) = default;
};

LineShare ShareOf(const Frame& frame);

// What a custom frame gets wrong, if anything.
enum class FrameFault { None, MtuTooSmall, MtuTooLarge, TunnelTooLarge };
FrameFault FaultOf(const Frame& frame);

// The protocols people run, in the menu's order; the first is the default.
enum class LineProtocol {
    EthernetIpv4,
    EthernetIpv4NoTimestamps,
    EthernetIpv6,
    EthernetVlanIpv4,
    PppoeIpv4,
    JumboIpv4,
    WireGuardIpv4,
    Custom,
};

struct LineEntry {
    LineProtocol protocol;
    Frame frame;
};
// Every protocol but Custom.
std::span<const LineEntry> LineEntries();

// The line-rate choice of the speed: what the window holds beside its fields.
struct LineChoice {
    LineProtocol protocol = LineProtocol::EthernetIpv4;
    Frame frame;
    LineShare Share() const { return ShareOf(frame); }
};

// "94.15": the share in percent to two decimals, in the locale's digits.
std::string PercentText(LineShare share, const Locale& locale);

// Whether the speed the fields hold is one the user gave (typed, pasted or
// locked), which a line-rate choice turns into the line's, rather than one
// derived from a size and a time, which is what the data must move at.
bool SpeedGiven(Visits visits, Locks locks);

}  // namespace veldrum
