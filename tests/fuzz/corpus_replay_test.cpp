// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Replays the fuzz corpus through the same checks as the fuzz target, so every
// build keeps what the fuzzer once found interesting.
#include "tests/support/search_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace farbsuche::testing {
namespace {

TEST(FuzzCorpus, EveryInputKeepsEveryInvariant) {
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        EXPECT_EQ(RunOperations(bytes), "") << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "the corpus is empty";
}

} // namespace
} // namespace farbsuche::testing
