#!/usr/bin/env python3
"""tools/bench-ratios on a run whose reports are broken in every way it names:
each broken report or baseline is named, every other row still prints, and
the run fails."""
import json
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "bench-ratios")


def bench(name, cpu, real, iterations=1000, unit="ns", **extra):
    return {"name": name, "run_type": "iteration", "iterations": iterations,
            "cpu_time": cpu, "real_time": real, "time_unit": unit, **extra}


REPORTS = {
    # 1 ms of CPU time a run for 1000 runs: a second in all, on the CPU clock;
    # the fair baseline in milliseconds, the case in microseconds.
    "long.json": [bench("BM_PlainBaseline", 1e6, 2e6), bench("BM_FairBaseline", 2.0, 2.0, unit="ms"),
                  bench("BM_Case", 3000, 9000, unit="us")],
    # A baseline whose CPU clock read one step of 16 ms in all: real time.
    "short.json": [bench("BM_ShowWindowsBaseline", 16000, 4000), bench("BM_Show", 80000, 20000)],
    "zero.json": [bench("BM_NothingBaseline", 0, 0), bench("BM_AfterNothing", 5e6, 5e6)],
    "error.json": [bench("BM_FailingBaseline", 0, 0, iterations=0, error_occurred=True,
                         error_message="no window"), bench("BM_AfterError", 5e6, 5e6)],
    "real.json": [bench("BM_WaitBaseline/real_time", 9e6, 1e6), bench("BM_Wait/real_time", 9e6, 4e6)],
    # A case before any baseline, then one far faster than its baseline.
    "unpaired.json": [bench("BM_Alone", 5e6, 5e6), bench("BM_ScanBaseline", 5e6, 5e6),
                      bench("BM_Lookup", 2e4, 2e4)],
}


class BenchRatios(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        for name, rows in REPORTS.items():
            with open(cls.path(name), "w") as f:
                json.dump({"context": {}, "benchmarks": rows}, f)
        open(cls.path("empty.json"), "w").close()
        names = ["zero.json", "missing.json", "empty.json", "long.json", "short.json", "error.json",
                 "real.json", "unpaired.json"]
        cls.run_ = subprocess.run([sys.executable, TOOL, *map(cls.path, names)],
                                  capture_output=True, text=True)
        cls.lines = cls.run_.stdout.splitlines()

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    @classmethod
    def path(cls, name):
        return os.path.join(cls.folder.name, name)

    def row(self, name):
        found = [line.split() for line in self.lines if line.startswith(name + " ")]
        self.assertEqual(len(found), 1, f"{name} in\n{self.run_.stdout}")
        return found[0][1:]

    def test_the_run_fails_naming_each_broken_report_and_baseline(self):
        self.assertEqual(self.run_.returncode, 1)
        problems = [line for line in self.run_.stderr.splitlines() if line.startswith("bench-ratios: ")]
        expected = [("zero.json", "BM_NothingBaseline: measured nothing"),
                    ("missing.json", "unreadable (FileNotFoundError"), ("empty.json", "unreadable"),
                    ("error.json", "BM_FailingBaseline: error: no window"),
                    ("unpaired.json", "BM_Alone: no baseline")]
        self.assertEqual(len(problems), len(expected), self.run_.stderr)
        for problem, (report, text) in zip(problems, expected):
            self.assertIn(self.path(report), problem)
            self.assertIn(text, problem)

    def test_every_report_is_printed_after_a_broken_one(self):
        headers = [line for line in self.lines if line.startswith("== ")]
        self.assertEqual(len(headers), 8)

    def test_cases_after_a_broken_baseline_have_no_ratio(self):
        self.assertEqual(self.row("BM_AfterNothing"), ["5000000.00", "ns", "real", "-"])
        self.assertEqual(self.row("BM_AfterError")[-1], "-")
        self.assertEqual(self.row("BM_Alone")[-1], "-")

    def test_a_case_far_faster_than_its_baseline_shows_by_how_much(self):
        self.assertEqual(self.row("BM_Lookup")[-1], "x0.004")

    def test_long_cases_compare_cpu_time_across_units(self):
        self.assertEqual(self.row("BM_PlainBaseline"), ["1000000.00", "ns", "cpu", "baseline"])
        self.assertEqual(self.row("BM_Case"), ["3000.00", "us", "cpu", "x1.50", "(x3.00)"])

    def test_a_group_short_on_the_cpu_clock_or_asking_for_real_time_compares_real_time(self):
        self.assertEqual(self.row("BM_ShowWindowsBaseline"), ["4000.00", "ns", "real", "baseline"])
        self.assertEqual(self.row("BM_Show"), ["20000.00", "ns", "real", "x5.00"])
        self.assertEqual(self.row("BM_Wait/real_time"), ["4000000.00", "ns", "real", "x4.00"])


if __name__ == "__main__":
    unittest.main()
