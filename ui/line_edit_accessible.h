// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct QMetaObject;

namespace veldrum::ui {

// A line edit's text as a screen reader reads it, Qt's own but for its
// attributes: Qt reports them as an empty run at each offset, and Orca,
// joining the runs, drops the last character ("2026-12-1" for 2026-12-17).
// Here the whole text is one run. For the line edits of this class made from
// then on: Qt makes an object's interface as early as the object's first
// child, before its constructor could ask for this.
void UseWholeTextRuns(const QMetaObject& lineEditClass);

}  // namespace veldrum::ui
