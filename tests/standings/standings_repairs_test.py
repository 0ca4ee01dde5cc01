"""The page's movement across repairs of the roster: a season written from the layout
alone, a person renamed and two players merged after its latest update
(tests/history/roster_season.py), the page read in headless Chromium, each person's move
and points gained the model's, which knows who is who by itself."""

import os
import shutil
import sys
import tempfile
import unittest

import standings_support as s
from standings_html_test import PageReader, chromium

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "history"))
import roster_season as r  # noqa: E402

os.environ["TZ"] = "UTC"  # the dates shown are local time


def leaders_rows(before, after):
    """The rows of the leaders' table as the model has them, most points first."""
    rows = sorted(r.movement(before, after), key=lambda row: -row[4])
    return [(str(rank), name, str(points), word, str(gained))
            for name, _, _, rank, points, word, gained in rows]


class RepairsTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pucktally-repairs-")
        self.addCleanup(shutil.rmtree, self.folder)
        r.write_season(self.folder)

    def test_the_movement_since_the_latest_update_follows_the_repairs_after_it(self):
        code, page, err = s.run("--format", "html", self.folder)
        self.assertEqual((code, err), (0, ""))
        path = os.path.join(self.folder, "standings.html")
        with open(path, "wb") as out:
            out.write(page)
        dom = chromium("--dump-dom", "file://" + path).decode("utf-8")
        reader = PageReader()
        reader.feed(dom)
        self.assertIn("Change and Gained: since the update of 22 Dec 2026, 21:40.", dom)
        rows = [tuple(row["cells"]) for row in reader.sections["leaders"]["rows"]]
        self.assertEqual(rows, leaders_rows(r.FIRST, r.MERGED))

    def test_since_the_setup_in_the_csv(self):
        code, out, err = s.run("--format", "csv", "--report", "leaders", "--since", "1",
                               self.folder)
        self.assertEqual((code, err), (0, ""))
        rows = [tuple(line.split(",")) for line in out.decode().splitlines()[1:]]
        self.assertEqual(rows, leaders_rows(r.SETUP, r.MERGED))


if __name__ == "__main__":
    s.main()
