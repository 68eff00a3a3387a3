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

add_executable(lesson_tests
    ${CMAKE_CURRENT_LIST_DIR}/lesson/answer_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/guide_text_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/kept_lesson_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/lesson_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/lesson/lesson_texts_test.cpp
)
target_link_libraries(lesson_tests PRIVATE lesson GTest::gtest_main)
gtest_discover_tests(lesson_tests DISCOVERY_MODE PRE_TEST)
