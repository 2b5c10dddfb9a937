// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "calc/locale.h"
#include "test_locales.h"

namespace veldrum::fuzz {

using test::kNumberLocales;

// Quoted, with bytes outside printable ASCII escaped, so a report shows the
// exact input.
inline std::string Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out + "\"";
}

inline std::string Show(long double value) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : "?";
}

inline std::string Show(long long value) {
    return std::to_string(value);
}

// libFuzzer keeps the input that aborts and reports it as a crash.
[[noreturn]] inline void Fail(const std::string& what) {
    std::fputs(("property violated: " + what + "\n").c_str(), stderr);
    std::abort();
}

inline void Expect(bool ok, const std::string& what) {
    if (!ok) {
        Fail(what);
    }
}

// Runs one core call with the floating-point flags cleared and fails when it
// raised an invalid operation or a division by zero: an out-of-range llrint
// only shows here, no sanitizer sees it.
template <class F>
decltype(auto) Checked(const char* what, F&& call) {
    std::feclearexcept(FE_ALL_EXCEPT);
    auto check = [what] {
        const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO);
        if (raised != 0) {
            Fail(std::string(what) + " raised " +
                 ((raised & FE_INVALID) != 0 ? "FE_INVALID" : "FE_DIVBYZERO"));
        }
    };
    if constexpr (std::is_void_v<std::invoke_result_t<F&>>) {
        call();
        check();
    } else {
        decltype(auto) result = call();
        check();
        return result;
    }
}

// The input as a stream of choices; past its end every read gives zeros, so
// any input is a complete program.
class Reader {
  public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool Done() const { return at_ >= size_; }

    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }

    uint64_t Bits(int bytes) {
        uint64_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            value = value << 8 | Byte();
        }
        return value;
    }

    // A length byte, then up to that many bytes.
    std::string_view Text(size_t limit) {
        const size_t want = Byte() % (limit + 1);
        const size_t n = std::min(want, size_ - std::min(at_, size_));
        std::string_view text(reinterpret_cast<const char*>(data_ + at_), n);
        at_ += n;
        return text;
    }

    std::string_view Rest() {
        const size_t from = std::min(at_, size_);
        at_ = size_;
        return {reinterpret_cast<const char*>(data_ + from), size_ - from};
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace veldrum::fuzz
