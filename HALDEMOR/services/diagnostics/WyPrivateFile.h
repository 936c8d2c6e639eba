// Files that only their owner may read: the diagnostic logs carry paths,
// assertion texts and network headers, so they are created with mode 0600,
// never through a symbolic link, and appended to with one write per record.
#pragma once

class QByteArray;
class QString;

namespace WyPrivateFile
{
// Creates the folder with mode 0700 when it is missing. True when it is a
// real folder (not a link) owned by this user that no one else may enter.
bool EnsurePrivateFolder(const QString& folder);

// Appends the bytes to the file, creating it with mode 0600. False when the
// file cannot be opened (it is a link, the folder is missing) or the write
// fails; nothing is kept open.
bool Append(const QString& path, const QByteArray& bytes);
} // namespace WyPrivateFile
