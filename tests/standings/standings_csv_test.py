"""The CSV tables read back by Python's csv module give the pool's standings."""

import csv
import io
import os
import shutil
import sys
import tempfile

import standings_support as s

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from pool_files import write_pool  # noqa: E402

# Names as a spreadsheet would take for formulas, each with the cell it must become. A
# stored tab or CR is a glyph of the program's character set in UTF-8, so no cell begins
# with one (the cell itself is checked in csv_output_test.cpp).
FORMULA_NAMES = [
    ('=HYPERLINK("http://x","y")', '\'=HYPERLINK("http://x","y")'),
    ("+1+2", "'+1+2"),
    ("-3", "'-3"),
    ("@SUM(A1)", "'@SUM(A1)"),
    ("\tTabbed", "\u25cbTabbed"),
    ("\rReturned", "\u266aReturned"),
    ("Ann = Lee", "Ann = Lee"),
]


class CsvTablesTest(s.PoolDirectoryTest):
    def table(self, report):
        code, out, err = s.run("--format", "csv", "--report", report, self.directory)
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.endswith(b"\r\n"), "records end with CR LF")
        self.assertNotIn(b"\n", out.replace(b"\r\n", b""), "every line break is CR LF")
        return list(csv.reader(io.StringIO(out.decode("utf-8"), newline="")))

    def test_leaders_in_the_programs_order(self):
        rows = self.table("leaders")
        self.assertEqual(rows[0], ["Rank", "Name", "Points"])
        self.assertEqual([tuple(row) for row in rows[1:]], s.LEADERS)

    def test_comma_and_double_quote_are_quoted_as_rfc_4180_says(self):
        code, out, _ = s.run("--format", "csv", "--report", "leaders", self.directory)
        self.assertEqual(code, 0)
        self.assertIn(b'\r\n3,"Smith, ""Doc""",25\r\n', out)
        self.assertIn(b'\r\n1,Ann Lee,33\r\n', out, "a plain name stays unquoted")

    def test_scorers_with_the_enabled_counts_points_and_whether_still_active(self):
        rows = self.table("scorers")
        self.assertEqual(rows[0], s.SCORER_COLUMNS)
        self.assertEqual([tuple(row) for row in rows[1:]], s.SCORERS)

    def test_people_one_row_a_pick(self):
        rows = self.table("people")
        self.assertEqual(rows[0], ["Person", "Pick"] + s.SCORER_COLUMNS[1:])
        expected = []
        for person, players in s.PICKS:
            for pick, player in enumerate(players, start=1):
                expected.append((person, str(pick)) + s.scorer_row(player)[1:])
        self.assertEqual([tuple(row) for row in rows[1:]], expected)


class FormulaNamesTest(s.unittest.TestCase):
    """A pool whose people and players are all named as FORMULA_NAMES, each person
    picking the player of the same name; the first player has -4 goals (worth 2)."""

    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.mkdtemp(prefix="pucktally-formulas-")
        cls.addClassCleanup(shutil.rmtree, cls.directory)
        players = [(name, team, [0, -4 if team == 1 else 0, 0, 0, 0, 0, 0], True,
                    -8 if team == 1 else 0)
                   for team, (name, _) in enumerate(FORMULA_NAMES, start=1)]
        write_pool(cls.directory, weights=[1, 2, 0, 0, 0, 0, 0], enabled=[1, 1, 0, 0, 0, 0, 0],
                   persons=[(name, [(name, team)], points)
                            for name, team, _, _, points in players],
                   players=players)

    def table(self, report):
        code, out, err = s.run("--format", "csv", "--report", report, self.directory)
        self.assertEqual((code, err), (0, ""))
        rows = list(csv.reader(io.StringIO(out.decode("utf-8"), newline="")))
        return [dict(zip(rows[0], row)) for row in rows[1:]]

    def test_text_columns_begin_as_no_formula_and_numbers_stay_numbers(self):
        cells = {name: cell for name, cell in FORMULA_NAMES}
        first = FORMULA_NAMES[0][0]
        for report, text_columns in [("leaders", ["Name"]), ("scorers", ["Player"]),
                                     ("people", ["Person", "Player"])]:
            rows = self.table(report)
            self.assertEqual(len(rows), len(FORMULA_NAMES), report)
            for row in rows:
                written = [row[column] for column in text_columns]
                self.assertIn(written[0], cells.values(), report)
                stored = next(name for name, cell in FORMULA_NAMES if cell == written[0])
                self.assertEqual(written, [cells[stored]] * len(text_columns), report)
                negative = stored == first
                self.assertEqual(row["Points"], "-8" if negative else "0", (report, stored))
                if "Goal" in row:
                    self.assertEqual(row["Goal"], "-4" if negative else "0", (report, stored))


if __name__ == "__main__":
    s.main()
