// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pins.h"

#include <utility>

namespace veldrum {
namespace {

// Maps pin tags to the flags of Pins, settles the flags after a click and derives from them what
// is locked or editable. AfterClick expects the clicked pin to hold its new state already, as
// SetDown writes it, and then brings the other pins in line. FieldEnabled and NowEnabled look at
// one pin of a pair only, so they rely on both being equal, as AfterClick leaves them.
bool Pins::*Member(int pinTag) {
    switch (pinTag) {
        case pin::Size:
            return &Pins::size;
        case pin::SpeedBits:
            return &Pins::speedBits;
        case pin::SpeedBytes:
            return &Pins::speedBytes;
        case pin::Times:
            return &Pins::times;
        case pin::Duration:
            return &Pins::duration;
        default:
            return nullptr;
    }
}

}  // namespace

bool IsDown(const Pins& pins, int pinTag) {
    auto member = Member(pinTag);
    return member != nullptr && pins.*member;
}

void SetDown(Pins& pins, int pinTag, bool down) {
    // An unknown tag yields a null member and changes nothing; the pair's other pin is left to
    // AfterClick.
    if (auto member = Member(pinTag)) {
        pins.*member = down;
    }
}

Pins AfterClick(Pins pins, int pinTag) {
    switch (pinTag) {
        case pin::Size:
            if (pins.size) {
                pins.speedBits = pins.speedBytes = pins.times = pins.duration = false;
            }
            break;
        case pin::SpeedBits:
        case pin::SpeedBytes:
            // The clicked pin holds the newer state, so it is the one copied: with both down, a
            // click on SpeedBits arrives as false and true and leaves both up. Copying the other
            // way would undo the click.
            if (pinTag == pin::SpeedBits) {
                pins.speedBytes = pins.speedBits;
            } else {
                pins.speedBits = pins.speedBytes;
            }
            if (pins.speedBits || pins.speedBytes) {
                pins.size = pins.times = pins.duration = false;
            }
            break;
        case pin::Times:
        case pin::Duration:
            if (pinTag == pin::Times) {
                pins.duration = pins.times;
            } else {
                pins.times = pins.duration;
            }
            // Only locking releases the other quantities; unlocking leaves them as they were.
            if (pins.times || pins.duration) {
                pins.size = pins.speedBits = pins.speedBytes = false;
                pins.times = pins.duration = true;
            }
            break;
        default:
            break;
    }
    return pins;
}

Locks LocksOf(const Pins& pins) {
    return {pins.size, pins.speedBits || pins.speedBytes, pins.times || pins.duration};
}

bool FieldEnabled(const FieldInfo& field, const Pins& pins) {
    return !IsDown(pins, PinOf(field));
}

int PinOf(const FieldInfo& field) {
    // The quantity's first pin; QuantityOf groups the fields.
    constexpr std::pair<Quantity, int> kFirstPins[] = {{Quantity::Size, pin::Size},
                                                       {Quantity::Speed, pin::SpeedBits}};
    for (const auto& [quantity, pinTag] : kFirstPins) {
        if (quantity == QuantityOf(field.group)) {
            return pinTag;
        }
    }
    // Any quantity without a row above is locked by the time pins.
    return pin::Times;
}

bool NowEnabled(const Pins& pins) {
    return !pins.times;
}

}  // namespace veldrum
