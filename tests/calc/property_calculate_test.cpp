// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "calc/date_text.h"
#include "calc/number_text.h"
#include "calc/pins.h"
#include "calc/quantity.h"
#include "calc/time_text.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// Re-run a failure with VELDRUM_SEED=<seed> and VELDRUM_SEQUENCE=<sequence>,
// which runs that one sequence alone. VELDRUM_PROPERTY_STRIDE=n runs 1/n of
// the sequences, for the slow sanitizer builds.
constexpr uint64_t kDefaultSeed = 20260611;
// The count covers the locales together, so with four locales and a stride of 1 each runs 25,000
// sequences. The numbers interleave: sequence 7 belongs to the locale at index 3.
constexpr int kSequences = 100'000;  // over the four locales
// The upper end of a sequence's length, which is 1 + s % 20, so 1 to 20 steps.
constexpr int kMaxSteps = 20;

// The splitmix64 mixing function. It turns neighbouring sequence numbers into unrelated 64-bit
// seeds; the arithmetic is unsigned, so overflow wraps as intended.
uint64_t SplitMix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The limits of the three quantities, and the factors of the unit fields.
constexpr long double kPeta = 1125899906842624.0L;  // 1024^5
constexpr long double kSizeLimit = kPeta;
// The bit fields take eight times this limit, see Maximum.
constexpr long double kSpeedLimit = kPeta;  // bytes per second
// 86,400,000 s is 1000 days, the same bound that Maximum gives for the days of the duration.
constexpr long double kTimeLimit = 86'400'000.0L;

// The number of base units in one unit of a field: bytes, bits per second, bytes per second or
// seconds. A tag without an entry, such as DurationDays, makes at() throw, so callers sort those
// out first.
long double Factor(int tag) {
    static const std::map<int, long double> kFactors{
        {tag::Bytes, 1},
        {tag::KiB, 1024},
        {tag::MiB, 1048576},
        {tag::GiB, 1073741824},
        {tag::TiB, 1099511627776},
        {tag::BitsPerSec, 1},
        {tag::KbitPerSec, 1024},
        {tag::MbitPerSec, 1048576},
        {tag::GbitPerSec, 1073741824},
        {tag::TbitPerSec, 1099511627776},
        {tag::BytesPerSec, 1},
        {tag::KBPerSec, 1024},
        {tag::MBPerSec, 1048576},
        {tag::GBPerSec, 1073741824},
        {tag::TBPerSec, 1099511627776},
        {tag::Seconds, 1},
        {tag::Minutes, 60},
        {tag::Hours, 3600},
        {tag::Days, 86400},
    };
    return kFactors.at(tag);
}

// A numeric field's limit: its quantity's limit in the field's unit.
long double Maximum(int tag) {
    // DurationDays has no entry in Factor, so it has to be answered before the division below.
    if (tag == tag::DurationDays) {
        return 1000;
    }
    // The chain relies on the tags ascending from sizes through bit speeds and byte speeds to
    // times. TiB gives 1024^5 / 1024^4 = 1024, TbitPerSec gives 8192 and Hours gives 24,000.
    const long double limit = tag <= tag::TiB          ? kSizeLimit
                              : tag <= tag::TbitPerSec ? 8 * kSpeedLimit
                              : tag <= tag::TBPerSec   ? kSpeedLimit
                                                       : kTimeLimit;
    return limit / Factor(tag);
}

// The numeric values matter. Size, Speed and Time are 1, 2 and 3, so Predict finds the third
// quantity as 6 minus the other two, and Stats::derived uses the value as an index.
enum class Quantity { None, Size, Speed, Time };

const char* NameOf(Quantity q) {
    switch (q) {
        case Quantity::Size:
            return "size";
        case Quantity::Speed:
            return "speed";
        case Quantity::Time:
            return "time";
        case Quantity::None:
            break;
    }
    return "nothing";
}

// Works by ranges of tags, so bit and byte speeds are one quantity, and start, end and duration
// fields all belong to the time. A tag outside the ranges gives None, as does 0, which stands for
// no field visited yet.
Quantity QuantityOf(int tag) {
    if (tag >= tag::Bytes && tag <= tag::TiB) {
        return Quantity::Size;
    }
    if (tag >= tag::BitsPerSec && tag <= tag::TBPerSec) {
        return Quantity::Speed;
    }
    if (tag >= tag::Seconds && tag <= tag::DateEnd) {
        return Quantity::Time;
    }
    return Quantity::None;
}

std::vector<int> TagsOf(Quantity q) {
    switch (q) {
        case Quantity::Size:
            return {tag::Bytes, tag::KiB, tag::MiB, tag::GiB, tag::TiB};
        case Quantity::Speed:
            return {tag::BitsPerSec, tag::KbitPerSec,  tag::MbitPerSec, tag::GbitPerSec,
                    tag::TbitPerSec, tag::BytesPerSec, tag::KBPerSec,   tag::MBPerSec,
                    tag::GBPerSec,   tag::TBPerSec};
        case Quantity::Time:
            return {tag::Seconds,      tag::Minutes,      tag::Hours,     tag::Days,
                    tag::DurationDays, tag::DurationTime, tag::TimeStart, tag::DateStart,
                    tag::TimeEnd,      tag::DateEnd};
        case Quantity::None:
            break;
    }
    return {};
}

// The fields whose text is parsed as a number. The start, end and time of day of the duration are
// left out, because Read parses those as dates and times.
constexpr int kNumericTags[] = {
    tag::Bytes,       tag::KiB,        tag::MiB,        tag::GiB,        tag::TiB,
    tag::BitsPerSec,  tag::KbitPerSec, tag::MbitPerSec, tag::GbitPerSec, tag::TbitPerSec,
    tag::BytesPerSec, tag::KBPerSec,   tag::MBPerSec,   tag::GBPerSec,   tag::TBPerSec,
    tag::Seconds,     tag::Minutes,    tag::Hours,      tag::Days,       tag::DurationDays};

// -- what the fields show, read once after each step

constexpr int kTags = tag::DateEnd + 1;  // indexed by tag

// A snapshot of the texts together with what they parse to. The checks compare snapshots, so they
// judge what a user sees and not the calculator's internal values.
struct State {
    std::array<std::string, kTags> texts;
    std::array<std::optional<long double>, kTags> values;  // numeric fields, if they parse
    int64_t durationTimeMs = 0;
    DateTime start;
    DateTime end;
    int64_t durationMs = 0;  // days and time of day as shown
};

// A text that does not parse counts as 0 here, so the arithmetic can go on. Check looks at the
// optional itself and reports such a field.
long double Value(const State& s, int tag) {
    return s.values[tag].value_or(0.0L);
}

// A quantity as the base field of the tag's quantity shows it.
long double Shown(const State& s, int tag) {
    switch (QuantityOf(tag)) {
        case Quantity::Size:
            return Value(s, tag::Bytes);
        case Quantity::Speed:
            return Value(s, tag::BytesPerSec);
        case Quantity::Time:
            return Value(s, tag::Seconds);
        case Quantity::None:
            break;
    }
    return 0;
}

// Copies the texts first and parses from those copies, so texts and values in one State belong
// together. A time that does not parse counts as midnight, and dates are parsed relative to the
// form's current clock.
State Read(FakeForm& form) {
    const Locale& locale = form.Fields().FieldLocale();
    State s;
    for (const Field* f : form.Fields().All()) {
        s.texts[f->Tag()] = f->Text();
    }
    for (int tag : kNumericTags) {
        s.values[tag] = TryParseNumber(s.texts[tag], locale);
    }
    auto timeOf = [&](int tag) { return ParseTime(s.texts[tag], locale).value_or(0); };
    auto dateOf = [&](int tag) { return ParseDate(s.texts[tag], locale, form.clock); };
    s.durationTimeMs = timeOf(tag::DurationTime);
    s.start = AddMs(dateOf(tag::DateStart), timeOf(tag::TimeStart));
    s.end = AddMs(dateOf(tag::DateEnd), timeOf(tag::TimeEnd));
    // The days are a separate field from the time of day. 2 days and 01:00:00 give 172,800,000 +
    // 3,600,000 = 176,400,000 ms.
    s.durationMs = static_cast<int64_t>(Value(s, tag::DurationDays)) * kMsPerDay + s.durationTimeMs;
    return s;
}

// -- interval arithmetic on shown values

struct Range {
    long double lo;
    long double hi;
};

// Half the unit of the last place a field shows: the third decimal, or the
// 15th significant digit where that comes first.
long double HalfUnit(long double v) {
    // Below 1e12 there are at most 12 integer digits, so three decimals still fit into 15
    // significant digits.
    if (v < 1e12L) {
        return 0.0005L;
    }
    long double half = 0.005L;  // 13 integer digits leave two decimals
    // Each further integer digit makes the last place ten times coarser: 1e13 gives 0.05 and 1e15
    // gives 5. The bound on half ends the loop even for an infinite value.
    for (long double p = 1e13L; p <= v && half < 1e30L; p *= 10) {
        half *= 10;
    }
    return half;
}

// Where the true value lies that a field shows as v, with a little room for
// the rounding of the extended arithmetic.
Range Around(long double v) {
    const long double h = HalfUnit(v) + v * 1e-17L;
    // Quantities are not negative, so the lower end stops at 0. A field showing 100 stands for
    // about 99.9995 to 100.0005, and one showing 0 for 0 to 0.0005.
    return {std::max(0.0L, v - h), v + h};
}

// Multiplying low by low and high by high gives the extremes only because neither range reaches
// below 0.
Range Times(Range a, Range b) {
    return {a.lo * b.lo, a.hi * b.hi};
}

// Both ranges must be non-negative. The smallest quotient comes from the largest divisor and the
// other way round. A divisor that shows 0 has a lower end of 0, so the quotient has no upper bound
// and infinity is returned without dividing by zero.
Range Over(Range a, Range b) {
    constexpr long double kInf = std::numeric_limits<long double>::infinity();
    return {b.hi > 0 ? a.lo / b.hi : 0, b.lo > 0 ? a.hi / b.lo : kInf};
}

Range Widen(Range r, long double by) {
    return {r.lo - by, r.hi + by};
}

// Both ends count as inside. A NaN compares false and so lies in no range, which makes the check
// that asked report it.
bool Within(long double v, Range r) {
    return v >= r.lo && v <= r.hi;
}

// Writes 21 significant digits so that a failure message shows differences far below a field's
// three decimals. to_chars adds no terminator, so the string is built up to r.ptr.
std::string Number(long double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 21);
    return std::string(buf, r.ptr);
}

// -- the calculation worked out from the texts before it

struct Prediction {
    Quantity derived = Quantity::None;  // the quantity a derivation recomputed
    Quantity cut = Quantity::None;      // the first quantity cut to its limit
    // A derived quantity that was cut is no longer the product or quotient of the other two, so
    // the agreement check in Calculate leaves it out.
    bool derivedCut = false;
    // Set when the time was edited or derived. Calculate then decides anew whether start plus
    // duration has to give the end.
    bool timesWritten = false;
    // The base quantities at the end of the call.
    long double bytes = 0;
    long double bits = 0;
    long double perSec = 0;
    long double seconds = 0;
};

// A second, independent calculation to hold against the calculator. It starts from the base values
// the fields show, replaces the edited one if the field was converted, finds the two known
// quantities and derives the third. The caller must have run Track first, since previousTag has to
// be the edit before this one.
Prediction Predict(const State& before, int tag, bool converted, int previousTag, Locks locks) {
    Prediction p;
    long double bytes = Value(before, tag::Bytes);
    long double bits = Value(before, tag::BitsPerSec);
    long double perSec = Value(before, tag::BytesPerSec);
    long double seconds = Value(before, tag::Seconds);
    // Limits q and tells whether it had to. Only the first cut of a call is recorded, because
    // Calculate expects at most one warning and checks it against that quantity.
    auto cut = [&](long double& q, long double limit, Quantity which) {
        if (q > limit) {
            q = limit;
            if (p.cut == Quantity::None) {
                p.cut = which;
            }
            return true;
        }
        return false;
    };
    // An edited unit field becomes the new base value: 2.5 in MiB gives 2,621,440 bytes. An edited
    // base field needs no branch, as its value was read above. A field passed through is not
    // converted, so the base keeps digits that the rounded unit text has lost.
    if (converted) {
        if (tag >= tag::KiB && tag <= tag::TiB) {
            bytes = Value(before, tag) * Factor(tag);
        } else if (tag >= tag::KbitPerSec && tag <= tag::TbitPerSec) {
            bits = Value(before, tag) * Factor(tag);
        } else if (tag >= tag::KBPerSec && tag <= tag::TBPerSec) {
            perSec = Value(before, tag) * Factor(tag);
        } else if (tag >= tag::Minutes && tag <= tag::Days) {
            seconds = Value(before, tag) * Factor(tag);
        } else if (tag == tag::DurationDays || tag == tag::DurationTime) {
            // Integer division drops the milliseconds: 2 days and 3,600,500 ms give 172,800 + 3600
            // = 176,400 s.
            seconds = static_cast<long double>(before.durationTimeMs / 1000) +
                      Value(before, tag::DurationDays) * 86400;
            // Days and time of day can each be in range and still exceed the limit together: 1000
            // days and 01:00:00 are 86,403,600 s, which is cut to 86,400,000 s.
            cut(seconds, kTimeLimit, Quantity::Time);
        }
    }
    auto writeTimes = [&] { p.timesWritten = true; };
    auto deriveTime = [&] {
        // Without a speed there is nothing to divide by, so the time stays as it was and p.derived
        // remains None. The checks then expect an unchanged time.
        if (perSec > 0) {
            p.derived = Quantity::Time;
            seconds = bytes / perSec;
            p.derivedCut = cut(seconds, kTimeLimit, Quantity::Time);
            writeTimes();
        }
    };
    auto deriveSpeed = [&] {
        // The same rule for a time of 0: the speed is left alone and nothing counts as derived.
        if (seconds > 0) {
            p.derived = Quantity::Speed;
            perSec = bytes / seconds;
            p.derivedCut = cut(perSec, kSpeedLimit, Quantity::Speed);
        }
    };
    auto deriveSize = [&] {
        // A product needs no guard. A time or speed of 0 derives a size of 0.
        p.derived = Quantity::Size;
        bytes = seconds * perSec;
        p.derivedCut = cut(bytes, kSizeLimit, Quantity::Size);
    };
    // The known quantities: the edited one and the locked one, else the one
    // edited before (a lock on the edited quantity itself counts for nothing).
    const Quantity edited = QuantityOf(tag);
    const Quantity locked = locks.size    ? Quantity::Size
                            : locks.speed ? Quantity::Speed
                            : locks.time  ? Quantity::Time
                                          : Quantity::None;
    Quantity other =
        locked != Quantity::None && locked != edited ? locked : QuantityOf(previousTag);
    if (other == edited) {
        other = Quantity::None;
    }
    // Has to come before the derivation, which works in bytes per second. An edit of 80 bits per
    // second enters it as 10 bytes per second.
    if (edited == Quantity::Speed) {
        perSec = tag <= tag::TbitPerSec ? bits / 8 : perSec;
    }
    if (edited == Quantity::Time) {
        writeTimes();
    }
    // Size, Speed and Time add up to 6, so an edited speed (2) with a locked size (1) leaves 3,
    // the time. With one known quantity there is no third and nothing is derived.
    const Quantity third =
        edited == Quantity::None || other == Quantity::None
            ? Quantity::None
            : static_cast<Quantity>(6 - static_cast<int>(edited) - static_cast<int>(other));
    switch (third) {
        case Quantity::Size:
            deriveSize();
            break;
        case Quantity::Speed:
            deriveSpeed();
            break;
        case Quantity::Time:
            deriveTime();
            break;
        case Quantity::None:
            break;
    }
    // Runs last so that the bits follow a derived speed after its cut. After an edit of a bit
    // field the bits stay as entered, since the bytes were worked out from them.
    if ((edited == Quantity::Speed && tag >= tag::BytesPerSec) || p.derived == Quantity::Speed) {
        bits = perSec * 8;
    }
    p.bytes = bytes;
    p.bits = bits;
    p.perSec = perSec;
    p.seconds = seconds;
    return p;
}

// The base quantities standing as they were.
Prediction Unchanged(const State& before) {
    // The flags and quantities keep their defaults, so Calculate expects no warning, no derivation
    // and no rewritten times.
    Prediction p;
    p.bytes = Value(before, tag::Bytes);
    p.bits = Value(before, tag::BitsPerSec);
    p.perSec = Value(before, tag::BytesPerSec);
    p.seconds = Value(before, tag::Seconds);
    return p;
}

// -- one random sequence against the fake form

struct Env {
    // What a failure message needs to name the sequence. The locale is held by pointer and has to
    // outlive the Sequence.
    uint64_t seed;
    const NamedLocale* locale;
    int sequence;
};

// How often each property was put to the test.
struct Stats {
    int64_t steps = 0;
    int64_t calculations = 0;
    int64_t warnings = 0;
    int64_t derived[4] = {};  // by Quantity
    int64_t agreements = 0;   // derived quantities checked against the other two
    int64_t endChecks = 0;    // states in which start plus duration had to give the end
};

// Drives a Calculator on a FakeForm through random steps and keeps its own model beside it: pins,
// the current and previous tag, the number of warnings and whether the times belong together. A
// step changes the form, lets the calculator run where the step calls for it, reads the fields
// back and compares them with Predict and with the rules in Check. last_ hands the state from one
// step to the next.
class Sequence {
  public:
    Sequence(const Env& env, uint64_t seed, Stats& stats)
        : env_(env),
          stats_(stats),
          locale_(env.locale->locale),
          form_(locale_),
          calc_(form_),
          rng_(seed) {
        const DateTime from = At(1990, 1, 1);
        const DateTime to = At(2060, 12, 31);
        // The clock is set before Create and Reset run, so that start-up already sees the random
        // time.
        form_.clock = DateTime{from.ms + static_cast<int64_t>(rng_() % (to.ms - from.ms))};
        Log("start-up at " + ::testing::PrintToString(form_.clock));
        Core("start-up", [&] {
            calc_.Create();
            calc_.Reset();
        });
        last_ = ReadState();
        // The start-up state has to meet the same rules. If it does not, Run takes no step and
        // returns the failure.
        Check(last_);
    }

    // The number of failed checks; the first failure prints the whole sequence.
    int Run(int steps) {
        for (int i = 0; i < steps && failures_ == 0; ++i) {
            ++stats_.steps;
            Step();
        }
        return failures_;
    }

  private:
    template <class F>
    void Core(const std::string& what, F f) {
        std::feclearexcept(FE_ALL_EXCEPT);
        f();
        if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO) != 0) {
            Fail(what + " raised FE_INVALID or FE_DIVBYZERO");
        }
    }

    State ReadState() {
        State s;
        Core("reading the fields", [&] { s = Read(form_); });
        return s;
    }

    void Log(std::string line) { log_.push_back(std::move(line)); }

    // Counts each failure but prints only the first, with the steps so far and the current fields.
    void Fail(const std::string& what) {
        if (failures_++ > 0) {
            return;
        }
        std::string steps;
        for (const std::string& line : log_) {
            steps += "\n    " + line;
        }
        std::string fields;
        for (const auto& [tag, text] : form_.Texts()) {
            fields += " " + std::to_string(tag) + "=\"" + text + "\"";
        }
        // Entry 0 of the log is the start-up, so the size less one is the number of the last
        // logged step. Steps that return before logging do not count.
        ADD_FAILURE() << "VELDRUM_SEED=" << env_.seed << " VELDRUM_SEQUENCE=" << env_.sequence
                      << ", locale " << env_.locale->name << ", step " << log_.size() - 1 << ": "
                      << what << "\n  steps:" << steps << "\n  fields:" << fields;
    }

    // A number from 0 to n - 1; n must not be 0. Each call uses up a draw, so adding or removing
    // one changes everything that follows in the sequence.
    uint64_t Below(uint64_t n) { return rng_() % n; }

    // -- the texts a user types

    std::string NumberText(long double v, int places, bool group) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(v),
                               std::chars_format::fixed, places);
        std::string plain(buf, r.ptr);
        // to_chars writes a point whatever the locale, so the text is split there and joined again
        // with the locale's own separator.
        const size_t point = plain.find('.');
        std::string integer = plain.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : plain.substr(point + 1);
        // With equal separators a grouped number could not be told from one with decimals, so
        // grouping is skipped.
        if (group && locale_.thousands != locale_.decimal) {
            // Works from the right, so earlier insertions do not shift the later positions:
            // 1234567 gets a separator at 4, then at 1. The test at > 0 keeps one from leading a
            // number of three digits.
            for (int at = static_cast<int>(integer.size()) - 3; at > 0; at -= 3) {
                integer.insert(at, locale_.thousands);
            }
        }
        return fraction.empty() ? integer : integer + locale_.decimal + fraction;
    }

    // Mixes ordinary values with the cases at the edges: small whole numbers, the limit itself,
    // values beyond it, 0, texts that are no plain number, scientific notation and the present
    // text again.
    std::string NumericText(int tag, long double maximum) {
        const uint64_t r = Below(100);
        if (r < 35) {
            // The top 53 bits give u in [0, 1), and the value is spread evenly over the magnitudes
            // from 0.001 to the maximum. With a maximum of 1024, u = 0.5 gives about 1.01, so
            // small values come up as often as large ones.
            const long double u = static_cast<long double>(rng_() >> 11) * 0x1p-53L;
            const long double v = std::exp(std::log(1e-3L) + u * (std::log(maximum / 1e-3L)));
            return NumberText(v, static_cast<int>(Below(4)), Below(2) == 0);
        }
        if (r < 50) {
            return NumberText(static_cast<long double>(Below(1001)), 0, false);
        }
        if (r < 58) {
            return NumberText(maximum, 0, Below(2) == 0);
        }
        if (r < 66) {
            // From 1.5 to 100.5 times the limit, so the value is clearly beyond it.
            return NumberText(maximum * (1.5L + static_cast<long double>(Below(100))), 0, false);
        }
        if (r < 74) {
            return "0";
        }
        if (r < 82) {
            const char* garbage[] = {"", "abc", "-5", "1e400", "12abc", "1e-400"};
            // The one index past the array stands for a lone decimal separator, which depends on
            // the locale and so cannot be in the list.
            const uint64_t g = Below(std::size(garbage) + 1);
            return g < std::size(garbage) ? garbage[g] : locale_.decimal;
        }
        if (r < 92) {
            char buf[64];
            const double v = static_cast<double>(Below(100000)) / 100;
            auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 3);
            std::string text(buf, res.ptr);
            // Three decimals are requested, so the text has a point and find succeeds: 250 is
            // written as 2.500e+02.
            text.replace(text.find('.'), 1, locale_.decimal);
            return text;
        }
        return form_.Fields().Find(tag)->Text();  // typed again as it stands
    }

    std::string Two(uint64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    // Mostly full times, some without leading zeros or minutes, and some that are out of range,
    // empty or malformed. The rest types the present text again.
    std::string TimeText(int tag) {
        const std::string& s = locale_.time;
        const uint64_t r = Below(100);
        if (r < 70) {
            return Two(Below(24)) + s + Two(Below(60)) + s + Two(Below(60));
        }
        if (r < 80) {
            return std::to_string(Below(24)) + (Below(2) == 0 ? "" : s + std::to_string(Below(60)));
        }
        if (r < 90) {
            const std::string bad[] = {"24" + s + "00" + s + "00", "12" + s + "60", "", "ab",
                                       "1" + s + s + "2"};
            return bad[Below(std::size(bad))];
        }
        return form_.Fields().Find(tag)->Text();
    }

    // Dates near the clock, so that a two-digit year stays inside its window
    // for the whole sequence; with four digits also far from it.
    std::string DateText(int tag) {
        const int thisYear = Civil(form_.clock).year;
        const uint64_t r = Below(100);
        // From 50 years before the clock's year to 30 years after it.
        int y = thisYear - 50 + static_cast<int>(Below(81));
        if (locale_.fourDigitYear && Below(4) == 0) {
            y = 200 + static_cast<int>(Below(9700));
        }
        const unsigned m = 1 + static_cast<unsigned>(Below(12));
        // Days stop at 28, so the date exists in whichever month was drawn.
        const unsigned d = 1 + static_cast<unsigned>(Below(28));
        // Adding 10000 and dropping the first digit pads to four places: 200 becomes 10200 and
        // then "0200". The two-digit form of 2007 is "07".
        const std::string year = locale_.fourDigitYear ? std::to_string(10000 + y).substr(1)
                                                       : Two(static_cast<uint64_t>(y % 100));
        const std::string& s = locale_.date;
        auto ordered = [&](const std::string& dd, const std::string& mm, const std::string& yy) {
            switch (locale_.order) {
                case DateOrder::DMY:
                    return dd + s + mm + s + yy;
                case DateOrder::MDY:
                    return mm + s + dd + s + yy;
                case DateOrder::YMD:
                    break;
            }
            return yy + s + mm + s + dd;
        };
        if (r < 70) {
            return ordered(Two(d), Two(m), year);
        }
        if (r < 80) {
            return ordered(std::to_string(d), std::to_string(m), year);
        }
        // Empty and impossible dates read as 30 December 1899, which only a
        // four-digit layout can show again.
        if (r < 88 && locale_.fourDigitYear) {
            return Below(2) == 0 ? "" : ordered("31", "02", year);
        }
        return form_.Fields().Find(tag)->Text();
    }

    // -- the steps

    void Step() {
        // What the last step left; a step that changes nothing leaves it as it was.
        const State before = last_;
        // Time moves forward before each step, by up to three days in one case of four and
        // otherwise by less than ten minutes, so steps also run across midnight.
        form_.clock = AddMs(form_.clock, static_cast<int64_t>(Below(4) == 0 ? Below(kMsPerDay * 3)
                                                                            : Below(600'000)));
        // Of 100 steps about 60 type, 15 pass through a field, 12 click a pin, 9 press Now and 4
        // reset.
        const uint64_t r = Below(100);
        if (r < 75) {
            Confirm(before, r < 60);
        } else if (r < 87) {
            ClickPin(before);
        } else if (r < 96) {
            Now(before);
        } else {
            Log("reset at " + ::testing::PrintToString(form_.clock));
            Core("Reset", [&] { calc_.Reset(); });
            // The model goes back to its starting values along with the calculator. Without this
            // the next step would be predicted from old pins, tags and locks.
            pins_ = {};
            form_.locks = {};
            current_ = previous_ = 0;
            timesConsistent_ = true;
            // Takes over the present count, so that a warning from before is not charged to the
            // next calculation.
            warnings_ = form_.warnings.size();
            last_ = ReadState();
            Check(last_);
        }
    }

    // Every call for one quantity in a row is one visit to it; the quantity
    // visited before stays the edit before.
    void Track(int tag) {
        // Visiting Bytes, KiB and Hours in turn leaves Hours as current and KiB as previous. Two
        // different tags without a quantity count as separate visits, which the comparison of
        // quantities alone would miss.
        if (tag != current_ &&
            (QuantityOf(tag) == Quantity::None || QuantityOf(tag) != QuantityOf(current_))) {
            previous_ = current_;
        }
        current_ = tag;
    }

    // Typing into an enabled field and confirming it, or passing through it.
    void Confirm(const State& before, bool typed) {
        std::vector<Field*> enabled;
        for (Field* f : form_.Fields().All()) {
            if (f->Enabled()) {
                enabled.push_back(f);
            }
        }
        if (enabled.empty()) {
            return;
        }
        // Picks among the enabled fields only, as a user cannot enter a locked one.
        Field* field = enabled[Below(enabled.size())];
        const int tag = field->Tag();
        std::string text;
        if (typed) {
            switch (field->Kind()) {
                case FieldKind::Numeric:
                    text = NumericText(tag, Maximum(tag));
                    break;
                case FieldKind::Time:
                    text = TimeText(tag);
                    break;
                case FieldKind::Date:
                    text = DateText(tag);
                    break;
            }
        }
        // Logged before the calls, so that a failure inside them prints the step that caused it.
        Log((typed ? "type " + std::to_string(tag) + " \"" + text + "\""
                   : "pass " + std::to_string(tag)) +
            " at " + ::testing::PrintToString(form_.clock));
        Core("entering and typing", [&] {
            // Entering a numeric field shows 3 decimals, except the duration's days.
            if (field->Kind() == FieldKind::Numeric && tag != tag::DurationDays) {
                form_.Fields().Numeric(tag).SetDecimals(3);
            }
            if (!typed) {
                return;
            }
            switch (field->Kind()) {
                case FieldKind::Numeric:
                    form_.Fields().Numeric(tag).Edit(text);
                    break;
                case FieldKind::Time:
                    form_.Fields().Time(tag).Edit(text);
                    break;
                case FieldKind::Date:
                    form_.Fields().Date(tag).Edit(text);
                    break;
            }
        });
        Calculate(before, tag, typed);
    }

    void Now(const State& before) {
        if (!NowEnabled(pins_)) {
            return;
        }
        Log("now at " + ::testing::PrintToString(form_.clock));
        Core("Now", [&] {
            // Date and time are both taken from the form's clock, which stands still during a
            // step, so they belong to the same moment.
            form_.Fields().Date(tag::DateStart).Write(form_.Now());
            form_.Fields().Time(tag::TimeStart).Write(form_.Now());
            form_.Fields().Time(tag::TimeStart).SetUserChanged(true);
        });
        // Now counts as an edit of the start time.
        Calculate(before, tag::TimeStart, false, true);
    }

    void ClickPin(const State& before) {
        const int pinTag = 1 + static_cast<int>(Below(5));
        // Toggles the pin first and then lets AfterClick settle the whole set from the result.
        // Locks and enabled fields are both taken from the settled pins, so the calculator,
        // Predict and the form agree on them.
        SetDown(pins_, pinTag, !IsDown(pins_, pinTag));
        pins_ = AfterClick(pins_, pinTag);
        form_.locks = LocksOf(pins_);
        Log("pin " + std::to_string(pinTag) + ": locks size " + std::to_string(form_.locks.size) +
            " speed " + std::to_string(form_.locks.speed) + " time " +
            std::to_string(form_.locks.time));
        Core("locking", [&] {
            for (Field* f : form_.Fields().All()) {
                f->SetEnabled(FieldEnabled(f->Info(), pins_));
            }
        });
        last_ = ReadState();
        // Pins decide what later edits derive. They calculate nothing themselves, so every text
        // has to stay as it was.
        if (last_.texts != before.texts) {
            Fail("a pin changed a field's text");
        }
        Check(last_);
    }

    // -- the calculation and everything that must hold after it

    void Calculate(const State& before, int tag, bool converted) {
        Calculate(before, tag, converted, converted);
    }

    void Calculate(const State& before, int tag, bool converted, bool typed) {
        // A second snapshot, taken after typing and before the calculation. Predict works from
        // this one, while the check for untouched quantities uses the state before the typing.
        const State edited = ReadState();
        // A field passed through unchanged while its quantity shows 0 is no
        // visit: nothing but the decimals changes. Nor is a start or end
        // typed while the time is 0: it moves both and changes no quantity.
        const bool calendar = tag >= tag::TimeStart && tag <= tag::DateEnd;
        const bool visit =
            QuantityOf(tag) == Quantity::None || Shown(edited, tag) != 0 || (typed && !calendar);
        if (visit) {
            // Must come before Predict, which takes previous_ as the second known quantity.
            Track(tag);
        }
        const Prediction p =
            visit ? Predict(edited, tag, converted, previous_, form_.locks) : Unchanged(edited);
        Core("Calculate(" + std::to_string(tag) + ")", [&] { calc_.Calculate(tag); });
        ++stats_.calculations;
        ++stats_.derived[static_cast<int>(p.derived)];
        const State after = ReadState();
        if (calc_.CurrentTag() != current_ || calc_.PreviousTag() != previous_) {
            Fail("tags " + std::to_string(calc_.CurrentTag()) + "/" +
                 std::to_string(calc_.PreviousTag()) + ", expected " + std::to_string(current_) +
                 "/" + std::to_string(previous_));
        }

        // The warning, exactly when an edit made a quantity be cut, before
        // its fields changed; a pass cuts what the fields already show.
        const size_t shown = form_.warnings.size() - warnings_;
        warnings_ = form_.warnings.size();
        const bool warns = p.cut != Quantity::None && typed;
        if (shown != (warns ? 1u : 0u)) {
            Fail(std::to_string(shown) + " warnings, expected " +
                 (warns ? "1 for the cut " + std::string(NameOf(p.cut)) : std::string("none")));
        } else if (shown == 1) {
            ++stats_.warnings;
            const FakeForm::WarningBox& w = form_.warnings.back();
            if (w.warning != Warning::Limit) {
                Fail("not the limit's warning");
            }
            // The texts recorded with the warning must still be those from before the calculation.
            // Numbers are compared by value, as the same number may be shown with other decimals;
            // times and dates are compared as text.
            for (int t : TagsOf(p.cut)) {
                const std::string& then = w.fieldTexts.at(t);
                const bool same = std::find(std::begin(kNumericTags), std::end(kNumericTags), t) !=
                                          std::end(kNumericTags)
                                      ? ParseNumber(then, locale_) == Value(edited, t)
                                      : then == edited.texts[t];
                if (!same) {
                    Fail("field " + std::to_string(t) + " showed \"" + then +
                         "\" under the warning, before it \"" + edited.texts[t] + "\"");
                }
            }
        }

        // The base fields show the quantities as worked out, so a field passed
        // through without a change is not read back from its rounded text.
        for (const auto& [t, q] : {std::pair{1, p.bytes}, std::pair{11, p.bits},
                                   std::pair{21, p.perSec}, std::pair{31, p.seconds}}) {
            if (!Within(q, Around(Value(after, t)))) {
                Fail("field " + std::to_string(t) + " shows " + Number(Value(after, t)) +
                     ", the calculation gives " + Number(q));
            }
        }

        // A quantity neither edited nor derived keeps what it showed.
        for (Quantity q : {Quantity::Size, Quantity::Speed, Quantity::Time}) {
            if (q == QuantityOf(tag) || q == p.derived) {
                continue;
            }
            for (int t : TagsOf(q)) {
                // Numeric tags run up to DurationDays and the time and date fields follow. Values
                // are compared for the former, so 1.000 turning into 1 is no change.
                const bool numeric = t <= tag::DurationDays;
                const bool same = numeric ? Value(after, t) == Value(before, t)
                                          : after.texts[t] == before.texts[t];
                if (!same) {
                    Fail(std::string(NameOf(q)) + " was not to change, but field " +
                         std::to_string(t) + " went from \"" + before.texts[t] + "\" to \"" +
                         after.texts[t] + "\"");
                }
            }
        }

        // The derived quantity agrees with the two it came from, as shown.
        if (p.derived != Quantity::None && !p.derivedCut) {
            ++stats_.agreements;
            const Range size = Around(Value(after, 1));
            const Range speed = Around(Value(after, 21));
            const Range time = Around(Value(after, 31));
            long double got = 0;
            Range want{};
            switch (p.derived) {
                case Quantity::Size:
                    got = Value(after, 1);
                    want = Times(time, speed);
                    break;
                case Quantity::Speed:
                    got = Value(after, 21);
                    want = Over(size, time);
                    break;
                case Quantity::Time:
                    got = Value(after, 31);
                    want = Over(size, speed);
                    break;
                case Quantity::None:
                    break;
            }
            // Adds the rounding of the derived field itself. A size of 10 at a speed of 3 allows
            // about 3.3326 to 3.3341, widened to 3.3321 to 3.3346, which holds the 3.333 shown.
            want = Widen(want, HalfUnit(got) + got * 1e-17L);
            if (!Within(got, want)) {
                Fail(std::string("derived ") + NameOf(p.derived) + " " + Number(got) +
                     " is outside [" + Number(want.lo) + ", " + Number(want.hi) + "]");
            }
        }

        // Settled before Check, which uses the flag. A call that writes no times leaves it as it
        // was, since start and end may still stand apart from earlier.
        if (p.timesWritten) {
            // With no time the duration is 0 and start and end stay apart.
            timesConsistent_ = p.seconds > 0;
        }
        Check(after);
        last_ = after;
    }

    // What holds in every state: the numbers parse and lie within their
    // limits, every unit shows its quantity, bits are eight times bytes, the
    // duration is the time, and start plus duration is the end.
    void Check(const State& s) {
        for (int tag : kNumericTags) {
            const NumericField& f = form_.Fields().Numeric(tag);
            if (!s.values[tag]) {
                Fail("field " + std::to_string(tag) + " shows \"" + s.texts[tag] +
                     "\", which does not parse");
                // Without a value there is nothing to compare, and reading the empty optional
                // below is not allowed.
                continue;
            }
            const long double v = *s.values[tag];
            // Written as a negation so that a NaN, for which both comparisons are false, is
            // reported too.
            if (!(v >= 0 && v <= Maximum(tag))) {
                Fail("field " + std::to_string(tag) + " shows " + Number(v) + ", beyond [0, " +
                     Number(Maximum(tag)) + "]");
            }
            // Whole numbers are shown without decimals and others with three. The days of the
            // duration have none in either case.
            const int decimals = tag == tag::DurationDays || v == std::trunc(v) ? 0 : 3;
            if (f.Decimals() != decimals) {
                Fail("field " + std::to_string(tag) + " shows \"" + s.texts[tag] + "\" with " +
                     std::to_string(f.Decimals()) + " decimals");
            }
        }
        // Each unit field: Round(base * 1000 / factor) / 1000 of the base as shown.
        for (const auto& [base, last] :
             {std::pair{1, 5}, std::pair{11, 15}, std::pair{21, 25}, std::pair{31, 34}}) {
            const Range b = Around(Value(s, base));
            for (int t = base + 1; t <= last; ++t) {
                const long double f = Factor(t);
                const long double v = Value(s, t);
                // Two roundings add up, that of the value to thousandths and that of its text.
                // 1536 bytes allow a KiB field about 1.499 to 1.501.
                const Range want = Widen({b.lo / f, b.hi / f}, 0.0005L + HalfUnit(v) + v * 1e-17L);
                if (!Within(v, want)) {
                    Fail("field " + std::to_string(t) + " shows " + Number(v) + " for " +
                         Number(Value(s, base)) + " in field " + std::to_string(base));
                }
            }
        }
        const long double bits = Value(s, tag::BitsPerSec);
        // The byte speed's uncertainty of 0.0005 grows to 0.004 when multiplied by 8, and the bit
        // field's own rounding is added to that.
        const Range eight =
            Widen(Times({8, 8}, Around(Value(s, tag::BytesPerSec))), HalfUnit(bits));
        if (!Within(bits, eight)) {
            Fail("bit speed " + Number(bits) + " is not 8 x byte speed " +
                 Number(Value(s, tag::BytesPerSec)));
        }
        // The duration is the time in whole milliseconds with the fraction of
        // a second dropped.
        const long double seconds = Value(s, tag::Seconds);
        const long double duration = static_cast<long double>(s.durationMs) / 1000;
        const Range t = Around(seconds);
        // A time of 90.7 s shows a duration of 90 s, so the lower end lies a full second further
        // down: the range is 89.699 to 90.701. The extra 0.0005 at both ends covers the rounding
        // to milliseconds.
        if (!Within(duration, {t.lo - 1.0005L, t.hi + 0.0005L})) {
            Fail("the duration " + Number(duration) + " s is not the time " + Number(seconds) +
                 " s");
        }
        stats_.endChecks += timesConsistent_ ? 1 : 0;
        // Exact to the millisecond, unlike the checks above, because dates and durations are whole
        // numbers here.
        if (timesConsistent_ && AddMs(s.start, s.durationMs) != s.end) {
            Fail("start " + ::testing::PrintToString(s.start) + " plus duration " +
                 std::to_string(s.durationMs) + " ms is not the end " +
                 ::testing::PrintToString(s.end));
        }
    }

    const Env env_;
    Stats& stats_;
    const Locale& locale_;
    // Declared before calc_, which is constructed with it, so the form exists first and is
    // destroyed last.
    FakeForm form_;
    Calculator calc_;
    std::mt19937_64 rng_;
    Pins pins_;
    // The tags the calculator is expected to report, kept up by Track; 0 means no visit yet.
    int current_ = 0;
    int previous_ = 0;
    bool timesConsistent_ = true;  // start, duration and end were last written together
    State last_;
    // How many of the form's warnings are already accounted for. The difference to the present
    // number is what the current call added.
    size_t warnings_ = 0;
    std::vector<std::string> log_;
    int failures_ = 0;
};

class CalculateProperty : public ::testing::TestWithParam<NamedLocale> {};

// Runs this locale's share of the sequences and fails once at the end with the number that failed;
// the details come from Sequence::Fail.
TEST_P(CalculateProperty, RandomSequencesKeepTheFieldsConsistent) {
    const uint64_t seed = EnvNumber("VELDRUM_SEED").value_or(kDefaultSeed);
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " (VELDRUM_SEED)");
    const auto only = EnvNumber("VELDRUM_SEQUENCE");
    // At least 1, because a stride of 0 would keep the loop below from advancing.
    const uint64_t stride = std::max<uint64_t>(1, EnvNumber("VELDRUM_PROPERTY_STRIDE").value_or(1));
    const int locales = static_cast<int>(std::size(kNumberLocales));
    int index = 0;
    // The parameter is taken from kNumberLocales itself, so the search finds a match before the
    // end of the array.
    while (std::string_view(kNumberLocales[index].name) != GetParam().name) {
        ++index;
    }
    int sequences = 0;
    int failed = 0;
    Stats stats;
    // Sequence numbers run over all locales: 0, 4, 8... in the first.
    int first = index;
    // With four locales and a stride of 10 the step is 40, so the locale at index 1 runs 1, 41, 81
    // and so on, and the sequences keep their numbers.
    int step = locales * static_cast<int>(stride);
    int end = kSequences;
    if (only) {
        first = static_cast<int>(*only);
        // A single sequence belongs to the locale given by its number modulo the locales. Number 7
        // runs at index 3; the other locales get an empty range and pass. The stride does not
        // matter here.
        end = first % locales == index ? first + 1 : first;
    }
    for (int i = first; i < end; i += step) {
        // The sequence's seed depends on its number and not on the sequences run before it, which
        // is what allows one to be run alone.
        const uint64_t s = SplitMix(seed ^ SplitMix(static_cast<uint64_t>(i)));
        const int length = 1 + static_cast<int>(s % kMaxSteps);
        Sequence sequence({seed, &GetParam(), i}, s, stats);
        failed += sequence.Run(length) > 0 ? 1 : 0;
        ++sequences;
        // Ten printed sequences are enough to study, so a widespread failure does not flood the
        // output.
        if (failed >= 10) {
            break;
        }
    }
    EXPECT_EQ(failed, 0) << failed << " of " << sequences << " sequences failed";
    // The counts show whether the random steps really reached the derivations, warnings and end
    // checks, since a property that was not exercised would pass as well.
    std::cout << "[ cases    ] " << sequences << " sequences, " << stats.steps << " steps, "
              << stats.calculations << " calculations, " << stats.warnings << " warnings; derived "
              << stats.derived[1] << " sizes, " << stats.derived[2] << " speeds, "
              << stats.derived[3] << " times, " << stats.agreements << " checked against the "
              << "other two; " << stats.endChecks << " ends checked\n";
}

// The locale's name becomes part of the test's name, so it has to be unique and made of characters
// that GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(Locales, CalculateProperty, ::testing::ValuesIn(kNumberLocales),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrum::test
