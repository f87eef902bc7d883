#!/usr/bin/env python3
"""tools/retries-failed over ctest runs of made-up tests: a test that fails
once and then passes fails the run and is named; a steady failure keeps
ctest's status and is not named as retried; a clean run stays clean."""
import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "retries-failed")

# Shell commands of the made-up tests; a first attempt leaves a mark.
PASSES = "echo fine"
FAILS = "echo bad; exit 2"
FIRST_ATTEMPT_FAILS = 'if [ -e mark ]; then echo second; else : > mark; echo first; exit 1; fi'
FIRST_ATTEMPT_CRASHES = 'if [ -e mark ]; then echo second; else : > mark; kill -s SEGV $$; fi'


def run(tests):
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "CTestTestfile.cmake"), "w") as listing:
            for name, command in tests.items():
                listing.write(f'add_test({name} "/bin/sh" "-c" "{command}")\n')
                listing.write(f'set_tests_properties({name} PROPERTIES WORKING_DIRECTORY "{folder}")\n')
        return subprocess.run([sys.executable, TOOL, "ctest", "--test-dir", folder, "--output-on-failure",
                               "--repeat", "until-pass:2"], stdin=subprocess.DEVNULL, capture_output=True,
                              text=True)


def named(result):
    return [line for line in result.stderr.splitlines() if line.startswith("retries-failed:")]


class RetriesFailed(unittest.TestCase):
    def test_a_test_that_passes_only_on_its_retry_fails_the_run(self):
        for first in (FIRST_ATTEMPT_FAILS, FIRST_ATTEMPT_CRASHES):
            with self.subTest(first=first):
                result = run({"steady": PASSES, "flaky": first})
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertEqual(named(result),
                                 ["retries-failed: flaky passed only on its retry; counted as failed"])
                self.assertIn("100% tests passed", result.stdout)

    def test_a_steady_failure_keeps_ctests_status_and_is_not_named(self):
        result = run({"steady": PASSES, "broken": FAILS})
        self.assertEqual(result.returncode, 8, result.stdout + result.stderr)
        self.assertEqual(named(result), [])

    def test_a_clean_run_passes(self):
        result = run({"steady": PASSES, "other": PASSES})
        self.assertEqual((result.returncode, named(result)), (0, []), result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
