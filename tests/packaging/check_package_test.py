#!/usr/bin/python3
"""The parts of check_package.py that read the machine's package database, on listings made up
for each case, so that what another dpkg run leaves half-done is tried without one."""

import os
import sys
import unittest

sys.dont_write_bytecode = True  # nothing left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_package  # noqa: E402


def listing(*rows):
    """dpkg-query lines in check_package.INSTALLED_FORMAT: (name, status, essential, depends)."""
    return "".join(f"{name}\t{status}\t{essential}\t\t{depends}, \n"
                   for name, status, essential, depends in rows)


class InstalledPackages(unittest.TestCase):
    def test_a_package_counts_while_its_files_are_on_the_disk(self):
        cases = [
            ("installed", True),
            ("triggers-pending", True),
            ("triggers-awaited", True),
            ("half-configured", True),
            ("unpacked", True),
            ("half-installed", False),
            ("config-files", False),
            ("not-installed", False),
        ]
        for status, counted in cases:
            with self.subTest(status=status):
                got = check_package.installed_packages(listing(("libc-bin", status, "yes", "")))
                self.assertEqual("libc-bin" in got, counted)

    def test_the_closure_goes_through_a_package_whose_trigger_is_pending(self):
        # While another dpkg run holds libc-bin's trigger, what it depends on is still brought
        # by every installation.
        packages = check_package.installed_packages(listing(
            ("libc-bin", "triggers-pending", "yes", "libc6"),
            ("libc6", "installed", "no", ""),
            ("fonts-extra", "installed", "no", "")))
        closure = check_package.depends_closure([], packages)
        self.assertEqual(closure, {"libc-bin", "libc6"})


if __name__ == "__main__":
    unittest.main()
