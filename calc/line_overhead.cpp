// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_overhead.h"

#include "number_text.h"

namespace veldrum {
namespace {

// Works out what part of a link's bytes is left for TCP data. Each preset is the default frame
// with a few settings changed, so presets and custom frames go through the same sums in ShareOf.
// ShareOf checks nothing itself; FaultOf tells whether a frame keeps the limits.
constexpr Frame kEthernet{};

constexpr Frame With(Frame frame, auto change) {
    change(frame);
    return frame;
}

const LineEntry kEntries[] = {
    {LineProtocol::EthernetIpv4, kEthernet},
    {LineProtocol::EthernetIpv4NoTimestamps,
     With(kEthernet, [](Frame& f) { f.timestamps = false; })},
    {LineProtocol::EthernetIpv6, With(kEthernet, [](Frame& f) { f.ipv6 = true; })},
    {LineProtocol::EthernetVlanIpv4, With(kEthernet, [](Frame& f) { f.vlan = true; })},
    // PPPoE rides inside a 1500-byte Ethernet payload.
    {LineProtocol::PppoeIpv4, With(kEthernet,
                                   [](Frame& f) {
                                       f.pppoe = true;
                                       // ShareOf adds these 8 bytes back, so the wire total stays
                                       // 1538 as for plain Ethernet.
                                       f.mtu = 1500 - kPppoeHeader;
                                   })},
    {LineProtocol::JumboIpv4, With(kEthernet, [](Frame& f) { f.mtu = 9000; })},
    {LineProtocol::WireGuardIpv4, With(kEthernet,
                                       [](Frame& f) {
                                           f.mtu = 1420;
                                           f.tunnelBytes = kWireGuardOverIpv4;
                                       })},
};

}  // namespace

LineShare ShareOf(const Frame& f) {
    const int headers =
        (f.ipv6 ? kIpv6Header : kIpv4Header) + kTcpHeader + (f.timestamps ? kTcpTimestamps : 0);
    // The mtu already contains the IP and TCP headers, so only what lies outside it is added: by
    // default 1448 of 1500 + 38 = 1538 bytes, 94.15 %.
    const int wire = f.mtu + f.tunnelBytes + (f.pppoe ? kPppoeHeader : 0) +
                     (f.vlan ? kVlanTag : 0) + kEthernetFraming;
    return {f.mtu - headers, wire};
}

FrameFault FaultOf(const Frame& f) {
    // Either minimum exceeds the headers ShareOf subtracts, so the payload stays positive: 68 - 52
    // leaves 16.
    if (f.mtu < (f.ipv6 ? kMinMtuIpv6 : kMinMtuIpv4)) {
        return FrameFault::MtuTooSmall;
    }
    if (f.mtu > kMaxMtu) {
        return FrameFault::MtuTooLarge;
    }
    if (f.tunnelBytes < 0 || f.tunnelBytes > kMaxTunnelBytes) {
        return FrameFault::TunnelTooLarge;
    }
    return FrameFault::None;
}

std::span<const LineEntry> LineEntries() {
    return kEntries;
}

std::string PercentText(LineShare share, const Locale& locale) {
    return FormatNumber(share.Fraction() * 100, 2, false, locale);
}

bool SpeedGiven(Visits visits, Locks locks) {
    if (locks.speed) {
        return true;
    }
    // Without a lock, the speed counts as given if visited last or if another quantity is the
    // derived one.
    const Quantity current = QuantityOfTag(visits.current);
    return current == Quantity::Speed ||
           Derived(current, QuantityOfTag(visits.previous), locks) != Quantity::Speed;
}

}  // namespace veldrum
