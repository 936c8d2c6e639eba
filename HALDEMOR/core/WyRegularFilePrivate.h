// Files the library reads by name that others may have placed: a FIFO or a
// device at such a name would hold the reader until some writer came, and a
// huge file would be read whole. These tests and reads never wait on one.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace WyRegularFile
{
// Something other than a regular file stands at the path (links followed);
// decided without opening it. False for a missing path.
bool IsOtherThanRegular(const QString& path);
// Up to `limit` bytes from the start of the regular file at the path, opened
// without waiting; false, with nothing read, when no regular file opens there.
bool ReadHead(const QString& path, qint64 limit, QByteArray& bytes);
} // namespace WyRegularFile
