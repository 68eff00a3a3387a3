// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "search/mutation.h"
#include "search/random_source.h"
#include "search/rgb_triple.h"
#include "search/score_measure.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace farbsuche {

// One colour search: the target, the nine members of the current generation
// (the parent at 0, its offspring at 1 to 8), their scores and the generation
// count. A plain value: copying it copies the search, random state included.
//
// Calling order: StartSearch, Breed, then any number of SelectParent + Breed.
//
// Source is the random source; tests put a scripted one here, the program uses
// ColourSearch below.
template <class Source> class BasicColourSearch {
public:
    static constexpr int MemberCount = 9;
    // The parent's summed difference from the target below which it is found.
    static constexpr int FoundBelow = 15;
    // Only a score below this can win a selection.
    static constexpr int WinsBelow = 100000;
    // Target channels are drawn from these, both included.
    static constexpr int TargetLowest = 50, TargetHighest = 205;
    // A mutation step per channel: a step down can be one larger than a step up.
    static constexpr int StepLowest = -15, StepHighest = 14;
    // Every search starts from mid-grey.
    static constexpr int StartChannel = 128;
    // Start values run from 0 to this, 2^53 - 1: every one of them gives a
    // sequence of its own, and a web page's numbers hold each exactly.
    static constexpr std::uint64_t MaxStartValue = (std::uint64_t{1} << 53) - 1;

    BasicColourSearch() = default;
    explicit BasicColourSearch(Source source) : random_(std::move(source)) {}

    // Begins a new search from startValue: draws a target with channels 50 to
    // 205, makes the parent mid-grey (128, 128, 128) and sets the count to 0. The
    // same start value draws the same target and, for the same calls, the same
    // generations. Offspring and scores stay until the next Breed.
    // REQUIRES: startValue <= MaxStartValue.
    void StartSearch(std::uint64_t startValue) {
        random_.Seed(startValue);
        constexpr int targetSpan = TargetHighest - TargetLowest + 1;
        targetRed_ = random_.WholeDraw(targetSpan, TargetLowest);
        targetGreen_ = random_.WholeDraw(targetSpan, TargetLowest);
        targetBlue_ = static_cast<std::int16_t>(random_.WholeDraw(targetSpan, TargetLowest));
        SetMember(0, {StartChannel, StartChannel, StartChannel});
        generation_ = 0;
    }

    // Makes offspring 1 to 8 from the parent, scores all nine under measure and
    // counts one generation. Takes exactly 24 draws: red, green, blue per offspring,
    // offspring in index order. The parent itself is not changed.
    void Breed(ScoreMeasure measure) {
        const RgbTriple parent = Member(0);
        const RgbTriple target = Target();
        for (int k = 1; k < MemberCount; ++k) {
            constexpr int stepSpan = StepHighest - StepLowest + 1;
            RgbTriple step;
            step.Red = random_.WholeDraw(stepSpan, StepLowest);
            step.Green = random_.WholeDraw(stepSpan, StepLowest);
            step.Blue = random_.WholeDraw(stepSpan, StepLowest);
            const RgbTriple offspring = Mutate(parent, step);
            SetMember(k, offspring);
            score_[k] = ScoreOf(measure, offspring, target);
        }
        score_[0] = ScoreOf(measure, parent, target);
        ++generation_;
    }

    // Makes NextParent() the parent.
    void SelectParent() {
        const int bestIndex = NextParent();
        bestScore_ = CanWin(score_[bestIndex]) ? score_[bestIndex] : WinsBelow;
        bestIndex_ = static_cast<std::int16_t>(bestIndex);
        SetMember(0, Member(bestIndex));
    }

    // The member that the next SelectParent makes the parent, without changing
    // anything: the lowest score of the last Breed that CanWin. The comparison is
    // strict and runs from index 0 up, so the parent wins every tie and a lower
    // index wins among offspring; when no score can win, the parent stays (0).
    int NextParent() const {
        int bestScore = WinsBelow;
        int bestIndex = 0;
        for (int k = 0; k < MemberCount; ++k) {
            if (score_[k] < bestScore) {
                bestScore = score_[k];
                bestIndex = k;
            }
        }
        return bestIndex;
    }

    // The score of member k under the measure of the last Breed: what the next
    // selection compares. REQUIRES: a Breed since the last StartSearch.
    int LastScore(int k) const { return score_[k]; }

    // Whether a score is low enough to win a selection at all.
    static constexpr bool CanWin(int score) { return score < WinsBelow; }

    RgbTriple Target() const { return {targetRed_, targetGreen_, targetBlue_}; }

    // Returns member k: 0 the parent, 1 to 8 the offspring. REQUIRES: 0 <= k <= 8.
    RgbTriple Member(int k) const { return {red_[k], green_[k], blue_[k]}; }

    // Breedings since the last StartSearch.
    int Generation() const { return generation_; }

    // Returns |dr| + |dg| + |db| between the parent and the target.
    int ParentDistance() const { return SumOfDifferences(Member(0), Target()); }

    // The search counts as found by the parent's summed difference alone, whatever
    // measure steers it.
    bool IsFound() const { return ParentDistance() < FoundBelow; }

private:
    void SetMember(int k, RgbTriple colour) {
        red_[k] = colour.Red;
        green_[k] = colour.Green;
        blue_[k] = colour.Blue;
    }

    // The record keeps the fields, widths and order of the design it follows,
    // spare slots 9 and 10 of the member and score arrays and the two 16-bit
    // fields included, so that it can be compared with it field by field.
    // bestScore_ and bestIndex_ hold the last selection's result; SelectParent
    // keeps them as the design does, and copies of the search carry them.
    std::array<int, 11> score_{};
    int bestScore_ = 0;
    std::int16_t bestIndex_ = 0;
    int generation_ = 0;
    std::array<int, 11> red_{};
    std::array<int, 11> green_{};
    std::array<int, 11> blue_{};
    int targetRed_ = 0;
    int targetGreen_ = 0;
    std::int16_t targetBlue_ = 0;
    Source random_;
};

extern template class BasicColourSearch<RandomSource>;
using ColourSearch = BasicColourSearch<RandomSource>;

// The smallest distance in every channel from which, under the product, no
// offspring can win: a step brings a channel at most -StepLowest closer (clamping
// to 0..256 never brings it closer to a target inside 50..205), and the product of
// three differences that large reaches WinsBelow.
constexpr int FarEnoughToStay() {
    int distance = -ColourSearch::StepLowest;
    while (true) {
        const int nearest = distance + ColourSearch::StepLowest;
        if (nearest * nearest * nearest >= ColourSearch::WinsBelow)
            return distance;
        ++distance;
    }
}

// Whether a search bred under measure from now on can never change its parent:
// only under the product, for a parent that scores 0 (nothing beats it strictly)
// or lies FarEnoughToStay() or more from the target in every channel (nothing can
// win, so the parent stays, and with it the distances). The parent, and so
// IsFound(), then stay as they are; only the count goes on.
inline bool IsStuck(ScoreMeasure measure, RgbTriple parent, RgbTriple target) {
    if (measure != ScoreMeasure::ProductOfDifferences)
        return false;
    constexpr int far = FarEnoughToStay();
    const bool allFar = std::abs(parent.Red - target.Red) >= far &&
                        std::abs(parent.Green - target.Green) >= far &&
                        std::abs(parent.Blue - target.Blue) >= far;
    return allFar || ScoreOf(measure, parent, target) == 0;
}

} // namespace farbsuche
