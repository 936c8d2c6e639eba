#include "documents/files/WyDwlFileManager.h"

#include <map>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSysInfo>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include "documents/files/WyFileBuf.h"

namespace
{
// Lock-file path → the stream that keeps it open, for the files this process
// wrote.
std::map<QString, CWyFileBufPtr>& fileBufPtrMap()
{
  static std::map<QString, CWyFileBufPtr> s_fileBufPtrMap;
  return s_fileBufPtrMap;
}

QString lockFilePath(const QString& path, const char* suffix)
{
  const QFileInfo info(path);
  return info.path() + QDir::separator() + info.completeBaseName() + QLatin1String(suffix);
}

// Decoded as the system encodes its environment (UTF-8 here), so that a
// non-ASCII name is written once, not encoded twice.
QString userName()
{
  const QString user = qEnvironmentVariable("USER");
  return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

struct LockData
{
  QString user = userName();
  QString machine = QSysInfo::machineHostName();
  QString time = QLocale::system().toString(QDateTime::currentDateTime(), "dd MMM yyyy hh:mm:ss");
};

// XML without an encoding in its declaration is UTF-8 to every reader, so it
// is written so whatever the locale.
QByteArray dwl2Text(const LockData& data)
{
  QString text;
  QXmlStreamWriter writer(&text);
  writer.setAutoFormatting(true);
  writer.setAutoFormattingIndent(2);
  writer.writeStartDocument();
  writer.writeStartElement("whprops");
  writer.writeTextElement("username", data.user);
  writer.writeTextElement("machinename", data.machine);
  writer.writeTextElement("datetime", data.time);
  writer.writeEndElement();
  writer.writeEndDocument();
  return text.toUtf8();
}

QByteArray dwlText(const LockData& data)
{
  return (data.user + '\n' + data.machine + '\n' + data.time + '\n').toLocal8Bit();
}

// Writes the file, then keeps it open for reading (and so mapped) while this
// process holds it. False when it cannot be created.
bool writeAndKeepOpen(const QString& path, const QByteArray& bytes)
{
  CWyFileBufPtr pWriter = OdRxObjectImpl<CWyFileBuf>::createObject();
  if (!pWriter->Open(path, Oda::kFileWrite, Oda::kCreateAlways, Oda::kShareDenyNo))
    return false;
  pWriter->putBytes(bytes.constData(), OdUInt32(bytes.size()));
  pWriter->Close();
  pWriter.release();

  CWyFileBufPtr pKeeper = OdRxObjectImpl<CWyFileBuf>::createObject();
  if (pKeeper->Open(path, Oda::kFileRead, Oda::kOpenExisting, Oda::kShareDenyNo))
    fileBufPtrMap()[path] = pKeeper;
  return true;
}

void deleteHeld(const QString& path)
{
  const auto entry = fileBufPtrMap().find(path);
  if (entry == fileBufPtrMap().end())
    return;
  const CWyFileBufPtr pHeld = entry->second;
  pHeld->Close();
  fileBufPtrMap().erase(entry);
  QFile::remove(path);
}

void deleteIfThere(const QString& path)
{
  if (QFileInfo::exists(path))
    CWyDwlFileManager::DeleteDwlFile(path);
}

bool hasContent(const QString& path)
{
  return QFileInfo(path).size() > 0;
}

// True when it assigned a value. The text of an element is the token after
// its start; a start element there (XML written without line breaks) is
// looked at in turn rather than passed over.
bool readDwl2(const QString& path, QString& userName, QString& machineName)
{
  QFile file(path);
  if (!hasContent(path) || !file.open(QIODevice::ReadOnly))
    return false;
  bool found = false;
  QXmlStreamReader reader(&file);
  QXmlStreamReader::TokenType token = reader.readNext();
  while (!reader.atEnd() && !reader.hasError())
  {
    if (token != QXmlStreamReader::StartElement)
    {
      token = reader.readNext();
      continue;
    }
    const QString name = reader.name().toString();
    token = reader.readNext();
    const QString text = reader.text().toString();
    QString* pTarget = name.compare("username", Qt::CaseInsensitive) == 0      ? &userName
                       : name.compare("machinename", Qt::CaseInsensitive) == 0 ? &machineName
                                                                                : nullptr;
    if (pTarget)
    {
      *pTarget = text;
      found = true;
    }
  }
  return found;
}

void readDwl(const QString& path, QString& userName, QString& machineName)
{
  QFile file(path);
  if (!hasContent(path) || !file.open(QIODevice::ReadOnly | QIODevice::Text))
    return;
  for (QString* pTarget : {&userName, &machineName})
  {
    if (file.atEnd())
      return;
    QByteArray line = file.readLine();
    if (line.endsWith('\n'))
      line.chop(1);
    *pTarget = QString::fromLocal8Bit(line);
  }
}
} // namespace

bool CWyDwlFileManager::WriteDwlFile(QString drawingPath)
{
  const LockData data;
  const QString dwl2 = lockFilePath(drawingPath, ".dwl2");
  const QString dwl = lockFilePath(drawingPath, ".dwl");
  deleteIfThere(dwl2);
  deleteIfThere(dwl);
  writeAndKeepOpen(dwl2, dwl2Text(data));
  return writeAndKeepOpen(dwl, dwlText(data));
}

void CWyDwlFileManager::DeleteDwlFile(QString path)
{
  deleteHeld(lockFilePath(path, ".dwl2"));
  deleteHeld(lockFilePath(path, ".dwl"));
}

void CWyDwlFileManager::ReadDwlFile(QString path, QString& userName, QString& machineName)
{
  if (!readDwl2(lockFilePath(path, ".dwl2"), userName, machineName))
    readDwl(lockFilePath(path, ".dwl"), userName, machineName);
}
