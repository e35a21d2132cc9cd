// SPDX-License-Identifier: MIT
#include "ui/files/replacing_device.h"

namespace ke::ui {

ReplacingDevice::~ReplacingDevice() { discard(); }

cli::SaveProblem ReplacingDevice::openFor(const std::string& path) {
  // Drops an earlier save left uncommitted and closes its device before another path is opened.
  discard();
  const cli::SaveProblem problem = file_.Open(path);
  if (!problem) QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  return problem;
}

qint64 ReplacingDevice::writeData(const char* data, qint64 size) {
  // The sign is checked before the cast, which would turn -1 into a huge std::size_t.
  if (size < 0 || !file_.Write(data, static_cast<std::size_t>(size))) return -1;
  return size;
}

bool ReplacingDevice::commit() {
  // Not open after a refused openFor(), yet Commit() still runs and gives the result.
  if (isOpen()) QIODevice::close();
  return file_.Commit();
}

void ReplacingDevice::discard() {
  if (isOpen()) QIODevice::close();
  file_.Discard();
}

}  // namespace ke::ui
