// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "calc/line_overhead.h"

class QAction;
class QMenu;
class QWidget;

namespace veldrum::ui {

// The protocol in the menu: "Ethernet, IPv4, TCP with timestamps".
QString ProtocolEntry(LineProtocol protocol);
// The choice in a sentence: "Ethernet IPv4 TCP 94.15 %"; a custom frame
// names its parts.
QString ChoiceName(const LineChoice& choice, const Locale& locale);

// What the speed fields' tooltips, a screen reader and the summary add while
// the speed is a line's rate, from the speed the data moves at in bytes/s:
// "line 1 Gbit/s counted in powers of 1000, Ethernet IPv4 TCP 94.15 %: the
// data moves at 941.482 Mbit/s". A speed derived from a size and a time
// (`given` false) is what the data must move at, and the line it needs is
// named. Empty for no speed.
QString LineSentence(const LineChoice& choice, long double payloadBytesPerSecond, bool given,
                     const Locale& locale);

// What a screen reader hears once the choice is gone.
QString LineRemovedSentence();
// What a pasted progress line's notice adds when it removed the choice.
QString LineRemovedByProgress();

// "The speed is a line rate" with an entry for each protocol and Custom…,
// and "The speed is what the data moves at", for the speed fields' context
// menus; made once, on the first such menu, and added to every speed field.
// `choose` gets the entry picked (nothing for the data's speed) and the
// field whose menu it was; `current` tells the choice as the menu opens.
class LineRateMenu {
  public:
    using Choose = std::function<void(std::optional<LineChoice>, QWidget* field)>;
    using Current = std::function<std::optional<LineChoice>()>;

    LineRateMenu(QWidget* window, Choose choose, Current current, const Locale& locale);

    // The field's context menu opens: the two entries join it, once, and a
    // choice made there is the field's.
    void Opening(QWidget* field);

  private:
    void Refresh();

    QWidget* window_;
    Choose choose_;
    Current current_;
    const Locale& locale_;
    QMenu* menu_;
    QAction* custom_;
    QAction* dataSpeed_;
    QWidget* opener_ = nullptr;  // the field whose menu is open
};

}  // namespace veldrum::ui
