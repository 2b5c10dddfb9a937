// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

namespace veldrum::bench {

// What the window's start-up is measured against: a plain Qt window of the
// same size with a line edit for every field of the window, in four group
// boxes, one for each quantity.
inline std::unique_ptr<QWidget> BareWindow(std::vector<QLineEdit*>* edits = nullptr) {
    constexpr int kWidth = 549;
    constexpr int kHeight = 320;
    struct Box {
        const char* title;
        int edits;
    };
    constexpr Box kBoxes[] = {{"Size", 5}, {"Speed", 10}, {"Times", 4}, {"Duration", 6}};
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kWidth, kHeight);
    int i = 0;
    for (const Box& b : kBoxes) {
        auto* box = new QGroupBox(QString::fromLatin1(b.title), window.get());
        box->setGeometry(4 + i % 2 * 272, 4 + i / 2 * 158, 268, 154);
        for (int e = 0; e < b.edits; ++e) {
            auto* edit = new QLineEdit(QStringLiteral("0"), box);
            edit->setGeometry(8 + e / 5 * 130, 20 + e % 5 * 26, 120, 21);
            if (edits != nullptr) {
                edits->push_back(edit);
            }
        }
        ++i;
    }
    return window;
}

}  // namespace veldrum::bench
