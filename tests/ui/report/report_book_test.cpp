// SPDX-License-Identifier: MIT
// `knife-edge compute --report FILE.pdf` run as a process with no display at all (no
// DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM): the page of one case, a batch's book
// of pages in the order of its rows with each row's name at its top, a sweep's book, the
// page of a case that ended early, the English page, and a report that cannot be created.
// The PDF is read back with poppler-utils.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/pdf_tools.h"

namespace ke::test {
namespace {

const std::string kProgram = KNIFE_EDGE_PROGRAM;

class ReportBook : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!PdfTools().found()) GTEST_SKIP() << "poppler-utils are not installed";
    folder_ =
        std::filesystem::temp_directory_path() / ("knife-report-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  static ProcessResult Compute(std::vector<std::string> arguments, const std::string& input = {}) {
    arguments.insert(arguments.begin(), {kProgram, "compute"});
    std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"};
    for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
      if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
    }
    return RunProcess(arguments, environment, input);
  }

  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  std::filesystem::path folder_;
};

// The page of variant 1: the six results and the captions as text, one A4 page, every font
// embedded, no image; the command's own output as without a report.
TEST_F(ReportBook, Variant1) {
  const std::string pdf = Path("variant1.pdf");
  const ProcessResult plain = Compute({"--variant", "1"});
  const ProcessResult result = Compute({"--variant", "1", "--report", pdf});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, plain.out);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");
  EXPECT_EQ(PdfInfo(pdf, "Creator"), "knife-edge " KNIFE_VERSION_TEXT);
  const std::string text = PdfText(pdf);
  for (const char* part :
       {"Длина волны", "Волновое число", "Величина просвета (множ.ослаб. = 1)", "Приведенная величина просвета",
        "Множитель ослабления", "Частота передатчика, f", "Число зон Френеля", "2.094", "94.868 м", "-0.430",
        "0.759 раз", "-2.397 дБ", "100 МГц", "Вариант 1", "R1 = 164.317 м", "Продольное сечение", "Поперечное сечение"})
    EXPECT_TRUE(Has(text, part)) << part;
  const std::vector<PdfFont> fonts = PdfFonts(pdf);
  EXPECT_FALSE(fonts.empty());
  for (const PdfFont& font : fonts) EXPECT_TRUE(font.embedded) << font.name;
  EXPECT_EQ(PdfImageCount(pdf), 0);
}

// A batch of three rows is a book of three numbered pages, in the order of the rows, each
// with its row's name (a column that is no input) at its top; the results still go to
// standard output, the name carried through there too.
TEST_F(ReportBook, BatchPagesInRowOrder) {
  const std::string pdf = Path("book.pdf");
  const ProcessResult result =
      Compute({"--batch", "-", "--report", pdf}, "name,variant\nАнна Петрова,3\nIvan Sidorov,1\n\"Ли, Мин\",2\n");
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_TRUE(Has(result.out, "\n2,Анна Петрова,3,")) << result.out;
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "3");
  const std::vector<std::string> variants = {"Вариант 3", "Вариант 1", "Вариант 2"};
  const std::vector<std::string> names = {"Анна Петрова", "Ivan Sidorov", "Ли, Мин"};
  for (int page = 1; page <= 3; ++page) {
    const std::string text = PdfText(pdf, page);
    EXPECT_TRUE(Has(text, "Страница " + std::to_string(page))) << page;
    for (std::size_t other = 0; other < 3; ++other) {
      const bool own = static_cast<int>(other) == page - 1;
      EXPECT_EQ(Has(text, variants[other]), own) << page;
      EXPECT_EQ(Has(text, names[other]), own) << page << ' ' << names[other];
    }
  }
}

// A sweep is a book too: one numbered page per value, in order, the value that ends with
// the window's message giving it instead of the charts.
TEST_F(ReportBook, SweepPagesInOrder) {
  const std::string pdf = Path("sweep.pdf");
  const ProcessResult result = Compute({"--variant", "1", "--sweep", "h=-100:100:50", "--report", pdf});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(PdfInfo(pdf, "Pages"), "5");
  const std::vector<std::string> attenuations = {"-12.964 дБ", "-9.677 дБ", "", "-2.397 дБ", "0.436 дБ"};
  for (int page = 1; page <= 5; ++page) {
    const std::string text = PdfText(pdf, page);
    const std::string& attenuation = attenuations[static_cast<std::size_t>(page - 1)];
    EXPECT_TRUE(Has(text, "Страница " + std::to_string(page))) << page;
    if (attenuation.empty()) {
      EXPECT_TRUE(Has(text, "Недостаточно входных данных!")) << page;
      EXPECT_FALSE(Has(text, "Продольное сечение")) << page;
    } else {
      EXPECT_TRUE(Has(text, attenuation)) << page << '\n' << text;
    }
  }
}

// A case that ended early gives its message or error text instead of the charts, with the
// exit status it has without a report; a row that cannot be read gives its reason.
TEST_F(ReportBook, EndedCases) {
  struct Row {
    std::vector<std::string> arguments;
    int status;
    std::string text;
  };
  const std::vector<Row> rows = {
      {{"--variant", "1", "--nf", "11"}, 1, "Число зон Френеля не может быть больше 10."},
      {{"--variant", "1", "--f", "x"}, 2, "'x' is not a valid integer value."},
  };
  for (const Row& row : rows) {
    const std::string pdf = Path("ended.pdf");
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(), {"--report", pdf});
    EXPECT_EQ(Compute(arguments).status, row.status) << row.text;
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(Has(text, row.text)) << row.text;
    EXPECT_FALSE(Has(text, "Продольное сечение")) << row.text;
    EXPECT_EQ(PdfInfo(pdf, "Pages"), "1");
  }
  const std::string pdf = Path("bad-row.pdf");
  EXPECT_EQ(Compute({"--batch", "-", "--report", pdf}, "variant,f\n1\n").status, 2);
  EXPECT_TRUE(Has(PdfText(pdf), "the row has 1 cells, the header 2"));
}

// In English the page speaks English.
TEST_F(ReportBook, English) {
  const std::string pdf = Path("english.pdf");
  EXPECT_EQ(Compute({"--variant", "1", "--language", "en", "--report", pdf}).status, 0);
  const std::string text = PdfText(pdf);
  for (const char* part : {"Wavelength", "Variant 1", "Input data:", "Results:", "-2.397"})
    EXPECT_TRUE(Has(text, part)) << part;
  EXPECT_FALSE(Has(text, "Длина волны"));
}

// A report that cannot be created ends the run before anything is printed, as a series
// file does (73); a file that was there is left as it was when a batch's header fails.
TEST_F(ReportBook, CannotCreate) {
  const std::string pdf = Path("no-such-folder/x.pdf");
  const ProcessResult result = Compute({"--variant", "1", "--report", pdf});
  EXPECT_EQ(result.status, 73);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "knife-edge: cannot create '" + pdf + "': No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(pdf));

  // Standard output is no place for a PDF: a usage error, as "-" is no file name.
  const ProcessResult dash = Compute({"--variant", "1", "--report", "-"});
  EXPECT_EQ(dash.status, 64);
  EXPECT_EQ(dash.out, "");
  EXPECT_TRUE(Has(dash.err, "knife-edge: --report writes a PDF file, not standard output")) << dash.err;

  const std::string kept = Path("kept.pdf");
  std::ofstream(kept) << "before";
  EXPECT_EQ(Compute({"--batch", "-", "--report", kept}, "colour\n1\n").status, 65);
  std::ifstream file(kept);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "before");
}

}  // namespace
}  // namespace ke::test
