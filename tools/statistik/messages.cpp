// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/statistik/messages.h"

#include <cstdio>

namespace farbsuche::statistik {

// The user's text in German quotes, cut short so that a huge argument cannot flood
// the terminal; the cut never splits a UTF-8 character.
std::string Quoted(std::string_view text) {
    constexpr std::size_t limit = 40;
    if (text.size() <= limit)
        return "„" + std::string(text) + "“";
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return "„" + std::string(text.substr(0, end)) + "…“";
}

int Complain(std::string_view message, int status) {
    std::fprintf(stderr, "farbsuche-statistik: %.*s\n", static_cast<int>(message.size()),
                 message.data());
    return status;
}

} // namespace farbsuche::statistik
