// Files that only their owner may read: the diagnostic logs carry paths,
// assertion texts and network headers, so they are created with mode 0600,
// never through a symbolic link, and appended to with one write per record.
// Names are predictable, so whatever another process placed at one first (a
// link, a second hard link, a FIFO) is refused rather than written through.
#pragma once
#include "HaldemorExport.h"

class QByteArray;
class QString;

namespace WyPrivateFile
{
// Creates the folder with mode 0700 when it is missing. True when it is a
// real folder (not a link) owned by this user that no one else may enter.
HALDEMOR_EXPORT bool EnsurePrivateFolder(const QString& folder);

// Makes the folder `name` in the folder `parent` unless it is there, never
// through a link at either of them. True when `name` is then a real folder
// owned by this user. A new folder gets mode 0700; `ownerOnly` also takes
// the group's and others' rights from one that was there.
HALDEMOR_EXPORT bool MakeFolderIn(const QString& parent, const QString& name, bool ownerOnly);

// Appends the bytes to the file, creating it with mode 0600. False, without
// writing or waiting, when the path is no plain file of this user's with a
// single name (a link, a FIFO, a second hard link), its folder is missing or
// the write fails; nothing is kept open.
HALDEMOR_EXPORT bool Append(const QString& path, const QByteArray& bytes);
} // namespace WyPrivateFile
