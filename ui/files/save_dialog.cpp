// SPDX-License-Identifier: MIT
#include "ui/files/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>
#include <algorithm>
#include <array>

#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

QString StartFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

// The suffixes of every format the program writes.
constexpr std::array kOurFormats = {kPngFormat, kSvgFormat, kCsvFormat};

bool IsOurSuffix(const QString& suffix) {
  return std::any_of(kOurFormats.begin(), kOurFormats.end(),
                     [&](const FileFormat& format) { return suffix == Text(format.suffix); });
}

// Whether the save is left to refuse `path` (or the dialog to open it, a folder) as it is.
bool LeftAsTyped(const QFileInfo& info) {
  return (info.exists() && !info.isFile()) || info.fileName().toUtf8().size() > kMaxNameBytes;
}

// Qt's dialog with the name made NameToSave before its own checks. Qt's dialog keeps a
// name longer than the file system takes waiting without a word, and adds its default
// suffix to a device's name: those answers are taken as typed, for the save to refuse
// with its reason.
class FileDialog : public QFileDialog {
 public:
  explicit FileDialog(const SaveDialogRequest& request)
      : QFileDialog(request.parent, request.caption), request_(request) {}

  void accept() override {
    const QStringList files = selectedFiles();
    // A folder Qt opens, a pattern ("*.svg") it filters by.
    if (files.size() != 1 || QFileInfo(files.front()).isDir() || files.front().contains(QLatin1Char('*')) ||
        files.front().contains(QLatin1Char('?')))
      return QFileDialog::accept();
    const QString& typed = files.front();
    // Taken as typed, past the checks of QFileDialog::accept() (see above).
    if (LeftAsTyped(QFileInfo(typed))) return QDialog::accept();  // NOLINT(bugprone-parent-virtual-call)
    const QString selected = request_.suffixes.value(request_.filters.indexOf(selectedNameFilter()));
    const QString named = NameToSave(typed, request_.suffixes, selected);
    if (named != typed) {
      // The name field, not selectFile(): that leaves a field with the focus as it is.
      if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        field->setText(named);
      } else {
        selectFile(named);
      }
    }
    QFileDialog::accept();
  }

 private:
  const SaveDialogRequest& request_;
};

}  // namespace

QString NameToSave(const QString& typed, const QStringList& suffixes, const QString& selected) {
  const QFileInfo info(typed);
  if (LeftAsTyped(info) || selected.isEmpty()) return typed;
  if (!info.fileName().contains(QLatin1Char('.'))) {
    // A name the suffix would make too long is saved as typed (the dialog would grey out
    // its button over the longer one without a word).
    if (info.fileName().toUtf8().size() + 1 + selected.toUtf8().size() > kMaxNameBytes) return typed;
    return typed + QLatin1Char('.') + selected;
  }
  const QString suffix = info.suffix().toLower();
  if (IsOurSuffix(suffix) && !suffixes.contains(suffix)) return typed.chopped(suffix.size()) + selected;
  return typed;
}

QString NameFilter(const FileFormat& format) {
  return QStringLiteral("%1 (*.%2)").arg(WindowText(format.description), Text(format.suffix));
}

SaveDialogAnswer RunQtSaveDialog(const SaveDialogRequest& request) {
  FileDialog dialog(request);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.filters);
  dialog.selectNameFilter(request.filters.value(0));
  const QFileInfo start(request.startPath);
  dialog.setDirectory(start.absolutePath());
  dialog.selectFile(start.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

SaveDialog& SaveDialog::forThisRun() {
  static SaveDialog dialog;
  return dialog;
}

SaveDialog::SaveDialog() : folder_(StartFolder()), dialog_(RunQtSaveDialog) {}

// Step 1: open the dialog in the last folder with the suggested name.
// Step 2: the name to save (NameToSave: another dialog than Qt's may not have made it).
// Step 3: the format by the name's suffix, else by the selected filter.
// Step 4: remember the chosen folder.
std::optional<SaveDialog::Choice> SaveDialog::ask(QWidget* parent, const QString& caption, const QString& suggestedName,
                                                  std::span<const FileFormat> formats) {
  SaveDialogRequest request;
  request.parent = parent;
  request.caption = caption;
  request.startPath = QDir(folder_).filePath(suggestedName);
  for (const FileFormat& format : formats) {
    request.filters << NameFilter(format);
    request.suffixes << Text(format.suffix);
  }
  const SaveDialogAnswer answer = dialog_(request);
  if (answer.path.isEmpty()) return std::nullopt;

  const qsizetype selected = std::max<qsizetype>(0, request.filters.indexOf(answer.selectedFilter));
  const QString path = NameToSave(answer.path, request.suffixes, request.suffixes.value(selected));

  qsizetype format = request.suffixes.indexOf(QFileInfo(path).suffix().toLower());
  if (format < 0) format = selected;

  folder_ = QFileInfo(path).absolutePath();
  return Choice{path, static_cast<std::size_t>(format)};
}

}  // namespace ke::ui
