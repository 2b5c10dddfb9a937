// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "datetime.h"
#include "field_set.h"
#include "quantity.h"

namespace veldrum {

// The calculation's one warning: some values were cut to their limits.
enum class Warning { Limit };

// The first cut of a calculation: the quantity cut to its limit and the
// amount it would have had, in its base unit (bytes, bytes/s, seconds), so
// that the warning can say how far the values disagree.
struct LimitCutOf {
    Quantity quantity = Quantity::None;
    long double needed = 0;
};

// What the calculation needs of the window; tests supply a fake one.
class Form {
  public:
    virtual ~Form() = default;

    virtual FieldSet& Fields() = 0;
    virtual Locks LockState() const = 0;
    // Modal: returns when the user has dismissed the warning.
    virtual void ShowError(Warning warning, const LimitCutOf& cut) = 0;
    // The current local wall-clock date and time.
    virtual DateTime Now() = 0;
    // How far the user's clocks are ahead of UTC, in milliseconds, at a
    // moment written as a UTC date-time.
    virtual int64_t UtcOffsetAt(DateTime utc) = 0;
    // The data's part of a speed the user gives: below 1 while the speed is
    // a line's rate, whose framing and headers take the rest.
    virtual long double PayloadShare() const { return 1; }
};

}  // namespace veldrum
