// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the C++ core returns to the page's scripts (web/bindings.cpp), for
// editors and readers. The binding's test checks that every object the core
// returns has exactly the properties named here.

/**
 * @typedef {object} RgbTriple
 * @property {number} red
 * @property {number} green
 * @property {number} blue
 */

/**
 * One designed control as the lesson shows it now.
 * @typedef {object} ControlFrame
 * @property {boolean} visible
 * @property {string} text the caption, or the value a value label shows
 * @property {boolean} painted whether colour replaces the system's ground
 * @property {RgbTriple} colour the target or a member, when painted
 * @property {boolean} blackInk whether black text reads better on colour than white
 * @property {boolean} checked an option button: whether it is the measure chosen
 * @property {string} description what assistive tools hear beside the name: a
 *   panel's channels, the found message on "Neustart" on the found face
 */

/**
 * One member's panel beyond its colour.
 * @typedef {object} MemberFrame
 * @property {number} score what the next selection compares
 * @property {string} scoreText the score as German readers write it
 * @property {boolean} canWin
 * @property {boolean} marked the member the next press makes the parent
 * @property {string} note under the score: "bleibt" for a parent that stays
 */

/**
 * The lesson after a change: all the page draws.
 * @typedef {object} LessonFrame
 * @property {string} startValue
 * @property {RgbTriple} target
 * @property {number} generation
 * @property {number} distance
 * @property {boolean} found
 * @property {object} chosen a core.Measure
 * @property {object} bredUnder a core.Measure
 * @property {boolean} scoresShown
 * @property {boolean} noneCanWin
 * @property {boolean} stepsOn whether automatic stepping goes on
 * @property {ControlFrame[]} controls in the order of the layout's controls
 * @property {MemberFrame[]} members 0 the parent, 1 to 8 the offspring
 * @property {string} ruleNote the line beside the scores, empty while hidden
 * @property {string} stuckNote why the search cannot move, or empty
 * @property {string} announcement what the live region says, or empty
 */

/**
 * A pace of automatic stepping.
 * @typedef {object} Pace
 * @property {number} perSecond
 * @property {string} text
 * @property {boolean} starting
 */

/**
 * The sentences the page's own markup shows.
 * @typedef {object} Texts
 * @property {string} startValueExplanation
 * @property {string} startValueRule
 * @property {string} comparisonIntro
 * @property {string} comparisonRunning
 * @property {string} comparisonCancelled
 * @property {string} comparisonFailed
 * @property {string} answerTitle
 * @property {string} answerQuestion
 * @property {string} reasonLabel
 * @property {string} sendLabel
 * @property {string} answerSent
 * @property {number} maxReasonCharacters
 */

/**
 * The pupil's answer as the lesson keeps it; the measure also as the choice a
 * learning platform records, its option's number "1" to "3".
 * @typedef {object} GivenAnswer
 * @property {object} worst a core.Measure
 * @property {string} worstKey
 * @property {string} reason
 * @property {boolean} sent
 */

/**
 * The answer step as it stands.
 * @typedef {object} AnswerStep
 * @property {GivenAnswer | null} answer
 * @property {string} correctKey the choice of the worst measure
 * @property {boolean} correct
 * @property {number} score 100 for the right measure, else 0
 * @property {boolean} workedThrough every measure tried on one colour, the answer sent
 * @property {string} progress what is left to do
 * @property {string[]} evidence once sent: the runs, the comparison, one sentence on both
 */

/**
 * The comparison's table: headings, a row per measure worst first, the mark
 * for the worst (empty for one measure) and the notes on the marks ¹ and ².
 * @typedef {object} SummaryTable
 * @property {string[]} headings
 * @property {string[][]} rows
 * @property {string} worstMark
 * @property {string[]} notes
 */

/**
 * A finished comparison.
 * @typedef {object} ComparisonResult
 * @property {string} startValue
 * @property {string} settingsLine
 * @property {string} plot an SVG document
 * @property {SummaryTable} tableCells the table farbsuche-statistik prints, as cells
 * @property {Uint8Array} summaryCsv for spreadsheets under German settings
 * @property {Uint8Array} summaryCsvForPrograms
 * @property {string} finished
 */

export {};
