// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace veldrum::ui {

// The program's icon at 16 to 256 pixels, each size drawn to the pixel. The
// pictures are read when a size is first asked for, not when the icon is
// made, so a start that never shows the icon (the offscreen platform, the
// command line's answers) decodes none of them.
QIcon WindowIcon();

}  // namespace veldrum::ui
