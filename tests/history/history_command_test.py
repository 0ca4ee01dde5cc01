#!/usr/bin/env python3
"""pucktally-history run on real pool folders: each repair leaves the pool files a model of
the rules gives and keeps them as a generation byte for byte; an undo and a restore put
a generation back; and every refusal is one line, with its exit status, touching nothing.

Usage: history_command_test.py <pucktally-history>"""

import copy
import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from pool_files import SIZES, read_pool, write_pool  # noqa: E402

COMMAND = os.path.abspath(sys.argv[1])
PARTS = sorted(SIZES)

# Weights in storage order: assists 1, goals 2; only those two are counted.
WEIGHTS = [1, 2, 0, 0, 0, 0, 0]
ENABLED = [True, True, False, False, False, False, False]
ASSISTS, GOALS = 0, 1


# What follows a word that names no team: the words that do.
TEAM_WORDS = ("a TEAM is its number 1 to 24, its code (TOR, DET, CHI, MIN, STL, EDM, CAL, WIN, "
              "VAN, LOS, MON, BOS, BUF, QUE, HAR, NYI, NJD, WAS, PIT, NYR, PHI, OTT, SAN, TAM) or "
              "today's code of its club (CGY, LAK, MTL, SJS, TBL, WSH, DAL, COL, CAR, UTA, ARI, "
              "WPG)")


def int16(value):
    return max(-32768, min(32767, value))


def model_points(players):
    """Each player's points from his counts, then each total, saturating as the program does."""
    return [[name, team, stats, active, int16(sum(s * w for s, w in zip(stats, WEIGHTS)))]
            for name, team, stats, active, _ in players]


def model_totals(persons, players):
    totals = []
    for name, picks, _ in persons:
        total = 0
        for pick, team in picks:
            found = next((p for p in players if p[0] == pick and p[1] == team), None)
            if found:
                total = int16(total + found[4])
        totals.append([name, picks, total])
    return totals


# Bo Orr plays for Toronto (1) and, another player, for Boston (12).
PLAYERS = model_points([
    ["Bo Orr", 1, [1, 1, 0, 0, 0, 0, 0], True, 0],
    ["Bo Orr", 12, [0, 10, 0, 0, 0, 0, 0], True, 0],
    ["Di Tam", 24, [4, 0, 0, 0, 0, 0, 0], True, 0],
])
PERSONS = model_totals([
    ["Al", [("Bo Orr", 1), ("Bo Orr", 12)], 0],
    ["Cy", [("Bo Orr", 12), ("Di Tam", 24)], 0],
    ["Di", [("Di Tam", 24), ("Di Tam", 24)], 0],
], PLAYERS)


def run(folder, *arguments):
    done = subprocess.run([COMMAND, "-C", folder, *arguments], capture_output=True, timeout=60,
                          env={**os.environ, "TZ": "UTC"})
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def snapshot(folder):
    """Every name under the folder with its bytes and modification time."""
    seen = {}
    for root, folders, files in os.walk(folder):
        for name in folders + files:
            path = os.path.join(root, name)
            facts = os.lstat(path)
            content = read_bytes(path) if os.path.isfile(path) else b""
            seen[os.path.relpath(path, folder)] = (facts.st_mode, facts.st_mtime_ns, content)
    return seen


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


def pool_bytes(folder):
    return [read_bytes(os.path.join(folder, part)) for part in PARTS]


def generations(folder):
    history = os.path.join(folder, "history")
    return sorted((n for n in os.listdir(history) if not n.startswith(".")),
                  key=lambda n: int(n.split("-")[1]))


def kind_of(folder, generation):
    with open(os.path.join(folder, "history", generation, "generation.txt")) as note:
        return note.readline().removeprefix("kind: ").strip()


class HistoryCommandTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pucktally-history-")
        self.addCleanup(shutil.rmtree, self.folder)
        self.players = copy.deepcopy(PLAYERS)  # no test changes the counts of another
        self.persons = [list(p) for p in PERSONS]
        self.write_model()

    def write_model(self, folder=None):
        write_pool(folder or self.folder, WEIGHTS, ENABLED, self.persons, self.players)

    def expect_files_of_model(self):
        """The live pool is the model's, and the newest generation holds it byte for byte."""
        model = tempfile.mkdtemp(prefix="pucktally-model-")
        self.addCleanup(shutil.rmtree, model)
        self.write_model(model)
        self.assertEqual(pool_bytes(self.folder), pool_bytes(model))
        newest = os.path.join(self.folder, "history", generations(self.folder)[-1])
        self.assertEqual(pool_bytes(newest), pool_bytes(model))

    def correct(self, player, team, **counts):
        index = next(i for i, p in enumerate(self.players) if p[0] == player and p[1] == team)
        for category, count in counts.items():
            self.players[index][2][{"goals": GOALS, "assists": ASSISTS}[category]] = count
        self.players = model_points(self.players)
        self.persons = model_totals(self.persons, self.players)

    def test_a_correction_is_saved_by_the_rules_and_kept_after_the_pool_it_found(self):
        code, out, err = run(self.folder, "correct", "bo orr", "--team", "bos", "goals=1",
                             "assists=2")
        self.assertEqual((code, err), (0, ""))
        self.assertIn("Bo Orr (BOS): goals 10 -> 1, assists 0 -> 2\n", out)
        found_pool = pool_bytes(self.folder)
        self.correct("Bo Orr", 12, goals=1, assists=2)
        self.expect_files_of_model()
        names = generations(self.folder)
        self.assertEqual([kind_of(self.folder, n) for n in names], ["found", "correction"])
        self.assertNotEqual(pool_bytes(os.path.join(self.folder, "history", names[0])), found_pool)
        code, out, _ = run(self.folder, "list")
        lines = out.splitlines()
        self.assertEqual(len(lines), 2)
        self.assertIn("found      start of the season; leader Cy 24", lines[0])
        self.assertIn("correction 1 player, 2 events, 9 events taken away, totals changed; "
                      "leader Cy 8", lines[1])

    def test_undo_puts_back_the_one_before_and_can_itself_be_undone(self):
        self.assertEqual(run(self.folder, "eliminate", "TOR")[0], 0)
        eliminated = [list(p) for p in self.players]
        eliminated[0][3] = False
        self.assertEqual(run(self.folder, "undo")[0], 0)
        self.expect_files_of_model()
        self.assertEqual(run(self.folder, "undo")[0], 0)
        self.players = eliminated
        self.expect_files_of_model()
        self.assertEqual([kind_of(self.folder, n) for n in generations(self.folder)],
                         ["found", "correction", "undo", "undo"])

    def test_corrections_made_at_once_all_reach_the_pool(self):
        # Each reads the pool, then saves; one that another's save overtook does its work
        # again on what that one saved, so none replaces another's change.
        settings = [("Bo Orr", 1, "goals", 5), ("Bo Orr", 1, "assists", 6),
                    ("Bo Orr", 12, "goals", 7), ("Bo Orr", 12, "assists", 8),
                    ("Di Tam", 24, "goals", 9), ("Di Tam", 24, "assists", 3)]
        runs = [subprocess.Popen([COMMAND, "-C", self.folder, "correct", player, "--team",
                                  str(team), f"{category}={count}"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
                for player, team, category, count in settings]
        for done in runs:
            _, err = done.communicate(timeout=60)
            self.assertEqual((done.returncode, err), (0, b""))
        self.players = copy.deepcopy(self.players)  # the counts' lists are shared with PLAYERS
        for player, team, category, count in settings:
            self.correct(player, team, **{category: count})
        self.expect_files_of_model()
        self.assertEqual(len(generations(self.folder)), 1 + len(settings))

    def test_a_team_is_named_by_the_leagues_code_of_today_too(self):
        code, out, err = run(self.folder, "eliminate", "TBL")
        self.assertEqual((code, err), (0, ""))
        self.assertIn("eliminated TAM (Tampa Lightning), 1 player", out)
        self.players[2][3] = False
        self.expect_files_of_model()
        self.assertEqual(run(self.folder, "correct", "Di Tam", "--team", "TBL", "goals=3")[0], 0)
        self.correct("Di Tam", 24, goals=3)
        self.assertEqual(run(self.folder, "reinstate", "tbl")[0], 0)
        self.players[2][3] = True
        self.expect_files_of_model()

    def test_a_restore_of_the_current_pool_changes_nothing_and_says_so(self):
        self.assertEqual(run(self.folder, "reinstate", "1")[0:2],
                         (0, "The pool is already so: nothing changed.\n"))
        self.assertEqual(run(self.folder, "eliminate", "24")[0], 0)
        before = snapshot(self.folder)
        code, out, err = run(self.folder, "restore", "2")
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out, r"^The pool is already generation 2, \S+ \(correction of .*\): "
                              r"nothing changed\.\n$")
        self.assertEqual(snapshot(self.folder), before)
        self.assertEqual(run(self.folder, "restore", "1")[0], 0)
        self.expect_files_of_model()

    def test_show_gives_each_change_and_the_movement_by_shared_ranks(self):
        # From Al 23, Cy 24, Di 8 to Al 24, Cy 24, Di 8: Al and Cy share the first rank.
        self.assertEqual(run(self.folder, "correct", "Bo Orr", "--team=1", "assists=2")[0], 0)
        code, out, _ = run(self.folder, "show")
        self.assertEqual(code, 0)
        lines = out.splitlines()
        self.assertRegex(lines[0], r"^Generation 2, \S+-0002: correction of \d+ \w+ \d{4}, \d\d:\d\d$")
        self.assertEqual(lines[1], "Recorded: Bo Orr (TOR): assists 1 -> 2")
        self.assertRegex(lines[2], r"^Since 1, \S+-0001 \(.*\):$")
        self.assertEqual(lines[3:5], [
            "Players:",
            "  Bo Orr (TOR)                          Asst +1                     +1 point"])
        self.assertEqual(lines[7:], [
            "  Al                              2     23      1     24   up 1",
            "  Cy                              1     24      1     24   same",
            "  Di                              3      8      3      8   same"])

    def test_a_generation_changed_after_it_was_kept_is_damaged_and_never_restored(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        first = os.path.join(self.folder, "history", generations(self.folder)[0], "PART4.PLX")
        with open(first, "r+b") as part:
            part.seek(40)
            part.write(b"\x7f")
        before = snapshot(self.folder)
        code, out, err = run(self.folder, "restore", "1")
        self.assertEqual((code, out), (1, ""))
        self.assertRegex(err, r"^pucktally-history: generation \S+-0001 is damaged: its files "
                              r"do not match its fingerprints\n$")
        self.assertEqual(snapshot(self.folder), before)
        self.assertIn("DAMAGED", run(self.folder, "list")[1].splitlines()[0])

    def test_a_save_whose_generation_cannot_be_kept_stands_and_the_next_keeps_it(self):
        blocker = os.path.join(self.folder, "history")
        with open(blocker, "w") as file:  # no folder can be made under that name
            file.write("not a folder\n")
        code, out, err = run(self.folder, "eliminate", "BOS")
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.endswith("Saved; its generation could not be kept: history is not a "
                                     "folder.\n"), out)
        self.players[1][3] = False
        model = tempfile.mkdtemp(prefix="pucktally-model-")
        self.addCleanup(shutil.rmtree, model)
        self.write_model(model)
        self.assertEqual(pool_bytes(self.folder), pool_bytes(model), "the save stands")
        os.remove(blocker)
        self.assertEqual(run(self.folder, "reinstate", "BOS")[0], 0)
        names = generations(self.folder)
        self.assertEqual([kind_of(self.folder, n) for n in names], ["found", "correction"])
        self.assertEqual(pool_bytes(os.path.join(self.folder, "history", names[0])),
                         pool_bytes(model), "the pool found on disk kept first")

    def test_left_overs_of_any_shape_are_removed_without_following_a_link(self):
        # What a copied folder or another user of a shared one may leave: links out of the
        # history, a file, folders within folders. None is followed, all go.
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        outside = tempfile.mkdtemp(prefix="pucktally-outside-")
        self.addCleanup(shutil.rmtree, outside)
        with open(os.path.join(outside, "keep.txt"), "w") as file:
            file.write("not the history's\n")
        history = os.path.join(self.folder, "history")
        # Without the hint of the newest generation, as an older build leaves the history,
        # the save lists the season, and so finds temporaries of any name.
        os.remove(os.path.join(history, ".newest"))
        os.symlink("..", os.path.join(history, ".a.partial"))
        os.symlink(outside, os.path.join(history, ".b.partial"))
        os.symlink(os.path.join(outside, "keep.txt"), os.path.join(history, ".c.partial"))
        os.symlink("nowhere", os.path.join(history, ".d.partial"))
        with open(os.path.join(history, ".junk.partial"), "w") as file:
            file.write("junk\n")
        os.makedirs(os.path.join(history, ".j.partial", "sub", "deeper"))
        with open(os.path.join(history, ".j.partial", "sub", "file"), "w") as file:
            file.write("junk\n")
        os.symlink("../..", os.path.join(history, ".j.partial", "sub", "up"))
        os.symlink(outside, os.path.join(history, ".j.partial", "out"))
        outside_before, pool_before = snapshot(outside), pool_bytes(self.folder)
        code, out, err = run(self.folder, "reinstate", "BOS")
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out, r"Saved; kept as generation 3, \S+-0003\.\n$")
        self.assertEqual(snapshot(outside), outside_before)
        self.assertNotEqual(pool_bytes(self.folder), pool_before)
        self.assertEqual(sorted(os.listdir(self.folder)),
                         ["PART1.PLX", "PART2.PLX", "PART3.PLX", "PART4.PLX", "PLX.LOCK", "history"])
        self.assertEqual([n for n in os.listdir(history) if n.startswith(".")], [".newest"])
        self.assertEqual(len(generations(self.folder)), 3)

    def test_a_history_that_is_a_link_is_not_used_and_the_save_says_why(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        elsewhere = tempfile.mkdtemp(prefix="pucktally-elsewhere-")
        self.addCleanup(shutil.rmtree, elsewhere)
        os.rmdir(elsewhere)
        os.rename(os.path.join(self.folder, "history"), elsewhere)
        os.symlink(elsewhere, os.path.join(self.folder, "history"))
        os.symlink("..", os.path.join(elsewhere, ".a.partial"))
        before = snapshot(elsewhere)
        code, out, err = run(self.folder, "reinstate", "BOS")
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.endswith("Saved; its generation could not be kept: history is a "
                                     "symbolic link, which is never followed.\n"), out)
        self.assertEqual(snapshot(elsewhere), before)
        self.players[1][3] = True
        model = tempfile.mkdtemp(prefix="pucktally-model-")
        self.addCleanup(shutil.rmtree, model)
        self.write_model(model)
        self.assertEqual(pool_bytes(self.folder), pool_bytes(model), "the save stands")

    def test_a_history_this_user_cannot_write_is_told_by_every_save_and_by_list(self):
        # As another user where the tests run as root, whose rights would write anyway; the
        # pool's folder is that user's, its history someone else's.
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        history = os.path.join(self.folder, "history")
        for root, folders, files in os.walk(history):  # the other user may read it
            os.chmod(root, 0o755)
            for name in files:
                os.chmod(os.path.join(root, name), 0o644)
        as_other = []
        if os.geteuid() == 0:
            nobody = 65534
            for name in os.listdir(self.folder):
                if name != "history":
                    os.chown(os.path.join(self.folder, name), nobody, nobody)
            os.chown(self.folder, nobody, nobody)
            as_other = ["setpriv", f"--reuid={nobody}", f"--regid={nobody}", "--clear-groups", "--"]
        else:
            os.chmod(history, 0o555)
            self.addCleanup(os.chmod, history, 0o755)
        # The command where the other user may run it.
        place = tempfile.mkdtemp(prefix="pucktally-command-")
        self.addCleanup(shutil.rmtree, place)
        os.chmod(place, 0o755)
        command = shutil.copy(COMMAND, place)

        def run_there(*arguments):
            done = subprocess.run([*as_other, command, "-C", self.folder, *arguments],
                                  capture_output=True, timeout=60, env={**os.environ, "TZ": "UTC"})
            return done.returncode, done.stdout.decode(), done.stderr.decode()

        history_before = snapshot(history)
        code, out, err = run_there("reinstate", "BOS")
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out, r"\nSaved; its generation could not be kept: "
                              r"history/\.keeping\.partial cannot be made: Permission denied\.\n$")
        code, out, err = run_there("list")
        self.assertEqual((code, err), (0, ""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 3)
        self.assertRegex(lines[2], r"^The pool on disk is not kept in the history: nothing was "
                                   r"kept since generation 2 \(.+\); a save cannot keep it now: "
                                   r"history/\.\S+\.partial cannot be made: Permission denied\.$")
        # The undo puts back generation 2 over a pool the history lacks, and says that this
        # pool could not be kept, not that it kept anything.
        code, out, err = run_there("undo")
        self.assertEqual((code, err), (0, ""))
        self.assertNotIn("kept as generation", out)
        self.assertRegex(out, r"\nThe pool it replaced, which the history did not hold, could "
                              r"not be kept: history/\.\S+\.partial cannot be made: Permission "
                              r"denied\.\nSaved; its generation could not be kept: history/\.\S+"
                              r"\.partial cannot be made: Permission denied\.\n$")
        self.assertEqual(snapshot(history), history_before)

    def test_list_says_when_the_pool_on_disk_is_not_kept(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        self.assertEqual(len(run(self.folder, "list")[1].splitlines()), 2, "nothing to say")
        self.players = copy.deepcopy(self.players)  # the counts' lists are shared with PLAYERS
        self.players[1][3] = False
        self.players[0][2][GOALS] = 9
        self.players = model_points(self.players)
        self.write_model()  # files copied in by hand
        before = snapshot(self.folder)
        code, out, err = run(self.folder, "list")
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out.splitlines()[-1], r"^The pool on disk is not kept in the history: "
                                               r"nothing was kept since generation 2 \(.+\); the "
                                               r"next save keeps it first\.$")
        self.assertEqual(snapshot(self.folder).keys(), before.keys(), "the try leaves nothing")

    def test_a_live_file_written_in_place_changes_no_generation(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        kept = pool_bytes(os.path.join(self.folder, "history", generations(self.folder)[-1]))
        with open(os.path.join(self.folder, "PART4.PLX"), "r+b") as live:
            live.write(b"\x05Other")
        self.assertEqual(
            pool_bytes(os.path.join(self.folder, "history", generations(self.folder)[-1])), kept)

    def test_every_refusal_is_one_line_with_its_status_touching_nothing(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        empty = tempfile.mkdtemp(prefix="pucktally-empty-")
        self.addCleanup(shutil.rmtree, empty)
        no_history = tempfile.mkdtemp(prefix="pucktally-no-history-")
        self.addCleanup(shutil.rmtree, no_history)
        self.write_model(no_history)
        cut_short = tempfile.mkdtemp(prefix="pucktally-cut-short-")
        self.addCleanup(shutil.rmtree, cut_short)
        self.write_model(cut_short)
        with open(os.path.join(cut_short, "PLX.COMMIT"), "wb") as marker:
            marker.write(bytes(32))
        a_folder = tempfile.mkdtemp(prefix="pucktally-a-folder-")
        self.addCleanup(shutil.rmtree, a_folder)
        self.write_model(a_folder)
        os.remove(os.path.join(a_folder, "PART2.PLX"))
        os.mkdir(os.path.join(a_folder, "PART2.PLX"))
        me = "pucktally-history: "
        cases = [
            ("unknown generation", self.folder, ["restore", "9"], 2,
             me + "unknown generation '9' (see pucktally-history list)\n"),
            ("unknown generation to show", self.folder, ["show", "20261222T000000.000Z-0001"], 2,
             me + "unknown generation '20261222T000000.000Z-0001' (see pucktally-history list)\n"),
            ("unknown player", self.folder, ["correct", "Ed Nobody", "goals=1"], 2,
             me + "no player 'Ed Nobody' in this pool\n"),
            ("a name on two teams without a team", self.folder, ["correct", "bo orr", "goals=1"], 2,
             me + "bo orr plays for several teams in this pool (TOR, BOS): say which with --team\n"),
            ("a category the pool does not count", self.folder,
             ["correct", "Di Tam", "shutouts=1"], 2, me + "this pool does not count shutouts\n"),
            ("a count out of range", self.folder, ["correct", "Di Tam", "goals=32768"], 2,
             me + "the count of goals must be a whole number from 0 to 32767: 'goals=32768'\n"),
            ("unknown team", self.folder, ["reinstate", "XYZ"], 2, me + "unknown team 'XYZ': " + TEAM_WORDS + "\n"),
            ("a bad command line", self.folder, ["redo"], 2,
             me + "unknown command 'redo' (see pucktally-history --help)\n"),
            ("a word missing", self.folder, ["correct", "Di Tam"], 2,
             me + "correct needs a player and CATEGORY=COUNT (see pucktally-history --help)\n"),
            ("no pool", empty, ["undo"], 1, me + "No Hockey Pool has been previously saved!!!\n"),
            ("no pool to list", empty, ["list"], 1,
             me + "No Hockey Pool has been previously saved!!!\n"),
            ("nothing kept to show", no_history, ["show"], 1,
             me + "no generation is kept here yet\n"),
            ("nothing to undo", no_history, ["undo"], 1,
             me + "nothing to undo: no earlier generation in this season\n"),
            ("a save cut short", cut_short, ["reinstate", "BOS"], 1,
             me + "the last save of this pool was cut short; start pucktally once in this "
                  "directory to finish it, then try again\n"),
            ("a pool file that is a folder", a_folder, ["reinstate", "BOS"], 1,
             me + "the pool could not be read: Is a directory\n"),
            ("no directory", os.path.join(empty, "none"), ["list"], 1,
             me + os.path.join(empty, "none") + ": No such file or directory\n"),
        ]
        for what, folder, arguments, status, message in cases:
            with self.subTest(what):
                before = snapshot(folder) if os.path.isdir(folder) else None
                self.assertEqual(run(folder, *arguments), (status, "", message))
                if before is not None:
                    self.assertEqual(snapshot(folder), before)

    def test_control_bytes_in_stored_names_reach_the_terminal_only_as_glyphs(self):
        # A pool file the program did not write: the leader's name sets a window title,
        # rings, returns and feeds a page where it is printed raw.
        self.persons[1][0] = "C\x1b]0;t\x07y\r\x0c\x7f"
        self.write_model()
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        for arguments in (["list"], ["show"]):
            with self.subTest(arguments=arguments):
                done = subprocess.run([COMMAND, "-C", self.folder, *arguments],
                                      capture_output=True, timeout=60)
                self.assertEqual(done.returncode, 0)
                self.assertEqual([b for b in done.stdout if b < 32 and b != 10 or b == 127], [])
                self.assertIn("C\u2190]0;t\u2022y\u266a\u2640\u2302", done.stdout.decode())

    def test_a_busy_lock_is_refused_touching_nothing(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        with open(os.path.join(self.folder, "PLX.LOCK"), "r+b") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            before = snapshot(self.folder)
            for arguments in (["undo"], ["reinstate", "BOS"]):
                with self.subTest(arguments=arguments):
                    self.assertEqual(run(self.folder, *arguments),
                                     (1, "", "pucktally-history: the pool is busy: another "
                                             "program is loading or saving it\n"))
                    self.assertEqual(snapshot(self.folder), before)

    def keep_aside(self, name):
        """The model's pool as the program keeps a run's pool it could not save."""
        folder = os.path.join(self.folder, name)
        os.mkdir(folder)
        self.write_model(folder)
        return folder

    def test_a_pool_kept_aside_is_listed_and_restored_as_a_generation_is(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        live = pool_bytes(self.folder)
        self.players = copy.deepcopy(self.players)  # the counts' lists are shared with PLAYERS
        self.correct("Bo Orr", 1, goals=7)
        self.keep_aside("unsaved-20270102T165347Z-2")
        self.keep_aside("unsaved-20270102T165347Z")
        os.mkdir(os.path.join(self.folder, "unsaved-notes"))  # not a name the program makes
        code, out, err = run(self.folder, "list")
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out.splitlines()[1][:4], "   2", "after the season's generations")
        self.assertEqual(out.splitlines()[-2:], [
            "Kept aside, not saved: unsaved-20270102T165347Z (restore takes it)",
            "Kept aside, not saved: unsaved-20270102T165347Z-2 (restore takes it)"])
        self.assertEqual(pool_bytes(self.folder), live, "a list changes nothing")
        code, out, err = run(self.folder, "restore", "unsaved-20270102T165347Z/")
        self.assertEqual((code, err), (0, ""))
        self.assertRegex(out, r"^put back the pool kept aside in unsaved-20270102T165347Z\n"
                              r"Saved; kept as generation 3, \S+-0003\.\n$")
        self.expect_files_of_model()
        self.assertEqual([kind_of(self.folder, n) for n in generations(self.folder)],
                         ["found", "correction", "restore"])
        self.assertEqual(run(self.folder, "restore", "unsaved-20270102T165347Z-2")[0:2],
                         (0, "The pool is already the one in unsaved-20270102T165347Z-2: "
                             "nothing changed.\n"))

    def test_a_restore_of_a_pool_kept_aside_that_is_missing_or_not_whole_touches_nothing(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        cut = self.keep_aside("unsaved-20270102T165347Z")
        with open(os.path.join(cut, "PART4.PLX"), "r+b") as part:
            part.truncate(100)
        me = "pucktally-history: "
        for word, status, message in [
                ("unsaved-20270102T165348Z", 2,
                 me + "unknown generation 'unsaved-20270102T165348Z' (see pucktally-history "
                      "list)\n"),
                ("unsaved-20270102T165347Z", 1,
                 me + "unsaved-20270102T165347Z does not hold the four files of a whole pool\n")]:
            with self.subTest(word):
                before = snapshot(self.folder)
                self.assertEqual(run(self.folder, "restore", word), (status, "", message))
                self.assertEqual(snapshot(self.folder), before)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
