// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "limit_menu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

#include "calc/rate_limit.h"
#include "core_text.h"

namespace veldrum::ui {
namespace {

// The option as copied, and a word where the tool takes no more than it.
QString Shown(const RateTool& tool, long double bytesPerSecond, const std::string& option) {
    const QString text = QString::fromStdString(option);
    return RateLimitCapped(tool, bytesPerSecond)
               ? QCoreApplication::translate("Limits", "%1, the largest it takes").arg(text)
               : text;
}

}  // namespace

QMenu* AddLimitMenu(QWidget* field, std::function<long double()> bytesPerSecond) {
    auto* menu = new QMenu(QCoreApplication::translate("Limits", "Copy as a limit for"), field);
    menu->setObjectName(QStringLiteral("limitMenu"));
    // A popup takes the application's font, not its field's.
    menu->setFont(field->font());
    for (const RateTool& tool : RateTools()) {
        // The tools' names and options are theirs in every language.
        QAction* entry = menu->addAction(Text(tool.name));
        QObject::connect(entry, &QAction::triggered, entry, [&tool, bytesPerSecond] {
            if (const auto option = RateLimitOption(tool, bytesPerSecond())) {
                QGuiApplication::clipboard()->setText(QString::fromStdString(*option));
            }
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, bytesPerSecond] {
        const long double speed = bytesPerSecond();
        const QList<QAction*> entries = menu->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const RateTool& tool = RateTools()[static_cast<size_t>(i)];
            const auto option = RateLimitOption(tool, speed);
            // The option stands beside its tool, where a key would, and so
            // does why there is none.
            entries[i]->setText(Text(tool.name) + QLatin1Char('\t') +
                                (option ? Shown(tool, speed, *option)
                                        : QCoreApplication::translate(
                                              "Limits", "none, below the smallest it takes")));
            entries[i]->setEnabled(option.has_value());
        }
    });
    field->addAction(menu->menuAction());
    return menu;
}

QStringList LimitLines(long double bytesPerSecond) {
    QStringList lines;
    if (!(bytesPerSecond > 0)) {
        return lines;
    }
    for (const RateTool& tool : RateTools()) {
        const auto option = RateLimitOption(tool, bytesPerSecond);
        lines << (option ? QCoreApplication::translate("Limits", "Limit for %1: %2")
                               .arg(Text(tool.name), Shown(tool, bytesPerSecond, *option))
                         : QCoreApplication::translate(
                               "Limits",
                               "Limit for %1: none, the speed is below the smallest it takes")
                               .arg(Text(tool.name)));
    }
    return lines;
}

}  // namespace veldrum::ui
