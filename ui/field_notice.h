// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace veldrum::ui {

// A short message under a field for a few seconds, such as why a paste or a
// date was refused; a screen reader hears it as an alert. A new message at
// any field replaces the one showing. The same message again at the same
// field while it shows (a key held down, a burst of the same refusal) only
// keeps it longer, and is not heard again.
void ShowFieldNotice(QWidget* field, const QString& text);
// The same, for a screen reader that hears what it says otherwise.
void ShowFieldNoticeQuietly(QWidget* field, const QString& text);

// The field's message, if it shows one, ends: the field was edited since.
void EndFieldNotice(const QWidget* field);

// Whichever message shows ends: a field was edited, or Reset or Now made
// every field new.
void EndFieldNotices();

// The message showing now, empty when none; for the tests.
QString FieldNoticeText();

}  // namespace veldrum::ui
