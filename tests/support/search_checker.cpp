// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/search_checker.h"

#include "search/score_measure.h"
#include "tests/support/rgb_print.h"

#include <sstream>

namespace farbsuche::testing {

namespace {

// Largest score Breed accepts from ScoreOf for any member.
constexpr int LargestScore = 206 * 206 * 206;

std::string Describe(RgbTriple c) {
    std::ostringstream text;
    PrintTo(c, &text);
    return text.str();
}

// Bounds are inclusive and apply to all three channels.
bool ChannelsWithin(RgbTriple c, int low, int high) {
    for (int channel : {c.Red, c.Green, c.Blue}) {
        if (channel < low || channel > high)
            return false;
    }
    return true;
}

// Whether child lies within one step (-15 to +14, limited to 0 to 256) of parent.
bool OneStepFrom(RgbTriple parent, RgbTriple child) {
    const int parents[] = {parent.Red, parent.Green, parent.Blue};
    const int children[] = {child.Red, child.Green, child.Blue};
    for (int i = 0; i < 3; ++i) {
        // e.g. a parent channel of 5 allows 0 to 19, and one of 250 allows 235 to 256.
        const int low = std::max(0, parents[i] - 15), high = std::min(256, parents[i] + 14);
        if (children[i] < low || children[i] > high)
            return false;
    }
    return true;
}

} // namespace

// Checks the invariants that must hold after every operation. It returns an empty string when all
// hold, otherwise a description of the first one broken.
std::string SearchChecker::CheckCommon() const {
    if (!ChannelsWithin(search_.Target(), 50, 205))
        return "target out of range: " + Describe(search_.Target());
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        if (!ChannelsWithin(search_.Member(k), 0, 256))
            return "member " + std::to_string(k) + " out of range: " + Describe(search_.Member(k));
    }
    const RgbTriple parent = search_.Member(0), target = search_.Target();
    // Distance is the sum of channel differences, e.g. parent (128, 128, 128) and target (120,
    // 140, 128) give 8 + 12 + 0 = 20, so the search is not yet found.
    const int distance = std::abs(parent.Red - target.Red) + std::abs(parent.Green - target.Green) +
                         std::abs(parent.Blue - target.Blue);
    if (search_.ParentDistance() != distance)
        return "ParentDistance " + std::to_string(search_.ParentDistance()) + ", expected " +
               std::to_string(distance);
    if (search_.IsFound() != (distance < 15))
        return "IsFound disagrees with a distance of " + std::to_string(distance);
    return {};
}

// A start must reset the parent to (128, 128, 128) and the generation to 0.
std::string SearchChecker::Start(std::uint64_t startValue) {
    search_.StartSearch(startValue);
    if (search_.Member(0) != RgbTriple{128, 128, 128})
        return "the parent does not start mid-grey: " + Describe(search_.Member(0));
    if (search_.Generation() != 0)
        return "the count does not start at 0";
    return CheckCommon();
}

// Breeding must keep the parent, count one generation and place every offspring one step from the
// parent. It stores each member's score in scores_ for the next Select.
std::string SearchChecker::Breed(ScoreMeasure measure) {
    const RgbTriple parent = search_.Member(0);
    const int generation = search_.Generation();
    search_.Breed(measure);
    if (search_.Member(0) != parent)
        return "breeding changed the parent";
    if (search_.Generation() != generation + 1)
        return "the count went from " + std::to_string(generation) + " to " +
               std::to_string(search_.Generation());
    for (int k = 0; k < ColourSearch::MemberCount; ++k) {
        if (k > 0 && !OneStepFrom(parent, search_.Member(k)))
            return "offspring " + std::to_string(k) + " " + Describe(search_.Member(k)) +
                   " is not one step from " + Describe(parent);
        scores_[k] = ScoreOf(measure, search_.Member(k), search_.Target());
        if (scores_[k] < 0 || scores_[k] > LargestScore)
            return "score out of range: " + std::to_string(scores_[k]);
    }
    return CheckCommon();
}

// The winner is the lowest score, and on ties the lower index wins because of the strict "<". It
// replaces the parent only when its score is below 100000, e.g. scores {500, 120000, 300} make
// member 2 the parent. Offspring and generation must stay unchanged.
std::string SearchChecker::Select() {
    std::array<RgbTriple, ColourSearch::MemberCount> before;
    for (int k = 0; k < ColourSearch::MemberCount; ++k)
        before[k] = search_.Member(k);
    int winner = 0;
    for (int k = 1; k < ColourSearch::MemberCount; ++k) {
        if (scores_[k] < scores_[winner])
            winner = k;
    }
    const RgbTriple expected = scores_[winner] < 100000 ? before[winner] : before[0];
    const int generation = search_.Generation();
    search_.SelectParent();
    if (search_.Member(0) != expected)
        return "selection made " + Describe(search_.Member(0)) + " the parent, expected " +
               Describe(expected);
    for (int k = 1; k < ColourSearch::MemberCount; ++k) {
        if (search_.Member(k) != before[k])
            return "selection changed offspring " + std::to_string(k);
    }
    if (search_.Generation() != generation)
        return "selection changed the count";
    return CheckCommon();
}

// Replays a byte sequence as operations, chosen by byte % 5: 0 starts, 1 to 3 breed, 4 selects. It
// stops at the first broken invariant and returns its message, or an empty string.
std::string RunOperations(std::span<const std::uint8_t> bytes) {
    SearchChecker checker;
    std::string broken = checker.Start(0);
    for (std::size_t i = 0; i < bytes.size() && broken.empty(); ++i) {
        switch (bytes[i] % 5) {
        case 0: {
            // A start reads its start value from the next seven bytes, up to 2^56,
            // and brings it into the range of start values.
            std::uint64_t raw = 0;
            // The start value is read big-endian from up to seven following bytes, and fewer bytes
            // are read at the end of the sequence, e.g. bytes 00 01 02 give 0x0102 = 258.
            for (int b = 0; b < 7 && i + 1 < bytes.size(); ++b)
                raw = raw << 8 | bytes[++i];
            // The modulo keeps the value from 0 to MaxStartValue.
            broken = checker.Start(raw % (ColourSearch::MaxStartValue + 1));
            break;
        }
        case 1:
        case 2:
        case 3:
            // byte % 5 - 1 maps 1, 2 and 3 to the measures 0, 1 and 2.
            broken = checker.Breed(static_cast<ScoreMeasure>(bytes[i] % 5 - 1));
            break;
        default:
            broken = checker.Select();
            break;
        }
    }
    return broken;
}

} // namespace farbsuche::testing
