// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "calc/field_table.h"
#include "calc/number_text.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// Re-run a failure with VELDRUM_SEED=<the printed seed>. VELDRUM_PROPERTY_STRIDE
// visits only every n-th case of the exhaustive sweeps (and 1/n of the random
// ones), for the slow sanitizer builds; the default is everything.
constexpr uint64_t kDefaultSeed = 20260611;

uint64_t Seed() {
    return EnvNumber("VELDRUM_SEED").value_or(kDefaultSeed);
}

// Coprime with 10, so a thinned sweep still meets every last digit.
int64_t Stride() {
    int64_t n = static_cast<int64_t>(EnvNumber("VELDRUM_PROPERTY_STRIDE").value_or(1));
    if (n <= 1) {
        return 1;
    }
    while (n % 2 == 0 || n % 5 == 0) {
        ++n;
    }
    return n;
}

std::string Exact(long double value) {
    char buf[80];
    auto hex = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::hex);
    std::string out = "0x" + std::string(buf, hex.ptr);
    auto dec = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 20);
    return out + " (" + std::string(buf, dec.ptr) + ")";
}

// -- the oracle: the shown text worked out on the decimal digits, apart from
// the formatter. The value is an integer of 18 digits times a power of ten;
// the shown places are cut from that integer and rounded half up.

struct Shown {
    bool exponent = false;
    std::string integer;   // fixed form: the integer digits; exponent form: the first digit
    std::string fraction;  // the digits after the separator
    int power = 0;         // exponent form only
};

void AddOne(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

Shown Oracle(long double value, int decimals) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    const std::string_view text(buf, r.ptr);  // d.ddddddddddddddddde+xx
    std::string digits(1, text[0]);
    digits.append(text.substr(2, 17));
    const size_t e = text.find('e');
    std::string_view expText = text.substr(e + 1);
    const bool negativeExp = expText.front() == '-';
    expText.remove_prefix(1);
    int exp10 = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exp10);
    if (negativeExp) {
        exp10 = -exp10;
    }

    // value = digits x 10^(exp10 - 17); the lowest place shown is 10^low:
    // the last decimal, or the 15th significant digit if that comes first.
    const int low = std::max(-decimals, exp10 - 14);
    const int drop = low - (exp10 - 17);
    std::string kept = drop >= 18 ? std::string() : digits.substr(0, 18 - drop);
    const char firstDropped = drop > 18 ? '0' : digits[18 - drop];
    if (firstDropped >= '5') {
        AddOne(kept);
    }
    kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size()));

    Shown s;
    if (kept.empty()) {
        s.integer = "0";
        s.fraction.assign(decimals, '0');
        return s;
    }
    // kept x 10^low
    const int places = static_cast<int>(kept.size()) + low;
    if (places >= 16) {
        s.exponent = true;
        kept.erase(kept.find_last_not_of('0') + 1);
        s.integer = kept.substr(0, 1);
        s.fraction = kept.substr(1);
        s.power = places - 1;
        return s;
    }
    if (low >= 0) {
        s.integer = kept + std::string(low, '0');
        s.fraction.assign(decimals, '0');
        return s;
    }
    const size_t f = -low;
    if (kept.size() <= f) {
        kept.insert(0, f + 1 - kept.size(), '0');
    }
    s.integer = kept.substr(0, kept.size() - f);
    s.fraction = kept.substr(kept.size() - f) + std::string(decimals - f, '0');
    return s;
}

std::string Render(const Shown& s, int decimals, bool grouping, const Locale& locale) {
    std::string out;
    if (s.exponent) {
        out = s.integer;
        if (!s.fraction.empty()) {
            out += locale.decimal + s.fraction;
        }
        std::string power = std::to_string(s.power);
        if (static_cast<int>(power.size()) < decimals) {
            power.insert(0, decimals - power.size(), '0');
        }
        return out + "E" + power;
    }
    // One character for both separators: grouping would read back as decimals.
    if (grouping && locale.thousands != locale.decimal) {
        const size_t head = (s.integer.size() - 1) % 3 + 1;
        out = s.integer.substr(0, head);
        for (size_t at = head; at < s.integer.size(); at += 3) {
            out += locale.thousands + s.integer.substr(at, 3);
        }
    } else {
        out = s.integer;
    }
    if (decimals > 0) {
        out += locale.decimal + s.fraction;
    }
    return out;
}

// The oracle against hand-worked texts, so that a fault in both cannot hide.
struct OracleRow {
    const char* name;
    long double value;
    int decimals;
    const char* shown;
};

const OracleRow kOracleRows[] = {
    {"tie_at_0", 2.5L, 0, "3"},
    {"just_below_tie_at_0", 2.4999999999L, 0, "2"},
    {"tie_at_3", 0.0005L, 3, "0.001"},
    {"below_a_thousandth_at_3", 0.00049L, 3, "0.000"},
    {"binary_tie_at_3", 0.0625L, 3, "0.063"},
    {"carry_into_new_group", 999.9995L, 3, "1,000.000"},
    {"zero", 0.0L, 3, "0.000"},
    {"15_digits", 123456789012345.678L, 3, "123,456,789,012,346.000"},
    {"carry_into_exponent_form", 999999999999999.6L, 3, "1E015"},
    {"2_pow_50", 1125899906842624.0L, 0, "1.12589990684262E15"},
    {"2_pow_63", 9223372036854775808.0L, 3, "9.22337203685478E018"},
    {"millions", 1234567.5L, 0, "1,234,568"},
};

TEST(NumberOracle, MatchesHandWorkedTexts) {
    for (const OracleRow& row : kOracleRows) {
        EXPECT_EQ(Render(Oracle(row.value, row.decimals), row.decimals, true, kPlain.locale),
                  row.shown)
            << row.name;
    }
}

// Every value in both groupings: the text equals the oracle's, parses, and the
// parsed value is written as the same text again; no call raises FE_INVALID or
// FE_DIVBYZERO. Only the first few failures are printed.
class NumberChecker {
  public:
    NumberChecker(const Locale& locale, int decimals) : locale_(locale), decimals_(decimals) {}
    NumberChecker(const NumberChecker&) = delete;
    NumberChecker& operator=(const NumberChecker&) = delete;

    ~NumberChecker() {
        EXPECT_EQ(failures_, 0u) << failures_ << " of " << cases_ << " cases failed";
        std::cout << "[ cases    ] " << cases_ << '\n';
    }

    void operator()(long double value) {
        const Shown shown = Oracle(value, decimals_);
        // Flags are sticky and the test's own code between the calls is integer
        // work, so one clearing here and a test after each call tells which call
        // raised one.
        std::feclearexcept(FE_ALL_EXCEPT);
        for (const bool grouping : {false, true}) {
            ++cases_;
            const std::string expected = Render(shown, decimals_, grouping, locale_);
            const std::string text = FormatNumber(value, decimals_, grouping, locale_);
            CheckFlags("FormatNumber", value, grouping);
            if (text != expected) {
                Fail(value, grouping, "shows \"" + text + "\", expected \"" + expected + "\"");
                continue;
            }
            const auto parsed = TryParseNumber(text, locale_);
            CheckFlags("TryParseNumber", value, grouping);
            if (!parsed) {
                Fail(value, grouping, "\"" + text + "\" does not parse");
                continue;
            }
            // Formatting is a function of the value, so a value met just before
            // needs no second call: the parsed value is mostly the value itself,
            // or (at 0 decimals in a sweep) the integer of the previous case.
            Again& last = again_[grouping];
            if (*parsed == value || (last.valid && *parsed == last.value)) {
                if (*parsed != value && last.text != text) {
                    Fail(value, grouping,
                         "\"" + text + "\" reads as " + Exact(*parsed) + ", shown as \"" +
                             last.text + "\"");
                }
                continue;
            }
            last = {true, *parsed, FormatNumber(*parsed, decimals_, grouping, locale_)};
            CheckFlags("FormatNumber of the parsed value", value, grouping);
            if (last.text != text) {
                Fail(value, grouping,
                     "\"" + text + "\" reads as " + Exact(*parsed) + ", shown as \"" + last.text +
                         "\"");
            }
        }
    }

  private:
    void Fail(long double value, bool grouping, const std::string& what) {
        if (++failures_ <= 10) {
            ADD_FAILURE() << "value " << Exact(value) << ", " << decimals_ << " decimals, grouping "
                          << (grouping ? "on" : "off") << ": " << what;
        }
    }

    void CheckFlags(const char* call, long double value, bool grouping) {
        if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO) != 0) {
            Fail(value, grouping, std::string(call) + " raised FE_INVALID or FE_DIVBYZERO");
            std::feclearexcept(FE_ALL_EXCEPT);
        }
    }

    const Locale& locale_;
    const int decimals_;
    uint64_t cases_ = 0;
    uint64_t failures_ = 0;
    struct Again {
        bool valid = false;
        long double value = 0;
        std::string text;
    };
    Again again_[2];
};

using Param = std::tuple<NamedLocale, int>;

class NumberProperty : public ::testing::TestWithParam<Param> {
  protected:
    const Locale& TheLocale() const { return std::get<0>(GetParam()).locale; }
    int Decimals() const { return std::get<1>(GetParam()); }
};

TEST_P(NumberProperty, EveryIntegerUpToAMillion) {
    NumberChecker check(TheLocale(), Decimals());
    for (int64_t n = 0; n <= 1'000'000; n += Stride()) {
        check(static_cast<long double>(n));
    }
}

// Every k/1000 in the plain locale. The rounding does not depend on the
// separators, so the other locales take every 7th k (all last digits still
// come), which keeps the run within its time; VELDRUM_PROPERTY_FULL=1 takes
// every k there too.
TEST_P(NumberProperty, EveryThousandthUpToTenThousand) {
    const bool plain = std::get<0>(GetParam()).name == std::string_view(kPlain.name);
    const int64_t stride =
        Stride() * (plain || EnvNumber("VELDRUM_PROPERTY_FULL").value_or(0) != 0 ? 1 : 7);
    NumberChecker check(TheLocale(), Decimals());
    for (int64_t k = 0; k <= 10'000'000; k += stride) {
        check(static_cast<long double>(k) / 1000.0L);
    }
}

// Log-uniform from 1e-6 to the largest field maximum; every other value is
// also rounded to a double, as values coming from elsewhere would be.
TEST_P(NumberProperty, LogUniformRandomValues) {
    const uint64_t seed = Seed();
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " (VELDRUM_SEED)");
    std::mt19937_64 rng(seed);
    const long double lo = std::log(1e-6L);
    const long double hi = std::log(9007199254740992.0L);
    NumberChecker check(TheLocale(), Decimals());
    const int64_t count = 1'000'000 / Stride();
    for (int64_t i = 0; i < count; ++i) {
        const long double u = static_cast<long double>(rng() >> 11) * 0x1p-53L;
        long double value = std::exp(lo + u * (hi - lo));
        if (i % 2 == 1) {
            value = static_cast<double>(value);
        }
        check(value);
    }
}

long double FromText(const std::string& text) {
    long double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Where the rounding turns: ties of the last decimal and of the 15th digit, the
// start of the exponent form, the ends of exact integers, the int64 range and
// every field maximum; each with its neighbours in long double and in double.
std::vector<long double> Anchors(uint64_t seed) {
    std::vector<long double> anchors = {
        0.0005L,
        0.0015L,
        0.0025L,
        1.0005L,
        12.3455L,
        999.9995L,
        9999.9995L,
        0.0625L,
        1.2345L,
        0.5L,
        1.5L,
        2.5L,
        999.5L,
        999999.5L,
        99999999999.9995L,
        999999999999.9995L,
        9999999999999.995L,
        99999999999999.95L,
        999999999999999.5L,
        1e15L - 0.5L,
        1e15L,
        1e16L,
        9007199254740992.0L,      // 2^53
        9223372036854775808.0L,   // 2^63
        18446744073709551616.0L,  // 2^64
        9.0072e15L,
        1e-6L,
        0.001L,
    };
    for (const FieldInfo& field : FieldTable()) {
        if (field.maximum > 0) {
            anchors.push_back(field.maximum);
        }
    }
    // Random ties: n.ddd5 and n.5 for every width of n, and 15 random digits
    // followed by a 5 at every magnitude from 1e-3 to 1e18.
    std::mt19937_64 rng(seed);
    auto digits = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            s += static_cast<char>('0' + rng() % 10);
        }
        return s;
    };
    for (int width = 1; width <= 15; ++width) {
        for (int i = 0; i < 200; ++i) {
            const std::string n = std::to_string(1 + rng() % 9) + digits(width - 1);
            anchors.push_back(FromText(n + "." + digits(3) + "5"));
            anchors.push_back(FromText(n + ".5"));
        }
    }
    for (int power = -3; power <= 18; ++power) {
        for (int i = 0; i < 200; ++i) {
            const std::string mantissa = std::to_string(1 + rng() % 9) + "." + digits(14) + "5";
            anchors.push_back(FromText(mantissa + "e" + std::to_string(power)));
        }
    }
    return anchors;
}

TEST_P(NumberProperty, NeighboursOfTiesAndLimits) {
    const uint64_t seed = Seed();
    SCOPED_TRACE(::testing::Message() << "seed " << seed << " (VELDRUM_SEED)");
    constexpr long double kUp = std::numeric_limits<long double>::infinity();
    constexpr double kUpD = std::numeric_limits<double>::infinity();
    NumberChecker check(TheLocale(), Decimals());
    for (const long double anchor : Anchors(seed)) {
        std::set<long double> values;
        long double up = anchor;
        long double down = anchor;
        values.insert(anchor);
        for (int step = 0; step < 3; ++step) {
            up = std::nextafter(up, kUp);
            down = std::nextafter(down, -kUp);
            values.insert(up);
            values.insert(down);
        }
        const double d = static_cast<double>(anchor);
        values.insert(d);
        values.insert(std::nextafter(d, kUpD));
        values.insert(std::nextafter(d, -kUpD));
        for (const long double v : values) {
            if (v >= 0) {
                check(v);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberProperty,
                         ::testing::Combine(::testing::ValuesIn(kNumberLocales),
                                            ::testing::Values(0, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "_decimals";
                         });

}  // namespace
}  // namespace veldrum::test
