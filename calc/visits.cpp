// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "visits.h"

#include "quantity.h"

namespace veldrum {

// Decides whether a calculation counts as a visit, and shifts the current tag to previous only
// when the visit leaves its quantity.
std::optional<Visits> Visit(Visits visits, int tag, bool changed, bool quantityIsZero) {
    const Quantity quantity = QuantityOfTag(tag);
    if (quantity != Quantity::None && quantityIsZero &&
        (!changed || MovesOnlyTheCalendar(tag, quantityIsZero))) {
        return std::nullopt;
    }
    // Two different tags without a quantity don't count as the same, so previous still shifts.
    const bool sameQuantity =
        quantity != Quantity::None && quantity == QuantityOfTag(visits.current);
    if (tag != visits.current && !sameQuantity) {
        visits.previous = visits.current;
    }
    visits.current = tag;
    return visits;
}

bool MovesOnlyTheCalendar(int tag, bool quantityIsZero) {
    // Relies on the tags' numeric order: whatever lies between the two bounds counts.
    return quantityIsZero && tag >= tag::TimeStart && tag <= tag::DateEnd;
}

}  // namespace veldrum
