// Reads every entry of arbitrary bytes with Qt's ZIP reader, as the resource
// package reader does, whenever the reader's check of the declared sizes
// accepts the archive: no entry may then make Qt allocate past the limit or
// read past the archive.
#include <cstddef>
#include <cstdint>

#include <QtCore/QBuffer>
#include <QtCore/QByteArray>
#include <QtGui/private/qzipreader_p.h>

#include "services/resources/WyResourceChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QByteArray archive(reinterpret_cast<const char*>(data), static_cast<int>(size));
  QBuffer buffer(&archive);
  buffer.open(QIODevice::ReadOnly);
  QZipReader zip(&buffer);
  const QVector<QZipReader::FileInfo> entries = zip.fileInfoList();
  if (!WyResourceChecks::EntrySizesFit(archive, entries.size()))
    return 0;
  for (const QZipReader::FileInfo& entry : entries)
    zip.fileData(entry.filePath);
  return 0;
}
