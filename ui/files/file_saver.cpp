// SPDX-License-Identifier: MIT
#include "ui/files/file_saver.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

#include "ui/widgets/error_report.h"
#include "ui/texts/window_text.h"

namespace ke::ui {
namespace {

// %1: the path, %2: the reason.
constexpr char kFailureTemplate[] = QT_TRANSLATE_NOOP("MainWindow", "Не удалось сохранить файл:\n%1\n\nПричина: %2");

// The reason of the failure that left `errorNumber` (errno, read right after it).
QString Reason(int errorNumber, const QFileDevice& file) { return SaveFailureReason(errorNumber, file.errorString()); }

}  // namespace

QString SaveFailureReason(int errorNumber, const QString& systemText) {
  std::string_view reason;
  switch (errorNumber) {
    case ENOENT:
    case ENOTDIR:
      reason = kNoFolderReason;
      break;
    case EACCES:
    case EPERM:
      reason = kNoPermissionReason;
      break;
    case ENOSPC:
    case EDQUOT:
      reason = kDiskFullReason;
      break;
    case EROFS:
      reason = kReadOnlyReason;
      break;
    case ENAMETOOLONG:
      reason = kNameTooLongReason;
      break;
    default:
      return systemText;
  }
  return QStringLiteral("%1 (%2)").arg(WindowText(reason), systemText);
}

QString SaveFailureText(const SaveFailure& failure) {
  return WindowText(kFailureTemplate)
      .arg(CutInTheMiddle(QDir::toNativeSeparators(failure.path), kReportMaxLength), failure.reason);
}

SaveFailureReporter BoxReporter(QWidget* parent) {
  return [parent](const SaveFailure& failure) {
    QMessageBox box(QMessageBox::Warning, WindowText(kSaveFailureCaption), SaveFailureText(failure), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    ShowInWrappingView(box);
    box.exec();
  };
}

FileSaver::FileSaver(QWidget* parent) : reporter_(BoxReporter(parent)) {}

bool FileSaver::save(const QString& path, const Writer& write) const {
  if (const std::optional<QString> refused = refusal(path)) return fail(path, *refused);
  QBuffer content;
  content.open(QIODevice::WriteOnly);
  if (!write(content)) return fail(path, WindowText(kContentFailedReason));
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
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(path, Reason(errno, file));
  for (qsizetype written = 0; written < bytes.size();) {
    errno = 0;
    const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
    if (n <= 0) {
      const int errorNumber = errno;
      const QString reason =
          file.error() != QFileDevice::NoError ? Reason(errorNumber, file) : WindowText(kContentFailedReason);
      file.cancelWriting();
      return fail(path, reason);
    }
    written += n;
  }
  errno = 0;
  if (!file.commit()) return fail(path, Reason(errno, file));
  return true;
}

std::optional<QString> FileSaver::refusal(const QString& path) {
  if (path.isEmpty()) return WindowText(kNoPathReason);
  const QFileInfo info(path);
  if (info.exists() && !info.isFile() && !info.isDir()) return WindowText(kNotAFileReason);
  // A link is written through to its file, and a dangling one makes that file; a loop of
  // links has no file at its end, and the rename would put a plain file in its place.
  struct stat target{};
  if (info.isSymLink() && stat(QFile::encodeName(path).constData(), &target) != 0 && errno == ELOOP)
    return SaveFailureReason(ELOOP, qt_error_string(ELOOP));
  return std::nullopt;
}

bool FileSaver::fail(const QString& path, const QString& reason) const {
  if (reporter_) reporter_({path, reason});
  return false;
}

}  // namespace ke::ui
