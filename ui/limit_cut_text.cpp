// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "limit_cut_text.h"

#include <QCoreApplication>
#include <cmath>

#include "calc/number_text.h"
#include "descriptions.h"

namespace veldrum::ui {
namespace {

struct CutSentence {
    Quantity quantity;
    int tag;  // the unit the limit is a round number in
    const char* text;
};

// One row for each quantity, as the first match wins. In each text %1 is the limit and %2 what was
// needed, and a translation may swap them.
constexpr CutSentence kCutSentences[] = {
    {Quantity::Time, tag::Days,
     QT_TRANSLATE_NOOP("Window", "The time stops at %1; this transfer needs %2.")},
    {Quantity::Size, tag::TiB,
     QT_TRANSLATE_NOOP("Window", "The size stops at %1; this time at this speed moves %2.")},
    {Quantity::Speed, tag::TBPerSec,
     QT_TRANSLATE_NOOP("Window", "The speed stops at %1; this transfer needs %2.")},
};

}  // namespace

QString LimitCutText(const LimitCutOf& cut, const Locale& locale) {
    for (const CutSentence& sentence : kCutSentences) {
        if (sentence.quantity != cut.quantity) {
            continue;
        }
        // Dereferenced unchecked: each tag in the table must be one FindField() knows.
        const FieldInfo& unit = *FindField(sentence.tag);
        // The need is divided by the unit's factor to count in that unit; 2 then shows no
        // decimals, 2.5 gets three places.
        const long double needed = cut.needed / unit.factor;
        // Whole units show no decimals, as the fields show them.
        const int decimals = needed == std::trunc(needed) ? 0 : 3;
        const auto count = [&](long double value, int places) {
            return CountOf(unit, QString::fromStdString(FormatNumber(value, places, true, locale)));
        };
        // Both counts go in with one arg() call, so text from the first is not searched for a
        // place marker.
        return QCoreApplication::translate("Window", sentence.text)
            .arg(count(unit.maximum, 0), count(needed, decimals));
    }
    return {};
}

}  // namespace veldrum::ui
