// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>

#include "calc/locale.h"

namespace veldrum::ui {

// The core's conventions taken from a Qt locale.
Locale FromQLocale(const QLocale& locale);

}  // namespace veldrum::ui
