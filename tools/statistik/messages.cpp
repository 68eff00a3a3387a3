// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/statistik/messages.h"

#include <cstdio>

namespace farbsuche::statistik {

// The %.*s length bound prints a string_view that need not end in a null; returning status allows
// return Complain(...).
int Complain(std::string_view message, int status) {
    std::fprintf(stderr, "farbsuche-statistik: %.*s\n", static_cast<int>(message.size()),
                 message.data());
    return status;
}

} // namespace farbsuche::statistik
