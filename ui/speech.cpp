// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include <QCoreApplication>
#include <utility>

#include "calc/number_text.h"
#include "calc/quantity_text.h"
#include "derived_sentence.h"
#include "descriptions.h"

namespace veldrum::ui {
namespace {

// Turns the state of fields and locks into translated sentences and returns them; nothing here
// announces a sentence or changes a field. Fields are read as they stand at the call, so ask for a
// sentence after the change it tells of, and keep a copy of the old locks to compare. Every
// literal is looked up in the "Speech" context, which has to match the one in QT_TRANSLATE_NOOP,
// or the lookup misses and the English text comes back.
QString Tr(const char* source) {
    return QCoreApplication::translate("Speech", source);
}

// Up to three decimals, as many as the amount has: a pasted "94.3" stays that.
QString Amount(long double value, const Locale& locale) {
    std::string text = FormatNumber(value, 3, true, locale);
    const std::size_t separator = text.rfind(locale.decimal);
    // Zeros are cut only behind a decimal separator; without this check a whole "100" would shrink
    // to "1".
    if (separator != std::string::npos) {
        const std::size_t last = text.find_last_not_of('0');
        // "94.300" is cut after the 3, giving "94.3". In "94.000" the last character other than 0
        // belongs to the separator, so that goes too and "94" is left. Adding the separator's size
        // keeps this right for one of several bytes.
        text.erase(last + 1 == separator + locale.decimal.size() ? separator : last + 1);
    }
    return QString::fromStdString(text);
}

// A quantity's lock in a set of locks, and what is heard when it changes.
struct LockWords {
    bool Locks::*lock;
    const char* locked;
    const char* unlocked;
};

// The texts stay untranslated here and go through Tr at each call, so they follow the translation
// installed by then.
constexpr LockWords kLocks[] = {
    {&Locks::size,
     QT_TRANSLATE_NOOP("Speech", "Size locked: a new speed or time derives the other"),
     QT_TRANSLATE_NOOP("Speech", "Size unlocked")},
    {&Locks::speed,
     QT_TRANSLATE_NOOP("Speech", "Speed locked: a new size or time derives the other"),
     QT_TRANSLATE_NOOP("Speech", "Speed unlocked")},
    {&Locks::time,
     QT_TRANSLATE_NOOP("Speech", "Time locked: a new size or speed derives the other"),
     QT_TRANSLATE_NOOP("Speech", "Time unlocked")},
};

}  // namespace

QString LockSentence(const Locks& before, const Locks& after) {
    // At most one quantity is locked: a new lock tells of the one it replaced.
    for (const LockWords& words : kLocks) {
        if (after.*words.lock && !(before.*words.lock)) {
            return Tr(words.locked);
        }
    }
    // A pass of its own, after all new locks: when the lock moves from size to speed, a single
    // loop would meet size first and report "Size unlocked".
    for (const LockWords& words : kLocks) {
        if (before.*words.lock && !(after.*words.lock)) {
            return Tr(words.unlocked);
        }
    }
    return {};
}

QString StartSentence(const FieldSet& fields, const QLocale& locale, DateTime today) {
    const QString start = QString::fromStdString(fields.Find(tag::TimeStart)->Text());
    const QString ends = EndWords(fields, locale, today);
    if (ends.isEmpty()) {
        return Tr(QT_TRANSLATE_NOOP("Speech", "Start %1")).arg(start);
    }
    // Both texts go into one arg call, so a "%2" inside the first would not be taken for a
    // placeholder.
    return Tr(QT_TRANSLATE_NOOP("Speech", "Start %1, ends %2")).arg(start, ends);
}

QString DurationSentence(const FieldSet& fields) {
    return Tr(QT_TRANSLATE_NOOP("Speech", "Duration %1")).arg(DurationWords(fields));
}

QString PasteSentence(const Field& field) {
    const QString shown = QString::fromStdString(field.Text());
    const auto* numeric = dynamic_cast<const NumericField*>(&field);
    if (numeric == nullptr) {
        return Tr(QT_TRANSLATE_NOOP("Speech", "Pasted: %1")).arg(shown);
    }
    const QString unit = UnitCaption(field.Info());
    const QString holds = shown + QLatin1Char(' ') + unit;
    const std::optional<long double> pasted = numeric->PastedAmount();
    const long double si = SiFactor(field.Info());
    // Without a pasted amount, or with a factor that scales nothing, there is no second reading to
    // explain.
    if (!pasted || si <= 1) {
        return Tr(QT_TRANSLATE_NOOP("Speech", "Pasted: %1")).arg(holds);
    }
    // The pasted amount is divided back into the field's unit: with a factor of 1,000,000, an
    // amount of 94,300,000 reads "94.3".
    const QString read = Amount(*pasted / si, field.FieldLocale()) + QLatin1Char(' ') + unit;
    return Tr(QT_TRANSLATE_NOOP("Speech", "%1 counted in powers of 1000: %2")).arg(read, holds);
}

QString ValueWords(const Field& field) {
    const QString shown = QString::fromStdString(field.Text());
    // An empty number is returned as it is, so that no unit is spoken without a value.
    if (field.Kind() != FieldKind::Numeric || shown.isEmpty()) {
        return shown;
    }
    return CountOf(field.Info(), shown);
}

QString PutBackSentence(const Field& field) {
    return Tr(QT_TRANSLATE_NOOP("Speech", "Put back: %1")).arg(ValueWords(field));
}

QString SummaryCopiedSentence() {
    return Tr(QT_TRANSLATE_NOOP("Speech", "Summary copied"));
}

QString TakenSentence(const Field& field) {
    return Tr(QT_TRANSLATE_NOOP("Speech", "Taken: %1")).arg(ValueWords(field));
}

}  // namespace veldrum::ui
