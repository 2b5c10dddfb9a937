// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume.h"

#include <array>

namespace veldrum {
namespace {

constexpr std::array kSizeUnits{
    SizeUnit{1, "Bytes", 1, "Bytes"},  SizeUnit{kKi, "KiB", 1e3L, "kB"},
    SizeUnit{kMi, "MiB", 1e6L, "MB"},  SizeUnit{kGi, "GiB", 1e9L, "GB"},
    SizeUnit{kTi, "TiB", 1e12L, "TB"},
};

}  // namespace

std::span<const SizeUnit> SizeUnits() {
    return kSizeUnits;
}

long double BytesPerSecond(Group group, long double base) {
    return group == Group::SpeedBits ? base / 8 : base;
}

Volume VolumeOf(long double bytes) {
    const SizeUnit* unit = &kSizeUnits.front();
    for (const SizeUnit& u : kSizeUnits) {
        if (bytes >= u.factor) {
            unit = &u;
        }
    }
    return {bytes / unit->factor, bytes / unit->siFactor, unit};
}

}  // namespace veldrum
