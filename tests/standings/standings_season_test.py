"""The standings knowing the season: a pool folder with a history written here from the
layout of a generation alone (its four files and its note with their FNV-1a
fingerprints), the page read in headless Chromium for the save it shows, the shared
ranks and each person's movement, and the CSV's added columns read with Python's csv
module."""

import csv
import io
import os
import shutil
import sys
import tempfile
import unittest

import standings_support as s
from standings_html_test import PageReader, chromium

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from pool_files import SIZES, write_pool  # noqa: E402

os.environ["TZ"] = "UTC"  # the dates shown are local time

WEIGHTS, ENABLED = [1, 2, 0, 0, 0, 0, 0], [True, True, False, False, False, False, False]
PLAYERS = [("Bo Orr", 12, [0, 1, 0, 0, 0, 0, 0], True, 2)]


def pool_with_totals(folder, totals):
    persons = [(name, [("Bo Orr", 12)], points) for name, points in totals]
    write_pool(folder, WEIGHTS, ENABLED, persons, PLAYERS)


def fnv1a(data):
    value = 14695981039346656037
    for byte in data:
        value = ((value ^ byte) * 1099511628211) % 2 ** 64
    return value


def keep_generation(folder, name, kind, totals):
    """One generation as a save keeps it: the four files and the note beside them."""
    generation = os.path.join(folder, "history", name)
    os.makedirs(generation)
    pool_with_totals(generation, totals)
    prints = []
    for part in sorted(SIZES):
        with open(os.path.join(generation, part), "rb") as file:
            prints.append(f"{fnv1a(file.read()):016x}")
    with open(os.path.join(generation, "generation.txt"), "w") as note:
        note.write(f"kind: {kind}\nfingerprints: {' '.join(prints)}\n")


# The season: a setup, an update, a second update that is the pool on disk.
SEASON = [
    ("20261215T200000.000Z-0001", "setup", [("Al", 0), ("Bo", 0), ("Cy", 0)]),
    ("20261222T214005.123Z-0002", "update", [("Al", 10), ("Bo", 5), ("Cy", 5)]),
    ("20261229T210214.770Z-0003", "update", [("Al", 10), ("Bo", 12), ("Cy", 10)]),
]


class SeasonTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pucktally-season-")
        self.addCleanup(shutil.rmtree, self.folder)
        for name, kind, totals in SEASON:
            keep_generation(self.folder, name, kind, totals)
        pool_with_totals(self.folder, SEASON[-1][2])

    def page(self, *arguments):
        code, page, err = s.run("--format", "html", *arguments, self.folder)
        self.assertEqual((code, err), (0, ""))
        path = os.path.join(self.folder, "standings.html")
        with open(path, "wb") as out:
            out.write(page)
        dom = chromium("--dump-dom", "file://" + path).decode("utf-8")
        reader = PageReader()
        reader.feed(dom)
        return dom, [tuple(row["cells"]) for row in reader.sections["leaders"]["rows"]]

    def csv_rows(self, *arguments):
        code, out, err = s.run("--format", "csv", "--report", "leaders", *arguments, self.folder)
        self.assertEqual((code, err), (0, ""))
        return list(csv.reader(io.StringIO(out.decode("utf-8"), newline="")))

    def test_the_page_says_which_save_it_shows_and_the_movement_since_the_one_before(self):
        dom, rows = self.page()
        self.assertIn("Standings after the update of 29 Dec 2026, 21:02.", dom)
        self.assertIn("Change and Gained: since the update of 22 Dec 2026, 21:40.", dom)
        # Before: Al 10 (1), Bo 5 (2), Cy 5 (2); now Bo 12 (1), Al 10 (2), Cy 10 (2).
        self.assertEqual(rows, [("1", "Bo", "12", "up 1", "7"),
                                ("2", "Al", "10", "down 1", "0"),
                                ("2", "Cy", "10", "same", "5")])

    def test_corrections_after_an_update_count_with_it(self):
        # A league correction and an undo after the newest update: the movement is still
        # since the standings before that update, the corrections counted with it.
        corrected = [("Al", 13), ("Bo", 12), ("Cy", 4)]
        keep_generation(self.folder, "20261230T090000.000Z-0004", "correction",
                        [("Al", 10), ("Bo", 12), ("Cy", 4)])
        keep_generation(self.folder, "20261230T091500.000Z-0005", "undo", corrected)
        pool_with_totals(self.folder, corrected)
        dom, rows = self.page()
        self.assertIn("Standings after the undo of 30 Dec 2026, 09:15.", dom)
        self.assertIn("Change and Gained: since the update of 22 Dec 2026, 21:40.", dom)
        # Before: Al 10 (1), Bo 5 (2), Cy 5 (2); now Al 13 (1), Bo 12 (2), Cy 4 (3).
        self.assertEqual(rows, [("1", "Al", "13", "same", "3"),
                                ("2", "Bo", "12", "same", "7"),
                                ("3", "Cy", "4", "down 1", "-1")])

    def test_since_another_generation_by_its_number_or_its_name(self):
        for since in ("1", SEASON[0][0]):
            with self.subTest(since=since):
                dom, rows = self.page("--since", since)
                self.assertIn("Change and Gained: since the setup of 15 Dec 2026, 20:00.", dom)
                self.assertEqual(rows, [("1", "Bo", "12", "same", "12"),
                                        ("2", "Al", "10", "down 1", "10"),
                                        ("2", "Cy", "10", "down 1", "10")])

    def test_a_pool_the_history_does_not_end_with_shows_the_files_time(self):
        pool_with_totals(self.folder, [("Al", 20), ("Bo", 12), ("Cy", 10)])
        for part in SIZES:
            os.utime(os.path.join(self.folder, part), (1797975605, 1797975605))
        dom, rows = self.page()
        self.assertIn("Standings after the save of 22 Dec 2026, 21:40.", dom)
        self.assertIn("Change and Gained: since the update of 29 Dec 2026, 21:02.", dom)
        self.assertEqual(rows[0], ("1", "Al", "20", "up 1", "10"))

    def test_the_csv_adds_change_and_gained_only_with_since_and_keeps_its_ranks(self):
        self.assertEqual(self.csv_rows(), [["Rank", "Name", "Points"], ["1", "Bo", "12"],
                                           ["2", "Al", "10"], ["3", "Cy", "10"]])
        self.assertEqual(self.csv_rows("--since", "2"), [
            ["Rank", "Name", "Points", "Change", "Gained"],
            ["1", "Bo", "12", "up 1", "7"],
            ["2", "Al", "10", "down 1", "0"],
            ["3", "Cy", "10", "same", "5"]])
        # The directory by -C, as pucktally-history takes it.
        code, out, _ = s.run("-C", self.folder, "--format=csv", "--report=leaders", "--since=0001")
        self.assertEqual((code, out.splitlines()[1]), (0, b"1,Bo,12,same,12"))

    def test_an_unknown_or_damaged_generation_is_refused(self):
        with open(os.path.join(self.folder, "history", SEASON[0][0], "PART3.PLX"), "r+b") as part:
            part.write(b"\x02Xx")
        cases = [
            (["--format", "html", "--since", "4"], 2,
             "unknown generation '4' (see pucktally-history list)"),
            (["--format", "csv", "--report", "leaders", "--since", "1"], 1,
             f"generation {SEASON[0][0]} is damaged: its files do not match its fingerprints"),
            (["--since", "1"], 2,
             "--since is for --format html and csv; the text keeps the printed reports"
             " (see pucktally-standings --help)"),
            (["--format", "csv", "--report", "scorers", "--since", "1"], 2,
             "--since adds its columns to --report leaders (see pucktally-standings --help)"),
        ]
        for arguments, code, message in cases:
            with self.subTest(arguments=arguments):
                got = s.run(*arguments, self.folder)
                self.assertEqual(got[0:2], (code, b""))
                self.assertEqual(got[2], f"pucktally-standings: {message}\n")


if __name__ == "__main__":
    s.main()
