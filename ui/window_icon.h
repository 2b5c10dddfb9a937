// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

class QApplication;

namespace veldrum::ui {

// The program's icon at 16 to 256 pixels, each size drawn to the pixel. The
// pictures are read when a size is first asked for, not when the icon is
// made, so a start that never shows the icon (the offscreen platform, the
// command line's answers) decodes none of them.
QIcon WindowIcon();

// Gives the application WindowIcon() just after the first paint of one of its
// windows. On X11 every size of the icon goes to the window manager with the
// window, decoded and converted before the window is mapped: an eighth of the
// start-up's work. Set a moment later, the icon reaches the window manager
// with the first picture of the window instead of delaying it.
void SetIconAfterFirstPaint(QApplication& app);

}  // namespace veldrum::ui
