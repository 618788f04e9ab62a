#!/usr/bin/env python3
"""The conditions the suites that show windows run under, and their runs.

One place for the table of conditions, read by `./dev roads` (every such suite under every
condition, a table of the outcomes) and by the ctest listing of the test programs (each such suite
once more, under one condition that turns from run to run).

  roads.py run BIN_DIR OUT_DIR JOBS [FILTER]   every suite under every condition
  roads.py ctest EXE SUITE...                  the extra ctest entries of one test program (CMake)
"""

import os
import re
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

# A covering set, not the cross product (3 scales x 2 screens x 3 managers x 3 languages = 54 runs
# of every suite): every value of every axis is met; scale 2 only on the 3840x2160 screen (on
# 1920x1080 it leaves 960x540, smaller than the windows' own least sizes); each manager at scale 1
# and at scale 2; each language under openbox (German and Arabic at the large scales, where their
# longer and right-to-left texts have the least room), and the fractional scale 1.75 on both screens.
# Name, QT_SCALE_FACTOR, Xvfb screen, window manager (none: plain X11), language code.
CONDITIONS = [
    ("plain", "1", "1920x1080", "", "en"),
    ("plain-x2", "2", "3840x2160", "", "en"),
    ("plain-x1.75-ar", "1.75", "1920x1080", "", "ar"),
    ("openbox", "1", "1920x1080", "openbox", "en"),
    ("openbox-x2-de", "2", "3840x2160", "openbox", "de"),
    ("openbox-x1.75-ar", "1.75", "3840x2160", "openbox", "ar"),
    ("composited-de", "1", "1920x1080", "openbox+xcompmgr", "de"),
    ("composited-x2", "2", "3840x2160", "openbox+xcompmgr", "en"),
]

# The suites that show windows: the fixtures that need a display (each run again under Xvfb by a
# test of its own program) and the end-to-end suites (offscreen in the ordinary run). Suites that
# start a window manager of their own, or need one scale, are checks of one condition and stay
# out.
DISPLAY_SUITE = re.compile(r"(OnDisplay|OnBareDisplay)[A-Za-z]*$")
END_TO_END_SUITE = re.compile(r"EndToEnd$")
END_TO_END_PROGRAM = "test_sim"
# Suites that make their condition themselves: the rerun's own check asks for a screen of its size,
# one is a window manager itself, one starts and stops compositing managers.
OWN_CONDITION_SUITES = {"DisplayRerunOnDisplay", "WindowFramesOnDisplay", "CompositorWatchOnDisplay"}

# The faults ./dev roads finds today, each with what fails: (suite, the conditions it fails under,
# why). `./dev roads` runs them all the same; in the ordinary run their extra entry is added but not
# run (ctest lists it as disabled), so that a known fault does not hold up every change. Mend one,
# then drop its line.
def _named(test):
    return [c[0] for c in CONDITIONS if test(c)]


ALL = _named(lambda c: True)
SCALED = _named(lambda c: c[1] != "1")
NOT_ENGLISH = _named(lambda c: c[4] != "en")
COMPOSITED = _named(lambda c: "xcompmgr" in c[3])
NO_MANAGER = _named(lambda c: not c[3])
KNOWN_FAULTS = [
    ("AnsweredCallHistoryEndToEnd", NOT_ENGLISH, "finds the call's lines in the log by their English text"),
    ("CallRoadsEndToEnd", NOT_ENGLISH, "finds the call's lines in the log by their English text"),
    ("MissedCallRoadsEndToEnd", NOT_ENGLISH, "finds the missed call's line by its English text"),
    ("ImPictureRoadsEndToEnd", NOT_ENGLISH, "expects the picture dialog's English title"),
    ("AddZulEndToEnd", NOT_ENGLISH, "chooses the row menu's entries by their English text"),
    ("OutsideLinksEndToEnd", NOT_ENGLISH, "counts the refused link's notice by its English words"),
    ("ContactListEndToEnd", ALL, "with the web engine on a display the peer's profile page is asked for with "
     "lk=[LK] left unfilled and the page is refused; rows are found by English texts"),
    ("CoachPopupOnDisplay", COMPOSITED, "under a compositing manager the message's layer does not lie over "
     "the card in its window"),
    ("ServiceCardsOnDisplay", COMPOSITED, "maps a card to the window, which is not its parent where the card "
     "is a layer window of its own (the test crashes)"),
    ("MultiWindowKeyboardRoadsEndToEnd", ["plain-x1.75-ar", "openbox-x1.75-ar"],
     "at scale 1.75 in Arabic Tab does not move on in the Room Browser's and Settings' windows"),
    ("HouseAdPagesOnDisplay", ["openbox-x1.75-ar"], "at scale 1.75 a house ad's view is not the size its slot "
     "asks for"),
    ("UnaskedCardsOnDisplay", ["plain-x1.75-ar"], "at scale 1.75 on 1920x1080 the typed half line is not in "
     "the box"),
]

# What the screen rules write when one breaks.
SCREEN_RULE = re.compile(r"screen rule ([a-f])")

SECONDS_PER_RUN = 600


def condition_environment(condition):
    name, scale, screen, manager, language = condition
    env = {
        "QT_QPA_PLATFORM": "xcb",
        "QT_FONT_DPI": "96",
        # The test main moves the program to an Xvfb of its own with this screen, then starts the
        # window manager on it: runs side by side never share a display.
        "BREVONT_TEST_OWN_XVFB": screen + "x24",
        "QT_SCALE_FACTOR": scale,
        "BREVONT_TEST_WINDOW_MANAGER": manager,
        "BREVONT_TEST_LANGUAGE": language,
        # Shots are kept apart, at the condition's scale.
        "BREVONT_TEST_CONDITION": name,
    }
    return env


def is_window_suite(program, suite):
    # A parameterised suite is listed as "Rows/Suite".
    bare = suite.rsplit("/", 1)[-1]
    if bare in OWN_CONDITION_SUITES:
        return False
    if DISPLAY_SUITE.search(bare):
        return True
    return program == END_TO_END_PROGRAM and bool(END_TO_END_SUITE.search(bare))


def conditions_of(suite):
    """The conditions a suite runs under: all, but for a suite of windows drawn without a window
    manager (their own stand-in title bars), only those without one."""
    if "OnBareDisplay" in suite:
        return [c for c in CONDITIONS if not c[3]]
    return CONDITIONS


def known_fault(suite, condition_name):
    bare = suite.rsplit("/", 1)[-1]
    return any(bare == known and condition_name in conditions for known, conditions, _ in KNOWN_FAULTS)


def suites_of(exe):
    listing = subprocess.run([exe, "--gtest_list_tests"], capture_output=True, text=True, timeout=120,
                             env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
    suites = []
    for line in listing.stdout.splitlines():
        m = re.match(r"^([^ #][^ ]*)\.", line)
        if m and "DISABLED_" not in m.group(1) and m.group(1) not in suites:
            suites.append(m.group(1))
    return suites


def turn():
    """What changes from run to run with no state kept: the day (UTC), or BREVONT_ROADS_TURN."""
    asked = os.environ.get("BREVONT_ROADS_TURN", "")
    return int(asked) if asked.isdigit() else int(time.time() // 86400)


def ctest_entries(exe, suites):
    """CMake lines adding, for each suite that shows windows, one entry under one more condition.
    The i-th such suite of the program meets condition (i + day) mod count: with more suites than
    conditions every condition is met in each run, and each suite meets every one over as many days."""
    program = os.path.basename(exe)
    chosen = [s for s in suites if is_window_suite(program, s)]
    lines = []
    for i, suite in enumerate(chosen):
        conditions = conditions_of(suite)
        condition = conditions[(i + turn()) % len(conditions)]
        name = "%s@%s" % (suite, condition[0])
        env = ";".join("%s=%s" % kv for kv in condition_environment(condition).items())
        lines.append('add_test("%s" "%s" "--gtest_filter=%s.*")' % (name, exe, suite))
        lines.append('set_tests_properties("%s" PROPERTIES LABELS roads ENVIRONMENT "%s")' % (name, env))
        if known_fault(suite, condition[0]):
            lines.append('set_tests_properties("%s" PROPERTIES DISABLED TRUE)' % name)
    return lines


def outcome(returncode, output):
    if returncode is None:
        return "TIME"
    if returncode == 0:
        ran = re.search(r"\[  PASSED  \] (\d+) test", output)
        skipped = re.search(r"\[  SKIPPED \] (\d+) test", output)
        if ran and int(ran.group(1)) == 0 and skipped:
            return "skip"
        return "ok"
    letters = sorted(set(SCREEN_RULE.findall(output)))
    return ",".join(letters) if letters else "FAIL"


def run_one(exe, suite, condition, log_path):
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    env.update(condition_environment(condition))
    started = time.monotonic()
    try:
        done = subprocess.run([exe, "--gtest_filter=%s.*" % suite], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, env=env, timeout=SECONDS_PER_RUN,
                              start_new_session=True)
        output, code = done.stdout.decode(errors="replace"), done.returncode
    except subprocess.TimeoutExpired as expired:
        output, code = (expired.stdout or b"").decode(errors="replace"), None
    except OSError as error:
        # A program that cannot start (rebuilt meanwhile, say) fails its run, not the whole table.
        output, code = "cannot start %s: %s\n" % (exe, error), 127
    seconds = time.monotonic() - started
    with open(log_path, "w") as log:
        log.write("# %s under %s (%s)\n" % (suite, condition[0], " ".join(
            "%s=%s" % kv for kv in condition_environment(condition).items())))
        log.write(output)
        log.write("\n# exit %s after %.0f s\n" % ("none (time out)" if code is None else code, seconds))
    return outcome(code, output), seconds


def run_all(bin_dir, out_dir, jobs, pattern):
    programs = sorted(os.path.join(bin_dir, f) for f in os.listdir(bin_dir)
                      if f.startswith("test_") and os.access(os.path.join(bin_dir, f), os.X_OK))
    work = []
    for exe in programs:
        program = os.path.basename(exe)
        for suite in suites_of(exe):
            if is_window_suite(program, suite) and (not pattern or re.search(pattern, suite)):
                work.append((exe, suite))
    if not work:
        print("roads: no suite matches", file=sys.stderr)
        return 2
    for condition in CONDITIONS:
        os.makedirs(os.path.join(out_dir, condition[0]), exist_ok=True)
    results = {}
    lock = threading.Lock()
    total = sum(len(conditions_of(suite)) for _, suite in work)

    def one(job):
        (exe, suite), condition = job
        log = os.path.join(out_dir, condition[0], suite.replace("/", "_") + ".log")
        result = run_one(exe, suite, condition, log)
        with lock:
            results[(suite, condition[0])] = result
            if result[0] not in ("ok", "skip"):
                print("roads: %s under %s: %s (%.0f s)" % (suite, condition[0], result[0], result[1]),
                      file=sys.stderr, flush=True)
            if len(results) % 50 == 0:
                print("roads: %d of %d runs done" % (len(results), total), file=sys.stderr, flush=True)

    # The few long display fixtures first, so that the many short end-to-end runs fill the end.
    jobs_list = [(w, c) for w in sorted(work, key=lambda w: os.path.basename(w[0]) == END_TO_END_PROGRAM)
                 for c in conditions_of(w[1])]
    started = time.monotonic()
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(one, jobs_list))
    elapsed = time.monotonic() - started

    names = [c[0] for c in CONDITIONS]
    width = max(len(s) for _, s in work)
    lines = ["Suites under each condition: ok, FAIL (the test's own failure), the letters of the screen rules "
             "broken, skip (nothing ran there), TIME (over %d s), - (not a condition of the suite); * a known fault (KNOWN_FAULTS in tests/support/roads.py)." % SECONDS_PER_RUN, ""]
    lines += ["  %-17s scale %-4s %-9s %-16s %s" % (c[0], c[1], c[2], c[3] or "none", c[4]) for c in CONDITIONS]
    lines.append("")
    lines.append("%-*s  %s" % (width, "suite", "  ".join(names)))
    broken = 0
    for _, suite in sorted(work, key=lambda w: w[1]):
        cells = []
        for name in names:
            text = results[(suite, name)][0] if (suite, name) in results else "-"
            if text not in ("ok", "skip", "-") and known_fault(suite, name):
                text += "*"
            broken += text not in ("ok", "skip", "-")
            cells.append("%-*s" % (len(name), text))
        lines.append(("%-*s  %s" % (width, suite, "  ".join(cells))).rstrip())
    lines.append("")
    lines.append("%d runs, %d not passed, %.0f s; logs in %s/<condition>/<suite>.log" % (
        total, broken, elapsed, out_dir))
    table = "\n".join(lines) + "\n"
    with open(os.path.join(out_dir, "table.txt"), "w") as out:
        out.write(table)
    sys.stdout.write(table)
    return 1 if broken else 0


def main(argv):
    if len(argv) >= 4 and argv[1] == "run":
        return run_all(argv[2], argv[3], int(argv[4]), argv[5] if len(argv) > 5 else "")
    if len(argv) >= 3 and argv[1] == "ctest":
        print("\n".join(ctest_entries(argv[2], argv[3:])))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
