/*
 * Checks the two texts kept with a generation: its name, made of a UTC time and a sequence number,
 * and its note of keyed lines. Both are tested in the two directions, values to text and text back
 * to values, on data built in the tests. Names must have exactly the form they are made in, while
 * a note may hold unknown keys and kinds but is refused whole when a part it does know is
 * malformed.
 */
#include "season/generation_names.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "pool/teams.h"
#include "season/generation_note.h"

namespace {

using namespace std::chrono;

// 22 Dec 2026, 21:40:05.123 UTC
const SaveTime kEvening = system_clock::from_time_t(1797975605) + milliseconds(123);

TEST(GenerationNames, TheTimeInUtcWithMillisecondsThenTheSequence) {
  EXPECT_EQ(NameOfGeneration(kEvening, 1), "20261222T214005.123Z-0001");
  // Adding 877 ms to 123 ms makes a full second, so 05.123 becomes 06.000. The sequence is padded
  // to four digits but not cut to them: 1 gives 0001 and 12345 keeps all five.
  EXPECT_EQ(NameOfGeneration(kEvening + milliseconds(877), 12345), "20261222T214006.000Z-12345");
  EXPECT_EQ(TimeStamp(kEvening), "20261222T214005.123Z");
}

TEST(GenerationNames, TheSaveTimeIsShownInTheLocalTimeZone) {
  ASSERT_EQ(setenv("TZ", "America/Toronto", 1), 0);
  // Makes the C library take up the changed TZ, which belongs to the whole process. Toronto is
  // five hours behind UTC in December, so 21:40 shows as 16:40.
  tzset();
  EXPECT_EQ(LocalSaveTime(1797975605), "22 Dec 2026, 16:40");
  // Seventeen days before the 22nd is the 5th, which checks that a one-digit day has no leading
  // zero.
  EXPECT_EQ(LocalSaveTime(1797975605 - 17 * 86400), "5 Dec 2026, 16:40");
  ASSERT_EQ(setenv("TZ", "UTC", 1), 0);
  tzset();
  EXPECT_EQ(LocalSaveTime(1797975605), "22 Dec 2026, 21:40");
}

TEST(GenerationNames, OnlyTheNamesMadeAsGenerationsAreRead) {
  const std::optional<GenerationName> read = ParseGenerationName("20261222T214005.123Z-0007");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->seconds, 1797975605);
  EXPECT_EQ(read->milliseconds, 123);
  EXPECT_EQ(read->sequence, 7);
  // Each entry but the empty one stays close to a valid name, so that a single check missing from
  // the parser lets one through. The sequence is tried with three digits, with a needless fifth
  // and with ten.
  const char* const others[] = {
      "",
      "20261222T214005.123Z",
      "20261222T214005.123Z-001",
      "20261222T214005.123Z-00001",  // one zero too many to be made so
      "20261322T214005.123Z-0001",   // month 13
      "20270229T214005.123Z-0001",   // no 29 February in 2027
      "20261231T244005.123Z-0001",   // hour 24
      "20261222T214060.123Z-0001",   // a 60th second
      "20261222T214005,123Z-0001",
      "20261222T214005.123Z-0001x",
      ".20261222T214005.123Z-0001.partial",
      "20261222t214005.123Z-0001",
      "20261222T214005.123Z-1234567890",
      "00001222T214005.123Z-0001",  // outside the clock's range
      "99991222T214005.123Z-0001",
  };
  for (const char* name : others) EXPECT_FALSE(ParseGenerationName(name)) << name;
  // The counterpart of the refused 29 February 2027: 2028 is a leap year. Sequence 0000 is
  // readable too.
  const std::optional<GenerationName> leapDay = ParseGenerationName("20280229T000000.000Z-0000");
  ASSERT_TRUE(leapDay);
  EXPECT_EQ(leapDay->seconds, 1835395200);
}

TEST(GenerationNotes, ComeBackAsTheyWereWritten) {
  GenerationNote note;
  note.kind = GenerationKind::Correction;
  note.loaded = "20261222T214005.123Z-0003";
  // The values try the fixed width of 16 lowercase hex digits: a leading zero digit, zero itself,
  // all bits set, and 42, which is written as 2a behind fourteen zeros.
  note.fingerprints = {0x0123456789abcdefull, 0, ~0ull, 42};
  note.changes = {"Ann Lee (TOR): goals 10 -> 1", "Bob Orr (BOS): assists 3 -> 4"};
  EXPECT_EQ(NoteText(note),
            "kind: correction\n"
            "loaded: 20261222T214005.123Z-0003\n"
            "fingerprints: 0123456789abcdef 0000000000000000 ffffffffffffffff "
            "000000000000002a\n"
            "change: Ann Lee (TOR): goals 10 -> 1\n"
            "change: Bob Orr (BOS): assists 3 -> 4\n");
  EXPECT_EQ(ParseNote(NoteText(note)), note);
  // Correction is covered above and Unknown in a test of its own below. These notes set nothing
  // but the kind, so the fields left at their defaults must survive the round trip as well.
  for (GenerationKind kind :
       {GenerationKind::Setup, GenerationKind::Update, GenerationKind::Import, GenerationKind::Undo,
        GenerationKind::Restore, GenerationKind::Found, GenerationKind::Saved}) {
    GenerationNote plain;
    plain.kind = kind;
    EXPECT_EQ(ParseNote(NoteText(plain)), plain) << KindWord(kind);
  }
}

TEST(GenerationNotes, AChangeStaysOnItsLine) {
  GenerationNote note;
  note.kind = GenerationKind::Correction;
  // A note is read line by line, so a line break kept inside a change would split it into two
  // lines, the second without a key. It is written as a space instead.
  note.changes = {"Odd\nName (TOR): goals 1 -> 2"};
  const std::optional<GenerationNote> read = ParseNote(NoteText(note));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->changes, std::vector<std::string>{"Odd Name (TOR): goals 1 -> 2"});
}

TEST(GenerationNotes, RosterRecordsComeBackFieldByField) {
  GenerationNote note;
  note.kind = GenerationKind::Correction;
  // An empty name goes with number 0 on the same side: Late Joiner goes from 0 to 9, and the last
  // person from 4 to 0.
  note.roster = {
      {RosterRecord::Kind::Player, "Leon Draisatl", "Leon Draisaitl", 5, 5, 0, 0},
      {RosterRecord::Kind::Merged, "Ann Lee", "Ann Lee", 1, 24, 0, 0},
      {RosterRecord::Kind::Person, "Bob", "Robert", 0, 0, 3, 3},
      {RosterRecord::Kind::Person, "", "Late Joiner", 0, 0, 0, 9},
      {RosterRecord::Kind::Person, "Gone\tAway", "", 0, 0, 4, 0},
  };
  const std::string text = NoteText(note);
  EXPECT_NE(text.find("player: Leon Draisatl\t" + std::string(LookupTeam(5).teamCode) +
                      "\tLeon Draisaitl\t" + std::string(LookupTeam(5).teamCode) + "\n"),
            std::string::npos)
      << text;
  // A person's line puts both numbers before the names, unlike a player's, where each name is
  // followed by its team code. The tab before the line end keeps the empty new name as a field of
  // its own.
  EXPECT_NE(text.find("person: 4\t0\tGone Away\t\n"), std::string::npos) << text;
  const std::optional<GenerationNote> read = ParseNote(text);
  ASSERT_TRUE(read);
  // Tabs separate the fields, so the one inside the name was written as a space; the expected
  // record has to change before the two are compared.
  note.roster[4].nameBefore = "Gone Away";  // a tab is no part of a name
  EXPECT_EQ(read->roster, note.roster);
}

TEST(GenerationNotes, ATextThatIsNotAWholeNoteIsRefused) {
  const std::string fingerprints =
      "fingerprints: 0123456789abcdef 0000000000000000 ffffffffffffffff 000000000000002a\n";
  // Every text must be refused as a whole, not read in part. The 40 characters kept by substr are
  // the 14 of the key and its space, one full fingerprint, a space and nine digits of the next.
  // The text cut short lacks only its final line break, and the merged record has five fields
  // where four belong.
  const std::string texts[] = {
      "",
      "kind: update\n",                                      // no fingerprints
      fingerprints,                                          // no kind
      "kind: update\n" + fingerprints.substr(0, 40) + "\n",  // two fingerprints only
      "kind: \n" + fingerprints,                             // a kind without its word
      "kind: update\n" + fingerprints + "colour\n",          // not a key and its value
      "kind: update\n" + fingerprints.substr(0, fingerprints.size() - 1),  // cut short
      "kind: update\n" + std::string("fingerprints: 0123456789ABCDEF 0000000000000000 "
                                     "ffffffffffffffff 000000000000002a\n"),
      // roster records short of a field, of a team that is none, of a person past 30
      "kind: correction\n" + fingerprints + "player: Ann Lee\tTOR\tAnn Leigh\n",
      "kind: correction\n" + fingerprints + "player: Ann Lee\tTOR\tAnn Leigh\tXYZ\n",
      "kind: correction\n" + fingerprints + "merged: Ann Lee\tTOR\tAnn Leigh\tTOR\tTOR\n",
      "kind: correction\n" + fingerprints + "person: 31\t31\tAnn\tAnna\n",
      "kind: correction\n" + fingerprints + "person: one\t1\tAnn\tAnna\n",
  };
  for (const std::string& text : texts) EXPECT_FALSE(ParseNote(text)) << text;
}

// A later build may keep generations of a kind of its own and note more of them: this one
// reads such a note, shows the kind by its word and passes over what it does not know.
TEST(GenerationNotes, ALaterBuildsKindAndKeysAreRead) {
  // The unknown keys source and colour are accepted here because each has a value; the bare word
  // colour in the test above is not.
  const std::string text =
      "kind: draft\n"
      "source: league.csv\n"
      "fingerprints: 0123456789abcdef 0000000000000000 ffffffffffffffff 000000000000002a\n"
      "change: Ann Lee (TOR): goals 10 -> 11\n"
      "colour: red\n";
  const std::optional<GenerationNote> note = ParseNote(text);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->kind, GenerationKind::Unknown);
  // The enum holds only Unknown, so the note must carry the word itself for it to be shown and
  // written again.
  EXPECT_EQ(KindWordOf(*note), "draft");
  EXPECT_EQ(note->fingerprints[3], 42u);
  EXPECT_EQ(note->changes, std::vector<std::string>{"Ann Lee (TOR): goals 10 -> 11"});
  // Writing the note again keeps the unknown kind's word but drops the source and colour lines, as
  // nothing of them was stored.
  EXPECT_EQ(NoteText(*note),
            "kind: draft\n"
            "fingerprints: 0123456789abcdef 0000000000000000 ffffffffffffffff "
            "000000000000002a\n"
            "change: Ann Lee (TOR): goals 10 -> 11\n");
  EXPECT_EQ(ParseNote(NoteText(*note)), note);
  GenerationNote known;
  known.kind = GenerationKind::Update;
  EXPECT_EQ(KindWordOf(known), "update");
}

}  // namespace
