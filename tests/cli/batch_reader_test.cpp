// SPDX-License-Identifier: MIT
// The cases of a batch file: what its header may name, and how each row becomes a case
// or a row that cannot be read.
#include "cli/batch_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace ke::cli {
namespace {

// The header's problem ("" when it is fine).
std::string HeaderProblem(const std::string& text) {
  std::istringstream in(text);
  BatchReader reader(in);
  return reader.ReadHeader();
}

// Every case, as "line:v=N f=[..] ..." with only what is given, or "line:!problem".
std::vector<std::string> Cases(const std::string& text) {
  std::istringstream in(text);
  BatchReader reader(in);
  const std::string problem = reader.ReadHeader();
  EXPECT_EQ(problem, "");
  static constexpr const char* kNames[] = {"f", "r", "z0", "h", "nf"};
  std::vector<std::string> cases;
  BatchCase batchCase;
  while (reader.Next(batchCase)) {
    std::string shown = std::to_string(batchCase.line) + ":";
    for (const std::string& cell : batchCase.passThrough) ((shown += '<') += cell) += '>';
    if (!batchCase.inputs) {
      (((shown += '!') += batchCase.problemCode) += ": ") += batchCase.problem;
    } else {
      if (batchCase.inputs->variant) shown += "v=" + std::to_string(*batchCase.inputs->variant) + " ";
      for (std::size_t i = 0; i < kInputCount; ++i) {
        if (batchCase.inputs->texts[i]) shown += std::string(kNames[i]) + "=[" + *batchCase.inputs->texts[i] + "] ";
      }
    }
    cases.push_back(shown);
  }
  EXPECT_EQ(reader.BytesRead(), text.size());
  return cases;
}

using Lines = std::vector<std::string>;

TEST(BatchHeader, Problems) {
  using namespace std::string_literals;
  const struct {
    std::string text;
    const char* problem;
  } rows[] = {
      {"f,r,z0,h,nf\n", ""},
      {"variant\n", ""},
      {"NF, Variant ,Z0\r\n", ""},  // letter case and blanks around names do not matter
      {"\xEF\xBB\xBF"
       "f,r\n",
       ""},
      {"\"f\",\"r\"\n", ""},
      {"", "the batch is empty: it has no header line"},
      {"\n", "the header line is empty"},
      // As spreadsheets and hands write them.
      {"\n \r\n\nf,r\n", ""},
      {"f,r,z0,h,nf,\n", ""},
      {"f;r;\r\n", ""},
      {"sep=;\nf;r\n", ""},
      {"SEP=,\r\nf;r,h\n", ""},
      {"\xEF\xBB\xBF"
       "sep=;\nf;r\n",
       ""},
      {"f,r,x\n", ""},  // carried through
      {"sep=;\n", "the batch has no header line after 'sep=;'"},
      {"sep=;", "the batch has no header line after 'sep=;'"},
      {"\xFF\xFE"
       "f\0,\0r\0\n\0"s,
       "UTF-16 is not supported, save as UTF-8"},
      {"\xFE\xFF"
       "\0f\0,\0r\0\n"s,
       "UTF-16 is not supported, save as UTF-8"},
      {"f\0,\0r\0\n\0"s, "UTF-16 is not supported, save as UTF-8"},  // no byte order mark
      {"f,,r\n", "column 2 of the header has no name"},
      {"f,r,,\n", "column 3 of the header has no name"},
      {"id,name\n", "the header names none of the columns f, r, z0, h, nf and variant"},
      {"f,Lam\n", "column 'Lam' has the name of a result column; rename it"},
      {"f,id,ID\n", "column 'ID' appears twice in the header"},
      {"f,r,F\n", "column 'F' appears twice in the header"},
      {"\"f,r\n", "the header line cannot be read: a quoted field is not closed"},
      {"PK\x03\x04\0\0f\n"s, "the batch is not a text file (it holds NUL bytes): a batch is a CSV text file"},
      {"f,r\r1,2\r", "line ends are CR only: save with LF or CRLF"},
      {"\rf,r\n", "line ends are CR only: save with LF or CRLF"},
      // Units after the name.
      {"f (MHz),r [km],z0(km), h [ m ] ,NF()\n", ""},
      {"f (MHz),F [Hz]\n", "column 'F [Hz]' appears twice in the header"},
      {"(MHz)\n", "the header names none of the columns f, r, z0, h, nf and variant"},
  };
  for (const auto& row : rows) EXPECT_EQ(HeaderProblem(row.text), row.problem) << row.text;
  std::string longLine(kMaxHeaderBytes + 1, 'f');
  longLine += '\n';
  EXPECT_EQ(HeaderProblem(longLine), "the header line is longer than 64 KiB");
}

// A header cell with its unit is its input; a carried column that looks like an input
// is named in a warning, each once; a name that only starts with an input's letter is not.
TEST(BatchHeader, UnitsAndLookalikes) {
  std::istringstream in(
      "id,f (MHz),h [m],f_MHz,H-m,nf zones,z0 {km},freq,height,row_id,nfz,r.km\n1,100,50,a,b,c,d,e,f,g,h,i\n");
  BatchReader reader(in);
  ASSERT_EQ(reader.ReadHeader(), "");
  EXPECT_EQ(reader.PassThroughNames(), (std::vector<std::string>{"id", "f_MHz", "H-m", "nf zones", "z0 {km}", "freq",
                                                                 "height", "row_id", "nfz", "r.km"}));
  EXPECT_EQ(reader.Warnings(),
            (std::vector<std::string>{
                "warning: column 'f_MHz' is carried through, not read as the input f; name it 'f' or 'f (MHz)'",
                "warning: column 'H-m' is carried through, not read as the input h; name it 'h' or 'h (m)'",
                "warning: column 'nf zones' is carried through, not read as the input nf; name it 'nf'",
                "warning: column 'z0 {km}' is carried through, not read as the input z0; name it 'z0' or 'z0 (km)'",
                "warning: column 'r.km' is carried through, not read as the input r; name it 'r' or 'r (km)'",
            }));
  BatchCase batchCase;
  ASSERT_TRUE(reader.Next(batchCase));
  ASSERT_TRUE(batchCase.inputs);
  EXPECT_EQ(batchCase.inputs->texts[0], "100");
  EXPECT_EQ(batchCase.inputs->texts[3], "50");
}

TEST(BatchRows, Basic) {
  EXPECT_EQ(Cases("variant,f,r,z0,h,nf\n"
                  "1,,,,,\n"
                  "2,90,,,,11\n"
                  ",100,100,10,50,8\n"),
            (Lines{"2:v=1 ", "3:v=2 f=[90] nf=[11] ", "4:f=[100] r=[100] z0=[10] h=[50] nf=[8] "}));
}

TEST(BatchRows, CellsAreTextsAsTyped) {
  EXPECT_EQ(Cases("f,r\n"
                  " 7,\"10,5\"\n"
                  "1e5,\"\"\n"
                  "\"\",\n"),
            (Lines{"2:f=[ 7] r=[10,5] ", "3:f=[1e5] r=[] ", "4:f=[] "}))
      << "an empty cell is not given; a quoted empty cell is the empty text";
}

TEST(BatchRows, SemicolonsWhereTheHeaderHasThem) {
  EXPECT_EQ(Cases("f;r\n100;10,5\n\"1;2\";3\n"), (Lines{"2:f=[100] r=[10,5] ", "3:f=[1;2] r=[3] "}));
}

TEST(BatchRows, BadRowsAreReportedAndReadingGoesOn) {
  EXPECT_EQ(
      Cases("variant,f\n"
            "1\n"
            "1,2,3\n"
            "11,\n"
            "x,\n"
            "\"\",\n"
            "1,\"a\"b\n"
            "\n"
            "3,\"multi\nline\"\n"
            "4,\"open\n"),
      (Lines{"2:!cell-count: the row has 1 cells, the header 2", "3:!cell-count: the row has 3 cells, the header 2",
             "4:!invalid-variant: variant '11' is not a number from 0 to 10",
             "5:!invalid-variant: variant 'x' is not a number from 0 to 10",
             "6:!invalid-variant: variant '' is not a number from 0 to 10",
             "7:!text-after-quote: text after the closing quote of field 2", "9:v=3 f=[multi\nline] ",
             "11:!unclosed-quote: a quoted field is not closed"}))
      << "the empty line 8 is skipped";
}

// Columns that are no inputs come with every row, in the header's order, as they are,
// of a row that cannot be read too as far as it has them.
TEST(BatchRows, OtherColumnsAreCarriedThrough) {
  EXPECT_EQ(Cases("id,f,Name\n"
                  "7,100,Иванов\n"
                  "\" 8\",,\"a,b\"\n"
                  "9,100\n"
                  "10,x,y,z\n"),
            (Lines{"2:<7><Иванов>f=[100] ", "3:< 8><a,b>", "4:<9><>!cell-count: the row has 2 cells, the header 3",
                   "5:<10><y>!cell-count: the row has 4 cells, the header 3"}));
}

// The lines of the rows count the lines skipped before the header; a row may end with
// the delimiter the header ends with, or without it.
TEST(BatchRows, AfterSpreadsheetHeaders) {
  EXPECT_EQ(Cases("sep=;\n\nf;nf;\n1;2;\n3;4\n5;6;7\n"),
            (Lines{"4:f=[1] nf=[2] ", "5:f=[3] nf=[4] ", "6:!cell-count: the row has 3 cells, the header 2"}));
  EXPECT_EQ(Cases("sep=;\r\nf;r\r\n1,5;2\r\n"), (Lines{"3:f=[1,5] r=[2] "}));
}

TEST(BatchRows, ALongCellIsQuotedShortInTheReason) {
  const std::string nines(39, '9');
  std::string text = "variant\n";
  (text += nines) += "Ж\n";  // the cut falls inside the two bytes of Ж
  std::string reason = "2:!invalid-variant: variant '";
  (reason += nines) += "…' is not a number from 0 to 10";
  EXPECT_EQ(Cases(text), (Lines{reason}));
}

TEST(BatchRows, AMegabyteCellIsOrdinary) {
  const std::string big(1 << 20, '7');
  EXPECT_EQ(Cases("f\n" + big + "\n"), (Lines{"2:f=[" + big + "] "}));
}

}  // namespace
}  // namespace ke::cli
