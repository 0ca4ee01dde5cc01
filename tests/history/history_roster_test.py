#!/usr/bin/env python3
"""pucktally-history across repairs of the roster: show and list read a season written
from the layout alone (roster_season.py), and the movement show gives across a person
renamed and two players merged is the one of a model that knows who is who by itself; an
undo after the rename records the rename taken back, and show follows the person across
it. The same through the repairs made by the command itself.

Usage: history_roster_test.py <pucktally-history>"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

import roster_season as r

COMMAND = os.path.abspath(sys.argv[1])


def run(folder, *arguments):
    done = subprocess.run([COMMAND, "-C", folder, *arguments], capture_output=True, timeout=60,
                          env={**os.environ, "TZ": "UTC"})
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def people_rows(shown):
    """The rows under "People:" in show's text, as the model gives them."""
    lines = shown.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("People:")) + 2
    rows = []
    for line in lines[start:]:
        rank_before, points_before, rank_after, points_after, *word = line[30:].split()
        number = lambda text: None if text == "-" else int(text)  # noqa: E731
        rows.append((line[2:30].rstrip(), number(rank_before), number(points_before),
                     number(rank_after), number(points_after), " ".join(word)))
    return rows


def modelled(before, after):
    """The model's movement as show writes it."""
    return [(name, rank, points, rank_after, points_after, word)
            for name, rank, points, rank_after, points_after, word, _ in
            r.movement(before, after)]


class RosterSeasonTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pucktally-history-roster-")
        self.addCleanup(shutil.rmtree, self.folder)

    def show(self, *generation):
        code, out, err = run(self.folder, "show", *generation)
        self.assertEqual((code, err), (0, ""))
        return out

    def test_show_follows_a_person_renamed_and_players_merged(self):
        r.write_season(self.folder)
        renamed = self.show("4")
        self.assertIn("Recorded: renamed person 2 Bo to Bob\n", renamed)
        self.assertEqual(people_rows(renamed), modelled(r.SECOND, r.RENAMED))
        merged = self.show("5")
        self.assertIn("Recorded: renamed Leon Draisatl (EDM) to Leon Draisaitl, merged\n", merged)
        # Draisatl's own counts (a goal and an assist) leave with him; Draisaitl keeps his.
        self.assertRegex(merged, r"\nPlayers left:\n  Leon Draisatl \(EDM\) +Goal 1, Asst 1 +"
                                 r"3 points, merged into Leon Draisaitl \(EDM\)\n")
        self.assertIn("Players: no change\n", merged)
        self.assertEqual(people_rows(merged), modelled(r.RENAMED, r.MERGED))
        self.assertNotIn("joined", merged)

    def test_the_repairs_themselves_are_followed_as_the_model_has_it(self):
        r.SECOND.write(self.folder)
        for repair in (["rename-person", "bo", "Bob"],
                       ["rename-player", "leon draisatl", "--merge", "Leon Draisaitl"],
                       ["add-person", "Zed Lee", "bo orr:TOR", "di tam:BOS"],
                       ["remove-person", "al"]):
            code, out, err = run(self.folder, *repair)
            self.assertEqual((code, err), (0, ""), out)
        self.assertEqual(people_rows(self.show("2")), modelled(r.SECOND, r.RENAMED))
        merged = self.show("3")
        self.assertEqual(people_rows(merged), modelled(r.RENAMED, r.MERGED))
        # The repair's own line tells the merge, with the counts it dropped: once.
        self.assertEqual(merged.count("renamed Leon Draisatl (EDM) to Leon Draisaitl, merged"), 1)
        added = r.MERGED.added("zed", "Zed Lee", ["orr", "tam"])
        self.assertEqual(people_rows(self.show("4")), modelled(r.MERGED, added))
        self.assertEqual(people_rows(self.show("5")), modelled(added, added.removed("al")))

    def test_list_counts_the_repairs(self):
        r.write_season(self.folder)
        code, out, err = run(self.folder, "list", "--names")
        self.assertEqual((code, err), (0, ""))
        lines = out.splitlines()
        self.assertTrue(lines[3].endswith("correction 1 person renamed; leader Al 14"), lines[3])
        self.assertTrue(
            lines[4].endswith("correction 1 player merged, totals changed; leader Al 14"),
            lines[4])

    def test_an_undo_of_a_rename_records_it_taken_back_and_show_follows_him(self):
        r.write_season(self.folder, r.SEASON[:4])
        code, out, err = run(self.folder, "undo")
        self.assertEqual((code, err), (0, ""), out)
        history = os.path.join(self.folder, "history")
        newest = sorted(os.listdir(history), key=lambda n: n.split("-")[-1])[-1]
        with open(os.path.join(history, newest, "generation.txt")) as note:
            self.assertIn("person: 2\t2\tBob\tBo\n", note.read())
        shown = self.show()
        self.assertIn("Recorded: renamed person 2 Bob to Bo\n", shown)
        self.assertEqual(people_rows(shown), modelled(r.RENAMED, r.SECOND))
        self.assertNotIn("joined", shown)
        self.assertNotIn("left", shown)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
