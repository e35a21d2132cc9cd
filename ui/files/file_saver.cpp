// SPDX-License-Identifier: MIT
#include "ui/files/file_saver.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <cerrno>
#include <cstring>

#include "ui/texts/window_text.h"
#include "ui/widgets/error_report.h"

namespace ke::ui {
namespace {

// %1: the path, %2: the reason.
constexpr char kFailureTemplate[] = QT_TRANSLATE_NOOP("MainWindow", "Не удалось сохранить файл:\n%1\n\nПричина: %2");

struct RefusalRow {
  cli::Refusal refusal;
  std::string_view reason;
};
// A refusal without a row here is worded from its error number instead, by SaveProblemReason.
constexpr RefusalRow kRefusalReasons[] = {
    {cli::Refusal::Folder, kFolderReason},
    {cli::Refusal::DanglingLink, kDanglingLinkReason},
    {cli::Refusal::LinkLoop, kLinkLoopReason},
    {cli::Refusal::Device, kDeviceReason},
    {cli::Refusal::Fifo, kFifoReason},
    {cli::Refusal::Socket, kSocketReason},
    {cli::Refusal::WriteProtected, kWriteProtectedReason},
};

}  // namespace

// A listed error gets a sentence of its own with the system's text in brackets after it; an
// unlisted one is reported by the system's text alone.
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

// The refusal is looked up first, so the error number counts only when no row matches.
QString SaveProblemReason(const cli::SaveProblem& problem) {
  for (const RefusalRow& row : kRefusalReasons) {
    if (row.refusal == problem.refusal) return WindowText(row.reason);
  }
  return SaveFailureReason(problem.error, QString::fromLocal8Bit(std::strerror(problem.error)));
}

// Only the path is shortened, so a long one cannot push the reason out. Both arguments go in at
// one pass: a "%2" within the path stays as typed.
QString SaveFailureText(const SaveFailure& failure) {
  return WindowText(kFailureTemplate)
      .arg(CutInTheMiddle(QDir::toNativeSeparators(failure.path), kReportMaxLength), failure.reason);
}

SaveFailureReporter BoxReporter(QWidget* parent) {
  // The bare pointer is captured, so a non-null parent must outlive the reporter. The box is
  // modal: save returns false only after it is closed.
  return [parent](const SaveFailure& failure) {
    QMessageBox box(QMessageBox::Warning, WindowText(kSaveFailureCaption), SaveFailureText(failure), QMessageBox::Ok,
                    parent);
    // A path or reason that looks like markup is shown literally.
    box.setTextFormat(Qt::PlainText);
    ShowInWrappingView(box);
    box.exec();
  };
}

FileSaver::FileSaver(QWidget* parent) : reporter_(BoxReporter(parent)) {}

// The content is gathered whole in memory, so a writer that fails does so before the target is
// opened for writing.
bool FileSaver::save(const QString& path, const Writer& write) const {
  if (path.isEmpty()) return fail(path, WindowText(kNoPathReason));
  // Refused before the content is made.
  cli::SaveTarget target;
  // A problem converts to true when there is one. The target filled in here is not used further;
  // the overload for bytes opens the path itself.
  if (const cli::SaveProblem problem = cli::ExamineTarget(QFile::encodeName(path).toStdString(), target))
    return fail(path, SaveProblemReason(problem));
  QBuffer content;
  content.open(QIODevice::WriteOnly);
  if (!write(content)) return fail(path, WindowText(kContentFailedReason));
  return save(path, QByteArrayView(content.data()));
}

bool FileSaver::save(const QString& path, QByteArrayView bytes) const {
  if (path.isEmpty()) return fail(path, WindowText(kNoPathReason));
  cli::ReplacingFile file;
  if (const cli::SaveProblem problem = file.Open(QFile::encodeName(path).toStdString()))
    return fail(path, SaveProblemReason(problem));
  // Commit runs only after a successful Write, and the reason for either failure is read from the
  // same file object.
  if (!file.Write(bytes.data(), static_cast<std::size_t>(bytes.size())) || !file.Commit())
    return fail(path, SaveProblemReason(file.Problem()));
  return true;
}

// Returns false so that callers can report and leave in one statement; with an empty reporter the
// failure shows only in that result.
bool FileSaver::fail(const QString& path, const QString& reason) const {
  if (reporter_) reporter_({path, reason});
  return false;
}

}  // namespace ke::ui
