"""The CSV tables read back by Python's csv module give the pool's standings."""

import csv
import io

import standings_support as s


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


if __name__ == "__main__":
    s.main()
