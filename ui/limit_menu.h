// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

namespace veldrum::ui {

// "Copy as a limit for" in a speed field's context menu: an entry for each
// transfer tool that copies its rate-limit option for the speed. The speed
// in bytes/s is read as the menu opens; an entry whose tool cannot be held
// to it (a speed of 0, or below the tool's smallest limit) is greyed out.
QMenu* AddLimitMenu(QWidget* field, std::function<long double()> bytesPerSecond);

// A submenu of a field's context menu as a screen reader should hear it:
// its entry says that it opens one, and is heard again on the way back.
void ReadAsSubmenu(QMenu* submenu);

// The same list for the summary: "Limit for rsync --bwlimit: --bwlimit=10240".
// Empty for no speed.
QStringList LimitLines(long double bytesPerSecond);

}  // namespace veldrum::ui
