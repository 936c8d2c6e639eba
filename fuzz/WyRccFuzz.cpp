// Registers arbitrary bytes as a Qt resource file whenever the resource
// package reader's check accepts them, then lists and reads everything under
// ":/". Qt's resource system follows the file's offsets without knowing its
// size, so whatever the check lets through must be read inside the bytes.
#include <cstddef>
#include <cstdint>

#include <QtCore/QByteArray>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QResource>

#include "services/resources/WyResourceChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  // The fuzzer's own buffer, exactly as long as the input: a read past it is
  // a read past the file.
  const QByteArray rcc = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                 static_cast<int>(size));
  const uchar* bytes = reinterpret_cast<const uchar*>(rcc.constData());
  if (!WyResourceChecks::IsWholeRcc(rcc) || !QResource::registerResource(bytes))
    return 0;
  QDirIterator entries(QStringLiteral(":/"), QDir::AllEntries | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
  while (entries.hasNext())
  {
    QFile file(entries.next());
    if (file.open(QIODevice::ReadOnly))
      file.readAll();
  }
  QResource::unregisterResource(bytes);
  return 0;
}
