"""Every refusal of the command: its exit code, its one message on standard error,
nothing on standard output, and nothing written in the pool's directory."""

import os
import shutil
import subprocess
import tempfile

import standings_support as s

NO_POOL = "pucktally-standings: No Hockey Pool has been previously saved!!!\n"
DAMAGED = "pucktally-standings: Error while reading. Please check drive.\n"
UNFINISHED = ("pucktally-standings: The last save of this pool was cut short. Start pucktally"
              " once in this directory to finish it, then try again.\n")
SEE_HELP = " (see pucktally-standings --help)\n"


def cut_short(directory, name):
    with open(os.path.join(directory, name), "r+b") as file:
        file.truncate(os.path.getsize(file.name) - 1)


def leave_a_committed_save(directory):
    """What a save stopped after its commit leaves: the new files under their temporary
    names beside the old ones, and the marker."""
    for part in range(1, 5):
        shutil.copy(os.path.join(directory, f"PART{part}.PLX"),
                    os.path.join(directory, f"PART{part}.PLX.new"))
    with open(os.path.join(directory, "PLX.COMMIT"), "wb") as marker:
        marker.write(bytes(32))


class RefusalTest(s.PoolDirectoryTest):
    def expect_refused(self, arguments, code, message, directory=None):
        directory = directory or self.directory
        before = s.snapshot(directory)
        got = s.run(*arguments, cwd=directory)
        self.assertEqual(got, (code, b"", message))
        self.assertEqual(s.snapshot(directory), before, "nothing written in the directory")

    def test_an_empty_directory_has_no_pool(self):
        empty = tempfile.mkdtemp(prefix="pucktally-empty-")
        self.addCleanup(shutil.rmtree, empty)
        self.expect_refused([], 1, NO_POOL, empty)
        self.assertEqual(os.listdir(empty), [], "no lock file is made")

    def test_a_damaged_pool_in_each_format(self):
        cut_short(self.directory, "PART3.PLX")
        for arguments in ([], ["--format", "csv", "--report", "people"], ["--format", "html"]):
            with self.subTest(arguments=arguments):
                self.expect_refused(arguments, 1, DAMAGED)

    def test_a_missing_file_is_a_damaged_pool_and_the_system_says_why(self):
        os.remove(self.path("PART2.PLX"))
        self.expect_refused(["--format", "html"], 1,
                            "pucktally-standings: the pool could not be read: "
                            "No such file or directory\n")

    def test_a_committed_save_cut_short_is_left_for_pucktally_to_finish(self):
        leave_a_committed_save(self.directory)
        self.expect_refused(["--format", "csv", "--report", "leaders"], 1, UNFINISHED)

    def test_a_directory_that_is_not_there(self):
        missing = self.path("nowhere")
        self.expect_refused([missing], 1,
                            f"pucktally-standings: {missing}: No such file or directory\n")

    def test_a_person_not_found(self):
        self.expect_refused(["--person", "Nobody"], 2,
                            "pucktally-standings: Person Not FOUND! (Nobody)\n")

    def test_bad_command_lines(self):
        cases = {
            "unknown option '--colour'": ["--colour"],
            "'pdf' is not a value of --format": ["--format", "pdf"],
            "'rookies' is not a value of --report": ["--report=rookies"],
            "option '--person' needs a value": ["--person"],
            "--format csv needs --report leaders, scorers or people": ["--format", "csv"],
            "--format html writes every report; --report is for text and csv":
                ["--format", "html", "--report", "leaders"],
            "--person is for --format text": ["--format", "html", "--person", "Ann Lee"],
            "one directory only: 'second'": [".", "second"],
        }
        for problem, arguments in cases.items():
            with self.subTest(problem=problem):
                self.expect_refused(arguments, 2, f"pucktally-standings: {problem}{SEE_HELP}")

    def test_standings_that_cannot_be_written(self):
        before = s.snapshot(self.directory)
        with open("/dev/full", "wb") as full:
            done = subprocess.run([s.COMMAND, "--format", "html", self.directory], stdout=full,
                                  stderr=subprocess.PIPE, timeout=60)
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, "pucktally-standings: the standings could not be written:"
                             " No space left on device\n"))
        self.assertEqual(s.snapshot(self.directory), before)

    def test_help_and_version_write_only_to_standard_output(self):
        for option, start in (("--help", b"Usage: pucktally-standings "),
                              ("--version", b"pucktally-standings (Pucktally) ")):
            with self.subTest(option=option):
                before = s.snapshot(self.directory)
                code, out, err = s.run(option, "--format", "pdf", cwd=self.directory)
                self.assertEqual((code, err), (0, ""))
                self.assertTrue(out.startswith(start), out)
                self.assertEqual(s.snapshot(self.directory), before)

    def test_a_good_run_writes_nothing_either(self):
        for arguments in ([], ["--format", "csv", "--report", "scorers"], ["--format", "html"],
                          ["--person", "ann lee"]):
            with self.subTest(arguments=arguments):
                before = s.snapshot(self.directory)
                code, out, err = s.run(*arguments, cwd=self.directory)
                self.assertEqual((code, err), (0, ""))
                self.assertNotEqual(out, b"")
                self.assertEqual(s.snapshot(self.directory), before)

    def test_a_pool_without_lock_file_gets_none(self):
        os.remove(self.path("PLX.LOCK"))
        before = s.snapshot(self.directory)
        code, _, err = s.run("--format", "html", self.directory)
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(s.snapshot(self.directory), before)


if __name__ == "__main__":
    s.main()
