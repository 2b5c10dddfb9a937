// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

namespace veldrum::ui {

enum class Place { Box, Field, Label, Pin, Button };

// One control of the window at its pixel position inside its parent (the
// window, or a group box). The rows are in creation and tab order.
struct Placement {
    Place kind;
    std::string_view name;
    std::string_view parent;  // empty: the window itself
    int left, top, width, height;
    std::string_view caption;  // boxes, labels, buttons, in English; a field's unit label
                               // comes from the field table
    int labelLeft = 0;         // fields: their unit label, if any
    int labelTop = 0;
    int tag = 0;  // pins
};

inline constexpr int kClientWidth = 549;
inline constexpr int kClientHeight = 320;

std::span<const Placement> WindowLayout();

}  // namespace veldrum::ui
