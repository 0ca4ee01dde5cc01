"""What every command of the package does alike, run as a command: the version, the help
that cannot be written, and for the companion commands the refusals of the frame of a
command line, each one line, and a directory that cannot be entered."""

import os
import subprocess
import sys
import tempfile
import unittest

PROGRAM, *COMPANIONS = sys.argv[1:]
del sys.argv[1:]


def run(command, *arguments, stdout=subprocess.PIPE):
    with tempfile.TemporaryDirectory(prefix="pucktally-frame-") as folder:
        done = subprocess.run([command, *arguments], cwd=folder, stdout=stdout,
                              stderr=subprocess.PIPE, timeout=60)
        left = os.listdir(folder)
    return done.returncode, done.stdout, done.stderr.decode(), left


def name_of(command):
    return os.path.basename(command)


# What a command needs on its command line beside the frame before it looks for the pool:
# the import, a file to import.
OPERANDS = {"pucktally-import": ["week.csv"]}


class EveryCommandTest(unittest.TestCase):
    def test_the_version_is_the_programs(self):
        for command in (PROGRAM, *COMPANIONS):
            with self.subTest(command=name_of(command)):
                self.assertEqual(run(command, "--version"),
                                 (0, f"{name_of(command)} (Pucktally) 2.0\n".encode(), "", []))

    def test_the_help_fits_a_terminal_of_80_columns(self):
        for command in (PROGRAM, *COMPANIONS):
            with self.subTest(command=name_of(command)):
                code, out, _, _ = run(command, "--help")
                self.assertEqual(code, 0)
                wide = [line for line in out.decode().splitlines() if len(line) > 79]
                self.assertEqual(wide, [])

    def test_a_help_that_cannot_be_written_is_said_in_one_line(self):
        for command in (PROGRAM, *COMPANIONS):
            with self.subTest(command=name_of(command)):
                with open("/dev/full", "wb") as full:
                    code, _, err, _ = run(command, "--help", stdout=full)
                self.assertEqual((code, err), (1, f"{name_of(command)}: standard output could"
                                                  " not be written: No space left on device\n"))


class CompanionRefusalTest(unittest.TestCase):
    def test_each_refusal_of_the_frame_is_one_line_worded_alike(self):
        cases = [
            (["-C", "a", "-C", "b"], "one directory only: 'b'"),
            (["-Ca", "-Cb"], "one directory only: 'b'"),
            (["--bogus"], "unknown option '--bogus'"),
            (["-x"], "unknown option '-x'"),
            (["-C"], "option '-C' needs a value"),
        ]
        for command in COMPANIONS:
            me = name_of(command)
            for arguments, problem in cases:
                with self.subTest(command=me, arguments=arguments):
                    self.assertEqual(run(command, *arguments),
                                     (2, b"", f"{me}: {problem} (see {me} --help)\n", []))

    def test_a_directory_that_cannot_be_entered(self):
        for command in COMPANIONS:
            me = name_of(command)
            with self.subTest(command=me):
                self.assertEqual(run(command, "-C", "nowhere", *OPERANDS.get(me, [])),
                                 (1, b"", f"{me}: nowhere: No such file or directory\n", []))


if __name__ == "__main__":
    unittest.main()
