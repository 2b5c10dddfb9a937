// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "limit_menu.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "calc/rate_limit.h"
#include "core_text.h"
#include "screen_reader.h"

namespace veldrum::ui {
namespace {

// The option as copied, and a word where the tool takes no more than it.
QString Shown(const RateTool& tool, long double bytesPerSecond, const std::string& option) {
    const QString text = QString::fromStdString(option);
    // The added words are for display and reading only; the copy action takes the bare option.
    return RateLimitCapped(tool, bytesPerSecond)
               ? QCoreApplication::translate("Limits", "%1, the largest it takes").arg(text)
               : text;
}

// The menu the entry is shown in now.
QMenu* ShownIn(const QAction* entry) {
    // An action can belong to several objects, so the open menu among them is looked for. The
    // entry's own submenu is passed over, or the entry could be taken to lie inside the menu it
    // opens. Null when no such menu is open.
    for (QObject* object : entry->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(object);
        if (menu != nullptr && menu != entry->menu() && menu->isVisible()) {
            return menu;
        }
    }
    return nullptr;
}

// A menu's entry that opens a submenu, as Qt's own entry but for its name,
// which says so: Qt's gives no sign of it that Orca speaks.
class SubmenuEntry : public QAccessibleInterface {
  public:
    explicit SubmenuEntry(QAction* entry) : entry_(entry) {}

    // The pointer turns null when the action is deleted, and an entry of a closed menu has no
    // place on screen, so both make the interface invalid.
    bool isValid() const override { return entry_ != nullptr && ShownIn(entry_) != nullptr; }
    QObject* object() const override { return entry_; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(ShownIn(entry_));
    }
    QAccessibleInterface* child(int index) const override {
        // The submenu is the one child, at index 0; childCount() and indexOfChild() must agree
        // with this.
        return index == 0 ? QAccessible::queryAccessibleInterface(entry_->menu()) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == entry_->menu() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) {
            return {};
        }
        QString title = entry_->text();
        // The ampersand only marks the shortcut letter: "Cop&y" is read as "Copy, submenu".
        title.remove(QLatin1Char('&'));
        return QCoreApplication::translate("Limits", "%1, submenu").arg(title);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QMenu* menu = ShownIn(entry_);
        if (menu == nullptr) {
            return {};
        }
        const QRect at = menu->actionGeometry(entry_);
        // actionGeometry() counts from the menu's corner, a screen reader needs screen
        // coordinates; only the corner is mapped, the size stays.
        return QRect(menu->mapToGlobal(at.topLeft()), at.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        // Worked out afresh on each call from the action and its open menu, so nothing here has to
        // be kept up to date.
        QAccessible::State s;
        const QMenu* menu = ShownIn(entry_);
        s.focusable = true;
        s.hasPopup = true;
        s.disabled = !entry_->isEnabled();
        s.invisible = menu == nullptr;
        s.focused = menu != nullptr && menu->activeAction() == entry_;
        return s;
    }

  private:
    QPointer<QAction> entry_;
};

// The mark ReadAsSubmenu() sets on a menu and EntryFactory() looks for; without it an entry keeps
// Qt's own interface.
constexpr const char* kReadAsSubmenu = "readAsSubmenu";

QAccessibleInterface* EntryFactory(const QString& key, QObject* object) {
    // Qt asks with the name of each class an object derives from, so under this key the object is
    // a QAction and the cast holds. Returning null leaves the object to the other factories.
    if (key == QLatin1String("QAction")) {
        auto* entry = static_cast<QAction*>(object);
        if (entry->menu() != nullptr && entry->menu()->property(kReadAsSubmenu).toBool()) {
            return new SubmenuEntry(entry);
        }
    }
    return nullptr;
}

// Back from the submenu, the entry that opened it has the focus again,
// though Qt says nothing of it.
void RefocusEntry(QMenu* submenu) {
    // The zero delay lets the submenu finish closing before the state is looked at. With the
    // submenu as context, the call is dropped if it is destroyed first.
    QTimer::singleShot(0, submenu, [submenu] {
        QAction* entry = submenu->menuAction();
        QMenu* menu = ShownIn(entry);
        // Silent if the whole menu closed or another entry became active meanwhile.
        if (menu == nullptr || menu->activeAction() != entry || !QAccessible::isActive()) {
            return;
        }
        QAccessibleEvent focus(menu, QAccessible::Focus);
        // The event goes to the menu, with the entry named by its index among the menu's actions.
        focus.setChild(static_cast<int>(menu->actions().indexOf(entry)));
        QAccessible::updateAccessibility(&focus);
    });
}

}  // namespace

// The menu belongs to the field and gets one entry per tool, in the order of RateTools(). The
// callback is kept and asked again at each opening and each copy, so it must stay callable as long
// as the field lives.
QMenu* AddLimitMenu(QWidget* field, std::function<long double()> bytesPerSecond) {
    auto* menu = new QMenu(QCoreApplication::translate("Limits", "Copy as a limit for"), field);
    menu->setObjectName(QStringLiteral("limitMenu"));
    // A popup takes the application's font, not its field's.
    menu->setFont(field->font());
    for (const RateTool& tool : RateTools()) {
        // The tools' names and options are theirs in every language.
        QAction* entry = menu->addAction(Text(tool.name));
        // The tool is held by reference, so the elements of RateTools() must outlast the menu.
        QObject::connect(entry, &QAction::triggered, field, [field, &tool, bytesPerSecond] {
            // Asked anew at the click; if there is no option for the speed now, the clipboard
            // stays as it was.
            if (const auto option = RateLimitOption(tool, bytesPerSecond())) {
                const QString copied = QString::fromStdString(*option);
                QGuiApplication::clipboard()->setText(copied);
                // The menu is gone and the field has the focus again: heard there.
                Announce(field, QCoreApplication::translate("Limits", "Copied: %1").arg(copied));
            }
        });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, bytesPerSecond] {
        // Read once per opening, so that all entries speak of the same speed.
        const long double speed = bytesPerSecond();
        const QList<QAction*> entries = menu->actions();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Entry and tool are paired by index alone: an action added to this menu elsewhere
            // would shift the pairs or run past the tools.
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
    // Marked before the field offers the entry: Qt keeps the interface it first made for an
    // object, and the mark is read only when one is made.
    ReadAsSubmenu(menu);
    field->addAction(menu->menuAction());
    return menu;
}

void ReadAsSubmenu(QMenu* submenu) {
    submenu->setProperty(kReadAsSubmenu, true);
    QObject::connect(submenu, &QMenu::aboutToHide, submenu, [submenu] { RefocusEntry(submenu); });
    // A static local, so the factory is installed once however many submenus are marked.
    static const bool named = [] {
        QAccessible::installFactory(&EntryFactory);
        return true;
    }();
    (void)named;
}

QStringList LimitLines(long double bytesPerSecond) {
    QStringList lines;
    // Written as a negation so that NaN, like zero and negative speeds, gives an empty list.
    if (!(bytesPerSecond > 0)) {
        return lines;
    }
    // A tool that cannot go as low as the speed still gets its line, saying so, so the list has
    // one line per tool.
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
