// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace veldrum::ui {

// A short message under a field for a few seconds, such as why a paste or a
// date was refused; a screen reader hears it as an alert. A new message at
// any field replaces the one showing.
void ShowFieldNotice(QWidget* field, const QString& text);

// The message showing now, empty when none; for the tests.
QString FieldNoticeText();

}  // namespace veldrum::ui
