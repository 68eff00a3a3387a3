# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes OUT, a C++ source holding the compiled catalogue MO as bytes and the
# plural rule of the .po file PO as a function, for the language CODE.
# Usage: cmake -DCODE=en -DPO=en.po -DMO=en.mo -DOUT=catalogue_en.cpp -P embed_catalogue.cmake

file(READ "${PO}" po)
# The header's formula is C; gettext's own tools read it the same way.
if(NOT po MATCHES "Plural-Forms: *nplurals *= *[0-9]+; *plural *= *([^;\\\\\"]+);?")
    message(FATAL_ERROR "${PO}: kein Plural-Forms im Kopf")
endif()
set(rule "${CMAKE_MATCH_1}")

file(READ "${MO}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${bytes}")

file(WRITE "${OUT}" "// Made by the build from ${CODE}.po; not edited by hand.
#include <cstddef>

namespace farbsuche::catalogue_${CODE} {

extern const char Bytes[];
extern const std::size_t Size;

const char Bytes[] = {${bytes}};
const std::size_t Size = sizeof(Bytes);

int Plural(unsigned long n) {
    return static_cast<int>(${rule});
}

} // namespace farbsuche::catalogue_${CODE}
")
