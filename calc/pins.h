// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "quantity.h"

namespace veldrum {

// The five lock pins, each down (true) or up; their tags are below.
struct Pins {
    bool size = false;
    bool speedBits = false;
    bool speedBytes = false;
    bool times = false;
    bool duration = false;

    friend constexpr bool operator==(const Pins&, const Pins&) = default;
};

namespace pin {
inline constexpr int Size = 1;
inline constexpr int SpeedBits = 2;
inline constexpr int SpeedBytes = 3;
inline constexpr int Times = 4;
inline constexpr int Duration = 5;
}  // namespace pin

bool IsDown(const Pins& pins, int pinTag);
void SetDown(Pins& pins, int pinTag, bool down);

// The states after the pin with this tag was flipped by a click: the two pins
// of a quantity move together and at most one quantity stays locked.
Pins AfterClick(Pins pins, int pinTag);

Locks LocksOf(const Pins& pins);

// Whether a field may be edited under these pins: not while its quantity is locked.
bool FieldEnabled(const FieldInfo& field, const Pins& pins);
// The first pin of the field's quantity, which locks the field.
int PinOf(const FieldInfo& field);
// The Now button moves the start, so it follows the time's lock.
bool NowEnabled(const Pins& pins);

}  // namespace veldrum
