#!/usr/bin/env python3
"""What pucktally-history writes, wherever it goes: the words of a note or of the command
line never reach a terminal as control bytes, a list on a terminal keeps to 80 columns
(checked in a real pseudo-terminal), output that cannot be written is an error, and a
player is found by the name the list shows or as pucktally takes it typed.

Usage: history_output_test.py <pucktally-history>"""

import os
import pty
import re
import shutil
import subprocess
import tempfile
import unittest

from history_command_test import (COMMAND, ENABLED, PERSONS, PLAYERS, TEAM_WORDS, WEIGHTS,
                                  generations, pool_bytes, run, snapshot, write_pool)

ME = b"pucktally-history: "


def run_bytes(folder, *arguments):
    """As run, with the arguments and both outputs as bytes."""
    done = subprocess.run([COMMAND.encode(), b"-C", folder.encode(), *arguments],
                          capture_output=True, timeout=60, env={**os.environ, "TZ": "UTC"})
    return done.returncode, done.stdout, done.stderr


def unsafe_bytes(output):
    """Whatever in the output would act on a terminal: control bytes but the line end, C1
    controls, and bytes that are not UTF-8."""
    found = [b for b in output if (b < 32 and b != 10) or b == 127]
    try:
        text = output.decode("utf-8")
    except UnicodeDecodeError as error:
        return found + [f"not UTF-8 at {error.start}"]
    return found + [c for c in text if 0x80 <= ord(c) <= 0x9f]


class HistoryFolderTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pucktally-history-output-")
        self.addCleanup(shutil.rmtree, self.folder)
        write_pool(self.folder, WEIGHTS, ENABLED, PERSONS, PLAYERS)

    def note_path(self, index):
        return os.path.join(self.folder, "history", generations(self.folder)[index],
                            "generation.txt")


class NoteAndWordsTest(HistoryFolderTest):
    def test_a_crafted_note_reaches_the_terminal_only_as_question_marks(self):
        self.assertEqual(run(self.folder, "correct", "Di Tam", "goals=2")[0], 0)
        with open(self.note_path(1), "rb") as note:
            fingerprints = [line for line in note.read().split(b"\n")
                            if line.startswith(b"fingerprints: ")]
        with open(self.note_path(1), "wb") as note:
            note.write(b"kind: correction\n"
                       b"loaded: \x1b]0;owned\x07-0001\n" + fingerprints[0] + b"\n"
                       b"change: \x1b[2J\x1b[Hcleared \x9b2J \xc2\x9b2J \xff\xfe\n"
                       b"change: J\xc3\xa4\xc3\xa4skel\xc3\xa4inen \xe2\x82\xac stays\n")
        for arguments in ([b"list"], [b"show"], [b"show", b"2"]):
            with self.subTest(arguments=arguments):
                code, out, err = run_bytes(self.folder, *arguments)
                self.assertEqual((code, err), (0, b""))
                self.assertEqual(unsafe_bytes(out), [])
                self.assertIn(b"[made from ?]0;owned?-0001, not 1]", out)
                self.assertNotIn(b"DAMAGED", out)
        _, out, _ = run_bytes(self.folder, b"show")
        self.assertIn(b"Recorded: ?[2J?[Hcleared ?2J ?2J ??\n", out)
        self.assertIn("Recorded: Jääskeläinen € stays\n".encode(), out)

    def test_a_later_builds_kind_and_keys_are_shown_not_damaged(self):
        self.assertEqual(run(self.folder, "correct", "Di Tam", "goals=2")[0], 0)
        with open(self.note_path(1), "rb") as note:
            text = note.read()
        with open(self.note_path(1), "wb") as note:
            note.write(text.replace(b"kind: correction\n", b"kind: import\x1b[2J\nsource: x\n"))
        code, out, err = run_bytes(self.folder, b"list")
        self.assertEqual((code, err), (0, b""))
        self.assertRegex(out.split(b"\n")[1], rb"^   2  \S+  .{19}  import\?\[2J 1 player, ")
        code, out, _ = run_bytes(self.folder, b"show")
        self.assertRegex(out.split(b"\n")[0], rb"^Generation 2, \S+: import\?\[2J of ")
        # A later kind is put back as any other.
        self.assertEqual(run(self.folder, "restore", "1")[0], 0)
        code, out, err = run_bytes(self.folder, b"restore", b"2")
        self.assertEqual((code, err), (0, b""))
        self.assertIn(b"put back generation 2, ", out)
        self.assertIn(b" (import?[2J of ", out)

    def test_the_words_of_a_refusal_reach_the_terminal_only_as_question_marks(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        cases = [
            ([b"correct", b"x\x1b]0;t\x07", b"goals=1"], 2,
             b"no player 'x?]0;t?' in this pool\n"),
            ([b"correct", b"Di Tam", b"goals=\x9b1"], 2,
             b"the count of goals must be a whole number from 0 to 32767: 'goals=?1'\n"),
            ([b"correct", b"Di Tam", b"\xc2\x9bgoals=1"], 2,
             b"unknown category '?goals' (goals, assists, unassisted, short-handed, power-play, "
             b"overtime, shutouts)\n"),
            ([b"restore", b"\xff\x1b[2J"], 2,
             b"unknown generation '??[2J' (see pucktally-history list)\n"),
            ([b"reinstate", "Lévis\r".encode()], 2, ("unknown team 'Lévis?': " + TEAM_WORDS + "\n").encode()),
            ([b"redo\x07"], 2, b"unknown command 'redo?' (see pucktally-history --help)\n"),
            ([b"--\x1b[31m"], 2, b"unknown option '--?[31m' (see pucktally-history --help)\n"),
        ]
        for arguments, status, message in cases:
            with self.subTest(arguments=arguments):
                before = snapshot(self.folder)
                self.assertEqual(run_bytes(self.folder, *arguments), (status, b"", ME + message))
                self.assertEqual(snapshot(self.folder), before)
        missing = os.path.join(self.folder, "gone\x1b]0;t\x07")
        code, _, err = run_bytes(missing, b"list")
        self.assertEqual((code, err), (1, ME + missing.encode().replace(b"\x1b", b"?")
                                       .replace(b"\x07", b"?") + b": No such file or directory\n"))


class OutputThatCannotBeWrittenTest(HistoryFolderTest):
    def test_a_full_disk_is_an_error_of_one_line(self):
        self.assertEqual(run(self.folder, "eliminate", "BOS")[0], 0)
        for arguments in (["list"], ["show"], ["--help"]):
            with self.subTest(arguments=arguments):
                with open("/dev/full", "wb") as full:
                    done = subprocess.run([COMMAND, "-C", self.folder, *arguments], stdout=full,
                                          stderr=subprocess.PIPE, timeout=60)
                self.assertEqual((done.returncode, done.stderr),
                                 (1, ME + b"standard output could not be written: "
                                          b"No space left on device\n"))

    def test_a_change_is_saved_though_what_is_said_of_it_is_lost(self):
        with open("/dev/full", "wb") as full:
            done = subprocess.run([COMMAND, "-C", self.folder, "eliminate", "BOS"], stdout=full,
                                  stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.count(b"\n"), 1)
        code, out, _ = run(self.folder, "list")
        self.assertEqual((code, len(out.splitlines())), (0, 2))

    def test_a_closed_output_is_an_error(self):
        done = subprocess.run(f"'{COMMAND}' -C '{self.folder}' list >&-", shell=True,
                              stderr=subprocess.PIPE, timeout=60)
        self.assertEqual(done.returncode, 1)
        self.assertTrue(done.stderr.startswith(ME + b"standard output could not be written: "),
                        done.stderr)


def run_in_terminal(folder, *arguments):
    """The command run with a pseudo-terminal as its standard output: what it wrote there,
    with the terminal's line ends put back to line feeds."""
    controller, terminal = pty.openpty()
    try:
        done = subprocess.Popen([COMMAND, "-C", folder, *arguments], stdout=terminal,
                                stderr=subprocess.PIPE, env={**os.environ, "TZ": "UTC"})
        os.close(terminal)
        written = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:  # the terminal is gone once the command has ended
                break
            if not chunk:
                break
            written += chunk
        _, err = done.communicate(timeout=60)
    finally:
        os.close(controller)
    return done.returncode, written.replace(b"\r\n", b"\n").decode(), err


class TerminalListTest(HistoryFolderTest):
    def setUp(self):
        super().setUp()
        # A correction whose summary runs past 80 columns.
        self.assertEqual(run(self.folder, "correct", "bo orr", "--team", "bos", "goals=1",
                             "assists=2")[0], 0)
        self.names = generations(self.folder)

    def test_on_a_terminal_the_list_fits_80_columns_without_the_names(self):
        code, out, err = run_in_terminal(self.folder, "list")
        self.assertEqual((code, err), (0, b""))
        lines = out.splitlines()
        self.assertEqual(len(lines), 2)
        for line, name in zip(lines, self.names):
            self.assertLessEqual(len(line), 80, line)
            self.assertNotIn(name, line)
        self.assertRegex(lines[0], r"^   1  .{19}  found      start of the season; leader Cy 24$")
        self.assertRegex(lines[1], r"^   2  .{19}  correction 1 player, 2 events\.\.\.; leader Cy 8$")

    def test_the_lines_after_the_generations_fit_80_columns_too(self):
        # The pool on disk saved by hand since: the list ends by saying so.
        write_pool(self.folder, WEIGHTS, ENABLED, PERSONS, PLAYERS[:2] + [
            ["Di Tam", 24, [5, 0, 0, 0, 0, 0, 0], True, 0]])
        _, piped, _ = run(self.folder, "list")
        self.assertIn("The pool on disk is not kept in the history", piped.splitlines()[-1])
        self.assertGreater(len(piped.splitlines()[-1]), 80)
        code, out, err = run_in_terminal(self.folder, "list")
        self.assertEqual((code, err), (0, b""))
        lines = out.splitlines()
        self.assertGreater(len(lines), 3)
        for line in lines:
            self.assertLessEqual(len(line), 80, line)
        self.assertEqual(" ".join(lines[2:]), piped.splitlines()[-1])

    def test_with_names_or_through_a_pipe_the_lines_are_whole(self):
        _, piped, _ = run(self.folder, "list")
        code, named, err = run_in_terminal(self.folder, "list", "--names")
        self.assertEqual((code, err), (0, b""))
        self.assertEqual(named, piped)
        lines = piped.splitlines()
        for line, name in zip(lines, self.names):
            self.assertIn(f"  {name}  ", line)
        self.assertTrue(lines[1].endswith("correction 1 player, 2 events, 9 events taken away, "
                                          "totals changed; leader Cy 8"), lines[1])


class NamesTest(unittest.TestCase):
    """Players stored as another program wrote them: one in code-page letters (ä is byte
    132), one whose letter the program's field dropped when it was typed."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="pucktally-history-names-")
        self.addCleanup(shutil.rmtree, self.folder)
        players = [["Jaaskelainen", 1, [0, 0, 0, 0, 0, 0, 0], True, 0],
                   ["Jean-franois Roy", 12, [0, 0, 0, 0, 0, 0, 0], True, 0]]
        persons = [["Al", [("Jaaskelainen", 1), ("Jean-franois Roy", 12)], 0]]
        write_pool(self.folder, WEIGHTS, ENABLED, persons, players)
        for part in ("PART3.PLX", "PART4.PLX"):
            path = os.path.join(self.folder, part)
            with open(path, "rb") as file:
                data = file.read()
            with open(path, "wb") as file:
                file.write(data.replace(b"Jaaskelainen", b"J\x84\x84skel\x84inen"))

    def test_a_player_is_found_as_shown_and_as_the_program_takes_him_typed(self):
        cases = [
            ("the glyphs the list shows", "jääskeläinen", "goals=2",
             "Jääskeläinen (TOR): goals 0 -> 2\n"),
            ("a letter the field drops", "Jean-François Roy", "goals=3",
             "Jean-franois Roy (BOS): goals 0 -> 3\n"),
        ]
        for what, name, setting, change in cases:
            with self.subTest(what):
                code, out, err = run(self.folder, "correct", name, setting)
                self.assertEqual((code, err), (0, ""))
                self.assertTrue(out.startswith(change), out)
        code, out, err = run(self.folder, "correct", "Jääskelainen", "goals=1")
        self.assertEqual((code, out, err), (2, "", "pucktally-history: no player 'Jääskelainen' "
                                                   "in this pool\n"))


if __name__ == "__main__":
    unittest.main(argv=os.sys.argv[:1], verbosity=2)
