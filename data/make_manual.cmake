# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes OUTPUT from TEMPLATE with the line @OPTIONS@ replaced by what
# OPTIONS_PROGRAM prints. Run with cmake -P.
execute_process(COMMAND "${OPTIONS_PROGRAM}" OUTPUT_VARIABLE options COMMAND_ERROR_IS_FATAL ANY)
file(READ "${TEMPLATE}" page)
string(REPLACE "@OPTIONS@\n" "${options}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
