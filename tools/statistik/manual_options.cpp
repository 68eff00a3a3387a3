// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the options section of the manual page, so that the page and --help
// come from one table. Run at build time; not installed.
#include "tools/statistik/options.h"

#include <iostream>

int main() {
    std::cout << farbsuche::statistik::ManualOptions();
    return std::cout.flush() ? 0 : 1;
}
