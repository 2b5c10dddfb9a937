// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

#include "calc/datetime.h"
#include "calc/field_set.h"
#include "calc/form.h"
#include "calc/locale.h"
#include "calc/time_zone.h"

namespace veldrum::test {

// A window without widgets: the real fields, pins as plain flags, a clock the
// test sets, and a warning box that only takes notes.
class FakeForm : public Form {
  public:
    // What a warning box saw: its warning and every field's text while it was open.
    struct WarningBox {
        veldrum::Warning warning;
        veldrum::LimitCutOf cut;
        std::map<int, std::string> fieldTexts;
    };

    explicit FakeForm(Locale locale = {}) : fields_(std::move(locale)) {}

    FieldSet& Fields() override { return fields_; }
    Locks LockState() const override { return locks; }
    void ShowError(veldrum::Warning warning, const veldrum::LimitCutOf& cut) override;
    DateTime Now() override { return clock; }
    int64_t UtcOffsetAt(DateTime utc) override { return zone ? zone(utc) : 0; }
    long double PayloadShare() const override { return share; }

    std::map<int, std::string> Texts() const;

    Locks locks;
    DateTime clock;
    UtcOffset zone;  // UTC when empty
    long double share = 1;
    std::vector<WarningBox> warnings;

  private:
    FieldSet fields_;
};

}  // namespace veldrum::test
