// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "script.h"
#include "ui/main.h"

namespace veldrum::drive {

// Runs a script against the real window. Every command is started from the
// event loop, and the next one is scheduled before the current one runs: when
// a command opens a modal box, the box's own loop carries on with the script.
class Driver : public QObject {
  public:
    explicit Driver(std::vector<Command> commands);
    ~Driver() override;

    // Starts the first command once the event loop runs; the loop ends with
    // the exit code (0 all passed, 1 a check failed, 2 the script is wrong).
    void Begin();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Box {
        QString title;
        QString text;
    };

    void Step();
    // True while the next command has to wait for the platform to catch up.
    bool Settling();
    // False stops the run with exit code 2; `fatal_` says why.
    bool Execute(const Command& c);
    void Finish();

    // `menu`: the control's context menu opened, and the entry at the end of
    // the path picked; false for an entry that is not there or greyed out.
    bool ChooseFromMenu(const Command& c, QWidget* w);
    // What hovering the control's centre shows.
    QString ToolTipOf(QWidget* w) const;
    QWidget* Control(const QString& name) const;
    QString ControlLine(const QString& name, QWidget* w) const;
    QString ControlText(QWidget* w) const;
    QString FocusName() const;
    QStringList ControlOrder() const;
    QMessageBox* OpenBox() const;
    bool BlockedByBox(QWidget* w) const;
    QWidget* KeyTarget() const;
    void SendKey(const KeyStroke& k) const;
    void Check(const Command& c, bool ok, const QString& expected, const QString& found);
    bool Fatal(const QString& message);

    std::vector<Command> commands_;
    size_t next_ = 0;
    QTimer stepTimer_;
    // After a box closed: the next command waits until the box's loop has
    // ended, so it sees what the code behind the box did.
    int waitBelowLevel_ = 0;
    QHash<const QMessageBox*, int> boxLoopLevels_;
    QPointer<QMessageBox> boxToActivate_;
    bool settleAfterBox_ = false;
    bool activationAsked_ = false;
    int settleTries_ = 0;

    // Scripts must never depend on the machine: a fixed clock and locale
    // until the script sets its own.
    DateTime clock_ = FromCivil({2024, 5, 6, 10, 0, 0, 0});
    QByteArray zone_ = "UTC";
    Locale locale_;                                              // . , : / MDY 4
    QLocale qtLocale_{QLocale::English, QLocale::UnitedStates};  // for Qt's own texts
    std::unique_ptr<ui::TfrmMain> window_;
    QObject* thrower_ = nullptr;
    std::vector<Box> boxesSinceShow_;

    int passed_ = 0;
    int failed_ = 0;
    int line_ = 0;
    QString fatal_;
};

}  // namespace veldrum::drive
