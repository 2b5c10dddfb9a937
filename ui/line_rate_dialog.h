// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "calc/line_overhead.h"

class QWidget;

namespace veldrum::ui {

// "Custom…": the frame of a line no entry names, asked in a small modal
// dialog that shows the share as it is filled in. Nothing when cancelled.
std::optional<Frame> AskFrame(QWidget* parent, const Frame& start, const Locale& locale);

}  // namespace veldrum::ui
