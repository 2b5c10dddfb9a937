// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>

#include "calc/calculator.h"
#include "calc/field_set.h"
#include "calc/field_table.h"
#include "fake_form.h"

namespace veldrum {
namespace {

constexpr DateTime kNow{45356 * kMsPerDay + 10 * 3'600'000};  // 5 March 2024 10:00

// A size edit after a speed edit: every group, the duration and the end are
// rewritten. The typed value alternates so each round really changes the fields.
void BM_CalculateSizeDerivesTime(benchmark::State& state) {
    test::FakeForm form;
    form.clock = kNow;
    Calculator calc(form);
    calc.Create();
    calc.Reset();
    NumericField& speed = form.Fields().Numeric(tag::KBPerSec);
    speed.SetDecimals(3);
    speed.Edit("1536");
    calc.Calculate(tag::KBPerSec);
    NumericField& size = form.Fields().Numeric(tag::MiB);
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        size.SetDecimals(3);
        size.Edit(odd ? "700" : "4480.5");
        calc.Calculate(tag::MiB);
        benchmark::DoNotOptimize(form.Fields().Time(tag::TimeEnd).Stored());
    }
}
BENCHMARK(BM_CalculateSizeDerivesTime);

// A time edit after a size edit: the speed is derived.
void BM_CalculateTimeDerivesSpeed(benchmark::State& state) {
    test::FakeForm form;
    form.clock = kNow;
    Calculator calc(form);
    calc.Create();
    calc.Reset();
    NumericField& size = form.Fields().Numeric(tag::MiB);
    size.SetDecimals(3);
    size.Edit("700");
    calc.Calculate(tag::MiB);
    NumericField& minutes = form.Fields().Numeric(tag::Minutes);
    bool odd = false;
    for (auto _ : state) {
        odd = !odd;
        minutes.SetDecimals(3);
        minutes.Edit(odd ? "12.5" : "90");
        calc.Calculate(tag::Minutes);
        benchmark::DoNotOptimize(form.Fields().Numeric(tag::BytesPerSec).Text().data());
    }
}
BENCHMARK(BM_CalculateTimeDerivesSpeed);

void BM_NumericWriteAndRead(benchmark::State& state) {
    FieldSet fields{Locale{}};
    NumericField& bytes = fields.Numeric(tag::Bytes);
    bytes.SetDecimals(3);
    long double value = 734003200.125L;
    for (auto _ : state) {
        bytes.Write(value);
        long double read = bytes.Value();
        benchmark::DoNotOptimize(read);
        value += 1.5L;
    }
}
BENCHMARK(BM_NumericWriteAndRead);

}  // namespace
}  // namespace veldrum
