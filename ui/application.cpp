// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <QMessageBox>
#include <exception>

#include "date_edit.h"
#include "line_edit_accessible.h"
#include "window_font.h"
#include "window_icon.h"

namespace veldrum::ui {

// QApplication keeps the reference to argc, so the caller's variable must outlive this object.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QString::fromLatin1(kTitle));
    setDesktopFileName(QStringLiteral("io.github.veldrum.veldrum"));
    SetIconAfterFirstPaint(*this);
    AddTahomaLookAlike();
    UseWholeTextRuns(DateEdit::staticMetaObject);
}

QString Application::ErrorText(const QString& message) {
    // The empty test comes first because back() needs a character. The comparison is by code:
    // "Disk full" gains a stop, "Failed)" stays as it is, and "Failed?" becomes "Failed?.".
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // Copied here, as the exception is gone once the handler ends.
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QCoreApplication::translate("Application", "Unknown error");
    }
    // exec() runs a nested event loop, whose events come through notify() again.
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kTitle), ErrorText(message),
                    QMessageBox::Ok, activeWindow());
    box.exec();
    return false;
}

}  // namespace veldrum::ui
