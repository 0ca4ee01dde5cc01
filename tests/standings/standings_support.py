"""What the standings tests share: the command under test, the fixture pool, and a
snapshot of a directory that shows anything written in it."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

COMMAND, FIXTURE, ARTIFACTS = map(os.path.abspath, sys.argv[1:4])

# The fixture pool's standings (see standings_fixture.cpp).
LEADERS = [
    ("1", "Ann Lee", "33"),
    ("2", "José Lévesque", "33"),
    ("3", 'Smith, "Doc"', "25"),
    ("4", '<b>Bo</b> & "Al\'s"', "24"),
]
# Rank, code, team, player, Goal, Asst, Shut, points, active.
SCORERS = [
    ("1", "DET", "Detroit Red Wings", "Steve Yzerman", "6", "5", "0", "17", "no"),
    ("2", "MON", "Montreal Canadiens", "Patrick Roy", "0", "0", "5", "15", "no"),
    ("3", "BOS", "Boston Bruins", "Ray Bourque", "2", "8", "0", "12", "yes"),
    ("4", "TOR", "Toronto Maple Leafs", "Doug Gilmour", "3", "4", "0", "10", "yes"),
    ("5", "CHI", "Chicago Blackhawks", "Ed Belfour", "0", "0", "2", "6", "yes"),
    ("6", "TOR", "Toronto Maple Leafs", 'Mats "The, Kid" <S&D>', "1", "1", "0", "3", "yes"),
]
SCORER_COLUMNS = ["Rank", "Team", "Team Name", "Player", "Goal", "Asst", "Shut", "Points",
                  "Active"]
# Each person in pool order with the players of his or her picks, in order.
PICKS = [
    ("Ann Lee", ["Steve Yzerman", "Doug Gilmour", "Ed Belfour"]),
    ('<b>Bo</b> & "Al\'s"', ["Patrick Roy", 'Mats "The, Kid" <S&D>', "Ed Belfour"]),
    ('Smith, "Doc"', ["Ray Bourque", "Doug Gilmour", 'Mats "The, Kid" <S&D>']),
    ("José Lévesque", ["Patrick Roy", "Ray Bourque", "Ed Belfour"]),
]


def scorer_row(player):
    return next(row for row in SCORERS if row[3] == player)


def run(*arguments, cwd=None):
    """The command's exit code, standard output (bytes) and standard error (text)."""
    done = subprocess.run([COMMAND, *arguments], cwd=cwd, capture_output=True, timeout=60)
    return done.returncode, done.stdout, done.stderr.decode("utf-8", "replace")


def snapshot(directory):
    """Every name in the directory with its kind, size, bytes and modification time."""
    seen = {".": os.stat(directory).st_mtime_ns}
    for name in sorted(os.listdir(directory)):
        path = os.path.join(directory, name)
        facts = os.lstat(path)
        content = b""
        if os.path.isfile(path) and not os.path.islink(path):
            with open(path, "rb") as file:
                content = file.read()
        seen[name] = (facts.st_mode, facts.st_size, facts.st_mtime_ns, content)
    return seen


class PoolDirectoryTest(unittest.TestCase):
    """Each test in a fresh directory holding the fixture pool."""

    def setUp(self):
        self.directory = tempfile.mkdtemp(prefix="pucktally-standings-")
        self.addCleanup(shutil.rmtree, self.directory)
        subprocess.run([FIXTURE, self.directory], check=True)

    def path(self, name):
        return os.path.join(self.directory, name)


def main():
    unittest.main(argv=sys.argv[:1], verbosity=2)
