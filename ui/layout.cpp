// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout.h"

#include <QtGlobal>
#include <array>

namespace veldrum::ui {
namespace {

using enum Place;

// The captions are in English; they are translated where they are shown.
// Fields are 21 high; their unit labels sit 3 pixels lower, but for the row
// marked.
constexpr std::array kLayout{
    Placement{Button, "btnReset", "", 465, 278, 75, 25, QT_TRANSLATE_NOOP("Window", "Reset")},

    Placement{Box, "gboxSize", "", 8, 8, 217, 161, QT_TRANSLATE_NOOP("Window", "Size")},
    Placement{Pin, "sbSize", "gboxSize", 191, 3, 23, 23, "", 0, 0, 1},
    Placement{Field, "speBytes", "gboxSize", 13, 24, 130, 21, "", 150, 27},
    Placement{Field, "speKB", "gboxSize", 13, 51, 130, 21, "", 150, 54},
    Placement{Field, "speMB", "gboxSize", 13, 78, 130, 21, "", 150, 81},
    Placement{Field, "speGB", "gboxSize", 13, 105, 130, 21, "", 150, 109},  // 4 lower
    Placement{Field, "speTB", "gboxSize", 13, 132, 130, 21, "", 150, 135},

    Placement{Box, "gboxSpeedBits", "", 231, 8, 154, 161,
              QT_TRANSLATE_NOOP("Window", "Speed (bits)")},
    Placement{Pin, "sbSpeedBits", "gboxSpeedBits", 128, 3, 23, 22, "", 0, 0, 2},
    Placement{Field, "speBit_S", "gboxSpeedBits", 13, 24, 89, 21, "", 108, 27},
    Placement{Field, "speKbit_S", "gboxSpeedBits", 13, 51, 89, 21, "", 108, 54},
    Placement{Field, "speMbit_S", "gboxSpeedBits", 13, 78, 89, 21, "", 108, 81},
    Placement{Field, "speGbit_S", "gboxSpeedBits", 13, 105, 89, 21, "", 108, 108},
    Placement{Field, "speTbit_S", "gboxSpeedBits", 13, 132, 89, 21, "", 108, 135},

    Placement{Box, "gboxSpeedBytes", "", 391, 8, 154, 161,
              QT_TRANSLATE_NOOP("Window", "Speed (bytes)")},
    Placement{Pin, "sbSpeedBytes", "gboxSpeedBytes", 128, 3, 23, 22, "", 0, 0, 3},
    Placement{Field, "speByte_S", "gboxSpeedBytes", 13, 24, 89, 21, "", 108, 27},
    Placement{Field, "speKbyte_S", "gboxSpeedBytes", 13, 51, 89, 21, "", 108, 54},
    Placement{Field, "speMbyte_S", "gboxSpeedBytes", 13, 78, 89, 21, "", 108, 81},
    Placement{Field, "speGbyte_S", "gboxSpeedBytes", 13, 105, 89, 21, "", 108, 108},
    Placement{Field, "speTbyte_S", "gboxSpeedBytes", 13, 132, 89, 21, "", 108, 135},

    Placement{Box, "gboxTimes", "", 8, 175, 154, 138, QT_TRANSLATE_NOOP("Window", "Times")},
    Placement{Pin, "sbTimes", "gboxTimes", 128, 3, 23, 22, "", 0, 0, 4},
    Placement{Field, "speSeconds", "gboxTimes", 13, 24, 89, 21, "", 108, 27},
    Placement{Field, "speMinutes", "gboxTimes", 13, 51, 89, 21, "", 108, 54},
    Placement{Field, "speHours", "gboxTimes", 13, 78, 89, 21, "", 108, 81},
    Placement{Field, "speDays", "gboxTimes", 13, 105, 89, 21, "", 108, 108},

    Placement{Box, "gboxDuration", "", 168, 175, 291, 138, QT_TRANSLATE_NOOP("Window", "Duration")},
    Placement{Pin, "sbDuration", "gboxDuration", 265, 3, 23, 22, "", 0, 0, 5},
    Placement{Label, "lblDuration", "gboxDuration", 12, 27, 0, 0,
              QT_TRANSLATE_NOOP("Window", "Duration:")},
    Placement{Field, "speDurationDays", "gboxDuration", 60, 24, 45, 21, "", 105, 27},
    Placement{Field, "speDurationTime", "gboxDuration", 139, 24, 73, 21, ""},
    Placement{Label, "lblStart", "gboxDuration", 26, 54, 0, 0,
              QT_TRANSLATE_NOOP("Window", "Start:")},
    Placement{Field, "speTimeStart", "gboxDuration", 60, 51, 73, 21, ""},
    Placement{Field, "dedDateStart", "gboxDuration", 139, 51, 94, 21, ""},
    Placement{Button, "btnNow", "gboxDuration", 239, 51, 49, 21,
              QT_TRANSLATE_NOOP("Window", "Now")},
    Placement{Label, "lblEnd", "gboxDuration", 32, 81, 0, 0, QT_TRANSLATE_NOOP("Window", "End:")},
    Placement{Field, "speTimeEnd", "gboxDuration", 60, 78, 73, 21, ""},
    Placement{Field, "dedDateEnd", "gboxDuration", 139, 78, 94, 21, ""},
};

}  // namespace

// A box stands before the rows that name it as parent, so creating the controls in row order finds
// each parent already made; moving a row also moves its control in the tab order. Positions count
// from the parent, not from the window: speGB at 13, 105 in gboxSize, itself at 8, 8, lands at 21,
// 113 in the window. Its unit label at 150, 109 starts 7 pixels past the field's right edge, 13 +
// 130 = 143. Fields whose rows leave out the last numbers, such as speTimeStart, have no unit
// label.
std::span<const Placement> WindowLayout() {
    // The span views kLayout itself, which lasts as long as the program, as do the literals behind
    // its string views, so a caller may keep both. The array takes its size from its rows.
    // QT_TRANSLATE_NOOP leaves the English text as it is and only marks it for translation, so a
    // lookup must use the same context, "Window". A pin's left edge also bounds its box's caption:
    // the one at 191 in gboxSize leaves GroupBox::CaptionRoom() 191 - 8 - 2 = 181 pixels, the ones
    // at 128 leave 118.
    return kLayout;
}

}  // namespace veldrum::ui
