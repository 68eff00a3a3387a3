// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/experiment.h"

#include <span>
#include <string>
#include <string_view>

namespace farbsuche::experiment {

// A plot of the share of searches found by generation g, one line per measure,
// with labelled axes and a legend, as a standalone SVG document; note, when
// given, is written under it.
std::string PlotFoundShare(std::span<const ScoreMeasure> measures,
                           std::span<const SearchOutcome> outcomes, int maxGenerations,
                           std::string_view note = {});

} // namespace farbsuche::experiment
