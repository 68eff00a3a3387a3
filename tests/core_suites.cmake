# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The suites of the plain C++ core that also run as WebAssembly under Node.js.
add_executable(search_tests
    ${CMAKE_CURRENT_LIST_DIR}/search/colour_search_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search/random_source_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search/score_measure_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/search/soak_test.cpp
)
target_link_libraries(search_tests PRIVATE search_checker GTest::gtest_main)
gtest_discover_tests(search_tests DISCOVERY_MODE PRE_TEST)

add_executable(layout_tests ${CMAKE_CURRENT_LIST_DIR}/layout/contrast_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/layout/narrow_arrangement_test.cpp)
target_link_libraries(layout_tests PRIVATE layout GTest::gtest_main)
gtest_discover_tests(layout_tests DISCOVERY_MODE PRE_TEST)

# The translation's code with the hand-written catalogues beside its tests.
add_library(translation_with_test_catalogues STATIC
    ${PROJECT_SOURCE_DIR}/translation/catalogue.cpp
    ${PROJECT_SOURCE_DIR}/translation/translation.cpp)
target_include_directories(translation_with_test_catalogues PUBLIC ${PROJECT_SOURCE_DIR})
farbsuche_embed_catalogues(translation_with_test_catalogues
    ${CMAKE_CURRENT_LIST_DIR}/translation/catalogues/ar.po
    ${CMAKE_CURRENT_LIST_DIR}/translation/catalogues/en.po)
add_executable(translation_tests ${CMAKE_CURRENT_LIST_DIR}/translation/translation_test.cpp)
target_link_libraries(translation_tests PRIVATE translation_with_test_catalogues GTest::gtest_main)
gtest_discover_tests(translation_tests DISCOVERY_MODE PRE_TEST)

add_executable(lesson_tests
    ${CMAKE_CURRENT_LIST_DIR}/lesson/answer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/guide_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/kept_lesson_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/lesson_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/lesson_texts_test.cpp
)
target_link_libraries(lesson_tests PRIVATE lesson GTest::gtest_main)
gtest_discover_tests(lesson_tests DISCOVERY_MODE PRE_TEST)
