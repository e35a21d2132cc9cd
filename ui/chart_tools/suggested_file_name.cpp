// SPDX-License-Identifier: MIT
#include "ui/chart_tools/suggested_file_name.h"

#include <array>

#include "charts/chart_catalogue.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// Characters that Windows file systems (a USB stick's FAT or exFAT) refuse, with the
// path separators of every platform.
constexpr std::u16string_view kRefused = u"/\\:*?\"<>|";

bool Unsafe(char32_t c) {
  if (c < 0x80)
    return c < 0x20 || c == 0x7F || c == U' ' || kRefused.find(static_cast<char16_t>(c)) != std::u16string_view::npos;
  switch (QChar::category(c)) {
    case QChar::Other_Control:      // C1 controls
    case QChar::Other_Format:       // zero-width and direction marks, U+202E among them
    case QChar::Other_Surrogate:    // an unpaired half
    case QChar::Other_NotAssigned:  // non-characters and unassigned code points
    case QChar::Separator_Space:    // no-break and other blanks
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return true;
    default:
      return false;
  }
}

qsizetype Utf8Bytes(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// The field texts of the name, with the letter before each.
struct NameField {
  char16_t letter;
  Field field;
};
constexpr std::array<NameField, 4> kNameFields = {
    {{u'f', Field::f}, {u'r', Field::r}, {u'z', Field::z0}, {u'h', Field::h}}};

// The longest name: prefix, four "-x" and parts, "-", the longest chart part, ".", suffix.
static_assert(kFileNamePrefix.size() + 4 * (2 + kNamePartMaxBytes) + 1 + 13 + 1 + 3 < 255,
              "a suggested name fits the 255 bytes of a file name");

}  // namespace

QString SafeNamePart(const QString& text) {
  const QString trimmed = text.trimmed();
  QString part;
  qsizetype bytes = 0;
  for (qsizetype i = 0; i < trimmed.size(); ++i) {
    char32_t c = trimmed[i].unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < trimmed.size() && trimmed[i + 1].isLowSurrogate()) {
      c = QChar::surrogateToUcs4(trimmed[i], trimmed[i + 1]);
      units = 2;
    }
    const bool unsafe = Unsafe(c);
    const qsizetype size = unsafe ? 1 : Utf8Bytes(c);
    if (bytes + size > kNamePartMaxBytes) break;
    bytes += size;
    if (unsafe) {
      part += kNameReplacement;
    } else {
      part += trimmed.mid(i, units);
    }
    i += units - 1;
  }
  return part;
}

QString SuggestedFileName(const ComputeView& view, ChartId chart, QStringView suffix) {
  return SuggestedFileName(FieldTextsOf(view), chart, suffix);
}

QString SuggestedFileName(const FieldTexts& fields, ChartId chart, QStringView suffix) {
  return SuggestedFileName(fields, Text(charts::ChartEntryOf(chart).key), suffix);
}

QString SuggestedFileName(const FieldTexts& fields, QStringView what, QStringView suffix) {
  QString name = Text(kFileNamePrefix);
  for (const NameField& f : kNameFields) {
    name += u'-';
    name += QChar(f.letter);
    name += SafeNamePart(QString::fromStdString(fields[f.field]));
  }
  name += u'-';
  name += what;
  name += u'.';
  name += suffix;
  return name;
}

}  // namespace ke::ui
