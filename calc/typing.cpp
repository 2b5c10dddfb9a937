// SPDX-FileCopyrightText: 2026 The Veldrum developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing.h"

#include <algorithm>

#include "utf8.h"

namespace veldrum {

// Builds the results of a keystroke, paste or step, telling an edit from a mere move by comparing
// the new text with the old.
Typing Unchanged(const EditState& state, TypingOutcome outcome) {
    return {outcome, std::string(state.text), std::clamp(state.caret, 0, Length(state.text)), {}};
}

Typing Typed(const EditState& state, std::string text, int caret) {
    // Compared before text is moved from below; unlike in Unchanged, the caret passes through
    // unclamped.
    const TypingOutcome outcome = text == state.text ? TypingOutcome::Moved : TypingOutcome::Edited;
    return {outcome, std::move(text), caret, {}};
}

Typing UnlessSame(const EditState& state, Typing typing) {
    if (typing.outcome == TypingOutcome::Edited && typing.text == state.text) {
        typing.outcome = TypingOutcome::Moved;
    }
    return typing;
}

}  // namespace veldrum
