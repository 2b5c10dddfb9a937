// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "calc/form.h"
#include "calc/locale.h"

namespace veldrum::ui {

// What a cut to a limit took away, in the quantity's largest unit: "The time
// stops at 1,000 days; this transfer needs 6,213.778 days." Empty when
// nothing was cut.
QString LimitCutText(const LimitCutOf& cut, const Locale& locale);

}  // namespace veldrum::ui
