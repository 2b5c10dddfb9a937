// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "timetable.h"

#include <array>
#include <charconv>
#include <optional>
#include <system_error>

namespace veldrum {
namespace {

// Turns a pasted timetable into slots, or into the first fault met and the piece of text to quote.
// The work goes from the outside in: ReadText takes off blanks, the option's name and quotes,
// ReadSlots cuts the value at its spaces, and each timed token goes through ReadWhen and
// ReadBandwidth down to ReadAmount. These readers return nothing on success and may leave their
// out-parameter half filled when they fail. A fault's piece is a view into the caller's text, so
// it must never point at a local string; ReadTimetable copies it and drops the slots of a refused
// text.
struct Fault {
    TimetableRefusal why;
    std::string_view piece;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds only the first argument, and only ASCII letters; the second has to be lower case already.
bool EqualsLower(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (Lower(text[i]) != lower[i]) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// rclone reads the number as Go's ParseFloat does in decimal: a sign, digits
// with single underscores between them, one point, an exponent.
bool IsGoDecimal(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < s.size() && Lower(s[i]) != 'e'; ++i) {
        const char c = s[i];
        if (IsDigit(c)) {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else if (c == '_' && i > 0 && IsDigit(s[i - 1]) && i + 1 < s.size() &&
                   IsDigit(s[i + 1])) {
        } else {
            return false;
        }
    }
    // A sign or a point alone is no number, while "5." and ".5" are.
    if (!digits) {
        return false;
    }
    if (i == s.size()) {
        return true;
    }
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        ++i;
    }
    if (i == s.size()) {
        return false;
    }
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i]) &&
            !(s[i] == '_' && IsDigit(s[i - 1]) && i + 1 < s.size() && IsDigit(s[i + 1]))) {
            return false;
        }
    }
    return true;
}

std::optional<Fault> ReadAmount(std::string_view s, int64_t& bytes) {
    if (s.empty()) {
        return Fault{TimetableRefusal::EmptyBandwidth, s};
    }
    // Comes before the suffix is looked at, since the final f would be taken for an unknown unit.
    if (EqualsLower(s, "off")) {
        bytes = 0;
        return std::nullopt;
    }
    size_t end = s.size();
    bool letterNeeded = false;  // "Ki" and "KiB" need the K
    if (end >= 2 && s[end - 2] == 'i' && Lower(s[end - 1]) == 'b') {
        end -= 2;
        letterNeeded = true;
    } else if (s[end - 1] == 'i') {
        end -= 1;
        letterNeeded = true;
    }
    // Only "i" or "iB" was written, and s[end - 1] below would read before the text.
    if (end == 0) {
        return Fault{TimetableRefusal::BadNumber, s};
    }
    // Without a suffix the number is in KiB/s: 512 gives 524288 bytes.
    double unit = 1024;
    const char suffix = Lower(s[end - 1]);
    if (!IsDigit(suffix) && suffix != '.') {
        constexpr std::string_view letters = "kmgtpe";
        const size_t step = letters.find(suffix);
        // After a stripped "i" a B is no unit, so "5Bi" falls through to BadSuffix.
        if (suffix == 'b' && !letterNeeded) {
            unit = 1;
        } else if (step != std::string_view::npos) {
            unit = 1024;
            // K is step 0 and stays at 1024; M is step 1, so 1.5M is 1.5 * 1048576 = 1572864.
            for (size_t k = 0; k < step; ++k) {
                unit *= 1024;
            }
        } else {
            return Fault{TimetableRefusal::BadSuffix, s};
        }
        --end;
    } else if (letterNeeded) {
        return Fault{TimetableRefusal::BadSuffix, s};
    }
    const std::string_view number = s.substr(0, end);
    if (!IsGoDecimal(number)) {
        return Fault{TimetableRefusal::BadNumber, s};
    }
    // from_chars takes neither a leading plus nor underscores; IsGoDecimal has already checked
    // where they stand.
    std::string plain;
    for (char c : number) {
        if (c != '_' && c != '+') {
            plain += c;
        }
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (ec == std::errc::result_out_of_range) {
        return Fault{TimetableRefusal::OutOfRange, s};
    }
    if (ec != std::errc{} || ptr != plain.data() + plain.size()) {
        return Fault{TimetableRefusal::BadNumber, s};
    }
    if (value < 0) {
        return Fault{TimetableRefusal::Negative, s};
    }
    // 8E is 2 to the 63rd, about 9.22e18, and would overflow the cast, so the limit lies a little
    // below it; 7E still fits.
    const double scaled = value * unit;
    // A cap no count of bytes holds caps nothing.
    bytes = scaled >= 9.2e18 ? 0 : static_cast<int64_t>(scaled);
    return std::nullopt;
}

std::optional<Fault> ReadBandwidth(std::string_view s, Bandwidth& bandwidth) {
    const size_t colon = s.find(':');
    if (colon == std::string_view::npos) {
        bandwidth.pair = false;
        const auto fault = ReadAmount(s, bandwidth.up);
        bandwidth.down = bandwidth.up;
        return fault;
    }
    const std::string_view down = s.substr(colon + 1);
    // Looked for before either side is read, or "1:2:3" would be reported as a bad number.
    if (down.find(':') != std::string_view::npos) {
        return Fault{TimetableRefusal::ExtraColon, s};
    }
    // The flag tells "10:10" from "10", whose two rates are equal as well; "08:00" gives 8192 up
    // and 0 down.
    bandwidth.pair = true;
    if (auto fault = ReadAmount(s.substr(0, colon), bandwidth.up)) {
        return fault;
    }
    return ReadAmount(down, bandwidth.down);
}

// Two characters as Go's Atoi reads them: digits, or a plus and a digit.
std::optional<int> TwoDigits(std::string_view s) {
    // Indexes without a check: ReadWhen calls this only with two-character cuts of a
    // five-character clock.
    if (IsDigit(s[0]) && IsDigit(s[1])) {
        return (s[0] - '0') * 10 + (s[1] - '0');
    }
    if (s[0] == '+' && IsDigit(s[1])) {
        return s[1] - '0';
    }
    return std::nullopt;
}

// The index is the weekday stored in the slot, Sunday being 0; the names are lower case, as
// EqualsLower needs.
constexpr std::array<std::string_view, 7> kWeekdays = {"sunday",   "monday", "tuesday", "wednesday",
                                                       "thursday", "friday", "saturday"};

std::optional<Fault> ReadWhen(std::string_view s, TimetableSlot& slot) {
    const size_t dash = s.find('-');
    std::string_view clock = s;
    if (dash != std::string_view::npos) {
        const std::string_view day = s.substr(0, dash);
        clock = s.substr(dash + 1);
        if (clock.find('-') != std::string_view::npos) {
            return Fault{TimetableRefusal::BadTime, s};
        }
        slot.weekday = kEveryDay;
        for (size_t d = 0; d < kWeekdays.size(); ++d) {
            if (EqualsLower(day, kWeekdays[d]) || EqualsLower(day, kWeekdays[d].substr(0, 3))) {
                slot.weekday = static_cast<int>(d);
            }
        }
        if (slot.weekday == kEveryDay) {
            return Fault{TimetableRefusal::BadWeekday, day};
        }
    }
    // rclone looks at the two digits on either side and not at the mark
    // between them.
    if (clock.size() != 5) {
        return Fault{TimetableRefusal::BadTime, clock};
    }
    // "08.30" thus reads as 08:30, minute 8 * 60 + 30 = 510, and "+8:30" does too.
    const auto hour = TwoDigits(clock.substr(0, 2));
    const auto minute = TwoDigits(clock.substr(3, 2));
    if (!hour || !minute) {
        return Fault{TimetableRefusal::BadTime, clock};
    }
    if (*hour > 23) {
        return Fault{TimetableRefusal::HourPast23, clock};
    }
    if (*minute > 59) {
        return Fault{TimetableRefusal::MinutePast59, clock};
    }
    slot.minute = *hour * 60 + *minute;
    return std::nullopt;
}

// The slots as the option's value holds them, one space between each two.
std::optional<Fault> ReadSlots(std::string_view slots, Timetable& timetable) {
    if (slots.empty()) {
        return Fault{TimetableRefusal::Empty, slots};
    }
    // Caught before the split, so the notice names the mark itself and not a bad number around it.
    const size_t odd = slots.find_first_of(";\t\r\n");
    if (odd != std::string_view::npos) {
        return Fault{TimetableRefusal::Separator, slots.substr(odd, 1)};
    }
    std::vector<std::string_view> tokens;
    for (size_t from = 0;;) {
        const size_t space = slots.find(' ', from);
        // At the last token space is npos, and substr cuts the oversized count to what is left.
        tokens.push_back(slots.substr(from, space - from));
        if (space == std::string_view::npos) {
            break;
        }
        from = space + 1;
    }
    for (const std::string_view token : tokens) {
        if (token.empty()) {
            return Fault{TimetableRefusal::EmptySlot, slots};
        }
    }
    // One token without a comma is a constant limit: the slot keeps its defaults, every day from
    // minute 0.
    if (tokens.size() == 1 && tokens[0].find(',') == std::string_view::npos) {
        TimetableSlot slot;
        if (auto fault = ReadBandwidth(tokens[0], slot.bandwidth)) {
            if (fault->piece.empty()) {
                fault->piece = tokens[0];
            }
            return fault;
        }
        timetable.slots.push_back(slot);
        return std::nullopt;
    }
    for (const std::string_view token : tokens) {
        const size_t comma = token.find(',');
        if (comma == std::string_view::npos) {
            return Fault{TimetableRefusal::ConstantAmongSlots, token};
        }
        const std::string_view rate = token.substr(comma + 1);
        if (rate.find(',') != std::string_view::npos) {
            return Fault{TimetableRefusal::ExtraComma, token};
        }
        TimetableSlot slot;
        // The time is read first, so its fault is the one told when both halves are wrong.
        auto fault = ReadWhen(token.substr(0, comma), slot);
        if (!fault) {
            fault = ReadBandwidth(rate, slot.bandwidth);
        }
        if (fault) {
            // An empty part is quoted with its slot around it.
            if (fault->piece.empty()) {
                fault->piece = token;
            }
            return fault;
        }
        timetable.slots.push_back(slot);
    }
    return std::nullopt;
}

// The value inside a matching pair of quotes, as the shell hands it on.
std::optional<std::string_view> Unquoted(std::string_view s) {
    const char quote = s[0];
    if (s.size() < 2 || s.back() != quote) {
        return std::nullopt;
    }
    const std::string_view inside = s.substr(1, s.size() - 2);
    // A quote of the same kind inside would end the value early.
    if (inside.find(quote) != std::string_view::npos) {
        return std::nullopt;
    }
    return inside;
}

std::optional<Fault> ReadText(std::string_view text, Timetable& timetable) {
    text = Trim(text);
    constexpr std::string_view option = "--bwlimit";
    bool asOption = false;
    if (text.starts_with(option)) {
        const std::string_view rest = text.substr(option.size());
        if (rest.empty()) {
            return Fault{TimetableRefusal::Empty, text};
        }
        // Blanks after "=" stay, so "--bwlimit= 10" is refused as split by the shell, while blanks
        // after the bare option are trimmed.
        if (rest[0] == '=') {
            text = rest.substr(1);
            asOption = true;
        } else if (rest[0] == ' ' || rest[0] == '\t') {
            text = Trim(rest);
            asOption = true;
        }
    }
    if (!text.empty() && (text[0] == '"' || text[0] == '\'')) {
        const auto inside = Unquoted(text);
        if (!inside) {
            return Fault{TimetableRefusal::UnclosedQuote, text};
        }
        // Not trimmed: a space just inside the quotes belongs to the value and makes an empty
        // slot.
        return ReadSlots(*inside, timetable);
    }
    // A bare timetable may hold spaces; after the option a shell would pass on only the part
    // before the first.
    if (asOption && text.find_first_of(" \t") != std::string_view::npos) {
        return Fault{TimetableRefusal::ShellWouldSplit, text};
    }
    return ReadSlots(text, timetable);
}

}  // namespace

TimetableReading ReadTimetable(std::string_view text) {
    TimetableReading reading;
    if (const auto fault = ReadText(text, reading.timetable)) {
        // Slots read before the fault are in already: in "08:00,1M 25:00,2M" the first was added
        // before 25 failed.
        reading.timetable.slots.clear();
        reading.refusal = fault->why;
        reading.piece = std::string(fault->piece);
    }
    return reading;
}

}  // namespace veldrum
