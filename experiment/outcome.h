// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

namespace farbsuche {

// What became of something a person asked for: accepted, or refused with the
// sentence that tells them why. A refusal always has its sentence.
struct [[nodiscard]] Outcome {
    bool accepted = true;
    std::string why; // UTF-8; empty when accepted

    static Outcome Accept() { return {}; }
    static Outcome Refuse(std::string why) { return {false, std::move(why)}; }

    bool operator==(const Outcome&) const = default;
};

} // namespace farbsuche
