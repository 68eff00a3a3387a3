// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace farbsuche::experiment {

// What the program's command lines share: how they quote the user's text and
// say who they are.

// The user's text in German quotes for a message, cut short when it is long, so
// that a huge argument cannot flood the terminal; the cut never splits a UTF-8
// character.
std::string Quoted(std::string_view text);

// The text of --version, as the GNU tools word it.
std::string VersionText(std::string_view program, std::string_view version);

} // namespace farbsuche::experiment
