#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Farbsuche contributors
# SPDX-License-Identifier: GPL-3.0-or-later
"""Samples mutants of the code that decides what a lesson shows, keeps and
reports, runs the suites each one meets, and prints every survivor with its
diff, for the developers' own judgement. Not part of scripts/test or CI.

Each mutant is one small change a slip of the hand makes: a comparison turned
round or widened, && for ||, true for false, 1 more or less, a ! dropped. The
fast suites run first (the core's GoogleTest programs for C++); a mutant they
miss meets the wider ones too (the window's, and the page's in chromium). A
mutant the compiler refuses counts apart. Every file is put back as it was.

Usage, from the source folder after scripts/test has built everything once:
  bench/mutants.py [--sample N] [--seed S] [FILE …]
"""

import argparse
import difflib
import os
import random
import re
import signal
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFAULT_FILES = [
    *sorted(str(p.relative_to(ROOT)) for p in (ROOT / "lesson").glob("*.cpp")),
    "lesson/lesson.h",
    "experiment/start_value.cpp",
    "layout/narrow_arrangement.h",
    "web/page/platform.js",
    "web/page/comparison_view.js",
    "web/bindings.cpp",
]

# (pattern, replacement): each a slip of the hand.
OPERATORS = [
    (r" < ", " <= "), (r" <= ", " < "), (r" > ", " >= "), (r" >= ", " > "),
    (r" == ", " != "), (r" != ", " == "), (r" === ", " !== "), (r" !== ", " === "),
    (r" && ", " || "), (r" \|\| ", " && "),
    (r"\btrue\b", "false"), (r"\bfalse\b", "true"),
    (r" \+ 1\b", " - 1"), (r" - 1\b", " + 1"), (r"\+\+", "--"),
    (r"return !", "return "), (r"if \(!", "if ("),
]

FAST = {"cpp": ["lesson_tests", "experiment_tests", "layout_tests", "search_tests"]}
WEB_SUITES = {
    "web/page/platform.js": "web_platform_data|web_scorm",
    "web/page/comparison_view.js": "web_comparison",
    "web/bindings.cpp": "web_binding|web_lesson|web_answer|web_comparison|web_platform_data",
}
WIDE_WEB = "web_binding|web_lesson|web_answer|web_platform_data"


# Longer than any suite takes; a mutant that makes one hang fails it.
TIMEOUT_SECONDS = 900


def run(command):
    environment = {**os.environ, "FARBSUCHE_MAX_FAILURES": "1"}
    process = subprocess.Popen(command, cwd=ROOT, shell=True, env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        return process.wait(timeout=TIMEOUT_SECONDS) == 0
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)  # the suite and the browsers it started
        process.wait()
        return False


def sites(files):
    """Every place an operator applies, outside comments."""
    found = []
    for name in files:
        lines = (ROOT / name).read_text(encoding="utf-8").splitlines(keepends=True)
        for number, line in enumerate(lines):
            code = line.split("//", 1)[0]
            if code.lstrip().startswith(("*", "#include", "import ")):
                continue
            for pattern, replacement in OPERATORS:
                for match in re.finditer(pattern, code):
                    found.append((name, number, match.start(), match.end(), replacement))
    return found


def mutate(site):
    name, number, start, end, replacement = site
    path = ROOT / name
    original = path.read_text(encoding="utf-8")
    lines = original.splitlines(keepends=True)
    line = lines[number]
    lines[number] = line[:start] + replacement + line[end:]
    mutated = "".join(lines)
    diff = "".join(difflib.unified_diff(original.splitlines(keepends=True),
                                        mutated.splitlines(keepends=True),
                                        f"a/{name}", f"b/{name}", n=1))
    return path, original, mutated, diff


def native_fast():
    targets = " ".join(FAST["cpp"])
    if not run(f"cmake --build --preset default --target {targets}"):
        return "not compiled"
    for program in FAST["cpp"]:
        if not run(f"build/default/tests/{program} --gtest_brief=1"):
            return f"killed by {program}"
    return None


def wide(name):
    """The window's suites and the page's, for a mutant the fast ones missed."""
    if name.endswith((".cpp", ".h")) and not name.startswith("web/"):
        if not run("cmake --build --preset default --target window_tests"):
            return "not compiled"
        if not run("QT_QPA_PLATFORM=offscreen build/default/tests/window_tests --gtest_brief=1"):
            return "killed by window_tests"
    if not run("cmake --build --preset web"):
        return "not compiled"
    suites = WEB_SUITES.get(name, WIDE_WEB)
    if not run(f"ctest --preset web -R '{suites}'"):
        return f"killed by {suites}"
    return None


def judge(site):
    name = site[0]
    path, original, mutated, diff = mutate(site)
    path.write_text(mutated, encoding="utf-8")
    try:
        verdict = None
        if name.endswith((".cpp", ".h")) and not name.startswith("web/"):
            verdict = native_fast()
        return verdict or wide(name) or "survived", diff
    finally:
        path.write_text(original, encoding="utf-8")
        os.utime(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sample", type=int, default=30)
    parser.add_argument("--seed", type=int, default=4711)
    parser.add_argument("files", nargs="*", default=DEFAULT_FILES)
    options = parser.parse_args()
    every = sites(options.files)
    chosen = random.Random(options.seed).sample(every, min(options.sample, len(every)))
    print(f"{len(chosen)} of {len(every)} mutants, seed {options.seed}", flush=True)
    tally = {}
    survivors = []
    for number, site in enumerate(chosen, 1):
        verdict, diff = judge(site)
        kind = verdict.split(" by ")[0]
        tally[kind] = tally.get(kind, 0) + 1
        print(f"{number:3} {site[0]}:{site[1] + 1}: {verdict}", flush=True)
        if verdict == "survived":
            survivors.append(diff)
    # The build again as the sources are.
    run("cmake --build --preset default && cmake --build --preset web")
    print("\n" + ", ".join(f"{count} {kind}" for kind, count in sorted(tally.items())))
    for diff in survivors:
        print("\nSurvived:\n" + diff)
    return 0


if __name__ == "__main__":
    sys.exit(main())
