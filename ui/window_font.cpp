// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_font.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <deque>
#include <utility>

#include "group_box.h"

namespace veldrum::ui {
namespace {

constexpr int kSmallestPixels = 7;

constexpr const char* kLookAlike = "/usr/share/wine/fonts/tahoma.ttf";
constexpr const char* kLookAlikeBold = "/usr/share/wine/fonts/tahomabd.ttf";
bool lookAlikeBoldToCome = false;

// A label may run up to the next control on its line, or to its parent's frame.
int LabelRoom(const QLabel& label) {
    const QWidget* parent = label.parentWidget();
    const int frame = qobject_cast<const QGroupBox*>(parent) != nullptr ? 2 : 0;
    int right = parent->width() - frame;
    const QRect line(0, label.y(), parent->width(), 1);
    for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (sibling != &label && sibling->x() > label.x() && sibling->geometry().intersects(line)) {
            right = std::min(right, sibling->x());
        }
    }
    return right - label.x();
}

int ButtonRoom(const QPushButton& button) {
    const QStyle* style = button.style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                       style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    return button.width() - 2 * margin;
}

// Adds the face from a mapping of its file kept for the program's life, so
// that the font system and the glyph engine read the one mapping: added by
// name, each of them opens and maps the file anew.
int AddMappedFont(const char* path) {
    static std::deque<QFile> files;
    QFile& file = files.emplace_back(QString::fromLatin1(path));
    const uchar* data = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    if (data == nullptr) {
        return -1;
    }
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
        reinterpret_cast<const char*>(data), static_cast<qsizetype>(file.size())));
}

}  // namespace

bool Fits(const QFont& font, std::span<const TextRoom> rooms) {
    const QFontMetrics metrics(font);
    return std::all_of(rooms.begin(), rooms.end(), [&](const TextRoom& r) {
        return metrics.horizontalAdvance(r.text) <= r.room;
    });
}

void AddTahomaLookAlike() {
    if (!IsInstalled(QString::fromLatin1(kWindowFamily))) {
        lookAlikeBoldToCome = AddMappedFont(kLookAlike) != -1;
    }
}

void AddTahomaLookAlikeBold() {
    if (std::exchange(lookAlikeBoldToCome, false)) {
        AddMappedFont(kLookAlikeBold);
    }
}

bool IsInstalled(const QString& family) {
    // hasFamily first asks the system's configuration which family it would
    // substitute, the dearest step of the whole look-up.
    return !QFontDatabase::styles(family).isEmpty();
}

std::optional<QFont> InstalledFont(const QString& family) {
    if (!IsInstalled(family)) {
        return std::nullopt;
    }
    QFont font(family);
    font.setPixelSize(kFontPixels);
    return font;
}

QFont WindowFont(const QString& family, std::span<const TextRoom> rooms) {
    if (std::optional<QFont> installed = InstalledFont(family)) {
        return *installed;
    }
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (int pixels = kFontPixels; pixels >= kSmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        if (Fits(font, rooms)) {
            break;
        }
    }
    return font;
}

std::vector<TextRoom> TextRooms(const QWidget& window) {
    std::vector<TextRoom> rooms;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* box = qobject_cast<const GroupBox*>(w)) {
            rooms.push_back({box->title(), box->CaptionRoom()});
        } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
            rooms.push_back({label->text(), LabelRoom(*label)});
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            rooms.push_back({button->text(), ButtonRoom(*button)});
        }
    }
    return rooms;
}

void WithFontLent(const QFont& font, const std::function<void()>& build) {
    const QFont own = QApplication::font();
    // Underlined, the loan differs from the window's font, and the widgets
    // inherit theirs from the window as they do under any other application
    // font; only a line edit's first layout, dropped at once, reads it.
    QFont lent = font;
    lent.setUnderline(true);
    QApplication::setFont(lent);
    build();
    QApplication::setFont(own);
}

void FitCaption(QLabel& label) {
    // The hint's own room and flags for a label without frame, margin, indent or mnemonic.
    label.resize(label.fontMetrics()
                     .boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, label.text())
                     .size());
}

void UseWindowFont(QWidget& window, const QString& family) {
    window.setFont(WindowFont(family, TextRooms(window)));
    for (QLabel* label : window.findChildren<QLabel*>()) {
        FitCaption(*label);
    }
}

}  // namespace veldrum::ui
