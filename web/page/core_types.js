// SPDX-FileCopyrightText: 2026 Farbsuche contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the C++ core returns to the page's scripts (web/bindings.cpp), for
// editors and readers. The binding's test checks that every object the core
// returns has exactly the properties named here, and that every typedef here
// is returned.

/**
 * A place or size in twips, 15 to a pixel.
 * @typedef {object} TwipsRect
 * @property {number} left
 * @property {number} top
 * @property {number} width
 * @property {number} height
 */

/**
 * One designed control of the client area.
 * @typedef {object} ControlLayout
 * @property {string} name the object name: "Command3", "Picture1(0)" …
 * @property {string} kind option, button, panel, label or value
 * @property {string} caption
 * @property {TwipsRect} place as designed
 * @property {TwipsRect} narrowPlace stacked, on a screen too narrow for the design
 * @property {boolean} border
 * @property {boolean} windowGround whether its ground is that of content areas
 * @property {string} accessibleName
 * @property {object | null} measure an option button's core.Measure
 * @property {string} lang "en" for the one English caption, else empty
 * @property {number} member a colour panel's: 0 the parent, 1 to 8 the offspring; else -1
 */

/**
 * The designed client area, its controls in the order the window creates them.
 * @typedef {object} Form1Layout
 * @property {string} title
 * @property {TwipsRect} clientArea
 * @property {TwipsRect} narrowClientArea
 * @property {number} twipsPerPixel
 * @property {string} fontFamily
 * @property {number} pointSize
 * @property {number} optionPointSize
 * @property {ControlLayout[]} controls
 */

/**
 * How the client area fits the room it has.
 * @typedef {object} Arrangement
 * @property {boolean} narrow stacked
 * @property {number} factor
 */

/**
 * The language the page speaks.
 * @typedef {object} SpokenLanguage
 * @property {string} code "de", "en", …
 * @property {boolean} rightToLeft
 */

/**
 * The comparison's settings and their limits.
 * @typedef {object} Limits
 * @property {number} defaultRuns
 * @property {number} maxRuns
 * @property {number} defaultMaxGenerations
 * @property {number} maxGenerationCap
 * @property {number} searchesPerSavedPiece between two reports of saving's progress
 * @property {number} rightAnswerScore the score of a right answer, the most there is
 */

/**
 * What became of a request: accepted, or refused with the sentence why.
 * @typedef {object} Outcome
 * @property {boolean} accepted
 * @property {string} why empty when accepted
 */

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
 * @property {string} startValueLine as the main screen shows it: "Startwert 4711"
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
 * @property {string} focus the control, by name, that takes the focus when the
 *   page first shows this frame, and whenever faceChanged
 * @property {boolean} faceChanged another face than the last frame's
 */

/**
 * A pace of automatic stepping.
 * @typedef {object} Pace
 * @property {number} perSecond
 * @property {string} text
 * @property {boolean} starting
 */

/**
 * The captions of the page's tools, as the window's menu has them.
 * @typedef {object} ToolCaptions
 * @property {string} newColour
 * @property {string} compare
 * @property {string} beginWithStartValue
 * @property {string} sameColour
 * @property {string} sameColourUnder
 * @property {string} startValue
 * @property {string} automatic
 * @property {string} pace
 * @property {string} showScores
 * @property {string} fullScreen
 * @property {string} history
 * @property {string} comparison
 * @property {string} answer
 * @property {string} guide
 * @property {string} saveSummary
 * @property {string} saveEverySearch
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
 * @property {number} maxReasonCharacters
 * @property {string} plotScrolls below a plot wider than a phone's screen
 * @property {string} classLinkUnavailable where no pupil could open the page's address
 * @property {string} keptLessonUnreadable
 * @property {string} tooLongForSpreadsheetsTitle
 * @property {string} platformNotJoined
 * @property {string} runsOutOfRange Maße vergleichen's searches per measure refused
 * @property {string} generationsOutOfRange its most generations refused
 * @property {string} packageUnavailable the learning platform's package not fetched
 * @property {string[]} ruleNotes every note the status line can show beside the scores
 * @property {ToolCaptions} captions
 */

/**
 * A stretch of the guide's text.
 * @typedef {object} GuideRun
 * @property {string} text
 * @property {boolean} strong
 */

/**
 * A block of the guide; the page maps it to its markup.
 * @typedef {object} GuideBlock
 * @property {string} kind heading, paragraph or list
 * @property {number} level a heading's: 1 the title, 2 a part's
 * @property {GuideRun[]} runs a heading's or a paragraph's words
 * @property {GuideRun[][]} items a list's
 */

/**
 * A colour of the lesson as Verlauf names it.
 * @typedef {object} HistoryColour
 * @property {string} text
 * @property {string} startValue
 * @property {string} fileName its files' name, without suffix
 */

/**
 * The pupil's answer as the lesson keeps it.
 * @typedef {object} GivenAnswer
 * @property {object} worst a core.Measure
 * @property {string} reason
 * @property {boolean} sent
 */

/**
 * The answer step as it stands, and as a learning platform records it: the
 * measures as choices, their option's number "1" to "3".
 * @typedef {object} AnswerStep
 * @property {GivenAnswer | null} answer
 * @property {string} givenChoice the answer's choice, empty without an answer
 * @property {string} correctChoice the choice of the worst measure
 * @property {boolean} correct
 * @property {number} score 100 for the right measure, else 0
 * @property {boolean} canSend every measure tried on one colour, and not sent yet
 * @property {boolean} workedThrough every measure tried on one colour, the answer sent
 * @property {string} progress what is left to do
 * @property {string[]} evidence once sent: the runs, the comparison, one sentence on both
 */

/**
 * All the page needs after one change of the lesson.
 * @typedef {object} LessonChange
 * @property {Outcome} outcome
 * @property {LessonFrame} frame
 * @property {AnswerStep} answer
 * @property {string} kept the lesson as a short text, for next time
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
 * @property {string} fileName its files' name, without suffix
 */

export {};
