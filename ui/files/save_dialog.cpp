// SPDX-License-Identifier: MIT
#include "ui/files/save_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString StartFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace

QString NameFilter(const FileFormat& format) {
  return QStringLiteral("%1 (*.%2)").arg(WindowText(format.description), Text(format.suffix));
}

SaveDialogAnswer RunQtSaveDialog(const SaveDialogRequest& request) {
  QFileDialog dialog(request.parent, request.caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(request.filters);
  dialog.selectNameFilter(request.filters.value(0));
  dialog.setDefaultSuffix(request.suffixes.value(0));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &request](const QString& filter) {
    dialog.setDefaultSuffix(request.suffixes.value(request.filters.indexOf(filter)));
  });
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
// Step 2: the format by the chosen name's suffix, else by the selected filter.
// Step 3: remember the chosen folder.
std::optional<SaveDialog::Choice> SaveDialog::ask(QWidget* parent, const QString& caption,
                                                  const QString& suggestedName, std::span<const FileFormat> formats) {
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

  const QString suffix = QFileInfo(answer.path).suffix();
  qsizetype format = request.suffixes.indexOf(suffix.toLower());
  if (format < 0) format = std::max<qsizetype>(0, request.filters.indexOf(answer.selectedFilter));

  folder_ = QFileInfo(answer.path).absolutePath();
  return Choice{answer.path, static_cast<std::size_t>(format)};
}

}  // namespace ke::ui
