// SPDX-License-Identifier: MIT
// Saving files: the write through a temporary file and its failures (a real failure of
// the system each, also as root), that a failed write leaves the file as it was, the
// failure box, the save dialog's folder and format, and Qt's dialog itself.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

#include "support/box_closer.h"
#include "ui/files/file_saver.h"
#include "ui/files/save_dialog.h"

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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
    QTest::newRow("a file in place of the folder") << at("kinds/file/chart.png")
                                                   << QString::fromUtf8("нет такой папки (Not a directory)");
    QTest::newRow("a folder in place of the file") << at("kinds/folder") << "Filename refers to a directory";
    QTest::newRow("a folder of the kernel's") << "/proc/knife-edge-chart.png" << noFolder;
    QTest::newRow("a name too long") << at("kinds/") + QString(300, u'n') + ".png"
                                     << QString::fromUtf8("слишком длинное имя файла (File name too long)");
    QTest::newRow("a pipe") << at("kinds/pipe") << Text(ke::ui::kNotAFileReason);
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
    struct stat pipe{};
    QCOMPARE(stat(QFile::encodeName(at("kinds/pipe")).constData(), &pipe), 0);
    QVERIFY(S_ISFIFO(pipe.st_mode));  // still the pipe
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
      saved = s.saver.save(path, [&](QIODevice& device) {
        return (size == 0 || device.write(content) == content.size()) && writerOk;
      });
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

  // -------------------------------------------------------------------------------------
  // The save dialog.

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
