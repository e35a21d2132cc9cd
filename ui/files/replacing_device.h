// SPDX-License-Identifier: MIT
#pragma once

// The program's saver (cli/replacing_file.h) as a Qt device, for writers that write into
// a QIODevice themselves (QPdfWriter): each write goes into the temporary file beside the
// target, and the first that fails is kept, so that the writer on top, which does not
// look at what its writes return, cannot have a truncated file put in place: commit()
// fails with that write's reason.

#include <QIODevice>
#include <string>

#include "cli/replacing_file.h"

namespace ke::ui {

class ReplacingDevice final : public QIODevice {
 public:
  ReplacingDevice() = default;
  ~ReplacingDevice() override;  // without commit, the temporary file is removed

  // Examines `path` and opens the temporary file for writing; the problem when it cannot.
  cli::SaveProblem openFor(const std::string& path);

  // Closes the device and renames the file into place; false when a write, the flush,
  // the close or the rename failed (problem() says why), the target then as it was.
  bool commit();
  // Closes the device and drops what was written.
  void discard();

  const cli::SaveProblem& problem() const { return file_.Problem(); }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  cli::ReplacingFile file_;
};

}  // namespace ke::ui
