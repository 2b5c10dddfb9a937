// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/derived.h"

#include <gtest/gtest.h>

#include <string_view>

#include "calc/calculator.h"
#include "fake_form.h"
#include "test_support.h"

namespace veldrum::test {
namespace {

// What a calculation derived, told from what it changed.
class ChangedQuantityTest : public ::testing::Test {
  protected:
    ChangedQuantityTest() : calc_(form_) {
        form_.clock = At(2024, 3, 5, 10, 0, 0, 0);
        calc_.Create();
        calc_.Reset();
    }

    // Typed and confirmed; the quantity the calculation says it derived.
    Quantity Enter(int tag, std::string_view text) {
        NumericField& field = form_.Fields().Numeric(tag);
        field.SetDecimals(3);
        field.Edit(text);
        return calc_.Calculate(field);
    }

    FakeForm form_;
    Calculator calc_;
};

TEST_F(ChangedQuantityTest, TheThirdQuantityOnceTwoAreKnown) {
    EXPECT_EQ(Enter(tag::MiB, "700"), Quantity::None);  // its own fields only
    EXPECT_EQ(Enter(tag::KBPerSec, "1000"), Quantity::Time);
    EXPECT_EQ(Enter(tag::Seconds, "100"), Quantity::Size);  // speed edited before
    EXPECT_EQ(Enter(tag::MiB, "700"), Quantity::Speed);     // time edited before
}

TEST_F(ChangedQuantityTest, NothingWhenTheDerivedFieldsStayAsTheyWere) {
    Enter(tag::MiB, "700");
    EXPECT_EQ(Enter(tag::KBPerSec, "1000"), Quantity::Time);
    // The same again, as leaving the field does, and another unit of the same speed.
    EXPECT_EQ(Enter(tag::KBPerSec, "1000"), Quantity::None);
    EXPECT_EQ(Enter(tag::BytesPerSec, "1024000"), Quantity::None);
}

TEST_F(ChangedQuantityTest, NoEditedQuantityTakesEveryChange) {
    const auto before = FieldTexts(form_.Fields());
    EXPECT_EQ(ChangedQuantity(form_.Fields(), Quantity::None, before), Quantity::None);
    form_.Fields().Numeric(tag::Seconds).Write(5);
    EXPECT_EQ(ChangedQuantity(form_.Fields(), Quantity::None, before), Quantity::Time);
    EXPECT_EQ(ChangedQuantity(form_.Fields(), Quantity::Time, before), Quantity::None);
}

// Now and "Until this end" tell what they derived as a confirmed edit does.
TEST_F(ChangedQuantityTest, EveryEntryTellsWhatItDerived) {
    Enter(tag::MiB, "700");
    EXPECT_EQ(Enter(tag::Seconds, "100"), Quantity::Speed);
    // The end 200 s after the start: the same size in twice the time.
    form_.Fields().Time(tag::TimeEnd).Write(At(2024, 3, 5, 10, 3, 20, 0));
    EXPECT_EQ(calc_.UntilEnd(), Quantity::Speed);
    EXPECT_EQ(form_.Fields().Find(tag::Seconds)->Text(), "200");
    // The start a minute later moves the end along; the speed stays.
    form_.clock = At(2024, 3, 5, 10, 1, 0, 0);
    EXPECT_EQ(calc_.StartNow(), Quantity::None);
    EXPECT_EQ(form_.Fields().Find(tag::TimeEnd)->Text(), "10:04:20");
}

}  // namespace
}  // namespace veldrum::test
