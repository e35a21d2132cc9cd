// SPDX-License-Identifier: MIT
// Saving files: the write through a temporary file and its failures (a real failure of
// the system each, also as root: a full disk, a read-only mount and a folder without
// permission among them, where the machine lets the test make them), symbolic links and
// special files, that a failed write leaves the file as it was and a replace its mode,
// the failure box, the save dialog's folder, format and names, and Qt's dialog itself.
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <vector>

#include "support/box_closer.h"
#include "support/save_targets.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"
#include "ui/texts/window_text.h"

namespace {

using ke::ui::Text;

QByteArray Contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

// Everything in a folder, hidden files (a temporary file's name may start with a dot)
// included.
QStringList Listing(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A saver whose failures are collected instead of shown.
struct RecordingSaver {
  RecordingSaver() {
    saver.setReporter([this](const ke::ui::SaveFailure& failure) { failures.push_back(failure); });
  }
  ke::ui::FileSaver saver;
  std::vector<ke::ui::SaveFailure> failures;
};

// Runs `action` while the file size limit of this process is `bytes`: a write past it
// fails with EFBIG, as a full disk fails with ENOSPC, in the middle of the content.
void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& action) {
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit limited = previous;
  limited.rlim_cur = bytes;
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &limited);
  action();
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);
}

// Closes the application-modal dialog that comes up next by `answer`, from the dialog's
// own event loop.
void AnswerNextDialog(const std::function<void(QWidget*)>& answer) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    answer(modal);
  });
  timer->start();
}

// Runs `body` in a child process (a fork of this one, which may mount in a namespace of its
// own or give up root, and leaves nothing behind) and hands back the text it returned.
QString InChild(const std::function<QString()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return QStringLiteral("skip: no pipe");
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    const QByteArray out = body().toUtf8();
    for (qsizetype done = 0; done < out.size();) {
      const ssize_t n = write(fds[1], out.constData() + done, static_cast<std::size_t>(out.size() - done));
      if (n <= 0) break;
      done += n;
    }
    _exit(0);
  }
  close(fds[1]);
  QByteArray out;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status)) return QStringLiteral("the child ended by signal %1").arg(WTERMSIG(status));
  return QString::fromUtf8(out);
}

QString Errno(const char* what) { return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(strerror(errno))); }

// In the child: a mount namespace of its own, so what it mounts is gone when it ends.
QString PrivateMounts() {
  if (unshare(CLONE_NEWNS) != 0) return "skip: no mount namespace of its own (" + Errno("unshare") + ")";
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "skip: " + Errno("mount --make-rprivate");
  return {};
}

QString MountTmpfs(const QString& folder, const char* options) {
  if (mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options) != 0)
    return "skip: this machine does not let the test mount a tmpfs (" + Errno("mount") + ")";
  return {};
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The outcome of a save made where it must fail, as lines for the parent to compare:
// the reason, whether the old file is as it was, what the folder holds.
QString FailedSaveOutcome(const QString& folder, const QByteArray& content) {
  const QString path = QDir(folder).filePath("chart.png");
  RecordingSaver s;
  const bool saved = s.saver.save(path, QByteArrayView(content));
  if (saved || s.failures.size() != 1) return QStringLiteral("saved: %1, %2 reports").arg(saved).arg(s.failures.size());
  return QStringList{s.failures.front().reason, Contents(path), Listing(folder).join(' ')}.join('\n');
}

mode_t ModeOf(const QString& path) {
  struct stat st {};
  return stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

bool IsSymLink(const QString& path) {
  struct stat st {};
  return lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

class FileSavingTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir;

  QString at(const QString& name) const { return dir.filePath(name); }

 private slots:
  void initTestCase() {
    qputenv("LC_ALL", "C.UTF-8");
    QVERIFY(dir.isValid());
  }

  // -------------------------------------------------------------------------------------
  // The write.

  void writesAndReplaces() {
    RecordingSaver s;
    const QString path = at("write/chart.csv");
    QVERIFY(QDir().mkpath(at("write")));
    QVERIFY(s.saver.save(path, QByteArrayView("series,role,x_m,y_m\n")));
    QCOMPARE(Contents(path), QByteArray("series,role,x_m,y_m\n"));
    QVERIFY(s.saver.save(path, [](QIODevice& device) { return device.write("second") == 6; }));
    QCOMPARE(Contents(path), QByteArray("second"));
    QVERIFY(s.saver.save(path, QByteArrayView("")));  // an empty content is a content
    QCOMPARE(Contents(path), QByteArray());
    QCOMPARE(Listing(at("write")), QStringList{"chart.csv"});  // no temporary file left
    QVERIFY(s.failures.empty());
  }

  // Each row a failure the system really gives, even to root.
  void failures_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QVERIFY(QDir().mkpath(at("kinds/folder")));
    QFile file(at("kinds/file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(mkfifo(QFile::encodeName(at("kinds/pipe")).constData(), 0600), 0);
    // The common errors in the window's language, the system's text after it.
    const QString noFolder = QString::fromUtf8("нет такой папки (No such file or directory)");
    QTest::newRow("no such folder") << at("kinds/missing/chart.png") << noFolder;
    QTest::newRow("a file in place of the folder")
        << at("kinds/file/chart.png") << QString::fromUtf8("нет такой папки (Not a directory)");
    QTest::newRow("a folder in place of the file") << at("kinds/folder") << Text(ke::ui::kFolderReason);
    QTest::newRow("a folder of the kernel's") << "/proc/knife-edge-chart.png" << noFolder;
    QTest::newRow("a name too long") << at("kinds/") + QString(300, u'n') + ".png"
                                     << QString::fromUtf8("слишком длинное имя файла (File name too long)");
    QTest::newRow("a pipe") << at("kinds/pipe") << Text(ke::ui::kFifoReason);
    QTest::newRow("no name") << QString() << Text(ke::ui::kNoPathReason);
  }
  void failures() {
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QStringList before = Listing(at("kinds"));
    RecordingSaver s;
    QVERIFY(!s.saver.save(path, QByteArrayView("content")));
    QCOMPARE(s.failures.size(), std::size_t{1});
    QCOMPARE(s.failures.front().path, path);
    QCOMPARE(s.failures.front().reason, reason);
    QCOMPARE(ke::ui::SaveFailureText(s.failures.front()),
             QString::fromUtf8("Не удалось сохранить файл:\n") + path + QString::fromUtf8("\n\nПричина: ") + reason);
    QCOMPARE(Listing(at("kinds")), before);
    struct stat pipe {};
    QCOMPARE(stat(QFile::encodeName(at("kinds/pipe")).constData(), &pipe), 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));  // still the pipe
  }

  // Failures only a mount or a user without root can give, each in a child process: the
  // reason, the old file as it was, no temporary file left. Skipped, with the reason, where
  // the machine does not allow what the row needs.
  void systemFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a full disk (a tmpfs of 64 KiB)") << "ENOSPC" << Text(ke::ui::kDiskFullReason);
    QTest::newRow("a read-only mount") << "EROFS" << Text(ke::ui::kReadOnlyReason);
    QTest::newRow("a folder without permission, as a user") << "EACCES" << Text(ke::ui::kNoPermissionReason);
  }
  void systemFailures() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString folder = at("system-" + kind);
    QVERIFY(QDir().mkpath(folder));
    const QByteArray old = "old content";
    const QByteArray content(1 << 20, 'n');  // more than the tmpfs holds
    const QString outcome = InChild([&]() -> QString {
      if (kind == "EACCES") {
        if (!WriteFile(QDir(folder).filePath("chart.png"), old)) return "skip: " + Errno("write");
        if (geteuid() == 0) {
          // Root writes anywhere: the save runs as nobody in a folder of root's, which nobody
          // may enter and read.
          if (chmod(QFile::encodeName(dir.path()).constData(), 0755) != 0) return "skip: " + Errno("chmod");
          if (setgid(65534) != 0 || setuid(65534) != 0)
            return "skip: root cannot become nobody (" + Errno("setuid") + ")";
        } else if (chmod(QFile::encodeName(folder).constData(), 0555) != 0) {
          return "skip: " + Errno("chmod");
        }
        return FailedSaveOutcome(folder, content);
      }
      if (QString skip = PrivateMounts(); !skip.isEmpty()) return skip;
      if (QString skip = MountTmpfs(folder, "size=64k"); !skip.isEmpty()) return skip;
      if (!WriteFile(QDir(folder).filePath("chart.png"), old)) return "skip: " + Errno("write");
      if (kind == "EROFS" &&
          mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return "skip: " + Errno("mount -o remount,ro");
      return FailedSaveOutcome(folder, content);
    });
    if (outcome.startsWith("skip: ")) QSKIP(qPrintable(outcome.mid(6)));
    const QStringList lines = outcome.split('\n');
    QCOMPARE(lines.size(), 3);
    QVERIFY2(lines[0].startsWith(reason + " ("), qPrintable(lines[0]));
    QCOMPARE(lines[1], QString::fromUtf8(old));
    QCOMPARE(lines[2], QStringLiteral("chart.png"));
  }

  // Symbolic links and special files in place of the file: a link to a file is written
  // through, the link kept; a dangling link, a loop, a device behind a link and a socket
  // are refused with their reasons and left as they were.
  void linksAndSpecialFiles_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");  // the file that holds the content; empty: refused
    QTest::addColumn<QString>("reason");
    const QString folder = at("links");
    QVERIFY(QDir().mkpath(folder));
    const auto in = [&](const char* name) { return QDir(folder).filePath(name); };
    QVERIFY(WriteFile(in("target.png"), "old"));
    QVERIFY(QFile::link(in("target.png"), in("to-file.png")));
    QVERIFY(QFile::link(in("made.png"), in("dangling.png")));
    QVERIFY(QFile::link(in("loop-b.png"), in("loop-a.png")));
    QVERIFY(QFile::link(in("loop-a.png"), in("loop-b.png")));
    QVERIFY(QFile::link("/dev/null", in("to-device.png")));
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(in("socket.png"));
    QVERIFY(socketPath.size() < static_cast<qsizetype>(sizeof address.sun_path));
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    QCOMPARE(bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    close(sock);
    QTest::newRow("a link to a file") << in("to-file.png") << in("target.png") << QString();
    QTest::newRow("a dangling link") << in("dangling.png") << QString() << Text(ke::ui::kDanglingLinkReason);
    QTest::newRow("a loop of links") << in("loop-a.png") << QString() << Text(ke::ui::kLinkLoopReason);
    QTest::newRow("a link to a device") << in("to-device.png") << QString() << Text(ke::ui::kDeviceReason);
    QTest::newRow("a socket") << in("socket.png") << QString() << Text(ke::ui::kSocketReason);
  }
  void linksAndSpecialFiles() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    QFETCH(QString, reason);
    const QString folder = QFileInfo(name).absolutePath();
    const bool wasLink = IsSymLink(name);
    QStringList before = Listing(folder);
    RecordingSaver s;
    const bool saved = s.saver.save(name, QByteArrayView("content"));
    QCOMPARE(saved, !written.isEmpty());
    QCOMPARE(IsSymLink(name), wasLink);
    if (saved) {
      QCOMPARE(Contents(written), QByteArray("content"));
      if (!before.contains(QFileInfo(written).fileName())) before = (before << QFileInfo(written).fileName());
      before.sort();
    } else {
      QCOMPARE(s.failures.size(), std::size_t{1});
      QVERIFY2(s.failures.front().reason.contains(reason), qPrintable(s.failures.front().reason));
    }
    QCOMPARE(Listing(folder), before);  // no temporary file left, nothing replaced
  }

  // The table the command line's saves run too (tests/support/save_targets.h): what is
  // written, what is refused with which reason, and the folder as it was otherwise.
  void sameTargetsAsTheCommandLine() {
    const QString folder = at("shared-targets");
    QVERIFY(QDir().mkpath(folder));
    const std::string where = QFile::encodeName(folder).toStdString();
    for (const ke::test::SaveTargetCase& row : ke::test::MakeSaveTargets(where)) {
      const std::string before = ke::test::FolderState(where);
      RecordingSaver s;
      const bool saved = s.saver.save(QFile::decodeName(row.path.c_str()), QByteArrayView("new\n"));
      QVERIFY2(saved == !row.written.empty(), row.row.c_str());
      if (saved) {
        QCOMPARE(Contents(QFile::decodeName(row.written.c_str())), QByteArray("new\n"));
        QVERIFY2(!IsSymLink(QFile::decodeName(row.written.c_str())), row.row.c_str());
      } else {
        QCOMPARE(s.failures.size(), std::size_t{1});
        QCOMPARE(s.failures.front().reason, ke::ui::SaveProblemReason({row.refusal, 0}));
        QVERIFY2(ke::test::FolderState(where) == before, row.row.c_str());
      }
    }
  }

  // A name as long as the file system takes is made and replaced: the temporary name
  // beside it is cut to fit.
  void theLongestNameIsReplaced() {
    const QString folder = at("longest");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(QString(251, u'n') + ".csv");
    RecordingSaver s;
    QVERIFY(s.saver.save(path, QByteArrayView("first")));
    QVERIFY(s.saver.save(path, QByteArrayView("second")));
    QCOMPARE(Contents(path), QByteArray("second"));
    QCOMPARE(Listing(folder).size(), 1);
    QVERIFY(s.failures.empty());
  }

  // A replace keeps the file's mode, also through a link; a new file gets the usual one.
  void replaceKeepsTheMode() {
    const QString folder = at("mode");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("chart.csv");
    QVERIFY(WriteFile(path, "old"));
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    QVERIFY(QFile::link(path, QDir(folder).filePath("link.csv")));
    RecordingSaver s;
    QVERIFY(s.saver.save(path, QByteArrayView("new")));
    QCOMPARE(ModeOf(path), mode_t{0640});
    QVERIFY(s.saver.save(QDir(folder).filePath("link.csv"), QByteArrayView("newer")));
    QCOMPARE(ModeOf(path), mode_t{0640});
    QCOMPARE(Contents(path), QByteArray("newer"));
    const mode_t mask = umask(0);
    umask(mask);
    QVERIFY(s.saver.save(QDir(folder).filePath("fresh.csv"), QByteArrayView("x")));
    QCOMPARE(ModeOf(QDir(folder).filePath("fresh.csv")), mode_t(0666 & ~mask));
  }

  // Each common error's reason in the window's language, the system's text after it; any
  // other error in the system's text alone.
  void reasonsInTheWindowsLanguage_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("ENOENT") << ENOENT << QString::fromUtf8("нет такой папки (text)");
    QTest::newRow("ENOTDIR") << ENOTDIR << QString::fromUtf8("нет такой папки (text)");
    QTest::newRow("EACCES") << EACCES << QString::fromUtf8("нет прав на запись в эту папку (text)");
    QTest::newRow("EPERM") << EPERM << QString::fromUtf8("нет прав на запись в эту папку (text)");
    QTest::newRow("ENOSPC") << ENOSPC << QString::fromUtf8("на диске нет места (text)");
    QTest::newRow("EDQUOT") << EDQUOT << QString::fromUtf8("на диске нет места (text)");
    QTest::newRow("EROFS") << EROFS << QString::fromUtf8("диск или папка только для чтения (text)");
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << QString::fromUtf8("слишком длинное имя файла (text)");
    QTest::newRow("EIO") << EIO << QStringLiteral("text");
    QTest::newRow("none") << 0 << QStringLiteral("text");
  }
  void reasonsInTheWindowsLanguage() {
    QFETCH(int, error);
    QTEST(ke::ui::SaveFailureReason(error, QStringLiteral("text")), "reason");
  }

  // A failure while the content is written leaves the file that was there as it was,
  // and no temporary file beside it.
  void failedWriteLeavesTheFileAsItWas_data() {
    QTest::addColumn<int>("size");       // bytes written; 0: the writer fails at once
    QTest::addColumn<bool>("writerOk");  // the writer reports success
    QTest::addColumn<QString>("reason");
    QTest::newRow("content not made") << 0 << false << Text(ke::ui::kContentFailedReason);
    QTest::newRow("content half made") << 3000 << false << Text(ke::ui::kContentFailedReason);
    // The first write stops short at the limit, the next one fails.
    QTest::newRow("disk full just past the limit") << 5000 << true << "File too large";
    QTest::newRow("disk full far into the content") << 100000 << true << "File too large";
  }
  void failedWriteLeavesTheFileAsItWas() {
    QFETCH(int, size);
    QFETCH(bool, writerOk);
    QFETCH(QString, reason);
    const QString folder = at(QStringLiteral("atomic-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("knife-edge-f100-r100-z10-h50-attenuation.png");
    const QByteArray old(2000, 'o');
    {
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(old), old.size());
    }
    RecordingSaver s;
    const QByteArray content(size, 'n');
    // The limit stops the new content at 4096 bytes.
    bool saved = true;
    WithFileSizeLimit(4096, [&] {
      saved = s.saver.save(
          path, [&](QIODevice& device) { return (size == 0 || device.write(content) == content.size()) && writerOk; });
    });
    QVERIFY(!saved);
    QCOMPARE(s.failures.size(), std::size_t{1});
    QCOMPARE(s.failures.front().reason, reason);
    QCOMPARE(Contents(path), old);
    QCOMPARE(Listing(folder), QStringList{QFileInfo(path).fileName()});
  }

  // The real report: a modal warning box with the path and the reason.
  void failureBox() {
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const ke::ui::FileSaver saver(&parent);
    const QString path = at("missing/") + QString(200, u'x') + ".png";
    BoxCloser closer;
    closer.arm();
    QVERIFY(!saver.save(path, QByteArrayView("x")));
    closer.disarm();
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    QCOMPARE(closer.boxes.front().title, QString::fromUtf8("Сохранение файла"));
    QCOMPARE(closer.boxes.front().icon, QMessageBox::Warning);
    QCOMPARE(closer.boxes.front().text,
             ke::ui::SaveFailureText({path, QString::fromUtf8("нет такой папки (No such file or directory)")}));
  }

  // Regression: the box of a 5,000-byte path was 553 x 1514 pixels on a 1024-pixel screen,
  // its reason and OK button off the screen. The path is cut in the middle, as the error
  // report cuts a long text; the box with its reason and button stays on the screen.
  void failureBoxOfAHugePath() {
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    const ke::ui::FileSaver saver(&parent);
    QString path = at("missing");
    while (path.size() < 5000) path += "/" + QString(200, u'd');
    path += "/chart.png";
    const QString reason = QString::fromUtf8("\n\nПричина: ");
    BoxCloser closer;
    QRect box, screen;
    bool buttonShown = false;
    closer.look = [&](QMessageBox& shown) {
      box = shown.frameGeometry();
      screen = shown.screen()->availableGeometry();
      QAbstractButton* ok = shown.button(QMessageBox::Ok);
      buttonShown =
          ok != nullptr && ok->isVisible() && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
    };
    closer.arm();
    QVERIFY(!saver.save(path, QByteArrayView("x")));
    closer.disarm();
    QCOMPARE(closer.boxes.size(), std::size_t{1});
    const BoxCloser::Box& shown = closer.boxes.front();
    QVERIFY2(screen.contains(box), qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY(buttonShown);
    QVERIFY(shown.wholeShown);
    QVERIFY(shown.text.contains(ke::ui::kReportCut));
    QVERIFY(shown.text.contains(reason));
    QVERIFY(shown.text.contains("/chart.png\n"));  // the end of the path kept
    QVERIFY(shown.text.size() < 600);
  }

  // -------------------------------------------------------------------------------------
  // The save dialog.

  // The name a save writes for the name typed (the formats offered and the selected one).
  void namesToSave_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("saved");
    const QStringList data{"csv"}, image{"png", "svg"};
    const QString longName = at(QString(300, u'n'));
    // clang-format off
    QTest::newRow("no suffix: the selected one's") << at("x") << data << "csv" << at("x.csv");
    QTest::newRow("an offered suffix") << at("x.svg") << image << "png" << at("x.svg");
    QTest::newRow("an image's suffix in the data dialog") << at("x.png") << data << "csv" << at("x.csv");
    QTest::newRow("in capitals") << at("x.SVG") << data << "csv" << at("x.csv");
    QTest::newRow("the data's suffix in the image dialog") << at("x.csv") << image << "svg" << at("x.svg");
    QTest::newRow("a suffix of no format of ours") << at("x.txt") << data << "csv" << at("x.txt");
    QTest::newRow("a device") << "/dev/null" << image << "png" << "/dev/null";
    QTest::newRow("a folder") << dir.path() << image << "png" << dir.path();
    QTest::newRow("a name longer than the file system takes") << longName << image << "png" << longName;
    // clang-format on
  }
  void namesToSave() {
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    QFETCH(QString, selected);
    QFETCH(QString, saved);
    QCOMPARE(ke::ui::NameToSave(typed, offered, selected), saved);
  }

  // Regression: "x.png" chosen in the data dialog was written as CSV text, "x.csv" in the
  // image dialog as PNG bytes.
  void dialogChangesAnotherFormatsSuffix() {
    ke::ui::SaveDialog dialog;
    dialog.setDialogFunction([&](const ke::ui::SaveDialogRequest& request) {
      return ke::ui::SaveDialogAnswer{at("x.png"), request.filters.value(0)};
    });
    const std::array formats = {ke::ui::kCsvFormat};
    const auto choice = dialog.ask(nullptr, "Save", "x.csv", formats);
    QVERIFY(choice.has_value());
    QCOMPARE(choice->path, at("x.csv"));
    QCOMPARE(choice->format, std::size_t{0});
  }

  // Regression: Qt's dialog kept a name over 255 bytes waiting without a word, and gave
  // "/dev/null" its default suffix (root then saved a plain /dev/null.png). Both are now
  // answered as typed, for the save to refuse with its reason; another format's suffix is
  // changed in the dialog, before the overwrite question.
  void qtDialogAnswersEveryName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answered");
    QTest::addColumn<QString>("reason");  // of the save of the answer; empty: saved
    const QString longName = at("qt-names/") + QString(300, u'n');
    // clang-format off
    QTest::newRow("a name over 255 bytes") << longName << longName + "" << Text(ke::ui::kNameTooLongReason);
    QTest::newRow("a device") << "/dev/null" << "/dev/null" << Text(ke::ui::kDeviceReason);
    QTest::newRow("the data's suffix") << at("qt-names/x.csv") << at("qt-names/x.png") << QString();
    const QString name252 = at("qt-names/") + QString(252, u'w');
    QTest::newRow("252 bytes without a suffix, which would pass 255") << name252 << name252 << QString();
    // clang-format on
  }
  void qtDialogAnswersEveryName() {
    QFETCH(QString, typed);
    QFETCH(QString, answered);
    QFETCH(QString, reason);
    const QString folder = at("qt-names");
    QVERIFY(QDir().mkpath(folder));
    ke::ui::SaveDialogRequest request;
    request.caption = "Save";
    request.startPath = QDir(folder).filePath("chart.png");
    request.filters = {ke::ui::NameFilter(ke::ui::kPngFormat), ke::ui::NameFilter(ke::ui::kSvgFormat)};
    request.suffixes = {"png", "svg"};
    AnswerNextDialog([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
      // A dialog that stays open is closed, and the empty answer fails the test.
      if (dialog->isVisible()) dialog->reject();
    });
    const ke::ui::SaveDialogAnswer answer = ke::ui::RunQtSaveDialog(request);
    QCOMPARE(answer.path, answered);
    RecordingSaver s;
    const bool saved = s.saver.save(answer.path, QByteArrayView("x"));
    QCOMPARE(saved, reason.isEmpty());
    if (!saved) QVERIFY2(s.failures.front().reason.startsWith(reason), qPrintable(s.failures.front().reason));
  }

  // The dialog opens in the folder of the last choice, with the suggested name and one
  // filter per format; a cancel changes nothing.
  void dialogRemembersTheFolder() {
    ke::ui::SaveDialog dialog;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(dialog.folder(), QFileInfo(documents).isDir() ? documents : QDir::homePath());

    std::vector<ke::ui::SaveDialogRequest> requests;
    QString answer;
    dialog.setDialogFunction([&](const ke::ui::SaveDialogRequest& request) {
      requests.push_back(request);
      return ke::ui::SaveDialogAnswer{answer, request.filters.value(0)};
    });
    dialog.setFolder(dir.path());
    const std::array formats = {ke::ui::kPngFormat, ke::ui::kSvgFormat};

    answer = at("lab/one.png");
    auto choice = dialog.ask(nullptr, "Save", "knife-edge-f100-r100-z10-h50-attenuation.png", formats);
    QVERIFY(choice.has_value());
    QCOMPARE(choice->path, at("lab/one.png"));
    QCOMPARE(requests.back().startPath, at("knife-edge-f100-r100-z10-h50-attenuation.png"));
    QCOMPARE(requests.back().caption, QStringLiteral("Save"));
    QCOMPARE(requests.back().filters,
             (QStringList{QString::fromUtf8("Изображение PNG (*.png)"), QString::fromUtf8("Рисунок SVG (*.svg)")}));
    QCOMPARE(requests.back().suffixes, (QStringList{"png", "svg"}));
    QCOMPARE(dialog.folder(), at("lab"));

    answer.clear();  // cancelled
    QVERIFY(!dialog.ask(nullptr, "Save", "next.png", formats).has_value());
    QCOMPARE(requests.back().startPath, at("lab/next.png"));
    QCOMPARE(dialog.folder(), at("lab"));

    QCOMPARE(&ke::ui::SaveDialog::forThisRun(), &ke::ui::SaveDialog::forThisRun());
  }

  void dialogFormat_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("filter");  // the filter selected in the dialog
    QTest::addColumn<int>("format");
    QTest::newRow("suffix and filter agree") << "a.png" << 0 << 0;
    QTest::newRow("the suffix decides") << "a.svg" << 0 << 1;
    QTest::newRow("in capitals") << "a.SVG" << 0 << 1;
    QTest::newRow("another suffix: the filter") << "a.jpg" << 1 << 1;
    QTest::newRow("no suffix: the filter") << "a" << 1 << 1;
  }
  void dialogFormat() {
    QFETCH(QString, name);
    QFETCH(int, filter);
    QFETCH(int, format);
    ke::ui::SaveDialog dialog;
    dialog.setDialogFunction([&](const ke::ui::SaveDialogRequest& request) {
      return ke::ui::SaveDialogAnswer{at(name), request.filters.value(filter)};
    });
    const std::array formats = {ke::ui::kPngFormat, ke::ui::kSvgFormat};
    const auto choice = dialog.ask(nullptr, "Save", "x.png", formats);
    QVERIFY(choice.has_value());
    QCOMPARE(choice->format, static_cast<std::size_t>(format));
  }

  // Qt's own dialog: a name typed without a suffix takes the selected filter's, and the
  // overwrite question is asked for that name.
  void qtDialog() {
    const QString folder = at("qt-dialog");
    QVERIFY(QDir().mkpath(folder));
    ke::ui::SaveDialogRequest request;
    request.caption = "Save";
    request.startPath = QDir(folder).filePath("knife-edge-f100-r100-z10-h50-attenuation.png");
    request.filters = {ke::ui::NameFilter(ke::ui::kPngFormat), ke::ui::NameFilter(ke::ui::kSvgFormat)};
    request.suffixes = {"png", "svg"};

    QString suggested;
    AnswerNextDialog([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      suggested = name->text();
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      types->setFocus();
      QTest::keyClick(types, Qt::Key_Down);  // as the user picks the SVG filter
      name->setText("chart");
      QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });
    ke::ui::SaveDialogAnswer answer = ke::ui::RunQtSaveDialog(request);
    QCOMPARE(suggested, QStringLiteral("knife-edge-f100-r100-z10-h50-attenuation.png"));
    QCOMPARE(answer.path, QDir(folder).filePath("chart.svg"));
    QCOMPARE(answer.selectedFilter, ke::ui::NameFilter(ke::ui::kSvgFormat));

    // chart.png exists: typing "chart" under the PNG filter asks about chart.png.
    QFile existing(QDir(folder).filePath("chart.png"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QString question;
    AnswerNextDialog([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      QVERIFY(dialog != nullptr);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText("chart");
      AnswerNextDialog([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        QVERIFY(message != nullptr);
        question = message->text();
        message->button(QMessageBox::Yes)->click();
      });
      QMetaObject::invokeMethod(dialog, "accept");  // as the Save button does
    });
    answer = ke::ui::RunQtSaveDialog(request);
    QVERIFY2(question.contains("chart.png"), qPrintable(question));
    QCOMPARE(answer.path, QDir(folder).filePath("chart.png"));
  }
};

QTEST_MAIN(FileSavingTest)
#include "file_saving_test.moc"
