// SPDX-License-Identifier: MIT
#include "ui/file_saver.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>

#include "ui/error_report.h"

namespace ke::ui {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QString SaveFailureText(const SaveFailure& failure) {
  return QString::fromUtf8("Не удалось сохранить файл:\n%1\n\nПричина: %2")
      .arg(QDir::toNativeSeparators(failure.path), failure.reason);
}

SaveFailureReporter BoxReporter(QWidget* parent) {
  return [parent](const SaveFailure& failure) {
    QMessageBox box(QMessageBox::Warning, Text(kSaveFailureCaption), WithBreakOpportunities(SaveFailureText(failure)),
                    QMessageBox::Ok, parent);
    box.exec();
  };
}

FileSaver::FileSaver(QWidget* parent) : reporter_(BoxReporter(parent)) {}

bool FileSaver::save(const QString& path, const Writer& write) const {
  if (const std::optional<QString> refused = refusal(path)) return fail(path, *refused);
  QBuffer content;
  content.open(QIODevice::WriteOnly);
  if (!write(content)) return fail(path, Text(kContentFailedReason));
  return save(path, QByteArrayView(content.data()));
}

// Step 1: refuse what a rename must not replace.
// Step 2: open the temporary file beside the chosen one, unbuffered, and write the bytes
//         in a loop: a write that stops short (the disk filled up) is followed by one
//         that fails with the system's reason. The buffered writes of QSaveFile would
//         take the short write for a success and rename a truncated file into place.
// Step 3: rename it over the chosen name (commit). A failure before drops it.
bool FileSaver::save(const QString& path, QByteArrayView bytes) const {
  if (const std::optional<QString> refused = refusal(path)) return fail(path, *refused);
  QSaveFile file(path);
  file.setDirectWriteFallback(false);  // never write into the chosen file itself
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(path, file.errorString());
  for (qsizetype written = 0; written < bytes.size();) {
    const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : Text(kContentFailedReason);
      file.cancelWriting();
      return fail(path, reason);
    }
    written += n;
  }
  if (!file.commit()) return fail(path, file.errorString());
  return true;
}

std::optional<QString> FileSaver::refusal(const QString& path) {
  if (path.isEmpty()) return Text(kNoPathReason);
  const QFileInfo info(path);
  if (info.exists() && !info.isFile() && !info.isDir()) return Text(kNotAFileReason);
  return std::nullopt;
}

bool FileSaver::fail(const QString& path, const QString& reason) const {
  if (reporter_) reporter_({path, reason});
  return false;
}

}  // namespace ke::ui
