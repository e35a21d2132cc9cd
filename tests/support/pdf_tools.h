// SPDX-License-Identifier: MIT
#pragma once

// A PDF read back as people's tools read it, with poppler-utils: its text (pdftotext), its
// page count and metadata (pdfinfo), its fonts (pdffonts) and its images (pdfimages). The
// tools' paths come from the build (KNIFE_PDFTOTEXT, ...); an empty path means the tool
// was not found, and the test skips.

#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace ke::test {

struct PdfTools {
  std::string pdftotext = KNIFE_PDFTOTEXT;
  std::string pdfinfo = KNIFE_PDFINFO;
  std::string pdffonts = KNIFE_PDFFONTS;
  std::string pdfimages = KNIFE_PDFIMAGES;
  std::string pdftoppm = KNIFE_PDFTOPPM;

  bool found() const {
    return !pdftotext.empty() && !pdfinfo.empty() && !pdffonts.empty() && !pdfimages.empty() && !pdftoppm.empty();
  }
};

inline std::string RunTool(const std::vector<std::string>& argv) {
  return RunProcess(argv, {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"}).out;
}

// The text of page `page` (from 1), or of every page for 0, in reading order.
inline std::string PdfText(const std::string& path, int page = 0) {
  std::vector<std::string> argv = {PdfTools().pdftotext, "-enc", "UTF-8"};
  if (page > 0) argv.insert(argv.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
  argv.insert(argv.end(), {path, "-"});
  return RunTool(argv);
}

// The value of pdfinfo's line `key` ("Pages", "Title", "Creator"), blanks trimmed.
inline std::string PdfInfo(const std::string& path, const std::string& key) {
  std::istringstream lines(RunTool({PdfTools().pdfinfo, "-enc", "UTF-8", path}));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key + ":", 0) != 0) continue;
    const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return {};
}

// Each font of the document: its name and whether it is embedded.
struct PdfFont {
  std::string name;
  bool embedded = false;
};
inline std::vector<PdfFont> PdfFonts(const std::string& path) {
  std::istringstream lines(RunTool({PdfTools().pdffonts, path}));
  std::vector<PdfFont> fonts;
  std::string line;
  std::getline(lines, line);  // the header
  std::getline(lines, line);  // and its rule
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    // name, type (one or two words), encoding, emb, sub, uni, object, generation
    if (parts.size() < 7) continue;
    fonts.push_back({parts.front(), parts[parts.size() - 5] == "yes"});
  }
  return fonts;
}

// How many images the document holds.
inline int PdfImageCount(const std::string& path) {
  std::istringstream lines(RunTool({PdfTools().pdfimages, "-list", path}));
  int count = -2;  // the header and its rule
  for (std::string line; std::getline(lines, line);) ++count;
  return count;
}

}  // namespace ke::test
