// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "fields.h"

namespace veldrum {

// Every field of the window, made from the field table, in creation order.
class FieldSet {
  public:
    explicit FieldSet(Locale locale);
    // The fields refer to the locale held here.
    FieldSet(const FieldSet&) = delete;
    FieldSet& operator=(const FieldSet&) = delete;

    const Locale& FieldLocale() const { return locale_; }
    std::span<Field* const> All() const { return order_; }

    Field* Find(int tag) const;
    Field* Find(std::string_view name) const;

    // These throw std::out_of_range for a tag of another kind or of no field.
    NumericField& Numeric(int tag) const;
    TimeField& Time(int tag) const;
    DateField& Date(int tag) const;

    // Every field's notices held for the life of the returned object.
    class NoticeHold {
      public:
        explicit NoticeHold(const FieldSet& fields);
        ~NoticeHold();
        NoticeHold(const NoticeHold&) = delete;
        NoticeHold& operator=(const NoticeHold&) = delete;
        // What changed so far is shown now, before a box covers the window.
        void Flush() const;

      private:
        const FieldSet& fields_;
    };
    [[nodiscard]] NoticeHold HoldNotices() const { return NoticeHold(*this); }

  private:
    Locale locale_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Field*> order_;
};

// The amount a numeric field stands for, in its group's base unit and
// unrounded: a field the user changed holds that of its own edit (the
// amount pasted, or its text) until the next calculation; any other, that
// of its group's base field.
long double UnroundedAmount(const FieldSet& fields, const Field& field);

}  // namespace veldrum
