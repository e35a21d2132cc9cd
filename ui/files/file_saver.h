// SPDX-License-Identifier: MIT
#pragma once

// Saving a file without ever leaving a half-written one under the chosen name, through
// the program's one saver (cli/replacing_file.h), which the command line's files use too:
// the content goes to a temporary file in the same folder, which replaces the chosen file
// by a rename only once every byte is written, flushed to the disk and closed. A failure
// at any step (no such folder, a read-only folder, a full disk, a content that cannot be
// made) removes the temporary file, leaves a file that was there untouched, and is
// reported with the path and the reason, in the window's language for the common errors
// with the system's own text after it (SaveFailureReason):
//
//   Не удалось сохранить файл:
//   /home/student/lab/knife-edge-f100-r100-z10-h50-attenuation.png
//
//   Причина: нет прав на запись в эту папку (Permission denied)
//
// A path that names a folder, a device, a FIFO or a socket, a dangling link or a loop of
// links, or a write-protected file, is refused before anything is opened or written, each
// with its own reason (RefusalReason): the rename would put a plain file in its place,
// and a FIFO would keep the window waiting. A link to a file is written through, the link
// kept; a replaced file keeps its mode.

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>

#include "cli/replacing_file.h"

class QIODevice;
class QWidget;

namespace ke::ui {

struct SaveFailure {
  QString path;    // as chosen
  QString reason;  // the system's reason, or one of the reasons below
};

// Shown through WindowText, in the window's language.
inline constexpr std::string_view kSaveFailureCaption = QT_TRANSLATE_NOOP("MainWindow", "Сохранение файла");
inline constexpr std::string_view kNoPathReason = QT_TRANSLATE_NOOP("MainWindow", "не указано имя файла");
inline constexpr std::string_view kFolderReason = QT_TRANSLATE_NOOP("MainWindow", "это папка, а не файл");
inline constexpr std::string_view kDanglingLinkReason =
    QT_TRANSLATE_NOOP("MainWindow", "это символьная ссылка, которая никуда не ведёт");
inline constexpr std::string_view kLinkLoopReason = QT_TRANSLATE_NOOP("MainWindow", "это петля символьных ссылок");
inline constexpr std::string_view kDeviceReason = QT_TRANSLATE_NOOP("MainWindow", "это устройство, а не файл");
inline constexpr std::string_view kFifoReason =
    QT_TRANSLATE_NOOP("MainWindow", "это именованный канал (FIFO), а не файл");
inline constexpr std::string_view kSocketReason = QT_TRANSLATE_NOOP("MainWindow", "это сокет, а не файл");
inline constexpr std::string_view kWriteProtectedReason = QT_TRANSLATE_NOOP("MainWindow", "файл защищён от записи");
inline constexpr std::string_view kContentFailedReason =
    QT_TRANSLATE_NOOP("MainWindow", "не удалось подготовить содержимое файла");

// The reasons of the common errors (errno), each followed by the system's text:
//   ENOENT, ENOTDIR   нет такой папки
//   EACCES, EPERM     нет прав на запись в эту папку
//   ENOSPC, EDQUOT    на диске нет места
//   EROFS             диск или папка только для чтения
//   ENAMETOOLONG      слишком длинное имя файла
// any other: the system's text alone.
inline constexpr std::string_view kNoFolderReason = QT_TRANSLATE_NOOP("MainWindow", "нет такой папки");
inline constexpr std::string_view kNoPermissionReason =
    QT_TRANSLATE_NOOP("MainWindow", "нет прав на запись в эту папку");
inline constexpr std::string_view kDiskFullReason = QT_TRANSLATE_NOOP("MainWindow", "на диске нет места");
inline constexpr std::string_view kReadOnlyReason = QT_TRANSLATE_NOOP("MainWindow", "диск или папка только для чтения");
inline constexpr std::string_view kNameTooLongReason = QT_TRANSLATE_NOOP("MainWindow", "слишком длинное имя файла");
QString SaveFailureReason(int errorNumber, const QString& systemText);
// A refusal's reason (one of those above), or the system's error in the window's words.
QString SaveProblemReason(const cli::SaveProblem& problem);

// The report's text, as shown above (the path with the platform's separators; a path
// longer than kReportMaxLength cut in the middle as the error report cuts a long text, so
// the box, its reason and its button stay on the screen).
QString SaveFailureText(const SaveFailure& failure);

using SaveFailureReporter = std::function<void(const SaveFailure&)>;

// The report as a modal warning box over `parent`, captioned kSaveFailureCaption; a long
// path wraps instead of widening the box past the screen.
SaveFailureReporter BoxReporter(QWidget* parent);

class FileSaver {
 public:
  // Writes the content into the open device (a buffer in memory); false when it could
  // not, which is reported with kContentFailedReason.
  using Writer = std::function<bool(QIODevice& device)>;

  // Failures are shown by BoxReporter(parent).
  explicit FileSaver(QWidget* parent = nullptr);

  // For tests: who is told of a failure.
  void setReporter(SaveFailureReporter reporter) { reporter_ = std::move(reporter); }

  // Saves `bytes`, or what `write` writes, as the file `path`; true when the file holds
  // exactly that, false (after the report) when the file is as it was. `write` writes
  // into a buffer in memory, so that a refused path is never kept waiting.
  bool save(const QString& path, QByteArrayView bytes) const;
  bool save(const QString& path, const Writer& write) const;

 private:
  bool fail(const QString& path, const QString& reason) const;

  SaveFailureReporter reporter_;
};

}  // namespace ke::ui
