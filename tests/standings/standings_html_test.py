"""The web page opened in a real browser (headless Chromium): the leaders and scorers in
the program's order, names with <, & and quotes shown as typed, the eliminated players
marked, and a picture of it at a phone's width kept beside the test."""

import html
import html.parser
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

import standings_support as s

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from pool_files import write_pool  # noqa: E402


def chromium(*arguments):
    profile = tempfile.mkdtemp(prefix="pucktally-chromium-")
    try:
        command = ["chromium", "--headless", "--disable-gpu", f"--user-data-dir={profile}"]
        if os.geteuid() == 0:
            command.append("--no-sandbox")  # refused as root otherwise
        return subprocess.run(command + list(arguments), capture_output=True, timeout=120,
                              check=True).stdout
    finally:
        shutil.rmtree(profile, ignore_errors=True)


class PageReader(html.parser.HTMLParser):
    """The sections of the page as the browser built it: per section id its table rows
    (each with its cells' text, its class, and the text a narrow screen shows under the
    name) and its third-level headings."""

    def __init__(self):
        super().__init__()
        self.sections = {}
        self.section = None
        self.row = None
        self.text = None
        self.under_depth = 0  # spans open inside the text under the name
        self.tags = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.append(tag)
        if tag == "span" and (self.under_depth or attrs.get("class") == "under"):
            self.under_depth += 1
            self.row.setdefault("under", "")
        elif tag == "section":
            self.section = self.sections.setdefault(attrs.get("id"), {"rows": [], "headings": []})
        elif tag == "tr" and self.section is not None:
            self.row = {"cells": [], "class": attrs.get("class", "")}
        elif tag in ("td", "h3"):
            self.text = ""

    def handle_endtag(self, tag):
        if tag == "span" and self.under_depth:
            self.under_depth -= 1
        elif tag == "td" and self.row is not None:
            self.row["cells"].append(self.text)
        elif tag == "h3":
            self.section["headings"].append(self.text)
        elif tag == "tr" and self.row is not None:
            if self.row["cells"]:
                self.section["rows"].append(self.row)
            self.row = None
        elif tag == "section":
            self.section = None
        if tag in ("td", "h3"):
            self.text = None

    def handle_data(self, data):
        if self.under_depth:
            self.row["under"] += data
        elif self.text is not None:
            self.text += data


class HtmlPageTest(unittest.TestCase):
    """One page of the fixture pool, loaded once by the browser for all the checks."""

    @classmethod
    def setUpClass(cls):
        directory = tempfile.mkdtemp(prefix="pucktally-page-")
        cls.addClassCleanup(shutil.rmtree, directory)
        subprocess.run([s.FIXTURE, directory], check=True)
        code, cls.page, err = s.run("--format", "html", directory)
        assert (code, err) == (0, ""), (code, err)
        cls.file = os.path.join(directory, "standings.html")
        with open(cls.file, "wb") as out:
            out.write(cls.page)
        reader = PageReader()
        reader.feed(chromium("--dump-dom", "file://" + cls.file).decode("utf-8"))
        cls.sections = reader.sections

    def test_leaders_in_the_programs_order_equal_totals_sharing_a_rank(self):
        rows = [tuple(row["cells"]) for row in self.sections["leaders"]["rows"]]
        points = [int(p) for _, _, p in s.LEADERS]
        shared = [(str(1 + sum(other > mine for other in points)), name, p)
                  for (_, name, p), mine in zip(s.LEADERS, points)]
        self.assertEqual(shared[1], ("1", "José Lévesque", "33"), "tied with Ann Lee")
        self.assertEqual(rows, shared)

    def test_scorers_in_the_programs_order_the_eliminated_marked(self):
        rows = self.sections["scorers"]["rows"]
        self.assertEqual([tuple(row["cells"]) for row in rows], s.SCORERS)
        for row in rows:
            self.assertEqual("eliminated" in row["class"].split(), row["cells"][-1] == "no",
                             row["cells"])

    def test_a_narrow_screen_has_the_counts_under_the_players_name(self):
        for section in ("scorers", "people"):
            for row in self.sections[section]["rows"]:
                goals, assists, shutouts = row["cells"][4:7]
                self.assertEqual(row["under"].strip(" ").split(" "),
                                 [f"Goal\xa0{goals}", f"Asst\xa0{assists}", f"Shut\xa0{shutouts}"])
        self.assertNotIn("under", self.sections["leaders"]["rows"][0], "a person has no counts")

    def test_every_persons_picks_under_his_or_her_name(self):
        people = self.sections["people"]
        self.assertEqual(people["headings"], [person for person, _ in s.PICKS])
        players = [row["cells"][3] for row in people["rows"]]
        self.assertEqual(players, [player for _, picks in s.PICKS for player in picks])
        self.assertEqual(people["rows"][0]["cells"][1:], list(s.scorer_row("Steve Yzerman")[1:]))

    def test_names_with_markup_characters_are_shown_as_typed(self):
        self.assertIn('<b>Bo</b> & "Al\'s"', [row["cells"][1] for row in
                                               self.sections["leaders"]["rows"]])
        self.assertNotIn(b"<b>", self.page, "no name becomes markup")

    def test_self_contained_utf8_page(self):
        text = self.page.decode("utf-8")
        self.assertTrue(text.startswith("<!DOCTYPE html>"))
        self.assertIn('<meta charset="utf-8">', text)
        self.assertIn('<meta name="viewport"', text)
        self.assertIn("@media print", text)
        self.assertNotIn("<script", text)
        self.assertIsNone(re.search(r"\b(src|href)\s*=|url\(|@import", text),
                          "nothing comes from outside the page")

    def test_picture_at_a_phones_width(self):
        picture = os.path.join(s.ARTIFACTS, "standings_phone.png")
        if os.path.exists(picture):
            os.remove(picture)
        chromium("--window-size=390,844", "--hide-scrollbars", f"--screenshot={picture}",
                 "file://" + self.file)
        with open(picture, "rb") as png:
            head = png.read(24)
        self.assertEqual(head[:8], b"\x89PNG\r\n\x1a\n")
        self.assertEqual(struct.unpack(">II", head[16:24]), (390, 844))


# Headless Chromium lays a page out at least 500 px wide whatever the window's size, so
# the page is shown in a frame 390 px wide, the width of a phone's screen, which is the
# width its style sees. The script, added to the page, measures it as laid out and
# writes what it found into the outer page, where --dump-dom shows it: the frame's
# width, the page's full width, and per table its right edge and that of its Points
# header.
MEASURE = b"""<script>
const points = [...document.querySelectorAll("table")].map(table => {
  const header = [...table.querySelectorAll("th")].find(th => th.textContent === "Points");
  return header ? header.getBoundingClientRect().right : null;
});
const found = parent.document.createElement("pre");
found.id = "measured";
const tables = [...document.querySelectorAll("table")].map(
  table => table.getBoundingClientRect().right);
found.textContent = JSON.stringify({window: window.innerWidth,
  page: document.documentElement.scrollWidth, points, tables});
parent.document.body.append(found);
</script>
"""
PHONE_WIDTH = 390


def in_phone_frame(page):
    measured = page.replace(b"</body>", MEASURE + b"</body>").decode("utf-8")
    return (f'<!DOCTYPE html><html><body style="margin:0"><iframe style="border:0; '
            f'width:{PHONE_WIDTH}px; height:844px" srcdoc="{html.escape(measured)}">'
            '</iframe></body></html>').encode("utf-8")


class PhoneWidthTest(unittest.TestCase):
    """The page at a phone's width (390 px) with every category enabled and names of 30
    characters, the widest a pool can make it: every table fits, Points in sight."""

    def test_every_table_fits_with_its_points_in_the_window(self):
        directory = tempfile.mkdtemp(prefix="pucktally-phone-")
        self.addCleanup(shutil.rmtree, directory)
        people = ["Christopher Montgomery Smithso", "Alexandra Catherine Wellingtoo"]
        players = [("Maximilian Alexander Fitzgeral", 1), ("Bartholomew Jefferson Oppenhei", 2),
                   ("Konstantinos Papadopoulos Jrrr", 3)]
        assert all(len(name) == 30 for name in people + [name for name, _ in players])
        write_pool(directory, weights=[1] * 7, enabled=[1] * 7,
                   persons=[(person, players, 3333) for person in people],
                   players=[(name, team, [1111, 222, 333, 444, 555, 666, 777], team != 2, 4108)
                            for name, team in players])
        code, page, err = s.run("--format", "html", directory)
        self.assertEqual((code, err), (0, ""))
        measured_page = os.path.join(directory, "measured.html")
        with open(measured_page, "wb") as out:
            out.write(in_phone_frame(page))
        dom = chromium("--window-size=600,900", "--dump-dom", "file://" + measured_page)
        found = re.search(rb'<pre id="measured">(.*?)</pre>', dom)
        self.assertIsNotNone(found, "the measuring script ran")
        measured = json.loads(html.unescape(found.group(1).decode("utf-8")))
        self.assertEqual(measured["window"], PHONE_WIDTH)
        self.assertEqual(len(measured["points"]), 2 + len(people), "leaders, scorers, picks")
        for right in measured["points"] + measured["tables"]:
            self.assertIsNotNone(right, "every table has its Points header")
            self.assertLessEqual(right, PHONE_WIDTH, measured)
        self.assertLessEqual(measured["page"], PHONE_WIDTH, f"no sideways scrolling: {measured}")


if __name__ == "__main__":
    s.main()
