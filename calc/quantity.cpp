// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantity.h"

#include <utility>

namespace veldrum {

// Maps field groups and tags to the quantity they measure, and picks which quantity is
// recalculated after an edit. Derived settles on a second known quantity besides the edited one,
// and what remains is the answer.
Quantity QuantityOf(Group group) {
    switch (group) {
        case Group::Size:
            return Quantity::Size;
        case Group::SpeedBits:
        case Group::SpeedBytes:
            return Quantity::Speed;
        case Group::Times:
        case Group::Duration:
            break;
    }
    return Quantity::Time;
}

Quantity QuantityOfTag(int tag) {
    const FieldInfo* field = FindField(tag);
    return field == nullptr ? Quantity::None : QuantityOf(field->group);
}

Quantity Derived(Quantity edited, Quantity previous, Locks locks) {
    if (edited == Quantity::None) {
        return Quantity::None;
    }
    // Only one quantity is ever locked; were two, the later in this order wins.
    Quantity known = Quantity::None;
    for (auto [quantity, locked] :
         {std::pair{Quantity::Size, locks.size}, std::pair{Quantity::Speed, locks.speed},
          std::pair{Quantity::Time, locks.time}}) {
        // A lock on the edited quantity itself tells nothing new, so it is passed over.
        if (locked && quantity != edited) {
            known = quantity;
        }
    }
    // The earlier edit counts only without such a lock: size edited after speed derives the time,
    // but with the time locked it derives the speed.
    if (known == Quantity::None && previous != edited) {
        known = previous;
    }
    if (known == Quantity::None) {
        return Quantity::None;
    }
    for (Quantity third : {Quantity::Size, Quantity::Speed, Quantity::Time}) {
        if (third != edited && third != known) {
            return third;
        }
    }
    return Quantity::None;
}

}  // namespace veldrum
