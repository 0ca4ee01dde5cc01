// Names folded as the import compares them: case, accents and punctuation set aside.

#include "import/name_folding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/case_name.h"

namespace {

struct Folding {
  const char* what;
  std::string name;  // UTF-8
  const char* folded;
};

const Folding kFoldings[] = {
    {"case", "Connor McDAVID", "connor mcdavid"},
    {"an accent composed", "Tim St\u00fctzle", "tim stutzle"},
    {"an accent decomposed", "Tim Stu\u0308tzle", "tim stutzle"},
    {"several accents", "J\u00e9r\u00f4me Iginla \u00c5ngstr\u00f6m", "jerome iginla angstrom"},
    {"a caron", "Dmitrij Ja\u0161kin", "dmitrij jaskin"},
    {"letters that do not decompose",
     "\u00d8 \u00f8 \u00df \u1e9e \u00c6 \u00e6 \u0152 \u0153 \u0141 \u0142 \u0110 \u0111 \u00d0 "
     "\u00f0 \u00de \u00fe \u0131 \u0126 \u0127 \u0166 \u0167 \u014a \u014b \u0138 \u0192",
     "o o ss ss ae ae oe oe l l d d d d th th i h h t t ng ng k f"},
    {"a capital I with a dot", "\u0130lya", "ilya"},
    {"hyphens and full stops as blanks", "Jean-Guy St.Louis", "jean guy st louis"},
    {"dashes as blanks", "Jean\u2013Guy\u2014Talbot", "jean guy talbot"},
    {"an initial", "C. McDavid", "c mcdavid"},
    {"an apostrophe left out", "Ryan O'Reilly", "ryan oreilly"},
    {"a typographic apostrophe left out", "Ryan O\u2019Reilly", "ryan oreilly"},
    {"a comma left out", "Mcdavid, Connor", "mcdavid connor"},
    {"other punctuation and symbols left out", "(Bo) \"Orr\"! *#1", "bo orr 1"},
    {"blanks of any kind as one, none at either end", "  Jean\u00a0 \tGuy   Talbot \u3000",
     "jean guy talbot"},
    {"blanks beside a hyphen as one", "Ekman - Larsson", "ekman larsson"},
    {"full-width letters", "\uff2d\uff41\uff52\uff54\uff59", "marty"},
    {"a ligature", "\ufb01nn", "finn"},
    {"digits kept", "Player 2", "player 2"},
    {"letters of other scripts kept, in lower case", "\u041e\u0432\u0435\u0447\u043a\u0438\u043d",
     "\u043e\u0432\u0435\u0447\u043a\u0438\u043d"},
    {"control bytes left out", "Bo\x1b\x07 Orr\x7f", "bo orr"},
    {"bytes that are not UTF-8 left out", "Bo\xff\xc3 Orr\x80", "bo orr"},
    {"nothing but punctuation", "-.-' ", ""},
    {"empty", "", ""},
};

class FoldingTest : public ::testing::TestWithParam<Folding> {};

TEST_P(FoldingTest, FoldsTheName) { EXPECT_EQ(FoldedName(GetParam().name), GetParam().folded); }

INSTANTIATE_TEST_SUITE_P(Cases, FoldingTest, ::testing::ValuesIn(kFoldings), NamedByWhat());

TEST(FoldedPoolName, FoldsTheGlyphsOfTheCodePageBytesThePoolHolds) {
  const std::pair<std::string, const char*> cases[] = {
      {"St\x81tzle", "stutzle"},                  // 0x81 u with diaeresis
      {"J\x84\x84skel\x84inen", "jaaskelainen"},  // 0x84 a with diaeresis
      {"Stra\xe1"
       "e",
       "strasse"},  // 0xE1 sharp s
      {"\x92"
       "bel \x91ro",
       "aebel aero"},  // 0x92, 0x91: the ae ligature
      {"Mcdavid, Connor", "mcdavid connor"},
  };
  for (const auto& [stored, folded] : cases) EXPECT_EQ(FoldedPoolName(stored), folded) << stored;
}

TEST(PoolLengthName, KeepsTheFirst30ComposedCharacters) {
  EXPECT_EQ(PoolLengthName("Connor McDavid"), "Connor McDavid");
  const std::string thirty = "Maximilian-Alexander Longname-";
  ASSERT_EQ(thirty.size(), 30u);
  EXPECT_EQ(PoolLengthName(thirty + "Sample"), thirty);
  // 29 characters and a decomposed u with diaeresis: 30 characters as it reads, kept whole.
  const std::string decomposed = std::string(29, 'a') + "u\u0308";
  EXPECT_EQ(PoolLengthName(decomposed + "tzle"), std::string(29, 'a') + "\u00fc");
  EXPECT_EQ(PoolLengthName(std::string(40, 'x')), std::string(30, 'x'));
}

TEST(FoldedFileName, CutsBeforeFoldingAsThePoolHoldsALongNameTyped) {
  // Typed into the pool, the name keeps its first 30 characters; folded, they differ in
  // length, so the file's name is cut first and folded after, as the pool's is.
  EXPECT_EQ(FoldedFileName("Maximilian-Alexander Longname-Sample"),
            "maximilian alexander longname");
  EXPECT_EQ(FoldedFileName("Maximilian-Alexander Longname-Sample"),
            FoldedPoolName("Maximilian-Alexander Longname-"));
  EXPECT_EQ(FoldedFileName("Tim St\u00fctzle"), "tim stutzle");
  // Each sharp s is one character typed and two folded: cut after folding, the two forms
  // would end at different places.
  const std::string typed = "Stra\u00dfe-Stra\u00dfe-Stra\u00dfe-Stra\u00dfe-Stra\u00dfe";
  const std::string stored =
      "Stra\xe1"
      "e-Stra\xe1"
      "e-Stra\xe1"
      "e-Stra\xe1"
      "e-St";
  ASSERT_EQ(stored.size(), 30u);
  EXPECT_EQ(FoldedFileName(typed), FoldedPoolName(stored));
  EXPECT_EQ(FoldedFileName(typed), "strasse strasse strasse strasse st");
}

// Names all ASCII take a short way of their own: the same result as the Unicode tables give.
TEST(FoldedName, AnAsciiNameFoldsAsTheUnicodeTablesFoldIt) {
  std::vector<std::string> names = {
      "Connor McDAVID",
      "Jean-Guy St.Louis",
      "C. McDavid",
      "Ryan O'Reilly",
      "Mcdavid, Connor",
      "  Jean \t\n\v\f\rGuy   Talbot  ",
      "Ekman - Larsson",
      "(Bo) \"Orr\"! *#1 _x_ ~y~ [z] {w} <v> @u$ %t^ &s| \\r/ +q= ?p; :o` ,n,",
      "Bo\x1b\x07 Orr\x7f\x01",
      "--..-- -.-",
      "Player 2",
      "Maximilian-Alexander Longname-Sample",
      "MAXIMILIAN-ALEXANDER LONGNAME-",
      "",
  };
  for (int byte = 0; byte < 0x80; ++byte) {
    names.push_back(std::string(1, static_cast<char>(byte)));
    names.push_back("a" + std::string(1, static_cast<char>(byte)) + "Z");
  }
  for (const std::string& name : names) {
    EXPECT_EQ(FoldedName(name), FoldedNameByUnicode(name)) << name;
    EXPECT_EQ(PoolLengthName(name), PoolLengthNameByUnicode(name)) << name;
  }
}

// The names a matcher makes of a name's pieces, folded from the pieces each folded once: the
// same as each made name folded whole, the cut to 30 characters before the folding included.
TEST(FoldedPiece, NamesJoinedOfPiecesFoldAsTheWholeNameFolds) {
  const std::string_view pieces[] = {
      // The matching table's pieces.
      "Connor",
      "McDavid",
      "C",
      "Leon",
      "Draisaitl",
      "Sebastian",
      "Aho",
      "Ryan",
      "O'Reilly",
      "James",
      "van Riemsdyk",
      "Riemsdyk",
      "Oliver",
      "Ekman-Larsson",
      "Tim",
      "St\u00fctzle",
      "Stu\u0308tzle",
      "Erik",
      "Br\u00e4nnstr\u00f6m",
      "JEAN GUY",
      "OBRIEN",
      "Alexander",
      "Ovechkin",
      "Maximilian-Alexander",
      "Longname-Sample",
      "Max",
      "Longname-Longname-Longname-Longname",
      "",
      // Accents, letters spelt in Latin, punctuation, and names long enough that a join is
      // cut in the middle.
      "\u00c9",
      "\u00d8ystein",
      "\u00c6bel",
      "Stra\u00dfe-Stra\u00dfe-Stra\u00dfe",
      "\u0130lya",
      "J.-P.",
      "-",
      "'",
      " Jean  Guy ",
      "\uff2d\uff41\uff52\uff54\uff59",
      "\ufb01nn",
      "\u041e\u0432\u0435\u0447\u043a\u0438\u043d",
      "\u0301acute first",
      "e\u0301",
      "\u0915\u093c",
      "\u0958",
      "\ud55c\uad6d",
      "\u1112\u1161\u11ab",
      std::string_view("Bo\xff\xc3", 4),
      std::string_view("\xe2\x80", 2),
      "Orr\x80",
      "Abcdefghijklmnopqrstuvwxy",
      "Abcdefghijklmnopqrstuvwxyz\u00e9\u00e9\u00e9",
      "Ab\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9"
      "\u00e9",
  };
  for (const std::string_view first : pieces) {
    const FoldedPiece piece = FoldedPieceOf(first);
    EXPECT_EQ(piece.text, first);
    EXPECT_EQ(piece.folded, FoldedName(first)) << first;
    EXPECT_EQ(FoldedFileName(piece), FoldedFileName(first)) << first;
    for (const std::string_view second : pieces)
      for (const std::string_view between : {" ", ", ", ". "}) {
        const std::string whole = std::string(first) + std::string(between) + std::string(second);
        EXPECT_EQ(FoldedFileName(piece, between, FoldedPieceOf(second)), FoldedFileName(whole))
            << whole;
      }
  }
}

}  // namespace
