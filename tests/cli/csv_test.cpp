// SPDX-License-Identifier: MIT
// CSV as the command line writes and reads it: the quoting of RFC 4180, records across
// lines, the faults a record can have, and the limit on what one record keeps.
#include "cli/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ke::cli {
namespace {

// Every record of `text`, each as "line:[a][b]" with "!problem" for a faulty one and '*'
// after a quoted field.
std::vector<std::string> Records(const std::string& text, char delimiter = ',', std::size_t limit = kMaxRecordBytes) {
  std::istringstream in(text);
  CsvReader reader(in, delimiter, 1, limit);
  std::vector<std::string> records;
  // One record is reused for all calls, so Next has to clear what the previous record left.
  // Otherwise the problem of a faulty row would still show on the good row after it.
  CsvRecord record;
  while (reader.Next(record)) {
    std::string shown = std::to_string(record.line) + ":";
    if (!record.problem.empty()) {
      shown += "!" + record.problem;
    } else {
      for (std::size_t i = 0; i < record.fields.size(); ++i) {
        shown += "[" + record.fields[i] + "]" + (record.quoted[i] ? "*" : "");
      }
    }
    records.push_back(shown);
  }
  // Every byte counts as read, including those skipped after a fault or beyond the limit.
  EXPECT_EQ(reader.BytesRead(), text.size());
  return records;
}

using Lines = std::vector<std::string>;

TEST(CsvField, QuotedOnlyWhereNeeded) {
  // A quote is doubled and the field then enclosed, so a single quote becomes four. A blank at
  // either end is enough to need quotes; a semicolon or Cyrillic text is not.
  const struct {
    const char* field;
    const char* written;
  } rows[] = {
      {"100", "100"},       {"", ""},
      {"1,5", "\"1,5\""},   {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},   {"a\nb", "\"a\nb\""},
      {"a\rb", "\"a\rb\""}, {"   2.094", "\"   2.094\""},  // leading blanks survive readers that trim
      {"7 ", "\"7 \""},     {"\t7", "\"\t7\""},
      {"1;5", "1;5"},       {"Недостаточно входных данных!", "Недостаточно входных данных!"},
  };
  for (const auto& row : rows) {
    std::string out;
    AppendCsvField(out, row.field);
    EXPECT_EQ(out, row.written) << row.field;
  }
  // What needs quoting depends on the delimiter: the "1;5" left bare above is quoted once ';'
  // separates the fields.
  std::string semicolon;
  AppendCsvField(semicolon, "1;5", ';');
  EXPECT_EQ(semicolon, "\"1;5\"");
}

// A line break ends a record and does not start another, so "a,b" gives one record with or without
// it. Empty input gives none, while "\n\n" gives two.
TEST(CsvReader, Basic) {
  EXPECT_EQ(Records("a,b,c\n1,2,3\n"), (Lines{"1:[a][b][c]", "2:[1][2][3]"}));
  EXPECT_EQ(Records("a,b\r\n1,2\r\n"), (Lines{"1:[a][b]", "2:[1][2]"})) << "CRLF as RFC 4180 writes it";
  EXPECT_EQ(Records("a,b"), (Lines{"1:[a][b]"})) << "no line break after the last record";
  EXPECT_EQ(Records(""), Lines{});
  EXPECT_EQ(Records("\n\n"), (Lines{"1:[]", "2:[]"})) << "empty lines are records of one empty field";
  EXPECT_EQ(Records(",\n"), (Lines{"1:[][]"}));
  EXPECT_EQ(Records(" 7 , x\n"), (Lines{"1:[ 7 ][ x]"})) << "blanks are part of a field";
  EXPECT_EQ(Records("a;b,c\n", ';'), (Lines{"1:[a][b,c]"}));
}

TEST(CsvReader, Quoted) {
  EXPECT_EQ(Records("\"a,b\",\"say \"\"hi\"\"\"\n"), (Lines{"1:[a,b]*[say \"hi\"]*"}));
  EXPECT_EQ(Records("\"\",x\n"), (Lines{"1:[]*[x]"})) << "a quoted empty field is told apart";
  EXPECT_EQ(Records("\"a\nb\",c\nd\n"), (Lines{"1:[a\nb]*[c]", "3:[d]"})) << "a record across lines";
  EXPECT_EQ(Records("\"a\"\r\nb\n"), (Lines{"1:[a]*", "2:[b]"}));
  EXPECT_EQ(Records("a\"b\"c\n"), (Lines{"1:[a\"b\"c]"})) << "a quote inside an unquoted field is text";
  EXPECT_EQ(Records("a\rb\n"), (Lines{"1:[a\rb]"})) << "a lone CR is text";
  // The lengths 8 and 11 are given because the strings hold NUL bytes; without them std::string
  // would stop at the first one.
  EXPECT_EQ(Records(std::string("a\0b,\"\0\"\n", 8)), (Lines{std::string("1:[a\0b][\0]*", 11)}));
}

TEST(CsvReader, Faults) {
  EXPECT_EQ(Records("\"a\"b,c\nd\n"), (Lines{"1:!text after the closing quote of field 1", "2:[d]"}))
      << "the rest of the line is skipped, the next record is read";
  EXPECT_EQ(Records("x,\"a\" ,c\n"), (Lines{"1:!text after the closing quote of field 2"}));
  EXPECT_EQ(Records("a\n\"b,c\nd\n"), (Lines{"1:[a]", "2:!a quoted field is not closed"}));
  EXPECT_EQ(Records("\""), (Lines{"1:!a quoted field is not closed"}));
}

TEST(CsvReader, LongRecordIsReadToItsEndAndReported) {
  const std::size_t limit = 1 << 20;
  const std::string big(limit, 'x');
  const std::string text = "a\n" + big + "y\n\"" + big + "\n" + big + "\",z\nb\n";
  EXPECT_EQ(Records(text, ',', limit),
            (Lines{"1:[a]", "2:!the row is longer than 1 MiB", "3:!the row is longer than 1 MiB", "5:[b]"}));
  // A line of nothing but delimiters costs its fields' strings too.
  const std::string commas(limit / 8, ',');
  // The text is only 131072 bytes, but it makes 131073 fields, and at sizeof(std::string) each
  // they exceed 1 MiB.
  EXPECT_EQ(Records(commas + "\nb\n", ',', limit), (Lines{"1:!the row is longer than 1 MiB", "2:[b]"}));
  // Up to the limit is ordinary input: one field of a megabyte less a string.
  const std::string fits(limit - sizeof(std::string), 'x');
  // The text plus one string object comes to exactly the limit, which is still accepted.
  EXPECT_EQ(Records(fits + "\n", ',', limit), (Lines{"1:[" + fits + "]"}));
}

// Writer and reader must agree on the awkward fields: blanks at the ends, quotes, delimiters and
// line breaks.
TEST(CsvReader, WrittenFieldsReadBack) {
  const std::vector<std::string> fields = {"",     " ",      "   2.094", "a,b", "\"",  "\"\"",
                                           "x\ny", "x\r\ny", "\r",       ",",   "end "};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    AppendCsvField(line, fields[i]);
  }
  line += '\n';
  std::istringstream in(line);
  CsvReader reader(in, ',');
  CsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.problem, "");
  EXPECT_EQ(record.fields, fields);
  // The breaks inside quoted fields must not have split the line into several records.
  EXPECT_FALSE(reader.Next(record));
}

}  // namespace
}  // namespace ke::cli
