// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "derived.h"

namespace veldrum {

// Snapshots the text of every field so that a later comparison, position by position, can tell
// which quantity other than the edited one now shows something else.
std::vector<std::string> FieldTexts(const FieldSet& fields) {
    std::vector<std::string> texts;
    for (const Field* f : fields.All()) {
        texts.push_back(f->Text());
    }
    return texts;
}

Quantity ChangedQuantity(const FieldSet& fields, Quantity edited,
                         std::span<const std::string> before) {
    const auto all = fields.All();
    // Indexes match because both sides follow creation order; fields beyond a shorter `before` are
    // not compared.
    for (std::size_t i = 0; i < all.size() && i < before.size(); ++i) {
        const Quantity quantity = QuantityOf(all[i]->Info().group);
        if (quantity != edited && all[i]->Text() != before[i]) {
            return quantity;
        }
    }
    return Quantity::None;
}

}  // namespace veldrum
