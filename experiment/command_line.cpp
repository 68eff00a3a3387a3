// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/command_line.h"

#include "translation/translation.h"

namespace farbsuche::experiment {

std::string Quoted(std::string_view text) {
    constexpr std::size_t limit = 40;
    if (text.size() <= limit)
        return Fill(Tr("„%1“"), {text});
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return Fill(Tr("„%1“"), {std::string(text.substr(0, end)) + "…"});
}

std::string VersionText(std::string_view program, std::string_view version) {
    return Fill(Tr("%1 (Farbsuche) %2\n"
                   "Copyright (C) 2026 Farbsuche contributors\n"
                   "Lizenz GPLv3+: GNU GPL Version 3 oder später "
                   "<https://gnu.org/licenses/gpl.html>.\n"
                   "Dies ist freie Software: Sie können sie ändern und weitergeben.\n"
                   "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n"),
                {program, version});
}

} // namespace farbsuche::experiment
