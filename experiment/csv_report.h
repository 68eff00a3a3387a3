// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "experiment/csv_table.h"
#include "experiment/experiment.h"

#include <span>
#include <string>

namespace farbsuche::experiment {

// One line per search after a header: measure, run, seed, target channels,
// generations and whether it was found (1 or 0).
std::string FormatCsv(std::span<const SearchOutcome> outcomes, CsvForm form = CsvForm::Machine);

} // namespace farbsuche::experiment
