#!/usr/bin/env python3
"""bench/run-all's table on canned benchmark outputs: a verdict of "meets" or "misses" only
for a figure that was measured, the goals read from bench/Goals.h."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
import run_all_table  # noqa: E402


def task_case(name, **counters):
    entry = {"name": f"{name}/iterations:1", "seeds": 1000, "seeds_requested": 1000, "measured_seeds": 1000,
             "given_up_seeds": 0, "measured": 1, "worst_us": 800, "retimed_best_us": 300,
             "tasks_per_s": 5e4, "bare_draws_per_s": 8e7, "label": "meets goal <= 5000 us"}
    entry.update(counters)
    return entry


def window_case(family, **counters):
    entry = {"name": f"BM_RunWindow/{family}/idle/iterations:1/real_time", "fastest_ms": 40, "ticks": 120,
             "bare_ticks": 50, "jitter_p99_ms": 1.0, "bare_p99_ms": 1.0, "ratio": 1.0, "jitter_measured": 1,
             "longest_handler_ms": 1.0, "run_events": 300,
             "label": "jitter meets, handler meets; longest: Timer to QTimer; longest wall: Timer to QTimer"}
    entry.update(counters)
    return entry


class RunAllTable(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.addCleanup(self.dir.cleanup)

    def write(self, key, entries, rc="0"):
        with open(os.path.join(self.dir.name, key + ".json"), "w") as f:
            json.dump({"benchmarks": entries}, f)
        with open(os.path.join(self.dir.name, key + ".rc"), "w") as f:
            f.write(rc + "\n")

    def verdicts(self, *keys):
        rows = run_all_table.table_rows(self.dir.name, only=list(keys))
        return {row[0].partition(" (")[0]: row[5] for row in rows}

    def test_every_goal_the_table_uses_is_read_from_the_header(self):
        goals = run_all_table.read_goals()
        for name in ("StartupLateMs", "RunWindowJitterRatio", "RunWindowHandlerMs", "TaskWorstUs",
                     "InstructorStallMs", "SoundStartP99Us", "SoundWaitStallMs"):
            self.assertIn(name, goals)
            self.assertGreater(goals[name].value, 0)
        # The bound decides the verdict at the goal itself.
        self.assertTrue(goals["RunWindowHandlerMs"].met(goals["RunWindowHandlerMs"].value))
        self.assertFalse(goals["InstructorStallMs"].met(goals["InstructorStallMs"].value))

    def test_task_generator_verdicts(self):
        self.write("task_generators", [
            # Every seed given up, and a label that claims the goal is met.
            task_case("BM_KreChain/ops:40", seeds=1317, seeds_requested=100000, measured_seeds=0,
                      given_up_seeds=1317, measured=0, worst_us=0, retimed_best_us=0),
            task_case("BM_Cut", seeds=1317, seeds_requested=100000, measured_seeds=1317),
            # The worst measured decides, not the re-timed best.
            task_case("BM_Slow", worst_us=9000, retimed_best_us=100, label="meets goal <= 5000 us"),
            task_case("BM_Fine"),
            task_case("BM_NoTask", measured_seeds=1000, measured=0, worst_us=0),
        ])
        rows = {row[0].partition(": worst")[0]: row for row in run_all_table.table_rows(self.dir.name, ["task_generators"])}
        self.assertEqual(rows["BM_KreChain/ops:40"][5],
                         "not measured (every seed given up: 1317 of 1317), on 1317 of 100000 seeds "
                         "(time share used up)")
        self.assertEqual(rows["BM_KreChain/ops:40"][1], "-")
        self.assertEqual(rows["BM_Cut"][5], "meets, on 1317 of 100000 seeds (time share used up)")
        self.assertEqual(rows["BM_Slow"][5], "misses")
        self.assertEqual(rows["BM_Slow"][1], "9000 us")
        self.assertEqual(rows["BM_Fine"][5], "meets")
        self.assertEqual(rows["BM_NoTask"][5], "not measured (no task made)")

    def test_run_window_verdicts(self):
        self.write("run_window_idle", [
            window_case("OK"),
            window_case("NoBase", bare_ticks=0, bare_p99_ms=0, ratio=0),
            window_case("FewTicks", ticks=4, jitter_measured=0, ratio=0),
            window_case("SlowHandler", ratio=1.5, longest_handler_ms=7.0),
            window_case("NothingRan", longest_handler_ms=0, run_events=0),
            {k: v for k, v in window_case("NoEventCount").items() if k != "run_events"},
        ])
        v = self.verdicts("run_window_idle")
        self.assertEqual(v["OK idle: tick jitter p99, 40 ms timer, 120 ticks"], "meets")
        self.assertEqual(v["OK idle: longest handler"], "meets")
        self.assertEqual(v["NoBase idle: tick jitter p99, 40 ms timer, 120 ticks"],
                         "not measured (no baseline: 0 bare ticks)")
        self.assertEqual(v["FewTicks idle: tick jitter p99, 40 ms timer, 4 ticks"],
                         "not measured (4 ticks, 50 bare ticks)")
        self.assertEqual(v["SlowHandler idle: tick jitter p99, 40 ms timer, 120 ticks"], "misses")
        self.assertEqual(v["SlowHandler idle: longest handler"], "misses")
        self.assertEqual(v["NothingRan idle: longest handler"], "not measured (no event ran)")
        self.assertEqual(v["NoEventCount idle: longest handler"], "not measured (no event ran)")

    def test_benchmarks_that_did_not_run_are_lines_of_their_own(self):
        self.write("instructor_load", [], rc="124")
        self.write("sound_start", [{"name": "BM_StartCachedSound/iterations:20000", "error_occurred": True,
                                    "error_message": "no sound files"}])
        rows = run_all_table.table_rows(self.dir.name, ["startup", "instructor_load", "sound_start"])
        self.assertEqual([r[5] for r in rows],
                         ["missing (not built)", "failed (ran out of time)", "failed: no sound files"])

    def test_instructor_and_sound_verdicts(self):
        self.write("instructor_load", [
            {"name": "BM_TwoTestSequence/step:0/iterations:1", "longest_stall_ms": 12.0, "bare_stall_ms": 6.0,
             "ticks": 900},
            {"name": "BM_TwoTestSequence/step:1/iterations:1", "longest_stall_ms": 0.0, "ticks": 0}])
        self.write("sound_start", [
            {"name": "BM_StartCachedSound/iterations:20000", "p99_us": 1500.0, "worst_us": 2000.0, "starts": 20000},
            {"name": "BM_StartCachedPair/iterations:20000", "p99_us": 0.0, "starts": 0},
            {"name": "BM_BareMemcpyOfTheSamples", "real_time": 0, "time_unit": "ns"}])
        rows = run_all_table.table_rows(self.dir.name, ["instructor_load", "sound_start"])
        self.assertEqual([(r[2], r[3], r[5]) for r in rows], [
            ("6 ms bare ticker", "2x", "meets"),
            ("-", "-", "not measured (the ticker never ticked)"),
            ("-", "-", "misses"),
            ("-", "-", "not measured (no start timed)")])

    def test_sound_wait_verdicts(self):
        self.write("sound_wait", [
            {"name": "BM_LoopWhileAPlayWaitsForTheReadAhead/iterations:1", "longest_gap_ms": 6.0,
             "bare_gap_ms": 5.0, "ticks": 200, "rounds": 10, "waits": 10, "wait_ms": 110.0,
             "label": "meets goal < 50 ms"},
            # A wait that held the loop: no tick, one gap as long as the wait.
            {"name": "BM_Held/iterations:1", "longest_gap_ms": 120.0, "bare_gap_ms": 5.0, "ticks": 0,
             "rounds": 10, "waits": 10, "wait_ms": 110.0, "label": "meets goal < 50 ms"},
            {"name": "BM_NoRounds/iterations:1", "longest_gap_ms": 0.0, "ticks": 0, "rounds": 0},
            # Every sound was read before its play: ten rounds, no wait, a gap of nothing.
            {"name": "BM_ReadAheadFirst/iterations:1", "longest_gap_ms": 0.0, "bare_gap_ms": 0.0, "ticks": 0,
             "rounds": 10, "waits": 0, "wait_ms": 0.0, "label": "meets goal < 50 ms"},
            {"name": "BM_SomeWaited/iterations:1", "longest_gap_ms": 7.0, "bare_gap_ms": 5.0, "ticks": 40,
             "rounds": 10, "waits": 2, "wait_ms": 100.0}])
        rows = run_all_table.table_rows(self.dir.name, ["sound_wait"])
        self.assertEqual([(r[1], r[2], r[3], r[5]) for r in rows], [
            ("6 ms", "5 ms bare ticker", "1.2x", "meets"),
            ("120 ms", "5 ms bare ticker", "24x", "misses"),
            ("0 ms", "-", "-", "not measured (no play waited)"),
            ("0 ms", "-", "-", "not measured (no play waited)"),
            ("7 ms", "5 ms bare ticker", "1.4x", "meets")])
        self.assertTrue(rows[0][0].startswith("BM_LoopWhileAPlayWaitsForTheReadAhead: longest loop gap (200 ticks"
                                              " in 10 waits of 110 ms)"))
        self.assertTrue(rows[4][0].endswith("(40 ticks in 2 waits of 100 ms; 8 of 10 rounds did not wait)"))


if __name__ == "__main__":
    unittest.main()
