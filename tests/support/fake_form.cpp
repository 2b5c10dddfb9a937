// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fake_form.h"

namespace veldrum::test {

// Notes each warning instead of blocking on a box, with its own copy of the texts by tag, so later
// edits do not change it.
void FakeForm::ShowError(veldrum::Warning warning, const veldrum::LimitCutOf& cut) {
    warnings.push_back({warning, cut, Texts()});
}

std::map<int, std::string> FakeForm::Texts() const {
    std::map<int, std::string> texts;
    for (const Field* field : fields_.All()) {
        texts[field->Tag()] = field->Text();
    }
    return texts;
}

}  // namespace veldrum::test
