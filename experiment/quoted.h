// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace farbsuche::experiment {

// The user's text in German quotes for a message, cut short when it is long, so
// that a huge argument cannot flood the terminal; the cut never splits a UTF-8
// character.
std::string Quoted(std::string_view text);

} // namespace farbsuche::experiment
