// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace veldrum {

// The two tags the calculation keeps between its calls: they decide which
// quantity counts as edited before the current one.
struct Visits {
    int current = 0;   // the tag calculated last
    int previous = 0;  // a tag of the quantity visited before the current one, or 0

    friend constexpr bool operator==(const Visits&, const Visits&) = default;
};

// The tags after a calculation for the field with this tag, or nothing when
// the call is no visit at all: a field passed through without a change while
// its quantity is 0 says nothing about what the user knows. Every call for
// the current quantity, in whichever of its fields, continues the one visit.
// A start or an end typed while the time is 0 is no visit either: it moves
// both, as one moment, and changes no quantity.
std::optional<Visits> Visit(Visits visits, int tag, bool changed, bool quantityIsZero);

// Whether a change of the field with this tag, no visit as above, still moves
// start and end: it is a start or an end, and the time is 0.
bool MovesOnlyTheCalendar(int tag, bool quantityIsZero);

}  // namespace veldrum
