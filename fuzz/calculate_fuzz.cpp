// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes as a session at the window without widgets: edits typed into any
// field, confirmed or not, locks, calculations with any tag, Now and Reset.
// After every step the fields must still make sense together.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "calc/calculator.h"
#include "calc/date_text.h"
#include "calc/number_text.h"
#include "calc/time_text.h"
#include "fake_form.h"
#include "fuzz_support.h"

using namespace veldrum;
using namespace veldrum::fuzz;

namespace {

constexpr int kNumericTags[] = {1,  2,  3,  4,  5,  11, 12, 13, 14, 15,
                                21, 22, 23, 24, 25, 31, 32, 33, 34, 41};
constexpr int kTimeTags[] = {tag::DurationTime, tag::TimeStart, tag::TimeEnd};
constexpr int kDateTags[] = {tag::DateStart, tag::DateEnd};
constexpr int kMaxSteps = 256;

template <class T, size_t N>
T Pick(const T (&items)[N], uint8_t byte) {
    return items[byte % N];
}

int GroupIndex(Group group) {
    return static_cast<int>(group);
}

// A number the user might type: raw bytes, or digits with a decimal separator
// and an exponent placed by the input, so the limits are reached often.
std::string NumberText(Reader& in, const Locale& locale) {
    const uint8_t how = in.Byte();
    if ((how & 1) != 0) {
        return std::string(in.Text(24));
    }
    std::string text = std::to_string(in.Bits(1 + (how >> 1) % 7));
    const size_t point = in.Byte() % (text.size() + 1);
    if (point < text.size()) {
        text.insert(point, locale.decimal);
    }
    if ((how & 0x80) != 0) {
        text += "E" + std::to_string(static_cast<int>(in.Byte() % 40) - 20);
    }
    return text;
}

std::string TimeText(Reader& in, const Locale& locale) {
    const uint8_t how = in.Byte();
    if ((how & 1) != 0) {
        return std::string(in.Text(16));
    }
    // Out-of-range parts now and then: 24, 60 and beyond are not times.
    const int limit = (how & 2) != 0 ? 100 : 60;
    std::string text = std::to_string(in.Byte() % ((how & 2) != 0 ? 100 : 24));
    for (int i = 0; i < 2; ++i) {
        text += locale.time + std::to_string(in.Byte() % limit);
    }
    return text;
}

std::string DateText(Reader& in, const Locale& locale, DateTime now) {
    const uint8_t how = in.Byte();
    if ((how & 1) != 0) {
        return std::string(in.Text(16));
    }
    if ((how & 2) != 0) {
        // A date near today, as the field itself would show it.
        const int64_t days = static_cast<int64_t>(in.Bits(2)) - 32768;
        return FormatDate(AddMs(DateOf(now), days * kMsPerDay), locale);
    }
    std::string text;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            text += locale.date;
        }
        text += std::to_string(in.Bits(2) % ((how & 4) != 0 ? 10000 : 100));
    }
    return text;
}

long double Shown(const NumericField& field) {
    return ParseNumber(field.Text(), field.FieldLocale());
}

// What a shown value may be off from the value written: half a unit of the
// third decimal (every value is written with three), or of the 15th digit.
long double Slack(long double value) {
    return 0.0005L * 1.000001L + std::fabs(value) * 1e-14L;
}

class Session {
  public:
    explicit Session(Reader& in) : in_(in), form_(LocaleOf(in.Byte())), calc_(form_) {
        // Any moment of the years 1900 to 2200.
        using namespace std::chrono;
        const DateTime first = FromCivilDate(year{1900} / 1 / 1);
        form_.clock = AddMs(first, static_cast<int64_t>(in.Bits(6) % (300LL * 365 * kMsPerDay)));
        Checked("Create", [&] { calc_.Create(); });
        Checked("Reset", [&] { calc_.Reset(); });
        std::fill(std::begin(stale_), std::end(stale_), false);
        CheckFields("reset", true);
    }

    void Run() {
        for (int step = 0; step < kMaxSteps && !in_.Done(); ++step) {
            Step();
        }
        // Running one input with VELDRUM_FUZZ_TRACE set shows what it did.
        static const bool trace = std::getenv("VELDRUM_FUZZ_TRACE") != nullptr;
        if (trace) {
            std::string out;
            for (const std::string& step : history_) {
                out += step + "\n";
            }
            for (const auto& [tag, text] : form_.Texts()) {
                out += "  " + std::to_string(tag) + ": " + Quote(text) + "\n";
            }
            std::fputs(out.c_str(), stderr);
        }
    }

  private:
    static Locale LocaleOf(uint8_t byte) {
        Locale locale = kNumberLocales[byte & 3].locale;
        locale.order = (byte >> 2) % 3 == 0   ? DateOrder::DMY
                       : (byte >> 2) % 3 == 1 ? DateOrder::MDY
                                              : DateOrder::YMD;
        locale.fourDigitYear = (byte & 0x40) == 0;
        return locale;
    }

    FieldSet& Fields() { return form_.Fields(); }

    // A calculation rewrites every field of the edited quantity, so those are
    // no longer left over from an edit nobody confirmed; but a pass through a
    // field of a quantity that shows 0 is no visit and rewrites nothing.
    void Calculate(int tag) {
        const Field* field = Fields().Find(tag);
        const int base = tag <= 5 ? tag::Bytes : tag <= 25 ? tag::BytesPerSec : tag::Seconds;
        const bool visit = field == nullptr || field->UserChanged() || Shown(Numeric(base)) != 0;
        Checked("Calculate", [&] { calc_.Calculate(tag); });
        if (visit) {
            Rewritten(tag);
        }
        last_ = "Calculate(" + std::to_string(tag) + ")";
        CheckFields(last_, true);
    }

    // The edited quantity's fields, all written again.
    void Rewritten(int tag) {
        if (tag >= 1 && tag <= 5) {
            stale_[GroupIndex(Group::Size)] = false;
        } else if ((tag >= 11 && tag <= 15) || (tag >= 21 && tag <= 25)) {
            stale_[GroupIndex(Group::SpeedBits)] = false;
            stale_[GroupIndex(Group::SpeedBytes)] = false;
        } else if (tag >= 31 && tag <= 46 && FindField(tag) != nullptr) {
            // A tag in the gaps (35 to 40) is no field's and no quantity's.
            stale_[GroupIndex(Group::Times)] = false;
            stale_[GroupIndex(Group::Duration)] = false;
        }
    }

    // Typing into a field; Enter or leaving it confirms with its tag.
    void Typed(int tag, bool confirm) {
        stale_[GroupIndex(Fields().Find(tag)->Info().group)] = true;
        CheckFields(last_, false);
        if (confirm) {
            Calculate(tag);
        }
    }

    void Step() {
        const uint8_t op = in_.Byte();
        const bool confirm = (op & 0x80) == 0;
        switch (op & 7) {
            case 0:
            case 1: {
                const int tag = Pick(kNumericTags, in_.Byte());
                NumericField& field = Fields().Numeric(tag);
                if (tag != tag::DurationDays) {
                    // Entering the field shows it at full precision.
                    Checked("SetDecimals", [&] { field.SetDecimals(3); });
                }
                if ((op & 0x40) != 0) {
                    const int direction = (op & 0x20) != 0 ? 1 : -1;
                    Checked("Step", [&] { field.Step(direction); });
                    last_ = "Step(" + std::to_string(tag) + ")";
                } else {
                    const std::string text = NumberText(in_, Fields().FieldLocale());
                    Checked("NumericField::Edit", [&] { field.Edit(text); });
                    last_ = "Edit(" + std::to_string(tag) + ", " + Quote(text) + ")";
                }
                Typed(tag, confirm);
                break;
            }
            case 2: {
                const int tag = Pick(kTimeTags, in_.Byte());
                const std::string text = TimeText(in_, Fields().FieldLocale());
                Checked("TimeField::Edit", [&] { Fields().Time(tag).Edit(text); });
                last_ = "Edit(" + std::to_string(tag) + ", " + Quote(text) + ")";
                Typed(tag, confirm);
                break;
            }
            case 3: {
                const int tag = Pick(kDateTags, in_.Byte());
                const std::string text = DateText(in_, Fields().FieldLocale(), form_.clock);
                Checked("DateField::Edit", [&] { Fields().Date(tag).Edit(text); });
                last_ = "Edit(" + std::to_string(tag) + ", " + Quote(text) + ")";
                Typed(tag, confirm);
                break;
            }
            case 4: {
                const uint8_t which = in_.Byte() % 3;
                bool& lock = which == 0   ? form_.locks.size
                             : which == 1 ? form_.locks.speed
                                          : form_.locks.time;
                lock = !lock;
                history_.push_back("lock " + std::to_string(which) + (lock ? " down" : " up"));
                break;
            }
            case 5: {
                // Tabbing through a field, or any tag at all, known or not.
                const uint8_t how = in_.Byte();
                const int tag = (how & 1) != 0
                                    ? static_cast<int>(static_cast<uint32_t>(in_.Bits(4)))
                                    : how >> 2;
                Calculate(tag);
                break;
            }
            case 6:
                Checked("Reset", [&] { calc_.Reset(); });
                std::fill(std::begin(stale_), std::end(stale_), false);
                last_ = "Reset";
                CheckFields(last_, true);
                break;
            case 7:
                if ((op & 0x40) != 0) {
                    // Time passes, up to about 49 days.
                    form_.clock = AddMs(form_.clock, static_cast<int64_t>(in_.Bits(4)));
                    history_.push_back("clock " + std::to_string(form_.clock.ms));
                } else {
                    // The Now button.
                    Checked("Write", [&] {
                        Fields().Date(tag::DateStart).Write(form_.clock);
                        Fields().Time(tag::TimeStart).Write(form_.clock);
                        Fields().Time(tag::TimeStart).SetUserChanged(true);
                    });
                    Calculate(tag::TimeStart);
                }
                break;
        }
    }

    NumericField& Numeric(int tag) { return Fields().Numeric(tag); }

    // A failure names every step that led to it.
    template <class Message>
    void Require(bool ok, Message&& what) {
        if (!ok) {
            std::string steps;
            for (const std::string& step : history_) {
                steps += "  " + step + "\n";
            }
            Fail(what() + "\nsteps:\n" + steps);
        }
    }

    void CheckFields(const std::string& after, bool calculated) {
        history_.push_back(after);
        auto where = [&] { return " after " + after; };
        for (Field* f : Fields().All()) {
            auto* n = dynamic_cast<NumericField*>(f);
            if (n == nullptr) {
                continue;
            }
            auto name = [f] { return std::string(f->Name()); };
            const auto value = TryParseNumber(f->Text(), f->FieldLocale());
            Require(value.has_value(),
                    [&] { return name() + " shows " + Quote(f->Text()) + where(); });
            Require(*value >= 0 && *value <= n->Maximum(), [&] {
                return name() + " shows " + Quote(f->Text()) + ", beyond its limits" + where();
            });
            if (calculated) {
                const int want =
                    f->Tag() != tag::DurationDays && *value != std::trunc(*value) ? 3 : 0;
                Require(n->Decimals() == want, [&] {
                    return name() + " has " + std::to_string(n->Decimals()) + " decimals" + where();
                });
            }
        }
        const bool speedStale =
            stale_[GroupIndex(Group::SpeedBits)] || stale_[GroupIndex(Group::SpeedBytes)];
        if (!speedStale) {
            const long double bits = Shown(Numeric(tag::BitsPerSec));
            const long double bytes = Shown(Numeric(tag::BytesPerSec));
            Require(std::fabs(bits - 8 * bytes) <= Slack(bits) + 8 * Slack(bytes), [&] {
                return "bit/s " + Quote(Numeric(tag::BitsPerSec).Text()) +
                       " is not 8 times bytes/s " + Quote(Numeric(tag::BytesPerSec).Text()) +
                       where();
            });
        }
        // Each unit field shows its base value in that unit, to three decimals.
        for (const FieldInfo& info : FieldTable()) {
            if (info.kind != FieldKind::Numeric || info.group == Group::Duration ||
                info.factor == 1 || stale_[GroupIndex(info.group)]) {
                continue;
            }
            const long double base = Shown(Numeric(BaseField(info.group).tag));
            const long double unit = Shown(Numeric(info.tag));
            Require(std::fabs(unit - base / info.factor) <= Slack(unit) + Slack(base) / info.factor,
                    [&] {
                        return std::string(info.name) + " " + Quote(Numeric(info.tag).Text()) +
                               " does not match its base " +
                               Quote(Numeric(BaseField(info.group).tag).Text()) + where();
                    });
        }
        // The duration is the time in whole days and a time of day.
        if (!stale_[GroupIndex(Group::Times)] && !stale_[GroupIndex(Group::Duration)]) {
            const long double seconds = Shown(Numeric(tag::Seconds));
            const long double days = Shown(Numeric(tag::DurationDays));
            const int64_t timeOfDay = MsOfDay(Fields().Time(tag::DurationTime).Read()) / 1000;
            const long double rest = seconds - days * 86400 - static_cast<long double>(timeOfDay);
            Require(rest > -Slack(seconds) - 0.001L && rest < 1 + Slack(seconds) + 0.001L, [&] {
                return "duration " + Quote(Numeric(tag::DurationDays).Text()) + " days " +
                       Quote(Fields().Time(tag::DurationTime).Text()) + " is not " +
                       Quote(Numeric(tag::Seconds).Text()) + " seconds" + where();
            });
        }
    }

    Reader& in_;
    test::FakeForm form_;
    Calculator calc_;
    bool stale_[5];  // by group: a field typed into without a confirming calculation
    std::string last_ = "start";
    std::vector<std::string> history_;
};

}  // namespace

// First byte: the locale (bits 0-1 numbers, 2-3 date order, 6 two-digit
// years); six bytes of the clock; then one operation after another.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Reader in(data, size);
    Session session(in);
    session.Run();
    return 0;
}
