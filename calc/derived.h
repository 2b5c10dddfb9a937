// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <vector>

#include "field_set.h"
#include "quantity.h"

namespace veldrum {

// The text of every field, in creation order.
std::vector<std::string> FieldTexts(const FieldSet& fields);

// The quantity that a calculation of the `edited` quantity derived, told by
// the fields it changed: a quantity other than the edited one whose fields
// show other than `before`. None when no such field changed, so a pass that
// calculates the same again derives nothing.
Quantity ChangedQuantity(const FieldSet& fields, Quantity edited,
                         std::span<const std::string> before);

}  // namespace veldrum
