#!/usr/bin/env python3
"""tools/user-settings-kept in the test session: a command that leaves the
user's decimal separator changed fails, the value is named and put back; a
command that changes nothing keeps its own status."""
import os
import subprocess
import sys
import unittest

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "user-settings-kept")
KEY = r"HKCU\Control Panel\International"


def wine_reg(*arguments):
    return subprocess.run(["wine", "reg", *arguments], stdin=subprocess.DEVNULL,
                          capture_output=True, text=True, errors="replace")


def decimal_separator():
    for line in wine_reg("query", KEY, "/v", "sDecimal").stdout.splitlines():
        if line.strip().startswith("sDecimal"):
            return line.rstrip("\r").split("    ")[-1]
    return None


def kept(*command):
    return subprocess.run([sys.executable, TOOL, *command], stdin=subprocess.DEVNULL,
                          capture_output=True, text=True)


class UserSettingsKept(unittest.TestCase):
    def test_a_changed_separator_fails_the_run_and_is_put_back(self):
        before = decimal_separator()
        self.assertIsNotNone(before)
        other = "," if before != "," else ";"
        run = kept("wine", "reg", "add", KEY, "/v", "sDecimal", "/d", other, "/f")
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertIn(f'{KEY} sDecimal was REG_SZ "{before}" at the start and is REG_SZ "{other}"',
                      run.stderr)
        self.assertEqual(decimal_separator(), before)

    def test_a_run_that_changes_nothing_keeps_its_status(self):
        self.assertEqual(kept("sh", "-c", "exit 3").returncode, 3)
        run = kept("true")
        self.assertEqual((run.returncode, run.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
