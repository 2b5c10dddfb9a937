// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/datetime.h"

namespace veldrum::ui {

// The local wall-clock date and time as the system shows it, to the millisecond.
DateTime LocalNow();

}  // namespace veldrum::ui
