// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/quoted.h"

namespace farbsuche::experiment {

std::string Quoted(std::string_view text) {
    constexpr std::size_t limit = 40;
    if (text.size() <= limit)
        return "„" + std::string(text) + "“";
    std::size_t end = limit;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so stepping back over them leaves end
    // on a character's first byte, and the cut keeps whole characters only.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return "„" + std::string(text.substr(0, end)) + "…“";
}

} // namespace farbsuche::experiment
