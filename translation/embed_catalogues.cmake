# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# farbsuche_embed_catalogues(TARGET PO_FILE…) builds each .po file, checked by
# msgfmt, into TARGET, and gives TARGET the list EmbeddedCatalogues() of them.
# The language's code is the file's name: po/en.po is "en".
find_program(MSGFMT msgfmt REQUIRED)

function(farbsuche_embed_catalogues target)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_catalogues)
    set(declarations "")
    set(entries "")
    foreach(po IN LISTS ARGN)
        get_filename_component(code ${po} NAME_WE)
        set(mo ${folder}/${code}.mo)
        set(source ${folder}/catalogue_${code}.cpp)
        add_custom_command(OUTPUT ${source}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${MSGFMT} --check -o ${mo} ${po}
            COMMAND ${CMAKE_COMMAND} -DCODE=${code} -DPO=${po} -DMO=${mo} -DOUT=${source}
                -P ${PROJECT_SOURCE_DIR}/translation/embed_catalogue.cmake
            DEPENDS ${po} ${PROJECT_SOURCE_DIR}/translation/embed_catalogue.cmake
            COMMENT "Katalog ${code}" VERBATIM)
        target_sources(${target} PRIVATE ${source})
        string(APPEND declarations "namespace catalogue_${code} {
extern const char Bytes[];
extern const std::size_t Size;
int Plural(unsigned long n);
}
")
        string(APPEND entries "    {\"${code}\", {catalogue_${code}::Bytes, catalogue_${code}::Size}, catalogue_${code}::Plural},\n")
    endforeach()
    set(list ${folder}/embedded_catalogues.cpp)
    file(CONFIGURE OUTPUT ${list} CONTENT "// Made by the build; not edited by hand.
#include \"translation/embedded_catalogues.h\"

#include <cstddef>
#include <iterator>

namespace farbsuche {
@declarations@
std::span<const EmbeddedCatalogue> EmbeddedCatalogues() {
    // The empty last entry lets the list be empty.
    static const EmbeddedCatalogue catalogues[] = {
@entries@        {}};
    return {catalogues, std::size(catalogues) - 1};
}

} // namespace farbsuche
" @ONLY)
    target_sources(${target} PRIVATE ${list})
endfunction()
