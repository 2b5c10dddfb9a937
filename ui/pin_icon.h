// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace veldrum::ui {

// The lock pin: up (lying on its side) when off, pushed in when on, lighter
// when disabled, and pushed in but darker while the mouse is over or holds an
// up pin (the Active mode). Drawn at whatever pixels the screen asks for, so
// there is no file to read and no image plugin to load at start-up.
const QIcon& PinIcon();

}  // namespace veldrum::ui
