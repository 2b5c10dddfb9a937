// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

#include "calc/calculator.h"
#include "calc/field_set.h"
#include "calc/field_table.h"
#include "calc/numeric_typing.h"
#include "calc/quantity_text.h"
#include "calc/utf8.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

using ::testing::Combine;
using ::testing::ValuesIn;

// Checks how pasted text such as "1.5 GB" is read, shown in a field and carried into the
// calculation. The first suites run tables of rows through ReadQuantity and compare outcome,
// refusal and value. The next ones run PasteQuantity, which gives the field's new text and
// decimals and also the unrounded amount. The last ones put a Calculator on a fake form and follow
// that amount through the paste, Enter and later edits. Rows crossed with the number locales are
// written with "," for grouping and "." for decimals and pass through Localize before use.
constexpr long double Ki = 1024.0L;
constexpr long double Mi = Ki * Ki;
constexpr long double Gi = Mi * Ki;
constexpr long double Ti = Gi * Ki;

const FieldInfo& Info(int tag) {
    // The result of the lookup is dereferenced unchecked, so the tag must be one that FindField
    // knows.
    return *FindField(tag);
}

// The text at the very end of a readable page with an unreadable one after
// it: a reader that looks a byte past the text ends the test, where past a
// std::string it would find the terminating zero and go on unnoticed.
class AtPageEnd {
  public:
    explicit AtPageEnd(std::string_view text) {
        const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
        // The pages the text fills, one more for the remainder and one for the guard. With pages
        // of 4096 bytes, a text of 10 bytes takes 0 + 2 pages and one of 4096 bytes takes 1 + 2,
        // so the part before the guard always has room for the text.
        size_ = (text.size() / page + 2) * page;
        void* mapped =
            mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) {
            throw std::runtime_error("mmap failed");
        }
        base_ = static_cast<char*>(mapped);
        // The last page of the mapping becomes the guard. It loses its access rights before the
        // text is copied, which works because the text lies wholly in the pages before it.
        char* guard = base_ + size_ - page;
        if (mprotect(guard, page, PROT_NONE) != 0) {
            throw std::runtime_error("mprotect failed");
        }
        // Counting back from the guard puts the last byte of the text directly before it: with a
        // guard at offset 4096, a text of 10 bytes begins at 4086. An empty text begins at the
        // guard itself, so reading even one byte of it ends the test.
        char* at = guard - text.size();
        std::memcpy(at, text.data(), text.size());
        text_ = {at, text.size()};
    }
    // The destructor unmaps the pages, so a copy would unmap the same range a second time.
    AtPageEnd(const AtPageEnd&) = delete;
    AtPageEnd& operator=(const AtPageEnd&) = delete;
    ~AtPageEnd() { munmap(base_, size_); }

    // The view points into the mapping and is valid only while this object lives, which is why the
    // tests keep the object in a named variable during the read.
    std::string_view Text() const { return text_; }

  private:
    char* base_ = nullptr;
    size_t size_ = 0;
    std::string_view text_;
};

// Sums of several conversions in long double: equal to the last bits.
void ExpectClose(long double found, long double expected, const std::string& text) {
    // The tolerance is relative: for 1.5e9 it is 1.5e-8. For an expected 0 it is 0 as well, so the
    // value found must then be exactly 0. The largest long double passes because the difference of
    // two equal values is 0.
    EXPECT_LE(std::fabs(found - expected), std::fabs(expected) * 1e-17L)
        << text << ": " << static_cast<double>(found) << " instead of "
        << static_cast<double>(expected);
}

// Texts written with "," grouping and "." decimals, put into each locale's
// characters, so every row runs in every locale.
struct ConvertRow {
    // Becomes part of the test's name, so it must be unique within the table and hold only ASCII
    // letters, digits and underscores.
    const char* name;
    int tag;
    // Passes through Localize before it is read, so a "," here means grouping and a "." means
    // decimals, whatever the locale under test.
    const char* text;
    long double value;  // in the field's unit
};

// The expected values are formulas, so the path of the conversion stays visible. "100 Mbit/s" is
// 1e8 bits per second, and the kbit/s field counts in 1024, which gives 97656.25. "1.5 GB" is
// 1.5e9 bytes, or about 1430.511 in the MiB field, while "1.5 GiB" is exactly 1536 there. Going
// from bits to bytes divides by 8, so "100 Mb" is 12,500,000 bytes.
const ConvertRow kConvertRows[] = {
    // The examples a user meets first: a link speed and a file size.
    {"Mbit_s_into_kbit_s", tag::KbitPerSec, "100 Mbit/s", 1e8L / Ki},
    {"Mbps_into_kbit_s", tag::KbitPerSec, "100 Mbps", 1e8L / Ki},
    {"Mb_s_into_kbit_s", tag::KbitPerSec, "100 Mb/s", 1e8L / Ki},
    {"GiB_into_MiB", tag::MiB, "1.5 GiB", 1536},
    {"GB_into_MiB", tag::MiB, "1.5 GB", 1.5e9L / Mi},
    {"MB_s_into_bytes_s", tag::BytesPerSec, "250 MB/s", 250e6L},

    // Every prefix, SI and IEC, into the base unit.
    {"no_prefix_B", tag::Bytes, "7 B", 7},
    {"k", tag::Bytes, "2 kB", 2e3L},
    {"K_stands_for_k", tag::Bytes, "2 KB", 2e3L},
    {"M", tag::Bytes, "2 MB", 2e6L},
    {"G", tag::Bytes, "2 GB", 2e9L},
    {"T", tag::Bytes, "2 TB", 2e12L},
    {"Ki", tag::Bytes, "2 KiB", 2 * Ki},
    {"Mi", tag::Bytes, "2 MiB", 2 * Mi},
    {"Gi", tag::Bytes, "2 GiB", 2 * Gi},
    {"Ti", tag::Bytes, "2 TiB", 2 * Ti},

    // Every unit word and every mark of a speed.
    {"word_byte", tag::Bytes, "3 kbyte", 3e3L},
    {"word_bytes", tag::Bytes, "3 kbytes", 3e3L},
    {"word_Byte", tag::Bytes, "3 MByte", 3e6L},
    {"word_Bytes", tag::Bytes, "3 MBytes", 3e6L},
    {"word_bit_s", tag::BitsPerSec, "3 kbit/s", 3e3L},
    {"word_bits_s", tag::BitsPerSec, "3 kbits/s", 3e3L},
    {"word_Bit_s", tag::BitsPerSec, "3 MBit/s", 3e6L},
    {"word_Bits_s", tag::BitsPerSec, "3 MBits/s", 3e6L},
    {"bps_without_prefix", tag::BitsPerSec, "3 bps", 3},
    {"Bps_bytes_per_second", tag::BytesPerSec, "3 kBps", 3e3L},
    {"per_second", tag::BitsPerSec, "3 Mbit per second", 3e6L},
    {"bytes_per_second", tag::BytesPerSec, "3 bytes per second", 3},
    {"IEC_speed", tag::BitsPerSec, "3 Mibit/s", 3 * Mi},

    // Bits and bytes convert into each other, in size and in speed.
    {"bit_speed_into_byte_speed", tag::BytesPerSec, "100 Mbit/s", 1e8L / 8},
    {"byte_speed_into_bit_speed", tag::BitsPerSec, "1 MB/s", 8e6L},
    {"IEC_byte_speed_into_Mbit_s", tag::MbitPerSec, "1 MiB/s", 8},
    {"bit_size_into_byte_size", tag::Bytes, "100 Mb", 1e8L / 8},
    {"bits_into_KiB", tag::KiB, "8192 bit", 1},

    // Blanks are optional and may be several; the number keeps its own rules.
    {"no_blank", tag::MiB, "1.5GiB", 1536},
    {"blanks_around", tag::MiB, "  1.5 GiB \n", 1536},
    {"tab_between", tag::MiB, "1.5\tGiB", 1536},
    {"blank_before_per_second", tag::BitsPerSec, "3 Mbit  per second", 3e6L},
    {"grouped_number", tag::Bytes, "1,536 KiB", 1536 * Ki},
    {"exponent", tag::Bytes, "1.5e3 kB", 1.5e6L},
    {"exponent_before_unit_no_blank", tag::Bytes, "1E3MB", 1e9L},
    {"plus_sign", tag::Bytes, "+2 kB", 2e3L},
    {"fraction_only", tag::BitsPerSec, "0.5 kbit/s", 500},

    // Units in any case where case decides nothing; b and B keep theirs.
    {"lower_case_mbps", tag::BitsPerSec, "40 mbps", 40e6L},
    {"capitals_MBPS_are_bits", tag::BitsPerSec, "40 MBPS", 40e6L},
    {"capitals_KBPS_are_bits", tag::BitsPerSec, "40 KBPS", 40e3L},
    {"MBps_is_bytes", tag::BytesPerSec, "40 MBps", 40e6L},
    {"BPS_in_capitals_is_bits", tag::BytesPerSec, "40 BPS", 5},
    {"lower_m_before_B_is_mega", tag::Bytes, "12 mB", 12e6L},
    {"lower_m_before_bit_is_mega", tag::BitsPerSec, "12 mbit/s", 12e6L},
    {"lower_g_before_b_is_giga_bits", tag::Bytes, "12 gb", 12e9L / 8},
    {"lower_case_iec", tag::Bytes, "12 kiB", 12 * Ki},
    {"capital_iec", tag::Bytes, "12 KIB", 12 * Ki},
    {"capital_words", tag::BitsPerSec, "3 MBIT/S", 3e6L},
    {"capital_slash_S", tag::BytesPerSec, "3 MB/S", 3e6L},
    {"Mbit_slash_sec", tag::BitsPerSec, "3 Mbit/sec", 3e6L},
    {"kB_slash_sec", tag::BytesPerSec, "3 kB/sec", 3e3L},
    {"capital_words_slash_SEC", tag::BytesPerSec, "3 KBYTES/SEC", 3e3L},
    {"spelled_out_in_capitals", tag::MiB, "2 GIGABYTES", 2e9L / Mi},
    {"singular_spelled_out_in_capitals", tag::GiB, "1 TERABYTE", 1e12L / Gi},

    // Prefixes and units spelled out in English, singular or plural.
    {"kilobyte", tag::Bytes, "2 kilobyte", 2e3L},
    {"Kilobytes", tag::Bytes, "2 Kilobytes", 2e3L},
    {"megabytes", tag::Bytes, "2 megabytes", 2e6L},
    {"Gigabyte", tag::Bytes, "2 Gigabyte", 2e9L},
    {"terabytes", tag::Bytes, "2 terabytes", 2e12L},
    {"kibibytes", tag::Bytes, "2 kibibytes", 2 * Ki},
    {"mebibyte", tag::Bytes, "2 mebibyte", 2 * Mi},
    {"gibibytes", tag::Bytes, "2 gibibytes", 2 * Gi},
    {"Tebibyte", tag::Bytes, "2 Tebibyte", 2 * Ti},
    {"kilobits_size", tag::Bytes, "16 kilobits", 2e3L},
    {"Megabits_per_second", tag::BitsPerSec, "90 Megabits per second", 90e6L},
    {"megabit_per_second", tag::BitsPerSec, "1 megabit per second", 1e6L},
    {"gigabits_slash_s", tag::BitsPerSec, "1 gigabits/s", 1e9L},
    {"terabit_slash_sec", tag::BitsPerSec, "1 terabit/sec", 1e12L},
    {"kibibits_per_second", tag::BitsPerSec, "1 kibibits per second", Ki},
    {"mebibytes_slash_s", tag::BytesPerSec, "1 mebibytes/s", Mi},
    {"gibibyte_per_second", tag::BytesPerSec, "1 gibibyte per second", Gi},
    {"tebibits_per_second", tag::BitsPerSec, "1 tebibits per second", Ti},
    {"kilobytes_slash_sec", tag::BytesPerSec, "3 kilobytes/sec", 3e3L},
    {"bits_per_second_capitals", tag::BitsPerSec, "3 BITS PER SECOND", 3},
    {"bit_alone", tag::BitsPerSec, "3 bit/s", 3},

    // Words, punctuation and numbers without a unit around one amount.
    {"word_before", tag::BitsPerSec, "Download 94.3 Mbit/s", 94.3e6L},
    {"word_after", tag::BitsPerSec, "70 Mbps download", 70e6L},
    {"full_stop_after", tag::BitsPerSec, "80 Mbit/s.", 80e6L},
    {"full_stop_after_size", tag::MiB, "12 MB.", 12e6L / Mi},
    {"sentence", tag::Bytes, "The file is 1.5 GB large.", 1.5e9L},
    {"colon_and_brackets", tag::Bytes, "Size: (1.5 GB)", 1.5e9L},
    {"quotes", tag::Bytes, "\"1.5 GB\"", 1.5e9L},
    {"typographic_quotes", tag::Bytes, "\u201C1.5 GB\u201D", 1.5e9L},
    {"dashes_apart_from_the_number", tag::Bytes, "\u2010 1.5 GB \u2014", 1.5e9L},
    {"line_of_a_speed_test", tag::BitsPerSec, "Ping 12 ms, download 94.3 Mbps", 94.3e6L},
    {"number_in_a_word", tag::BitsPerSec, "IPv6 100 Mbps", 100e6L},
    {"lines_around", tag::BitsPerSec, "Result\n  94.3 Mbps\n", 94.3e6L},
    {"japanese_punctuation", tag::BitsPerSec, "\u901F\u5EA6\uFF1A94.3 Mbps\u3002", 94.3e6L},
    {"several_blanks_before_unit", tag::BitsPerSec, "94.3   Mbps", 94.3e6L},
    {"full_width_brackets", tag::Bytes, "\uFF3B1.5 GB\uFF3D", 1.5e9L},
    {"full_width_grave_after", tag::Bytes, "1.5 GB\uFF40", 1.5e9L},

    // Blanks between groups of three digits group the thousands, whatever
    // the locale groups with; only 1 to 3 digits stand before the first.
    {"space_groups", tag::Bytes, "1 500 000 B", 1.5e6L},
    {"no_break_space_groups", tag::Bytes, "1\u00A0500\u00A0000 B", 1.5e6L},
    {"narrow_no_break_space_groups", tag::Bytes, "1\u202F500 kB", 1.5e6L},
    {"thin_space_groups", tag::Bytes, "1\u2009500 kB", 1.5e6L},
    {"space_groups_before_decimals", tag::Bytes, "12 500.5 kB", 12500.5e3L},
    {"space_groups_three_before", tag::Bytes, "125 000 kB", 125e6L},
    {"space_groups_before_three_digits_only", tag::BitsPerSec, "94 300 Mbps", 94300e6L},

    // Chinese, Japanese and Korean write the amount against their words.
    {"ja_word_before", tag::MiB, "\u6B8B\u308A1.5GB", 1.5e9L / Mi},
    {"ja_word_after", tag::MiB, "1.5GB\u306E\u30D5\u30A1\u30A4\u30EB", 1.5e9L / Mi},
    {"ja_katakana_after", tag::MiB, "1.5GB\u30D5\u30A1\u30A4\u30EB", 1.5e9L / Mi},
    {"ja_katakana_unit_then_a_word", tag::Bytes,
     "\u30B5\u30A4\u30BA3\u30E1\u30AC\u30D0\u30A4\u30C8\u306E", 3e6L},
    {"ja_speed_in_a_sentence", tag::BitsPerSec, "\u901F\u5EA6\u306F94.3Mbps\u3067\u3059", 94.3e6L},
    {"zh_word_before", tag::MiB, "\u5269\u4F591.5GB", 1.5e9L / Mi},
    {"ko_particle_after", tag::Bytes, "5GB\uB97C", 5e9L},

    // The byte units of the window's other languages: French counts in
    // octets (o), its prefixes in their own case; Japanese writes katakana.
    {"fr_Go_into_MiB", tag::MiB, "1.5 Go", 1.5e9L / Mi},
    {"fr_Gio_into_MiB", tag::MiB, "1.5 Gio", 1536},
    {"fr_ko", tag::Bytes, "2 ko", 2e3L},
    {"fr_Ko", tag::Bytes, "2 Ko", 2e3L},
    {"fr_Mo", tag::Bytes, "3 Mo", 3e6L},
    {"fr_To", tag::Bytes, "2 To", 2e12L},
    {"fr_Kio", tag::Bytes, "2 Kio", 2 * Ki},
    {"fr_Mio", tag::Bytes, "2 Mio", 2 * Mi},
    {"fr_Tio", tag::Bytes, "2 Tio", 2 * Ti},
    {"fr_Go_no_blank", tag::Bytes, "2Go", 2e9L},
    {"fr_octet", tag::Bytes, "1 octet", 1},
    {"fr_octets", tag::Bytes, "512 octets", 512},
    {"fr_Octets_capital", tag::Bytes, "512 Octets", 512},
    {"fr_kilooctets", tag::Bytes, "2 kilooctets", 2e3L},
    {"fr_megaoctets_accent", tag::Bytes, "2 mégaoctets", 2e6L},
    {"fr_Megaoctet_capital", tag::Bytes, "2 Mégaoctet", 2e6L},
    {"fr_gigaoctets", tag::Bytes, "2 gigaoctets", 2e9L},
    {"fr_teraoctets_accent", tag::Bytes, "2 téraoctets", 2e12L},
    {"fr_kibioctets", tag::Bytes, "2 kibioctets", 2 * Ki},
    {"fr_mebioctets_accent", tag::Bytes, "2 mébioctets", 2 * Mi},
    {"fr_gibioctets", tag::Bytes, "2 gibioctets", 2 * Gi},
    {"fr_tebioctets_accent", tag::Bytes, "2 tébioctets", 2 * Ti},
    {"fr_Mo_s_is_a_speed", tag::BytesPerSec, "12 Mo/s", 12e6L},
    {"fr_Mo_s_into_bits", tag::BitsPerSec, "1 Mo/s", 8e6L},
    {"fr_Kio_s", tag::BytesPerSec, "3 Kio/s", 3 * Ki},
    {"fr_octets_per_second", tag::BytesPerSec, "3 octets/s", 3},
    {"fr_words_around", tag::MiB, "Taille : 1.5 Go.", 1.5e9L / Mi},
    {"ja_baito", tag::Bytes, "512 バイト", 512},
    {"ja_kirobaito", tag::Bytes, "2 キロバイト", 2e3L},
    {"ja_megabaito", tag::Bytes, "3メガバイト", 3e6L},
    {"ja_gigabaito", tag::MiB, "1.5ギガバイト", 1.5e9L / Mi},
    {"ja_terabaito", tag::Bytes, "2 テラバイト", 2e12L},
    // A French symbol is also a word elsewhere ("To" in a title, the German
    // "Mio" for a million): beside another amount it gives way.
    {"To_beside_GB", tag::Bytes, "From 1 To 5 GB", 5e9L},
    {"Mio_beside_GB", tag::Bytes, "3 Mio Nutzer, 5 GB", 5e9L},
    {"Go_beside_its_octets", tag::Bytes, "1.5 Go (1,500,000,000 octets)", 1.5e9L},
    {"lower_mo_is_months", tag::Bytes, "12 mo, 5 GB", 5e9L},
    {"o_alone_is_no_unit", tag::Bytes, "3 o'clock: 5 GB", 5e9L},

    // Limits and the values a field cannot hold: the field clamps them.
    {"largest_TB_s_as_Tbit_s", tag::TbitPerSec, "1024 TiB/s", 8192},
    {"zero", tag::MiB, "0 GB", 0},
    {"beyond_long_double_is_largest", tag::Bytes, "1e5000 TB",
     std::numeric_limits<long double>::max()},
    {"too_small_is_0", tag::TiB, "1e-5000 B", 0},
};

// Crosses the locales with the rows: a new row runs once in each locale, and a new locale runs the
// whole table.
class QuantityConvertTest : public ::testing::TestWithParam<std::tuple<NamedLocale, ConvertRow>> {};

TEST_P(QuantityConvertTest, GivesTheValueInTheFieldsUnit) {
    const auto& [locale, row] = GetParam();
    const std::string text = Localize(row.text, locale.locale);
    // Holds the bytes that the reader gets; the separate string remains for the messages.
    const AtPageEnd guarded(text);
    const QuantityReading reading = ReadQuantity(guarded.Text(), Info(row.tag), locale.locale);
    // Stops the test here on any other outcome, since the value means something only after a
    // conversion.
    ASSERT_EQ(reading.outcome, QuantityOutcome::Converted) << text;
    ExpectClose(reading.value, row.value, text);
}

INSTANTIATE_TEST_SUITE_P(Rows, QuantityConvertTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kConvertRows)),
                         [](const auto& info) {
                             // Locale and row together make the name, because the row's name alone
                             // would repeat once per locale and GoogleTest rejects duplicate
                             // names.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Refused and unit-less rows, the same in every locale once localised.
struct OutcomeRow {
    // Like the rows above, but with an outcome and a reason in place of a value. A row whose
    // outcome is Converted or NoUnit carries None as its refusal; the refused ones name their
    // reason.
    const char* name;
    int tag;
    const char* text;
    QuantityOutcome outcome;
    Refusal refusal;
};

using enum QuantityOutcome;
using enum Refusal;

// The number of amounts decides much of this table. A bare number beside one with a unit counts
// too, so "Plan 3: 100 Mbps" holds two amounts, and three or more give SeveralAmounts. Blanks join
// digits only where they can group thousands: "1 500 000" is one number, but "12345 678 MB" is
// two, because five digits cannot stand before the first group. For a text with no unit, NoUnit
// leaves the decision to the plain paste.
const OutcomeRow kOutcomeRows[] = {
    // A quantity of the wrong kind.
    {"size_into_speed", tag::KbitPerSec, "100 MB", Refused, NotThisQuantity},
    {"bit_size_into_speed", tag::MBPerSec, "100 Mb", Refused, NotThisQuantity},
    {"speed_into_size", tag::MiB, "250 MB/s", Refused, NotThisQuantity},
    {"Mbps_into_size", tag::MiB, "100 Mbps", Refused, NotThisQuantity},
    {"size_into_seconds", tag::Seconds, "1 GB", Refused, NotThisQuantity},
    {"speed_into_duration", tag::DurationDays, "1 Mbit/s", Refused, NotThisQuantity},
    {"two_amounts_into_seconds", tag::Seconds, "1 GB 2 GB", Refused, NotThisQuantity},
    // Units that are not ours.
    {"unknown_word", tag::MiB, "12 apples", Refused, NotThisQuantity},
    {"prefix_without_unit", tag::MiB, "12 k", Refused, NotThisQuantity},
    {"exa_is_not_ours", tag::Bytes, "12 EB", Refused, NotThisQuantity},
    {"peta_is_not_ours", tag::Bytes, "12 PB", Refused, NotThisQuantity},
    {"per_second_alone", tag::BitsPerSec, "12 per second", Refused, NotThisQuantity},
    {"slash_s_alone", tag::BitsPerSec, "12 /s", Refused, NotThisQuantity},
    {"per_minute", tag::BitsPerSec, "12 Mbit/min", Refused, NotThisQuantity},
    {"per_minute_size", tag::MiB, "12 Mbit/min", Refused, NotThisQuantity},
    {"blank_inside_unit", tag::BitsPerSec, "12 M bit/s", Refused, NotThisQuantity},
    {"unit_goes_on", tag::MiB, "12 MBx", Refused, NotThisQuantity},
    {"unit_goes_on_with_a_digit", tag::MiB, "12 MB2", Refused, NotThisQuantity},
    {"word_prefix_symbol_unit", tag::Bytes, "12 kiloB", Refused, NotThisQuantity},
    {"word_prefix_bps", tag::BitsPerSec, "12 megabps", Refused, NotThisQuantity},
    {"speed_marked_twice", tag::BitsPerSec, "12 Mbps/s", Refused, NotThisQuantity},
    {"milli_spelled_out", tag::Bytes, "12 millibytes", Refused, NotThisQuantity},
    {"number_inside_a_word", tag::MiB, "x12 MB", Refused, NotThisQuantity},
    {"range", tag::BitsPerSec, "10-20 Mbps", Refused, NotThisQuantity},
    {"range_with_en_dash", tag::BitsPerSec, "10\u201320 Mbps", Refused, NotThisQuantity},
    {"tebi_takes_no_symbol", tag::Bytes, "2 tebiB", Refused, NotThisQuantity},
    // A letter beyond ASCII goes on with the unit's word (two bytes of
    // UTF-8 each, Arabic, IPA and Cyrillic).
    {"arabic_letter_after_unit", tag::Bytes, "5 GB\u06A9", Refused, NotThisQuantity},
    {"ipa_letter_after_unit", tag::Bytes, "5 GB\u02A1", Refused, NotThisQuantity},
    {"cyrillic_letter_after_unit", tag::Bytes, "5 GB\u04A1", Refused, NotThisQuantity},
    {"accented_letter_after_unit", tag::Bytes, "5 GB\u00E9", Refused, NotThisQuantity},
    {"number_inside_a_latin_word", tag::MiB, "\u00E912 MB", Refused, NotThisQuantity},
    // A negative amount, whatever the field, with a unit or without.
    {"negative", tag::MiB, "-5 GiB", Refused, Negative},
    {"negative_speed", tag::MBPerSec, "-5 MB/s", Refused, Negative},
    {"negative_in_words", tag::MiB, "Size: -1.5 GB.", Refused, Negative},
    {"negative_fraction", tag::MiB, "-.5 GB", Refused, Negative},
    {"negative_grouped", tag::Bytes, "-1 500 kB", Refused, Negative},
    {"hyphen_before_is_a_minus", tag::Bytes, "\u20101.5 GB\u2010", Refused, Negative},
    {"negative_plain", tag::MiB, "-5", Refused, Negative},
    {"negative_plain_into_seconds", tag::Seconds, "\u22125", Refused, Negative},
    {"negative_zero_is_0", tag::MiB, "-0 GB", Converted, None},
    {"negative_exponent_is_no_minus", tag::MiB, "5e-3 GB", Converted, None},
    // Two amounts with a unit or more: which one is meant?
    {"two_units", tag::MiB, "12 MB 3 KB", Refused, TwoAmounts},
    {"down_and_up", tag::BitsPerSec, "Down 94.3 Mbps Up 11.2 Mbps", Refused, TwoAmounts},
    {"size_and_speed", tag::MiB, "1.5 GB at 100 Mbps", Refused, TwoAmounts},
    {"size_and_bytes", tag::Bytes, "1.5 GB (1,500,000,000 bytes)", Refused, TwoAmounts},
    {"three_amounts", tag::BitsPerSec, "1 Mbps 2 Mbps 3 Mbps", Refused, SeveralAmounts},
    {"two_even_where_one_does_not_read", tag::MiB, "1.2.3 GB 5 MB", Refused, TwoAmounts},
    // The French symbols keep their case, alone and with a prefix.
    {"fr_Mo_s_into_size", tag::MiB, "3 Mo/s", Refused, NotThisQuantity},
    {"fr_Go_into_speed", tag::BitsPerSec, "3 Go", Refused, NotThisQuantity},
    {"fr_two_symbols", tag::MiB, "1 Go 2 Mo", Refused, TwoAmounts},
    {"lower_go_is_no_unit", tag::Bytes, "3 go", Refused, NotThisQuantity},
    {"capitals_MO_are_no_unit", tag::Bytes, "3 MO", Refused, NotThisQuantity},
    {"lower_kio_is_no_unit", tag::Bytes, "3 kio", Refused, NotThisQuantity},
    {"prefix_before_Mo", tag::Bytes, "3 kMo", Refused, NotThisQuantity},
    {"o_alone", tag::Bytes, "3 o", Refused, NotThisQuantity},
    {"Mo_goes_on", tag::Bytes, "3 Mob", Refused, NotThisQuantity},
    // A number beside the one with a unit: the unit may stand for both.
    {"down_and_up_one_unit", tag::MbitPerSec, "Down 94.3 Up 11.2 Mbps", Refused, TwoAmounts},
    {"number_after_the_unit", tag::MiB, "1.5 GB in 3 files", Refused, TwoAmounts},
    {"three_numbers_one_unit", tag::MbitPerSec, "1 or 2 or 3 Mbps", Refused, SeveralAmounts},
    {"a_plan_number", tag::BitsPerSec, "Plan 3: 100 Mbps", Refused, TwoAmounts},
    {"a_number_in_a_word_is_none", tag::MbitPerSec, "IPv6 100 Mbps", Converted, None},
    // A blank between digits that cannot group them parts two numbers.
    {"blank_before_one_digit", tag::MbitPerSec, "Down 94 3 Mbps", Refused, TwoAmounts},
    {"blank_before_four_digits", tag::Bytes, "1 5000 MB", Refused, TwoAmounts},
    {"blank_after_four_digits", tag::Bytes, "12345 678 MB", Refused, TwoAmounts},
    {"blank_after_decimals", tag::Bytes, "0.5 000 MB", Refused, TwoAmounts},
    {"plain_numbers_parted_by_a_blank", tag::MiB, "94 3", Refused, TwoAmounts},
    {"plain_numbers_parted_by_blanks", tag::MiB, "1 22 3", Refused, SeveralAmounts},
    {"ja_number_in_a_word", tag::MiB, "\u7B2C3\u7AE0 1.5GB", Refused, TwoAmounts},
    // A number that does not read.
    {"unit_alone", tag::MiB, "GiB", Refused, NotThisQuantity},
    {"two_decimal_separators", tag::MiB, "1.2.3 GiB", Refused, NotThisQuantity},
    {"unit_before_number", tag::MiB, "GiB 1.5", Refused, NotThisQuantity},
    {"broken_exponent", tag::MiB, "1e GiB", Refused, NotThisQuantity},
    {"exponent_mark_ends_a_text_with_a_unit", tag::MiB, "5 GB, 1e", Refused, TwoAmounts},
    {"number_after_an_exponent", tag::MiB, "1e5.3 GiB", Refused, NotThisQuantity},
    {"words_and_a_bare_number", tag::MiB, "Download 94.3", Refused, NotThisQuantity},
    // Nothing that begins a unit: the plain paste decides.
    {"plain_number", tag::MiB, "1.5", NoUnit, None},
    {"grouped_plain_number", tag::MiB, "1,536.5", NoUnit, None},
    {"exponent_number", tag::MiB, "1E3", NoUnit, None},
    {"exponent_mark_ends_the_text", tag::MiB, "1e", NoUnit, None},
    {"grouped_by_blanks", tag::Bytes, "1 500 000", NoUnit, None},
    {"empty", tag::MiB, "", NoUnit, None},
    {"blanks_only", tag::MiB, "   ", NoUnit, None},
    {"signs_and_symbols", tag::MiB, "12 %", NoUnit, None},
    {"plain_number_into_seconds", tag::Seconds, "90", NoUnit, None},
};

// Every minus and dash copied text writes before a number refuses it.
constexpr std::string_view kMinusSigns[] = {
    "-", "\u2010", "\u2011", "\u2012", "\u2013", "\u2014", "\u2015", "\u2212", "\uFE63", "\uFF0D",
};

// A text with a placeholder for the sign, so that each row can be tried with each of the signs
// above.
struct MinusRow {
    const char* name;
    int tag;
    const char* text;  // "~" stands for the sign
};

// Covers a size, a speed, a bare number, an amount inside words and one that begins with its
// decimal separator. The last needs the sign to be recognised without a digit right after it.
const MinusRow kMinusRows[] = {
    {"size", tag::MiB, "~5 MB"},        {"speed", tag::MBPerSec, "~5 MB/s"},
    {"plain", tag::MiB, "~5"},          {"in_words", tag::Bytes, "Total: ~1.5 GB."},
    {"fraction", tag::Bytes, "~.5 GB"},
};

class QuantityMinusTest
    : public ::testing::TestWithParam<std::tuple<NamedLocale, MinusRow, std::string_view>> {};

TEST_P(QuantityMinusTest, RefusesTheNegativeAmount) {
    const auto& [locale, row, sign] = GetParam();
    // The separators are localised first and the sign goes in afterwards, so what stands before
    // the number is exactly the character from the list.
    const std::string text = WithSeparator(Localize(row.text, locale.locale), '~', sign);
    const QuantityReading reading = ReadQuantity(text, Info(row.tag), locale.locale);
    EXPECT_EQ(reading.outcome, Refused) << text;
    // The reason is checked along with the outcome: a dash taken for punctuation or for part of a
    // word could also end in a refusal, but with another reason.
    EXPECT_EQ(reading.refusal, Negative) << text;
}

INSTANTIATE_TEST_SUITE_P(Rows, QuantityMinusTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kMinusRows),
                                 ValuesIn(kMinusSigns)),
                         [](const auto& info) {
                             // The sign cannot stand in a test name, so its position in the list
                             // does. Combine varies its last range fastest, which makes the index
                             // modulo the ten signs that position: index 23 is the third row with
                             // the sign at position 3, counted from 0.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name + "_" +
                                    std::to_string(info.index % std::size(kMinusSigns));
                         });

class QuantityOutcomeTest : public ::testing::TestWithParam<std::tuple<NamedLocale, OutcomeRow>> {};

// The outcome and the reason must be the same in each locale, so a row belongs in this table only
// if its meaning survives the change of separators. Texts whose reading depends on the locale go
// into the locale table further down.
TEST_P(QuantityOutcomeTest, RefusesOrLeavesToThePlainPaste) {
    const auto& [locale, row] = GetParam();
    const std::string text = Localize(row.text, locale.locale);
    const AtPageEnd guarded(text);
    // The guard matters for texts that break off early, such as "1e" or the empty one, where a
    // reader is tempted to look at the next character.
    const QuantityReading reading = ReadQuantity(guarded.Text(), Info(row.tag), locale.locale);
    EXPECT_EQ(reading.outcome, row.outcome) << text;
    EXPECT_EQ(reading.refusal, row.refusal) << text;
}

INSTANTIATE_TEST_SUITE_P(Rows, QuantityOutcomeTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kOutcomeRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Kept as a literal of its own, to be joined with its neighbours by the compiler. Written in one
// piece with the digits of "536", the last escape would go on through them, since a hexadecimal
// escape takes in as many hex digits as follow.
#define NNBSP "\xE2\x80\xAF"  // U+202F, the French grouping
// U+00A0 in UTF-8, set apart from its neighbours in the same way.
#define NBSP "\xC2\xA0"

// Rows that differ between locales: the grouping character, "." where it
// groups, typeset blanks.
struct LocaleRow {
    // The row's name is the whole test name here, so it says which locale it means, as in
    // "de_grouped".
    const char* name;
    // Belongs to the row instead of being crossed with it, because the same text can mean
    // different amounts: "1.500 GB" is 1500e9 bytes in German and 1.5e9 in French.
    NamedLocale locale;
    int tag;
    // Goes to the reader exactly as written, without Localize, so it must already hold the
    // characters the case is about.
    const char* text;
    QuantityOutcome outcome;
    // Stands at 0 in the refused rows, and the test compares it there too.
    long double value;
    // The default lets the converted rows leave it out; a refused row has to name its reason.
    Refusal refusal = None;
};

// The digits after a separator decide where the locale leaves room for doubt. In the plain locale
// "1,500" has a full group of three and is 1500, while "94,3" and "1,5000" cannot be grouped that
// way and are 94.3 and 1.5. French does not group with a dot, so "1.500" is 1.5 there. German
// "1,500.5" is refused: the comma is already its decimal separator, and a dot after it fits
// neither role.
const LocaleRow kLocaleRows[] = {
    {"plain_comma_groups", kPlain, tag::Bytes, "1,536 KiB", Converted, 1536 * Ki},
    {"de_comma_decimals", kGerman, tag::MiB, "1,5 GiB", Converted, 1536},
    // A separator that cannot be the locale's grouping is its decimal separator.
    {"plain_comma_before_one_digit", kPlain, tag::BitsPerSec, "94,3 Mbps", Converted, 94.3e6L},
    {"plain_comma_before_four_digits", kPlain, tag::Bytes, "1,5000 GB", Converted, 1.5e9L},
    {"plain_comma_groups_1500", kPlain, tag::Bytes, "1,500 GB", Converted, 1500e9L},
    {"plain_comma_groups_twice", kPlain, tag::Bytes, "1,500,000 kB", Converted, 1.5e9L},
    {"plain_full_stop_after_unit", kPlain, tag::BitsPerSec, "80 Mbit/s.", Converted, 80e6L},
    {"plain_word_around", kPlain, tag::BitsPerSec, "Download: 94,3 Mbps.", Converted, 94.3e6L},
    {"de_dot_before_one_digit", kGerman, tag::BitsPerSec, "94.3 Mbps", Converted, 94.3e6L},
    {"de_dot_before_two_digits", kGerman, tag::Bytes, "1.25 GB", Converted, 1.25e9L},
    {"de_dot_groups_thousands", kGerman, tag::Bytes, "1.500 GB", Converted, 1500e9L},
    {"de_dot_groups_twice", kGerman, tag::Bytes, "1.500.000 kB", Converted, 1.5e9L},
    {"de_dot_in_1_5_GB", kGerman, tag::MiB, "1.5 GB", Converted, 1.5e9L / Mi},
    {"de_comma_stays_decimal", kGerman, tag::BitsPerSec, "94,3 Mbps", Converted, 94.3e6L},
    {"de_full_stop_after_unit", kGerman, tag::BitsPerSec, "80 Mbit/s.", Converted, 80e6L},
    {"de_words_around", kGerman, tag::BitsPerSec, "Download 94.3 Mbit/s", Converted, 94.3e6L},
    {"de_english_grouped_and_decimal", kGerman, tag::Bytes, "1,500.5 GB", Refused, 0,
     NotThisQuantity},
    {"fr_dot_before_one_digit", kFrench, tag::BitsPerSec, "94.3 Mbps", Converted, 94.3e6L},
    {"fr_comma_decimal", kFrench, tag::BitsPerSec, "94,3 Mbps", Converted, 94.3e6L},
    {"fr_dot_is_decimal_before_three_digits", kFrench, tag::Bytes, "1.500 GB", Converted, 1.5e9L},
    {"fr_space_groups", kFrench, tag::Bytes, "1 500 GB", Converted, 1500e9L},
    {"fr_full_stop_after_unit", kFrench, tag::BitsPerSec, "80 Mbit/s.", Converted, 80e6L},
    {"fr_words_around", kFrench, tag::BitsPerSec, "D\u00E9bit : 94,3 Mbit/s", Converted, 94.3e6L},
    {"fr_guillemets", kFrench, tag::Bytes, "\u00AB" NBSP "1,5 GB" NBSP "\u00BB", Converted, 1.5e9L},
    {"de_grouped", kGerman, tag::Bytes, "1.536,5 KiB", Converted, 1536.5L * Ki},
    {"de_MBit_s", kGerman, tag::BitsPerSec, "100 MBit/s", Converted, 1e8L},
    {"fr_narrow_space_groups", kFrench, tag::Bytes, "1" NNBSP "536 KiB", Converted, 1536 * Ki},
    {"fr_Gio_after_a_narrow_space", kFrench, tag::MiB, "1,5" NNBSP "Gio", Converted, 1536},
    {"fr_Go_comma_decimal", kFrench, tag::Bytes, "1,5 Go", Converted, 1.5e9L},
    {"fr_grouped_octets", kFrench, tag::Bytes, "1" NNBSP "536 octets", Converted, 1536},
    {"fr_dot_for_comma", kFrench, tag::MiB, "1.5 GiB", Converted, 1536},
    {"fr_plain_space_groups_too", kFrench, tag::Bytes, "1 536 KiB", Converted, 1536 * Ki},
    {"plain_blank_groups_too", kPlain, tag::Bytes, "1 536 KiB", Converted, 1536 * Ki},
    {"de_blank_groups_too", kGerman, tag::Bytes, "1 536,5 KiB", Converted, 1536.5L * Ki},
    {"fr_blank_before_two_digits_parts", kFrench, tag::MiB, "1" NNBSP "50 GiB", Refused, 0,
     TwoAmounts},
    // A minus before the decimal mark of another locale is a minus too.
    {"plain_minus_before_a_comma", kPlain, tag::Bytes, "-,5 GB", Refused, 0, Negative},
    {"de_minus_before_a_dot", kGerman, tag::Bytes, "-.5 GB", Refused, 0, Negative},
    {"fr_minus_before_a_dot", kFrench, tag::Bytes, "\u2212.5 GB", Refused, 0, Negative},
    {"de_blank_does_not_group", kGerman, tag::MiB, "1 5 GiB", Refused, 0, TwoAmounts},
    {"no_break_space_before_unit", kPlain, tag::MiB, "1.5" NBSP "GiB", Converted, 1536},
    {"narrow_space_before_unit", kFrench, tag::MiB, "1,5" NNBSP "GiB", Converted, 1536},
    {"same_character_both", kSame, tag::MiB, "1,5 GiB", Converted, 1536},
};

class QuantityLocaleTest : public ::testing::TestWithParam<LocaleRow> {};

TEST_P(QuantityLocaleTest, ReadsTheNumberInTheLocale) {
    const LocaleRow& row = GetParam();
    const QuantityReading reading = ReadQuantity(row.text, Info(row.tag), row.locale.locale);
    ASSERT_EQ(reading.outcome, row.outcome) << row.text;
    EXPECT_EQ(reading.refusal, row.refusal) << row.text;
    // Runs for the refused rows as well: with an expected 0 the tolerance is 0, so a refusal has
    // to leave the value at exactly 0.
    ExpectClose(reading.value, row.value, row.text);
}

// No Combine here, as each row brings its own locale.
INSTANTIATE_TEST_SUITE_P(Rows, QuantityLocaleTest, ValuesIn(kLocaleRows),
                         [](const auto& info) { return std::string(info.param.name); });

// What the field then shows: its own decimals, grouping and maximum.
struct PasteRow {
    const char* name;
    int tag;
    // The decimals the field shows before the paste; the rest of its settings come from the field
    // table.
    int decimals;
    const char* before;
    const char* pasted;
    TypingOutcome outcome;
    const char* shown;
    // The decimals after the paste. They differ from the ones before only where a field showing
    // whole numbers receives a fraction.
    int shownDecimals;
};

// The conversions replace the whole text, whereas a plain number goes in at the caret: "5" behind
// the first digit of "12.000" gives "152.000", and "1 500" gives "115,002.000" with its blank
// gone. At 0 decimals "1.5 GB" raises the field to 3 to show "1,430.511", but "1 GiB" is a whole
// 1,024 and leaves them at 0. "1e5000 B" is cut to the maximum, 1024^5 = 1,125,899,906,842,624
// bytes, and shown to 15 digits.
const PasteRow kPasteRows[] = {
    {"Mbps_into_kbit_s", tag::KbitPerSec, 3, "0.000", "100 Mbps", TypingOutcome::Edited,
     "97656.250", 3},
    {"GiB_into_MiB", tag::MiB, 3, "0.000", "1.5 GiB", TypingOutcome::Edited, "1,536.000", 3},
    {"GB_into_MiB", tag::MiB, 3, "0.000", "1.5 GB", TypingOutcome::Edited, "1,430.511", 3},
    {"MB_s_into_bytes_s", tag::BytesPerSec, 3, "0.000", "250 MB/s", TypingOutcome::Edited,
     "250000000.000", 3},
    {"replaces_the_whole_text", tag::MiB, 3, "12.000", "1 GiB", TypingOutcome::Edited, "1,024.000",
     3},
    {"fraction_gets_3_decimals", tag::MiB, 0, "12", "1.5 GB", TypingOutcome::Edited, "1,430.511",
     3},
    {"whole_value_keeps_0_decimals", tag::MiB, 0, "12", "1 GiB", TypingOutcome::Edited, "1,024", 0},
    {"clamped_to_the_maximum", tag::TiB, 3, "0.000", "2000 TiB", TypingOutcome::Edited, "1,024.000",
     3},
    {"largest_in_exponent_form", tag::Bytes, 3, "0.000", "1e5000 B", TypingOutcome::Edited,
     "1.12589990684262E015", 3},
    {"refused_keeps_the_text", tag::KbitPerSec, 3, "12.000", "100 MB", TypingOutcome::Refused,
     "12.000", 3},
    {"plain_number_is_inserted", tag::MiB, 3, "12.000", "5", TypingOutcome::Edited, "152.000", 3},
    {"grouped_by_blanks_is_inserted", tag::MiB, 3, "12.000", "1 500", TypingOutcome::Edited,
     "115,002.000", 3},
    {"negative_keeps_the_text", tag::MiB, 3, "12.000", "-5 MB", TypingOutcome::Refused, "12.000",
     3},
    {"negative_plain_keeps_the_text", tag::MiB, 3, "12.000", "\u22125", TypingOutcome::Refused,
     "12.000", 3},
};

class PasteQuantityTest : public ::testing::TestWithParam<std::tuple<NamedLocale, PasteRow>> {};

// The caret stands behind the first digit, so the plain paste shows where it
// inserts.
TEST_P(PasteQuantityTest, ShowsTheValueAsTheFieldDoes) {
    const auto& [locale, row] = GetParam();
    const FieldInfo& info = Info(row.tag);
    // Grouping, maximum and whole-number rule are the field's own, because the expected texts
    // depend on them: the kbit/s row is shown without grouping and the MiB rows with it.
    const NumericSettings settings{row.decimals, info.thousands, info.maximum, info.wholeOnly};
    const std::string before = Localize(row.before, locale.locale);
    const std::string pasted = Localize(row.pasted, locale.locale);
    // The three ones put the caret behind the first character with nothing selected. A converted
    // amount has to replace the text even so.
    const Typing typing =
        PasteQuantity({before, 1, 1, 1, {}}, pasted, info, settings, locale.locale);
    EXPECT_EQ(typing.outcome, row.outcome) << pasted;
    EXPECT_EQ(typing.text, Localize(row.shown, locale.locale)) << pasted;
    // No decimals in the result means that the field keeps the ones it had.
    EXPECT_EQ(typing.decimals.value_or(row.decimals), row.shownDecimals) << pasted;
    // Only a converted amount has to leave the caret at the end, since a plain paste leaves it
    // within the text. Both count as Edited, so the paste is read once more to tell them apart.
    if (row.outcome == TypingOutcome::Edited &&
        ReadQuantity(pasted, info, locale.locale).outcome == QuantityOutcome::Converted) {
        EXPECT_EQ(typing.caret, Length(typing.text)) << pasted;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteQuantityTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kPasteRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// The amount a paste hands to the calculation, unrounded in the group's base
// unit, and why one is refused.
struct AmountRow {
    // Follows the same paste as the rows above, but looks at what is handed on besides the text.
    const char* name;
    int tag;
    const char* pasted;
    // In bytes for a size, and in bits or bytes per second for a speed, depending on the field's
    // group. Empty where the text alone is the value: after a plain number, a refusal or a cut to
    // the maximum.
    std::optional<long double> amount;
    // PastMaximum is the one reason here that goes with a paste that was taken.
    Refusal refusal;
};

const AmountRow kAmountRows[] = {
    {"GB_into_TiB", tag::TiB, "1.5 GB", 1.5e9L, None},
    {"GB_into_GiB", tag::GiB, "1,500 GB", 1500e9L, None},
    {"Mbps_into_GB_s", tag::GBPerSec, "100 Mbps", 12.5e6L, None},
    {"Mbps_into_kbit_s", tag::KbitPerSec, "94.3 Mbps", 94.3e6L, None},
    {"words_around", tag::KbitPerSec, "Download 94.3 Mbit/s.", 94.3e6L, None},
    {"clamped_has_none", tag::TiB, "2000 TiB", std::nullopt, PastMaximum},
    {"negative_is_refused", tag::TiB, "-1 GB", std::nullopt, Negative},
    {"negative_plain_is_refused", tag::TiB, "\u20131", std::nullopt, Negative},
    {"grouped_by_blanks", tag::GiB, "1 500 GB", 1500e9L, None},
    {"plain_grouped_by_blanks_has_none", tag::Bytes, "1 500 000", std::nullopt, None},
    {"plain_numbers_parted_by_a_blank", tag::Bytes, "94 3", std::nullopt, TwoAmounts},
    {"plain_number_has_none", tag::TiB, "1.5", std::nullopt, None},
    {"plain_paste_refused", tag::TiB, "12 %", std::nullopt, NotThisQuantity},
    {"speed_into_size", tag::TiB, "100 Mbps", std::nullopt, NotThisQuantity},
    {"two_amounts", tag::KbitPerSec, "Down 94.3 Mbps Up 11.2 Mbps", std::nullopt, TwoAmounts},
    {"two_numbers_one_unit", tag::MbitPerSec, "Down 94.3 Up 11.2 Mbps", std::nullopt, TwoAmounts},
    {"three_amounts", tag::KbitPerSec, "1 Mbps 2 Mbps 3 Mbps", std::nullopt, SeveralAmounts},
};

class PasteAmountTest : public ::testing::TestWithParam<std::tuple<NamedLocale, AmountRow>> {};

TEST_P(PasteAmountTest, CarriesTheAmountOrWhyNot) {
    const auto& [locale, row] = GetParam();
    const FieldInfo& info = Info(row.tag);
    const NumericSettings settings{3, info.thousands, info.maximum, info.wholeOnly};
    const std::string before = Localize("0.000", locale.locale);
    const std::string pasted = Localize(row.pasted, locale.locale);
    // The selection spans the whole text, so a plain paste replaces it too and does not mix with
    // the digits that were there.
    const Typing typing =
        PasteQuantity({before, 0, 0, Length(before), {}}, pasted, info, settings, locale.locale);
    // Has to be an assertion that ends the test, because the amount is dereferenced below whenever
    // the row has one.
    ASSERT_EQ(typing.amount.has_value(), row.amount.has_value()) << pasted;
    if (row.amount) {
        ExpectClose(*typing.amount, *row.amount, pasted);
    }
    // For a plain paste that fails, as with "12 %", the reason comes from this path too, although
    // ReadQuantity itself only finds no unit there.
    EXPECT_EQ(typing.refusal, row.refusal) << pasted;
    // A cut to the maximum is said, but the paste is taken.
    EXPECT_EQ(typing.outcome == TypingOutcome::Refused,
              row.refusal != None && row.refusal != PastMaximum)
        << pasted;
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteAmountTest,
                         Combine(ValuesIn(kNumberLocales), ValuesIn(kAmountRows)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

// Text without a unit goes exactly where it went before.
TEST(PasteQuantityTest, WithoutAUnitIsThePlainPaste) {
    // Compares the two functions directly instead of with fixed texts: whatever PasteNumeric does
    // with a number, a blank, a symbol or nothing, PasteQuantity must do the same.
    const FieldInfo& info = Info(tag::MiB);
    const NumericSettings settings{3, true, info.maximum, false};
    for (const char* pasted : {"1,234.5", " 7 ", "12 %", ""}) {
        // The caret stands behind "12" and those two digits are selected, so the comparison covers
        // replacing a selection as well as inserting.
        const EditState state{"12.000", 2, 0, 2, {}};
        const Typing plain = PasteNumeric(state, pasted, settings, Locale{});
        const Typing typing = PasteQuantity(state, pasted, info, settings, Locale{});
        EXPECT_EQ(typing.outcome, plain.outcome) << pasted;
        EXPECT_EQ(typing.text, plain.text) << pasted;
        EXPECT_EQ(typing.caret, plain.caret) << pasted;
    }
}

struct SiRow {
    const char* name;
    int tag;
    // The decimal counterpart of the field's binary prefix; 0 marks a field with no such prefix to
    // count, such as seconds.
    long double factor;
};

// A MiB field counts in 1024 x 1024 and its SI factor is 1e6. Fields in the base unit have 1, not
// 0, as they still hold a quantity.
const SiRow kSiRows[] = {
    {"bytes", tag::Bytes, 1},
    {"KiB", tag::KiB, 1e3L},
    {"MiB", tag::MiB, 1e6L},
    {"TiB", tag::TiB, 1e12L},
    {"bit_s", tag::BitsPerSec, 1},
    {"Mbit_s", tag::MbitPerSec, 1e6L},
    {"Tbit_s", tag::TbitPerSec, 1e12L},
    {"MB_s", tag::MBPerSec, 1e6L},
    {"seconds", tag::Seconds, 0},
    {"duration_days", tag::DurationDays, 0},
};

class SiFactorTest : public ::testing::TestWithParam<SiRow> {};

TEST_P(SiFactorTest, SamePrefixCountedInThousands) {
    // Compared exactly, which works because these powers of ten are whole numbers that a long
    // double holds without rounding.
    EXPECT_EQ(SiFactor(Info(GetParam().tag)), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Rows, SiFactorTest, ValuesIn(kSiRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The calculation takes an amount pasted with its unit exactly, whatever the
// decimals of the field it went into; the fields stay the only storage.
class PastedAmountTest : public ::testing::Test {
  protected:
    // The calculator works on the form's fields, so it is bound to the form first. Create and
    // Reset then run in that order before each test, so none of them sees a value left by another.
    PastedAmountTest() : calc_(form_) {
        calc_.Create();
        calc_.Reset();
    }

    FieldSet& Fields() { return form_.Fields(); }
    NumericField& Numeric(int tag) { return Fields().Numeric(tag); }
    std::string Text(int tag) { return Fields().Find(tag)->Text(); }

    // Entering the field (3 decimals) and pasting over its whole text.
    void Paste(int tag, std::string_view text) {
        NumericField& field = Numeric(tag);
        // The decimals are set before the text is taken for the edit state, so that the state
        // describes the field as it stands when the paste arrives. Whole-number fields keep their
        // own setting.
        if (!field.Info().wholeOnly) {
            field.SetDecimals(3);
        }
        const EditState state{field.Text(), 0, 0, Length(field.Text()), {}};
        // Works in two steps: Paste returns the result of the edit and Take hands it to the field.
        // Nothing is calculated yet, which lets a test look at the fields while the edit waits.
        field.Take(field.Paste(state, text));
    }

    // Must be declared before the calculator: members are constructed in the order of their
    // declaration, and the calculator's constructor is given this form.
    FakeForm form_;
    Calculator calc_;
};

// A paste, what the fields show while it waits for Enter, and after it.
struct EnterRow {
    const char* name;
    int tag;
    const char* pasted;
    // Only the fields listed here are checked, by tag; an empty map checks none.
    std::map<int, std::string> waiting;
    std::map<int, std::string> after;
};

// The TiB row shows why the amount is carried at all. 1.5e9 / 1024^4 is about 0.00136, so the
// field shows "0.001", and calculating from that text would give 1,099,511,627.776 bytes instead
// of 1,500,000,000. While the edit waits, the Bytes field still shows its old "0". In the last row
// the paste was cut, so the result is the maximum of 1024 TiB and not the 2000 that were pasted.
const EnterRow kEnterRows[] = {
    // Its own unit while the edit waits; exact after Enter.
    {"size_into_TiB",
     tag::TiB,
     "1.5 GB",
     {{tag::TiB, "0.001"}, {tag::Bytes, "0"}},
     {{tag::Bytes, "1,500,000,000"}, {tag::MiB, "1,430.511"}, {tag::TiB, "0.001"}}},
    {"grouped_size_into_GiB", tag::GiB, "1,500 GB", {}, {{tag::Bytes, "1,500,000,000,000"}}},
    {"speed_into_GB_per_s",
     tag::GBPerSec,
     "100 Mbps",
     {},
     {{tag::BitsPerSec, "100000000"}, {tag::BytesPerSec, "12500000"}}},
    {"speed_into_kbit_per_s",
     tag::KbitPerSec,
     "94.3 Mbps",
     {},
     {{tag::BitsPerSec, "94300000"}, {tag::BytesPerSec, "11787500"}}},
    // Blanks group a plain number's thousands in every locale.
    {"plain_number_grouped_by_spaces",
     tag::Bytes,
     "1 500 000",
     {},
     {{tag::Bytes, "1,500,000"}, {tag::KiB, "1,464.844"}}},
    {"plain_number_grouped_by_no_break_spaces",
     tag::Bytes,
     "1\u00A0500\u00A0000",
     {},
     {{tag::Bytes, "1,500,000"}}},
    {"amount_in_japanese",
     tag::MiB,
     "1.5GB\u306E\u30D5\u30A1\u30A4\u30EB",
     {},
     {{tag::Bytes, "1,500,000,000"}}},
    // A value past the field's maximum is the maximum, as its text shows.
    {"past_the_maximum_is_the_maximum",
     tag::TiB,
     "2000 TiB",
     {{tag::TiB, "1,024.000"}},
     {{tag::Bytes, "1.12589990684262E15"}}},
};

// The fixture is an ordinary one without parameters, shared with the TEST_F cases below, so the
// row comes in through the separate parameter interface.
class PasteThenEnterTest : public PastedAmountTest,
                           public ::testing::WithParamInterface<EnterRow> {};

TEST_P(PasteThenEnterTest, IsTheAmountAfterEnter) {
    const EnterRow& row = GetParam();
    Paste(row.tag, row.pasted);
    for (const auto& [fieldTag, text] : row.waiting) {
        EXPECT_EQ(Text(fieldTag), text) << "waiting, " << Fields().Find(fieldTag)->Name();
    }
    // Stands for the Enter key, with the edited field as the source. The checks of the waiting
    // texts have to come before it, as it rewrites the other fields.
    calc_.Calculate(row.tag);
    for (const auto& [fieldTag, text] : row.after) {
        EXPECT_EQ(Text(fieldTag), text) << Fields().Find(fieldTag)->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteThenEnterTest, ValuesIn(kEnterRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Every field of the quantity, the base fields too.
TEST_F(PastedAmountTest, IntoAnyFieldOfTheQuantity) {
    // Goes through the field table, so a new field of these groups is covered without a new row.
    // The fields are not reset in between: each paste finds the values left by the one before it.
    for (const FieldInfo& info : FieldTable()) {
        if (info.group == Group::Size) {
            Paste(info.tag, "1.5 GB");
            calc_.Calculate(info.tag);
            EXPECT_EQ(Text(tag::Bytes), "1,500,000,000") << info.name;
        } else if (info.group == Group::SpeedBits || info.group == Group::SpeedBytes) {
            Paste(info.tag, "100 Mbps");
            calc_.Calculate(info.tag);
            // Both base fields are checked for either group: 1e8 bits per second and 1e8 / 8 =
            // 12,500,000 bytes per second have to come out wherever the speed was pasted.
            EXPECT_EQ(Text(tag::BitsPerSec), "100000000") << info.name;
            EXPECT_EQ(Text(tag::BytesPerSec), "12500000") << info.name;
        }
    }
}

// A keystroke after the paste makes the text the value again.
TEST_F(PastedAmountTest, AnEditAfterThePasteIsTheText) {
    Paste(tag::TiB, "1.5 GB");
    NumericField& tib = Numeric(tag::TiB);
    // The "2" goes in at position 1, behind the leading zero of "0.001", and that zero drops out:
    // the text becomes "2.001" and not "02.001".
    tib.Take(tib.Type({tib.Text(), 1, 1, 1, {}}, "2"));
    EXPECT_EQ(Text(tag::TiB), "2.001");
    // Checked before the calculation, so it is the edit itself that has to drop the amount.
    EXPECT_FALSE(tib.PastedAmount());
    calc_.Calculate(tag::TiB);
    // 2.001 x 1024^4 = 2,200,122,767,179.776, shown to 15 digits
    EXPECT_EQ(Text(tag::Bytes), "2,200,122,767,179.780");
}

// A caret that only moves keeps the amount.
TEST_F(PastedAmountTest, AMoveKeepsTheAmount) {
    Paste(tag::TiB, "1.5 GB");
    NumericField& tib = Numeric(tag::TiB);
    // The caret stands right before the decimal point of "0.001". Typing the point there only
    // steps over it, so the text stays the same.
    const Typing moved = tib.Type({tib.Text(), 1, 1, 1, {}}, ".");
    EXPECT_EQ(moved.outcome, TypingOutcome::Moved);
    // Even a mere move goes through Take, which therefore has to tell it from an edit and leave
    // the amount alone.
    tib.Take(moved);
    calc_.Calculate(tag::TiB);
    EXPECT_EQ(Text(tag::Bytes), "1,500,000,000");
}

// Nothing of the amount survives the calculation, nor a write.
TEST_F(PastedAmountTest, NothingSurvivesTheCalculation) {
    Paste(tag::TiB, "1.5 GB");
    EXPECT_TRUE(Numeric(tag::TiB).PastedAmount());
    calc_.Calculate(tag::TiB);
    // Looks at every numeric field and not just the one pasted into, since the calculation writes
    // the others as well. Fields of other kinds are passed over, as they have no amount to ask
    // for.
    for (Field* f : Fields().All()) {
        if (f->Kind() == FieldKind::Numeric) {
            EXPECT_FALSE(Numeric(f->Tag()).PastedAmount()) << f->Name();
        }
    }
    // Passing through the field again reads nothing back from its rounded text.
    calc_.Calculate(tag::TiB);
    // Reading the text again would give 1,099,511,627.776 here. The exact value shows that a field
    // the user has not changed is not used as a source.
    EXPECT_EQ(Text(tag::Bytes), "1,500,000,000");
    // Passing through marks nothing; an edit of its text, as typed, is that text.
    Numeric(tag::TiB).SetUserChanged(true);
    calc_.Calculate(tag::TiB);
    // Now the text counts: 0.001 x 1024^4 = 1,099,511,627.776. The earlier 1.5e9 must not come
    // back, as its amount was used up by the first calculation.
    EXPECT_EQ(Text(tag::Bytes), "1,099,511,627.776");

    Paste(tag::TiB, "1.5 GB");
    // A value written by the program replaces the pasted one just as a keystroke does; otherwise
    // the next calculation could use an amount that the field no longer shows.
    Numeric(tag::TiB).Write(2);
    EXPECT_FALSE(Numeric(tag::TiB).PastedAmount());
}

// The tooltip's unrounded quantity is the pasted amount too.
TEST_F(PastedAmountTest, UnroundedAmountIsThePastedAmount) {
    Paste(tag::TiB, "1.5 GB");
    // Nothing has been calculated yet, so the Bytes field cannot supply this value. It comes from
    // the waiting paste, and exactly, although the field's text says 0.001.
    EXPECT_EQ(UnroundedAmount(Fields(), Numeric(tag::TiB)), 1.5e9L);
}

// A tooltip reads a field's quantity unrounded: the base field's, unless the
// user has changed the field and it stands for its own text.
TEST(UnroundedAmountTest, TheBaseFieldUnlessTheUserChangedTheField) {
    FieldSet fields(Locale{});
    // The base field holds the exact quantity that the MiB field below shows rounded: 1,500,000 /
    // 1,048,576 is about 1.4305.
    fields.Numeric(tag::Bytes).Write(1500000);
    NumericField& mib = fields.Numeric(tag::MiB);
    mib.Write(1.431);  // rounded, as a calculation shows it
    // Working back from the rounded 1.431 would give 1,500,512.256, so the exact 1,500,000 shows
    // that the base field was read.
    EXPECT_EQ(UnroundedAmount(fields, mib), 1500000);
    mib.Edit("2");
    // The base field still holds 1,500,000 at this point, as no calculation has run. The edit
    // alone makes the field's own text the source: 2 x 1,048,576 = 2,097,152 bytes.
    EXPECT_EQ(UnroundedAmount(fields, mib), 2 * 1048576);
}

}  // namespace
}  // namespace veldrum::test
