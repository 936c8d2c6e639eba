// A file system that fills up, for tests of what a full disk does: a small
// tmpfs mounted on a folder in a mount namespace of a forked child's own, so
// that nothing outside the child sees it.
#pragma once
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

#include <QtCore/QFile>
#include <QtCore/QString>

#include "support/ForkedChild.h"

// The exit code of a child that cannot mount (the test then skips: it needs
// root, or a user namespace allowed to mount).
constexpr int kNoSmallTmpfs = 77;

// The exit code of f() run in a forked child with a tmpfs of `size` (mount's
// "size=" value, e.g. "64k") mounted on the folder; kNoSmallTmpfs when the
// mount fails, -1 when the child does not exit normally.
template <class F>
int exitCodeOnSmallTmpfs(const QString& folder, const char* size, F&& f)
{
  return exitCodeInChild([&] {
    const QByteArray options = QByteArray("size=") + size;
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) != 0)
      return kNoSmallTmpfs;
    return f();
  });
}

// Fills the file system of the folder with a file of its own until no more
// than `leave` bytes are free; false when it cannot write there.
inline bool FillLeaving(const QString& folder, qint64 leave)
{
  QFile filler(folder + "/filler");
  if (!filler.open(QIODevice::WriteOnly))
    return false;
  const QByteArray page(4096, 'f');
  const QByteArray native = QFile::encodeName(folder);
  struct statvfs status = {};
  while (::statvfs(native.constData(), &status) == 0 && qint64(status.f_bavail * status.f_bsize) > leave &&
         filler.write(page) == page.size() && filler.flush())
    ;
  filler.close();
  return true;
}
