// SPDX-License-Identifier: MIT
#pragma once

// The save dialog: Qt's file dialog (the platform's own where Qt has one), opened in the
// folder of the last save of this run (at first the user's documents folder, else the
// home folder) with a suggested name and one filter per offered format. A name typed
// without a suffix gets the selected format's suffix before the dialog checks whether
// the file exists, so the overwrite question names the file that will be written.
//
// The format of the answer is the one whose suffix the chosen name ends in, else the
// selected filter's: "chart.svg" under the PNG filter is an SVG picture. A suffix of one
// of our formats that is not offered is replaced by the selected filter's, so a name never
// promises another format than the file holds: "x.png" in the data dialog is "x.csv".
// A name that names a device, a pipe, a socket or a folder, or one too long for the file
// system, is left as typed (no suffix added): the save refuses it with its reason. A
// name the suffix would make too long is saved as typed.
//
// Tests replace the dialog by a function object (setDialogFunction).

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

class QWidget;

namespace ke::ui {

struct FileFormat {
  std::string_view description;  // "Изображение PNG"
  std::string_view suffix;       // "png", without the dot
};

inline constexpr FileFormat kPngFormat = {QT_TRANSLATE_NOOP("MainWindow", "Изображение PNG"), "png"};
inline constexpr FileFormat kSvgFormat = {QT_TRANSLATE_NOOP("MainWindow", "Рисунок SVG"), "svg"};
inline constexpr FileFormat kCsvFormat = {QT_TRANSLATE_NOOP("MainWindow", "Таблица CSV"), "csv"};

// "Изображение PNG (*.png)", the description in the window's language (WindowText).
QString NameFilter(const FileFormat& format);

// The longest file name (one path component) the usual file systems take, in bytes.
inline constexpr qsizetype kMaxNameBytes = 255;

// The name a save under `typed` writes, the formats offered being `suffixes` with
// `selected` the selected one's (see above):
//   "x"          -> "x.csv"        "x.png"  -> "x.csv"     (offered: csv)
//   "x.txt"      -> "x.txt"        "x.SVG"  -> "x.csv"
//   "/dev/null"  -> "/dev/null"    300 bytes of name -> as typed
//   252 bytes of name, no suffix -> as typed (with ".csv" it would pass 255)
QString NameToSave(const QString& typed, const QStringList& suffixes, const QString& selected);

// What the dialog is opened with; the answer is the chosen path and filter, or an empty
// path when the user cancelled.
struct SaveDialogRequest {
  QWidget* parent = nullptr;
  QString caption;
  QString startPath;     // the folder and the suggested name
  QStringList filters;   // NameFilter of each format, in the order given
  QStringList suffixes;  // and its suffix; the first filter is selected
};
struct SaveDialogAnswer {
  QString path;
  QString selectedFilter;
};
using SaveDialogFunction = std::function<SaveDialogAnswer(const SaveDialogRequest&)>;

// Qt's file dialog in save mode, run modally; the name typed is made NameToSave before
// the dialog checks whether the file exists, so the overwrite question names the file that
// will be written, and a name too long or naming a special file is answered, not kept
// waiting in the dialog.
SaveDialogAnswer RunQtSaveDialog(const SaveDialogRequest& request);

class SaveDialog {
 public:
  struct Choice {
    QString path;
    std::size_t format;  // index into the formats offered
  };

  // The dialog of the whole run: every save of the window goes through it, so they all
  // share the last folder.
  static SaveDialog& forThisRun();

  SaveDialog();

  void setDialogFunction(SaveDialogFunction dialog) { dialog_ = std::move(dialog); }

  // Asks where to save `suggestedName` in one of `formats` (not empty; the first is
  // selected). Nothing when the user cancelled. The chosen folder is where the next
  // dialog opens.
  std::optional<Choice> ask(QWidget* parent, const QString& caption, const QString& suggestedName,
                            std::span<const FileFormat> formats);

  const QString& folder() const { return folder_; }
  void setFolder(const QString& folder) { folder_ = folder; }

 private:
  QString folder_;
  SaveDialogFunction dialog_;
};

}  // namespace ke::ui
