#!/usr/bin/env python3
"""bench/run-all's table, from the outputs it keeps in one folder: for each benchmark KEY,
KEY.json (Google Benchmark's JSON), KEY.txt (its console output) and KEY.rc (its exit
code, "missing" when it is not built, 124 or 137 when it ran out of time).

Every verdict is decided here from the figures and the goals of bench/Goals.h (each goal
is defined there once): "meets" or "misses" only for a figure that was measured; a figure
that was not (no task made, no baseline, no event, too few ticks) says "not measured"
and why. A benchmark that is not built, fails or runs out of time is a line of its own.

    bench/run_all_table.py OUT_DIR [--only=KEY,KEY...]
"""
import json
import os
import re
import sys

GOALS_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Goals.h")
GOAL_LINE = re.compile(
    r'^inline constexpr Goal (\w+) \{ ([0-9.eE+-]+), Bound::(Below|AtMost), "([^"]*)" \};', re.M)


class Goal:
    def __init__(self, value, below, unit):
        self.value, self.below, self.unit = value, below, unit

    def met(self, figure):
        return figure < self.value if self.below else figure <= self.value

    def text(self):
        unit = self.unit if not self.unit or self.unit.startswith("x") else " " + self.unit
        return f"{'<' if self.below else '<='} {self.value:g}{unit}"


def read_goals(path=GOALS_FILE):
    """The goals of Goals.h by name."""
    with open(path) as f:
        return {m.group(1): Goal(float(m.group(2)), m.group(3) == "Below", m.group(4))
                for m in GOAL_LINE.finditer(f.read())}


def fmt(value, unit=""):
    if value is None:
        return "-"
    if abs(value) >= 1e6:
        text = f"{value / 1e6:.3g}M"
    elif abs(value) >= 1e4:
        text = f"{value / 1e3:.3g}k"
    else:
        text = f"{value:.3g}" if abs(value) < 100 else f"{value:.0f}"
    return text + (" " + unit if unit else "")


def load(out, key):
    """The benchmark entries of KEY, its console text and a status: None when it ran
    through, otherwise "missing (...)" or "failed (...)"."""
    def read(suffix):
        try:
            with open(os.path.join(out, key + suffix), errors="replace") as f:
                return f.read()
        except OSError:
            return None

    rc = (read(".rc") or "missing").strip()
    text = read(".txt") or ""
    entries = []
    try:
        entries = json.loads(read(".json") or "{}").get("benchmarks", [])
    except ValueError:
        pass
    if rc == "missing":
        return entries, text, "missing (not built)"
    if rc in ("124", "137"):
        return entries, text, "failed (ran out of time)"
    if rc != "0":
        return entries, text, f"failed (exit code {rc})"
    if not entries:
        return entries, text, "failed (no results)"
    return entries, text, None


def short(name):
    """A benchmark's name without Google Benchmark's run suffixes."""
    return re.sub(r"/(iterations:\d+|real_time|manual_time|min_time:[^/]+|repeats:\d+)", "", name)


def counter(entry, *names):
    for name in names:
        if isinstance(entry.get(name), (int, float)) and not isinstance(entry.get(name), bool):
            return float(entry[name])
    return None


def entry_failed(entry):
    return entry.get("error_occurred") or entry.get("skipped")


def verdict(goal, figure, not_measured=None):
    """meets / misses for a measured figure; "not measured (why)" otherwise."""
    if not_measured:
        return f"not measured ({not_measured})"
    if figure is None:
        return "not measured (no figure printed)"
    return "meets" if goal.met(figure) else "misses"


class Table:
    def __init__(self, out, goals, only=None):
        self.out, self.goals, self.only = out, goals, only
        self.rows = []  # (line, figure, baseline, ratio, goal, verdict)

    def add(self, line, figure, baseline, ratio, goal, verdict_text):
        self.rows.append((line, figure, baseline, ratio, goal, verdict_text))

    def entries(self, key, line, goal_text):
        """KEY's entries that ran; a line for a benchmark or an entry that failed."""
        if self.only is not None and key not in self.only:
            return []
        entries, text, status = load(self.out, key)
        if status:
            self.add(line, "-", "-", "-", goal_text, status)
        ran = []
        for e in entries:
            if entry_failed(e):
                self.add(short(e.get("name", key)), "-", "-", "-", goal_text,
                         "failed: " + e.get("error_message", ""))
            else:
                ran.append(e)
        return ran

    def startup(self):
        goal = self.goals["StartupLateMs"]
        for e in self.entries("startup", "start-up to the enabled main window", "late " + goal.text()):
            name = short(e.get("name", "?")).replace("BM_StartupToEnabledMainWindow", "start-up")
            enabled, due = counter(e, "enabled_ms"), counter(e, "due_ms")
            measured = enabled is not None and enabled > 0 and due is not None and due > 0
            late = enabled - due if measured else None
            self.add(f"{name}: late ({fmt(late, 'ms')} after it is due)", fmt(enabled, "ms"),
                     fmt(due, "ms") + " due", fmt(enabled / due) + "x" if measured else "-",
                     "late " + goal.text(), verdict(goal, late, None if measured else "no start-up time"))

    def run_windows(self):
        jitter_goal, handler_goal = self.goals["RunWindowJitterRatio"], self.goals["RunWindowHandlerMs"]
        both = f"{jitter_goal.text()}; {handler_goal.text()}"
        for key, load_name in (("run_window_idle", "idle"), ("run_window_busy", "busy")):
            for e in self.entries(key, f"run windows, {load_name}", both):
                parts = e.get("name", "?").split("/")
                family = f"{parts[1] if len(parts) > 1 else parts[0]} {load_name}"
                interval, ticks, bare_ticks = (counter(e, n) or 0 for n in ("fastest_ms", "ticks", "bare_ticks"))
                p99, bare, ratio = (counter(e, n) for n in ("jitter_p99_ms", "bare_p99_ms", "ratio"))
                why = None
                if not bare:
                    why = f"no baseline: {bare_ticks:.0f} bare ticks"
                elif counter(e, "jitter_measured") != 1:
                    why = f"{ticks:.0f} ticks, {bare_ticks:.0f} bare ticks"
                elif not ratio:
                    why = "no ratio printed"
                self.add(f"{family}: tick jitter p99, {interval:.0f} ms timer, {ticks:.0f} ticks",
                         fmt(p99, "ms"), fmt(bare, "ms"), fmt(ratio) + "x" if not why else "-",
                         jitter_goal.text(), verdict(jitter_goal, ratio, why))
                longest = counter(e, "longest_handler_ms")
                events = counter(e, "run_events")
                what = e.get("label", "").partition("longest: ")[2].partition("; longest wall")[0]
                self.add(f"{family}: longest handler ({what or '?'})", fmt(longest, "ms"), "-", "-",
                         handler_goal.text(),
                         verdict(handler_goal, longest, None if events else "no event ran"))

    def task_generators(self):
        goal = self.goals["TaskWorstUs"]
        for e in self.entries("task_generators", "task generators", goal.text()):
            name = short(e.get("name", "?"))
            seeds, requested = counter(e, "seeds") or 0, counter(e, "seeds_requested") or 0
            given_up, made = counter(e, "given_up_seeds") or 0, counter(e, "measured_seeds") or 0
            worst, retimed = counter(e, "worst_us"), counter(e, "retimed_best_us")
            why = None
            if made <= 0 or counter(e, "measured") != 1:
                why = (f"every seed given up: {given_up:.0f} of {seeds:.0f}" if seeds and given_up >= seeds
                       else "no task made")
            text = verdict(goal, worst, why)
            if seeds < requested:
                text += f", on {seeds:.0f} of {requested:.0f} seeds (time share used up)"
            elif not requested:
                text += " (seeds not printed)"
            if why:
                details = f"longest give-up {fmt(counter(e, 'given_up_worst_us'), 'us')}"
            else:
                details = f"{fmt(counter(e, 'tasks_per_s'))} tasks/s"
                if retimed is not None:
                    details += f"; re-timed best {fmt(retimed, 'us')}"
                if given_up:
                    details += f"; {given_up:.0f} of {seeds:.0f} seeds given up"
            bare = counter(e, "bare_draws_per_s")
            self.add(f"{name}: worst task ({details})", fmt(worst, "us") if not why else "-",
                     fmt(bare) + " draws/s" if bare else "-", "-", goal.text(), text)

    def instructor(self):
        goal = self.goals["InstructorStallMs"]
        for e in self.entries("instructor_load", "instructor, 200 participants: longest loop stall", goal.text()):
            name = short(e.get("name", "?")).replace("BM_TwoTestSequence", "instructor, 200 participants")
            stall, bare = counter(e, "longest_stall_ms"), counter(e, "bare_stall_ms")
            why = None if counter(e, "ticks") else "the ticker never ticked"
            self.add(name + ": longest loop stall", fmt(stall, "ms"),
                     fmt(bare, "ms") + " bare ticker" if bare else "-",
                     fmt(stall / bare) + "x" if stall is not None and bare and not why else "-",
                     goal.text(), verdict(goal, stall, why))

    def sound_start(self):
        goal = self.goals["SoundStartP99Us"]
        entries = self.entries("sound_start", "starting a sound read ahead", goal.text() + " (p99)")
        bare_us = None
        for e in entries:
            if short(e.get("name", "")) == "BM_BareMemcpyOfTheSamples":
                scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}.get(e.get("time_unit", "ns"), 1e-3)
                bare_us = e.get("real_time", 0) * scale or None
        for e in entries:
            name = short(e.get("name", "?"))
            if not name.startswith("BM_StartCached"):
                continue
            p99 = counter(e, "p99_us")
            self.add(f"{name}: p99 start (worst {fmt(counter(e, 'worst_us'), 'us')})", fmt(p99, "us"),
                     fmt(bare_us, "us") + " memcpy" if bare_us else "-",
                     fmt(p99 / bare_us) + "x" if p99 is not None and bare_us else "-",
                     goal.text() + " (p99)", verdict(goal, p99, None if counter(e, "starts") else "no start timed"))

    def sound_wait(self):
        goal = self.goals["SoundWaitStallMs"]
        for e in self.entries("sound_wait", "a play waiting for the read-ahead: longest loop gap", goal.text()):
            name = short(e.get("name", "?"))
            gap, bare = counter(e, "longest_gap_ms"), counter(e, "bare_gap_ms")
            rounds, waits, ticks = (counter(e, n) or 0 for n in ("rounds", "waits", "ticks"))
            why = None if waits else "no play waited"
            unwaited = f"; {rounds - waits:.0f} of {rounds:.0f} rounds did not wait" if rounds > waits else ""
            self.add(f"{name}: longest loop gap ({ticks:.0f} ticks in {waits:.0f} waits of "
                     f"{fmt(counter(e, 'wait_ms'), 'ms')}{unwaited})", fmt(gap, "ms"),
                     fmt(bare, "ms") + " bare ticker" if bare else "-",
                     fmt(gap / bare) + "x" if gap is not None and bare and not why else "-",
                     goal.text(), verdict(goal, gap, why))

    def information(self):
        """Figures without a goal of their own."""
        for e in self.entries("mic_heartbeat", "mic_heartbeat", "-"):
            tick = counter(e, "tick_ms")
            self.add(short(e.get("name", "mic_heartbeat")) + ": share_of_tick_percent",
                     fmt(counter(e, "share_of_tick_percent"), "% of tick"),
                     fmt(tick) + " tick_ms" if tick is not None else "-", "-", "-", "info (no goal)")


# The sections in run-all's order.
SECTIONS = (Table.startup, Table.run_windows, Table.task_generators, Table.instructor, Table.sound_start,
            Table.sound_wait, Table.information)


def table_rows(out, only=None, goals=None):
    """The table's rows for the outputs in OUT; ONLY: the sections of these keys alone."""
    table = Table(out, goals if goals is not None else read_goals(), only)
    for section in SECTIONS:
        section(table)
    return table.rows


def render(rows):
    header = ("line", "figure", "baseline", "ratio", "goal", "verdict")
    widths = [max(len(str(r[i])) for r in rows + [header]) for i in range(len(header))]
    lines = ["", "  ".join(h.ljust(w) for h, w in zip(header, widths)), "  ".join("-" * w for w in widths)]
    lines += ["  ".join(str(c).ljust(w) for c, w in zip(r, widths)).rstrip() for r in rows]
    counts = {}
    for r in rows:
        kind = next((k for k in ("meets", "misses", "not measured", "info", "failed", "missing")
                     if r[5].startswith(k)), r[5])
        counts[kind] = counts.get(kind, 0) + 1
    lines += ["", ", ".join(f"{v} {k}" for k, v in sorted(counts.items()))]
    return "\n".join(lines)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--only=")]
    only = next((a.partition("=")[2].split(",") for a in argv[1:] if a.startswith("--only=")), None)
    if len(args) != 1:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    goals = read_goals()
    needed = ("StartupLateMs", "RunWindowJitterRatio", "RunWindowHandlerMs", "TaskWorstUs",
              "InstructorStallMs", "SoundStartP99Us", "SoundWaitStallMs")
    lost = [g for g in needed if g not in goals]
    if lost:
        print(f"run_all_table: {GOALS_FILE} defines no {', '.join(lost)}", file=sys.stderr)
        return 2
    print(render(table_rows(args[0], only, goals)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
