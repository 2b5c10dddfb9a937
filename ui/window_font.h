// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QLabel;
class QWidget;

namespace veldrum::ui {

// A caption and the pixels it may take before it runs into a border or the
// next control.
struct TextRoom {
    QString text;
    int room;
};

inline constexpr int kFontPixels = 11;
// The face the layout is measured for.
inline constexpr char kWindowFamily[] = "Tahoma";

bool Fits(const QFont& font, std::span<const TextRoom> rooms);

// Debian's Tahoma look-alike, which ships outside fontconfig's paths, where
// no Tahoma is installed: its regular face.
void AddTahomaLookAlike();
// Its bold face, which only the calendar draws, once the regular one was
// added; the start does without it.
void AddTahomaLookAlikeBold();

// Whether the font database holds the family, installed or added.
bool IsInstalled(const QString& family);

// The family at 11 pixels, or nothing where it is not installed.
std::optional<QFont> InstalledFont(const QString& family);

// The family at 11 pixels where it is installed. Elsewhere the system's own
// face at the largest size up to that at which every text fits: the layout
// is measured for Tahoma, and a wider face at the same size runs captions
// into their fields.
QFont WindowFont(const QString& family, std::span<const TextRoom> rooms);

// Every caption on the window: labels, group boxes and push buttons.
std::vector<TextRoom> TextRooms(const QWidget& window);

// Sizes a one-line caption to its text as QLabel's size hint does, from one
// layout of the text where the hint makes three.
void FitCaption(QLabel& label);

// Gives the window its font and sizes its labels to it.
void UseWindowFont(QWidget& window, const QString& family);

// Runs build with the application's font lent the window's face. A line edit
// lays out its first, empty text in the application's font before it takes
// its own, and would load a second face that nothing shows.
void WithFontLent(const QFont& font, const std::function<void()>& build);

}  // namespace veldrum::ui
