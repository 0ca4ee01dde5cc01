"""The words pucktally-standings is given: a person found by the name the standings show
or as pucktally takes it typed, and every word it repeats in a refusal written so that
no byte of it acts on a terminal."""

import os
import subprocess
import sys

import standings_support as s

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from pool_files import write_pool  # noqa: E402

SEE_HELP = b" (see pucktally-standings --help)\n"


def run_bytes(*arguments, cwd=None):
    done = subprocess.run([s.COMMAND.encode(), *arguments], cwd=cwd, capture_output=True,
                          timeout=60)
    return done.returncode, done.stdout, done.stderr


class PersonNamedTest(s.PoolDirectoryTest):
    def person_report(self, name, directory=None):
        """What --person adds to the text: that person's printed statistics."""
        directory = directory or self.directory
        code, plain, _ = s.run("--report", "leaders", directory)
        self.assertEqual(code, 0)
        code, out, err = s.run("--report", "leaders", "--person", name, directory)
        self.assertEqual((code, err), (0, ""))
        self.assertTrue(out.startswith(plain))
        return out[len(plain):]

    def test_by_the_glyphs_the_standings_show(self):
        # The fixture's José Lévesque has é as code-page byte 130; the CSV shows it as é.
        for name in ("José Lévesque", "JOSé LéVESQUE"):
            with self.subTest(name=name):
                self.assertIn(b"Jos? L?vesque", self.person_report(name))

    def test_as_pucktally_takes_a_name_typed(self):
        # The program's field drops what it cannot type: "Jean-François" is stored so.
        write_pool(self.directory, [1, 2, 0, 0, 0, 0, 0], [True, True] + [False] * 5,
                   [("Jean-franois Roy", [("Bo Orr", 12)], 7)],
                   [("Bo Orr", 12, [1, 3, 0, 0, 0, 0, 0], True, 7)])
        self.assertIn(b"Jean-franois Roy", self.person_report("Jean-François Roy"))

    def test_a_letter_more_finds_nobody(self):
        code, out, err = s.run("--person", "José Lëvesque", self.directory)
        self.assertEqual((code, out, err),
                         (2, b"", "pucktally-standings: Person Not FOUND! (José Lëvesque)\n"))


class RepeatedWordsTest(s.PoolDirectoryTest):
    def test_a_refusal_repeats_no_control_byte(self):
        directory = self.directory.encode()
        me = b"pucktally-standings: "
        cases = [
            ([b"--person", b"x\x1b]0;t\x07", directory], 2, b"Person Not FOUND! (x?]0;t?)\n"),
            ([b"--person", b"\xff\xc2\x9b2J", directory], 2, b"Person Not FOUND! (??2J)\n"),
            ([b"--format", b"html", b"--since", b"\x1b[2J", directory], 2,
             b"unknown generation '?[2J' (see pucktally-history list)\n"),
            ([b"--colour\x9b", directory], 2, b"unknown option '--colour?'" + SEE_HELP),
            ([b"--format", b"\x1bcsv", directory], 2,
             b"'?csv' is not a value of --format" + SEE_HELP),
            ([directory + b"/gone\x1b]0;t\x07"], 1,
             directory + b"/gone?]0;t?: No such file or directory\n"),
        ]
        for arguments, code, message in cases:
            with self.subTest(arguments=arguments):
                before = s.snapshot(self.directory)
                self.assertEqual(run_bytes(*arguments), (code, b"", me + message))
                self.assertEqual(s.snapshot(self.directory), before)


if __name__ == "__main__":
    s.main()
