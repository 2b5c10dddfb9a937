// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace veldrum::ui {

// The lock pin: up (lying on its side) when off, pushed in when on, faint
// when disabled. The mouse over a pin or holding it (the Active mode) raises
// an up pin and brightens a down one, so a locked pin reads as locked under
// the mouse too. Drawn from the application's palette at whatever pixels the
// screen asks for, so there is no file to read and no image plugin to load at
// start-up.
const QIcon& PinIcon();

}  // namespace veldrum::ui
