// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/timetable.h"

#include <gtest/gtest.h>

#include <ostream>

#include "timetable_rows.h"

namespace veldrum {

// Runs the timetable reader over the shared rows, one named test a row, comparing refusal and
// slots, then pins the exact quoted piece for four refused texts. gtest finds the two PrintTo
// functions by argument-dependent lookup, so each stands in the namespace of the type it prints.
void PrintTo(const TimetableSlot& slot, std::ostream* os) {
    *os << "{day " << slot.weekday << ", minute " << slot.minute << ", up " << slot.bandwidth.up
        << ", down " << slot.bandwidth.down << (slot.bandwidth.pair ? ", pair}" : "}");
}

namespace test {

void PrintTo(const TimetableRow& row, std::ostream* os) {
    *os << row.name;
}

namespace {

class TimetableReader : public ::testing::TestWithParam<TimetableRow> {};

TEST_P(TimetableReader, ReadsAsRcloneDoes) {
    const TimetableRow& row = GetParam();
    const TimetableReading reading = ReadTimetable(row.text);
    EXPECT_EQ(reading.refusal, row.refusal) << "piece: " << reading.piece;
    // Compared for refused rows too, so a row also fixes which slots a refusal leaves behind.
    EXPECT_EQ(reading.timetable.slots, row.slots);
    if (row.refusal != TimetableRefusal::None) {
        EXPECT_FALSE(reading.piece.empty() && row.refusal != TimetableRefusal::Empty)
            << "a refusal quotes what it refuses";
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TimetableReader, ::testing::ValuesIn(TimetableRows()),
                         [](const ::testing::TestParamInfo<TimetableRow>& info) {
                             // gtest takes only letters, digits and underscores here, and the
                             // names must be unique.
                             return std::string(info.param.name);
                         });

// The refused piece is the part the notice quotes, not the whole text.
TEST(TimetableReader, QuotesTheRefusedPiece) {
    // The first slot is the same in all four texts, so the piece must come from what follows it.
    EXPECT_EQ(ReadTimetable("08:00,512k Mo-09:00,1M").piece, "Mo");
    EXPECT_EQ(ReadTimetable("08:00,512k 25:00,1M").piece, "25:00");
    EXPECT_EQ(ReadTimetable("08:00,512k 23:00,1X").piece, "1X");
    EXPECT_EQ(ReadTimetable("08:00,512k;23:00,off").piece, ";");
}

}  // namespace
}  // namespace test
}  // namespace veldrum
