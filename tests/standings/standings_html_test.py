"""The web page opened in a real browser (headless Chromium): the leaders and scorers in
the program's order, names with <, & and quotes shown as typed, the eliminated players
marked, and a picture of it at a phone's width kept beside the test."""

import html.parser
import os
import re
import shutil
import struct
import subprocess
import tempfile
import unittest

import standings_support as s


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
    (each with its cells' text and its class) and its third-level headings."""

    def __init__(self):
        super().__init__()
        self.sections = {}
        self.section = None
        self.row = None
        self.text = None
        self.tags = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.append(tag)
        if tag == "section":
            self.section = self.sections.setdefault(attrs.get("id"), {"rows": [], "headings": []})
        elif tag == "tr" and self.section is not None:
            self.row = {"cells": [], "class": attrs.get("class", "")}
        elif tag in ("td", "h3"):
            self.text = ""

    def handle_endtag(self, tag):
        if tag == "td" and self.row is not None:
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
        if self.text is not None:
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

    def test_leaders_in_the_programs_order(self):
        rows = [tuple(row["cells"]) for row in self.sections["leaders"]["rows"]]
        self.assertEqual(rows, s.LEADERS)

    def test_scorers_in_the_programs_order_the_eliminated_marked(self):
        rows = self.sections["scorers"]["rows"]
        self.assertEqual([tuple(row["cells"]) for row in rows], s.SCORERS)
        for row in rows:
            self.assertEqual("eliminated" in row["class"].split(), row["cells"][-1] == "no",
                             row["cells"])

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


if __name__ == "__main__":
    s.main()
