// Fields of CSV quoted exactly where RFC 4180 needs it.

#include "standings/csv_output.h"

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace {

// The written text is the first field alone; the test adds the header, the comma, the second field
// and the line end.
struct FieldCase {
  const char* what;
  const char* field;
  const char* written;
};

class CsvField : public ::testing::TestWithParam<FieldCase> {};

// The field sits in a text column before a fixed number, so the whole table is compared: "=1+2"
// must give the header line and then '=1+2,7.
TEST_P(CsvField, IsQuotedOnlyWhenItMustBeAndNeverBeginsAsAFormula) {
  const Table table{{{"Name"}, {"Points", true}}, {{{GetParam().field, "7"}}}};
  EXPECT_EQ(CsvOf(table), std::string("Name,Points\r\n") + GetParam().written + ",7\r\n");
}

// The leading carriage return needs both treatments: the apostrophe goes in front first, and the
// quotes then enclose it too. A leading tab gets only the apostrophe.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvField,
    ::testing::Values(FieldCase{"plain", "Ann Lee", "Ann Lee"}, FieldCase{"empty", "", ""},
                      FieldCase{"markup and an apostrophe", "<b>O'Neil</b> & Co",
                                "<b>O'Neil</b> & Co"},
                      FieldCase{"a comma", "Lee, Ann", "\"Lee, Ann\""},
                      FieldCase{"double quotes", "Al \"Ace\" Lee", "\"Al \"\"Ace\"\" Lee\""},
                      FieldCase{"a line feed", "Ann\nLee", "\"Ann\nLee\""},
                      FieldCase{"a carriage return", "Ann\rLee", "\"Ann\rLee\""},
                      FieldCase{"a leading equals sign", "=1+2", "'=1+2"},
                      FieldCase{"a leading tab", "\tAnn", "'\tAnn"},
                      FieldCase{"a leading carriage return", "\rAnn", "\"'\rAnn\""},
                      FieldCase{"a minus sign inside", "Ann-Lee", "Ann-Lee"}),
    NamedByWhat());

// Both fields begin with a minus sign. The text column gets the apostrophe, while the number
// column keeps -4, so that it still reads as a number.
TEST(CsvTable, ANumberColumnIsWrittenAsItIs) {
  const Table table{{{"Name"}, {"Goal", true}}, {{{"-Al", "-4"}}}};
  EXPECT_EQ(CsvOf(table), "Name,Goal\r\n'-Al,-4\r\n");
}

TEST(CsvTable, WithoutRowsIsItsHeader) {
  EXPECT_EQ(CsvOf(Table{{{"Rank", true}, {"Name"}}, {}}), "Rank,Name\r\n");
}

}  // namespace
