// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

// The core's tests once more inside a Qt application, which sets the C
// library's locale from the environment as the window's application does.
// The exhaustive sweeps ran in full in veldrum_calc_tests; here every 25th
// case of them (of what VELDRUM_PROPERTY_STRIDE asks for) shows that they do
// not follow the process locale.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    long stride = 1;
    if (const char* text = std::getenv("VELDRUM_PROPERTY_STRIDE")) {
        const std::string_view s(text);
        std::from_chars(s.data(), s.data() + s.size(), stride);
    }
    setenv("VELDRUM_PROPERTY_STRIDE", std::to_string(std::max(stride, 1L) * 25).c_str(), 1);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
