// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field_table.h"

namespace veldrum {

// The three locked quantities, from the pins.
struct Locks {
    bool size = false;
    bool speed = false;
    bool time = false;
};

// The three quantities the window relates; the two speed ladders are one
// quantity, and so are the times and the duration.
enum class Quantity { None, Size, Speed, Time };

Quantity QuantityOf(Group group);
// None for a tag that no field carries.
Quantity QuantityOfTag(int tag);

// Which quantity a calculation derives after an edit of `edited`: the edited
// quantity and one other are known, the locked one, else the one edited
// before; the third is derived. None when no other quantity is known.
Quantity Derived(Quantity edited, Quantity previous, Locks locks);

}  // namespace veldrum
