// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_rate_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QStringList>
#include <QWidget>

#include "calc/field_table.h"
#include "calc/number_text.h"
#include "calc/quantity_text.h"
#include "calc/rounding.h"
#include "descriptions.h"
#include "limit_menu.h"
#include "line_rate_dialog.h"

namespace veldrum::ui {
namespace {

// Names line protocols, words a speed as a line rate, and runs the menu that picks one.
// LineRateMenu keeps no choice itself: Refresh asks current_ for it and sets the check marks, and
// a pick goes out through choose_. Opening must run before a field's menu shows, since it records
// the field in opener_, which the handlers pass on. One set of actions serves all the fields it is
// given.
QString Tr(const char* text) {
    return QCoreApplication::translate("LineRate", text);
}

// Kept in English and translated at each use by Tr; the macro only marks the texts for the
// translation tools. A protocol in LineEntries() without a row here would get a menu entry with no
// name.
constexpr std::pair<LineProtocol, const char*> kEntries[] = {
    {LineProtocol::EthernetIpv4,
     QT_TRANSLATE_NOOP("LineRate", "Ethernet, IPv4, TCP with timestamps")},
    {LineProtocol::EthernetIpv4NoTimestamps,
     QT_TRANSLATE_NOOP("LineRate", "Ethernet, IPv4, TCP without timestamps")},
    {LineProtocol::EthernetIpv6,
     QT_TRANSLATE_NOOP("LineRate", "Ethernet, IPv6, TCP with timestamps")},
    {LineProtocol::EthernetVlanIpv4,
     QT_TRANSLATE_NOOP("LineRate", "Ethernet with a VLAN tag, IPv4, TCP with timestamps")},
    {LineProtocol::PppoeIpv4,
     QT_TRANSLATE_NOOP("LineRate", "PPPoE (MTU 1492), IPv4, TCP with timestamps")},
    {LineProtocol::JumboIpv4,
     QT_TRANSLATE_NOOP("LineRate", "Jumbo frames (MTU 9000), IPv4, TCP with timestamps")},
    {LineProtocol::WireGuardIpv4,
     QT_TRANSLATE_NOOP("LineRate",
                       "WireGuard over IPv4 (inner MTU 1420), IPv4, TCP with timestamps")},
    {LineProtocol::Custom, QT_TRANSLATE_NOOP("LineRate", "Custom…")},
};

// The short names a sentence gives the protocols; the protocols' own names
// are the same in every language.
constexpr std::pair<LineProtocol, const char*> kNames[] = {
    {LineProtocol::EthernetIpv4, "Ethernet IPv4 TCP"},
    {LineProtocol::EthernetIpv4NoTimestamps,
     QT_TRANSLATE_NOOP("LineRate", "Ethernet IPv4 TCP without timestamps")},
    {LineProtocol::EthernetIpv6, "Ethernet IPv6 TCP"},
    {LineProtocol::EthernetVlanIpv4, "Ethernet VLAN IPv4 TCP"},
    {LineProtocol::PppoeIpv4, "PPPoE IPv4 TCP"},
    {LineProtocol::JumboIpv4, QT_TRANSLATE_NOOP("LineRate", "Jumbo frames IPv4 TCP")},
    {LineProtocol::WireGuardIpv4, "WireGuard IPv4 TCP"},
};

// Takes a table of any length. A protocol that is not in it gives an empty string, not nullptr, so
// the result can go straight to Tr.
template <size_t N>
const char* Lookup(const std::pair<LineProtocol, const char*> (&table)[N], LineProtocol protocol) {
    for (const auto& [key, text] : table) {
        if (key == protocol) {
            return text;
        }
    }
    return "";
}

QString Percent(LineShare share, const Locale& locale) {
    return QString::fromStdString(PercentText(share, locale)) + QStringLiteral(" %");
}

// Bits per second in the largest SI unit that shows at least 1, without
// decimals where it is whole at three.
QString SiBits(long double bitsPerSecond, const Locale& locale) {
    // Chosen by the number shown, so that a line a rounding short of 1 Gbit/s
    // reads 1 Gbit/s, not 1,000 Mbit/s.
    const FieldInfo* unit = FindField(tag::KbitPerSec);
    // The units rise, and the last one that shows at least 1 wins: 941,482,000 bit/s is 941.482 in
    // Mbit/s but below 1 in Gbit/s, so it stays in Mbit/s. A speed too small for Mbit/s stays in
    // kbit/s, even below 1.
    for (int t : {tag::MbitPerSec, tag::GbitPerSec, tag::TbitPerSec}) {
        if (RoundedDisplay(bitsPerSecond, SiFactor(*FindField(t))) >= 1) {
            unit = FindField(t);
        }
    }
    const long double n = RoundedDisplay(bitsPerSecond, SiFactor(*unit));
    // Tested on the rounded number, the one shown, so a value that rounds to 1 reads "1" and not
    // "1.000".
    const bool whole = n == static_cast<long double>(Round(n));
    return QString::fromStdString(FormatNumber(n, whole ? 0 : 3, true, locale)) + QLatin1Char(' ') +
           SiUnit(*unit);
}

}  // namespace

QString ProtocolEntry(LineProtocol protocol) {
    return Tr(Lookup(kEntries, protocol));
}

QString ChoiceName(const LineChoice& choice, const Locale& locale) {
    const QString percent = Percent(choice.Share(), locale);
    if (choice.protocol != LineProtocol::Custom) {
        // The names not marked for translation pass through Tr too, which returns a text without a
        // translation as it is.
        return Tr(Lookup(kNames, choice.protocol)) + QLatin1Char(' ') + percent;
    }
    const Frame& f = choice.frame;
    // A custom frame names only what sets it apart: MTU 1400 with a VLAN tag and no timestamps
    // gives "MTU 1400 VLAN IPv4 TCP without timestamps" and then the share.
    QStringList parts{QStringLiteral("MTU ") + QString::number(f.mtu)};
    if (f.vlan) {
        parts << QStringLiteral("VLAN");
    }
    if (f.pppoe) {
        parts << QStringLiteral("PPPoE");
    }
    if (f.tunnelBytes > 0) {
        // %n needs the number passed in here, so that the translation can pick its plural form.
        parts << QCoreApplication::translate("LineRate", "tunnel %n byte(s)", nullptr,
                                             f.tunnelBytes);
    }
    parts << (f.ipv6 ? QStringLiteral("IPv6") : QStringLiteral("IPv4")) << QStringLiteral("TCP");
    if (!f.timestamps) {
        parts << Tr("without timestamps");
    }
    parts << percent;
    return parts.join(QLatin1Char(' '));
}

QString LineSentence(const LineChoice& choice, long double payloadBytesPerSecond, bool given,
                     const Locale& locale) {
    // Written this way round so that a NaN ends here as well as zero and negative speeds.
    if (!(payloadBytesPerSecond > 0)) {
        return {};
    }
    const long double payloadBits = payloadBytesPerSecond * 8;
    // The data is the smaller part of the line, so the line is the data divided by the share:
    // 117,685,250 bytes/s are 941.482 Mbit/s, and over a share of 0.941482 that is 1 Gbit/s.
    const QString line = SiBits(payloadBits / choice.Share().Fraction(), locale);
    const QString data = SiBits(payloadBits, locale);
    const QString name = ChoiceName(choice, locale);
    // All three texts go in with one arg() call, which does not search the inserted text for
    // markers; the name holds a percent sign of its own. The two sentences number their parts
    // differently.
    return given ? Tr("line %1 counted in powers of 1000, %2: the data moves at %3")
                       .arg(line, name, data)
                 : Tr("the data must move at %1 counted in powers of 1000: a line of %2, %3")
                       .arg(data, line, name);
}

QString LineRemovedSentence() {
    // Both the menu entry's text and the sentence announced after it is picked, so the wording has
    // to suit both.
    return Tr("The speed is what the data moves at");
}

QString LineRemovedByProgress() {
    // Starts in lower case because it is joined to the progress notice after a semicolon.
    return Tr("the speed is no line rate now: a tool’s rate is what the data moves at");
}

// The handlers hold this object's address and locale_ is a reference, so both the object and the
// locale must last as long as the entries can be picked. The window owns the menu and the extra
// action.
LineRateMenu::LineRateMenu(QWidget* window, Choose choose, Current current, const Locale& locale)
    : window_(window), choose_(std::move(choose)), current_(std::move(current)), locale_(locale) {
    menu_ = new QMenu(Tr("The speed is a line rate"), window);
    ReadAsSubmenu(menu_);
    menu_->setObjectName(QStringLiteral("lineRateMenu"));
    auto* group = new QActionGroup(menu_);
    // None is checked while the speed is what the data moves at.
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const LineEntry& entry : LineEntries()) {
        QAction* action = menu_->addAction(ProtocolEntry(entry.protocol));
        action->setCheckable(true);
        action->setActionGroup(group);
        // Refresh reads the protocol back from here.
        action->setData(static_cast<int>(entry.protocol));
        // The entry is captured by copy, since the loop's reference ends long before a pick.
        QObject::connect(action, &QAction::triggered, menu_, [this, entry] {
            choose_(LineChoice{entry.protocol, entry.frame}, opener_);
        });
    }
    menu_->addSeparator();
    custom_ = menu_->addAction(ProtocolEntry(LineProtocol::Custom));
    custom_->setCheckable(true);
    custom_->setActionGroup(group);
    custom_->setObjectName(QStringLiteral("lineRateCustom"));
    QObject::connect(custom_, &QAction::triggered, menu_, [this] {
        const std::optional<LineChoice> now = current_();
        // Taken before the dialog runs its own event loop, so the frame goes to the field whose
        // menu was used even if opener_ changes meanwhile.
        QWidget* field = opener_;
        // The form starts from the frame chosen now, a listed protocol's included, or from a
        // default one.
        const std::optional<Frame> frame = AskFrame(window_, now ? now->frame : Frame{}, locale_);
        if (frame) {
            choose_(LineChoice{LineProtocol::Custom, *frame}, field);
        } else {
            // The click has already changed Custom's check mark; a cancelled dialog must put the
            // marks back to the choice in force.
            Refresh();
        }
    });
    // Not part of the submenu or its group: it stands beside the submenu in the field's own menu,
    // so Refresh sets its mark separately.
    dataSpeed_ = new QAction(LineRemovedSentence(), window);
    dataSpeed_->setObjectName(QStringLiteral("dataSpeed"));
    dataSpeed_->setCheckable(true);
    QObject::connect(dataSpeed_, &QAction::triggered, window,
                     [this] { choose_(std::nullopt, opener_); });
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [this] { Refresh(); });
    Refresh();
}

void LineRateMenu::Opening(QWidget* field) {
    opener_ = field;
    // A popup takes the application's font, not its field's.
    menu_->setFont(field->font());
    // The field keeps its actions between openings, so without this test they would be inserted
    // again each time.
    if (!field->actions().contains(menu_->menuAction())) {
        // What the speed is comes before what is copied from it, which ends the menu.
        const auto* limits = field->findChild<QMenu*>(QStringLiteral("limitMenu"));
        // With no limit menu this is null, and insertActions then appends at the end.
        QAction* before = limits != nullptr ? limits->menuAction() : nullptr;
        field->insertActions(before, {menu_->menuAction(), dataSpeed_});
    }
    // Needed besides the submenu's own refresh: the data speed entry is already visible before the
    // submenu opens.
    Refresh();
}

// setChecked does not emit triggered, so bringing the marks up to date makes no choice.
void LineRateMenu::Refresh() {
    const std::optional<LineChoice> now = current_();
    for (QAction* action : menu_->actions()) {
        if (action->isSeparator()) {
            continue;
        }
        // Custom is told by its pointer because it carries no data, which would read as 0 and
        // could pass for a listed protocol.
        const auto protocol = action == custom_ ? LineProtocol::Custom
                                                : static_cast<LineProtocol>(action->data().toInt());
        action->setChecked(now && now->protocol == protocol);
        if (action == custom_) {
            // The text is built afresh each time, so an old share does not linger. Custom shows
            // one only while it is the choice, as it has no fixed frame otherwise.
            action->setText(ProtocolEntry(LineProtocol::Custom) +
                            (now && protocol == now->protocol
                                 ? QLatin1Char('\t') + Percent(now->Share(), locale_)
                                 : QString()));
            continue;
        }
        for (const LineEntry& entry : LineEntries()) {
            if (entry.protocol == protocol) {
                // The share stands beside its entry, where a key would.
                action->setText(ProtocolEntry(protocol) + QLatin1Char('\t') +
                                Percent(ShareOf(entry.frame), locale_));
            }
        }
    }
    // Checked while the speed is what the data moves at; a pick of it then changes nothing.
    dataSpeed_->setChecked(!now.has_value());
}

}  // namespace veldrum::ui
