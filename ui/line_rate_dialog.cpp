// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_rate_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace veldrum::ui {
namespace {

// Asks for a line's frame in a modal form and returns it only if it has no fault. The widgets
// start from the caller's frame and hold the state from then on; one lambda reads them back into a
// Frame, and another shows that frame's Reading and switches the OK button. The second runs once
// before the dialog opens and again on each change. FaultOf decides all three: the text shown, the
// button and the result.
QString Tr(const char* text) {
    return QCoreApplication::translate("LineRate", text);
}

// Why the frame cannot be, or how much of it is the data's.
QString Reading(const Frame& frame, const Locale& locale) {
    // A fault is reported before any share is worked out, so ShareOf is reached only with a frame
    // that FaultOf accepts.
    switch (FaultOf(frame)) {
        case FrameFault::MtuTooSmall:
            // The smallest MTU depends on the IP version, so switching the version alone can raise
            // or clear this fault.
            return Tr("The MTU must be at least %1 for %2")
                .arg(frame.ipv6 ? kMinMtuIpv6 : kMinMtuIpv4)
                .arg(frame.ipv6 ? QStringLiteral("IPv6") : QStringLiteral("IPv4"));
        case FrameFault::MtuTooLarge:
            return Tr("The MTU can be at most %1").arg(kMaxMtu);
        case FrameFault::TunnelTooLarge:
            return Tr("A tunnel adds at most %1 bytes").arg(kMaxTunnelBytes);
        case FrameFault::None:
            break;
    }
    const LineShare share = ShareOf(frame);
    return Tr("%1 of %2 bytes on the wire are data: %3 %")
        .arg(share.payload)
        .arg(share.wire)
        .arg(QString::fromStdString(PercentText(share, locale)));
}

}  // namespace

std::optional<Frame> AskFrame(QWidget* parent, const Frame& start, const Locale& locale) {
    // The dialog lives on the stack and owns its widgets, so they are gone once this function
    // returns; the result is a Frame by value.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("lineRateDialog"));
    dialog.setWindowTitle(Tr("Custom line"));
    auto* form = new QFormLayout(&dialog);

    // Wider than the limits, so that a number past them is shown and said,
    // not refused without a word.
    auto* mtu = new QSpinBox(&dialog);
    mtu->setObjectName(QStringLiteral("mtu"));
    // The range goes before the value: a new spin box stops at 99 and would cut an MTU of 1500 to
    // that.
    mtu->setRange(0, 99999);
    mtu->setValue(start.mtu);
    form->addRow(Tr("&MTU, in bytes:"), mtu);

    auto* ip = new QComboBox(&dialog);
    ip->setObjectName(QStringLiteral("ipVersion"));
    // The order matters: index 1 means IPv6 both here and where the frame is read back.
    ip->addItems({QStringLiteral("IPv4"), QStringLiteral("IPv6")});
    ip->setCurrentIndex(start.ipv6 ? 1 : 0);
    form->addRow(Tr("&IP version:"), ip);

    auto* timestamps = new QCheckBox(Tr("TCP &timestamps (Linux and macOS send them)"), &dialog);
    timestamps->setObjectName(QStringLiteral("timestamps"));
    timestamps->setChecked(start.timestamps);
    form->addRow(timestamps);
    auto* vlan = new QCheckBox(Tr("A &VLAN tag"), &dialog);
    vlan->setObjectName(QStringLiteral("vlan"));
    vlan->setChecked(start.vlan);
    form->addRow(vlan);
    auto* pppoe = new QCheckBox(QStringLiteral("&PPPoE"), &dialog);
    pppoe->setObjectName(QStringLiteral("pppoe"));
    pppoe->setChecked(start.pppoe);
    form->addRow(pppoe);

    auto* tunnel = new QSpinBox(&dialog);
    tunnel->setObjectName(QStringLiteral("tunnelBytes"));
    tunnel->setRange(0, 9999);
    tunnel->setValue(start.tunnelBytes);
    tunnel->setToolTip(Tr("WireGuard adds %1 bytes over IPv4, %2 over IPv6")
                           .arg(kWireGuardOverIpv4)
                           .arg(kWireGuardOverIpv6));
    // The key is U because T belongs to the timestamps box.
    form->addRow(Tr("T&unnel, in bytes:"), tunnel);

    auto* reading = new QLabel(&dialog);
    reading->setObjectName(QStringLiteral("share"));
    form->addRow(reading);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    form->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    auto frame = [=] {
        // The values follow the order of Frame's members. Several neighbours are bools, so two
        // swapped ones would still compile.
        return Frame{mtu->value(),      ip->currentIndex() == 1, timestamps->isChecked(),
                     vlan->isChecked(), pppoe->isChecked(),      tunnel->value()};
    };
    // The widget pointers are copied, while the locale is held by reference; that holds because
    // the connections end with the dialog, inside this call.
    auto update = [=, &locale] {
        const Frame f = frame();
        reading->setText(Reading(f, locale));
        // The label is what a screen reader reads of the dialog's state.
        reading->setAccessibleName(reading->text());
        buttons->button(QDialogButtonBox::Ok)->setEnabled(FaultOf(f) == FrameFault::None);
    };
    // Connected after the start values are set, so filling in the form does not run the update
    // half way; the call below gives the first reading.
    QObject::connect(mtu, &QSpinBox::valueChanged, &dialog, update);
    QObject::connect(tunnel, &QSpinBox::valueChanged, &dialog, update);
    QObject::connect(ip, &QComboBox::currentIndexChanged, &dialog, update);
    for (QCheckBox* box : {timestamps, vlan, pppoe}) {
        QObject::connect(box, &QCheckBox::toggled, &dialog, update);
    }
    update();
    // exec() returns when the dialog closes. The fault is checked again here, so the caller gets
    // no faulty frame however the dialog came to be accepted.
    if (dialog.exec() != QDialog::Accepted || FaultOf(frame()) != FrameFault::None) {
        return std::nullopt;
    }
    return frame();
}

}  // namespace veldrum::ui
