#include "services/diagnostics/WyLogging.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include "services/diagnostics/WyPrivateFile.h"

namespace WyLogging
{
namespace
{
const char* const kDuplicateIdentifier = "duplicate Log-Identifier";

// Header names whose values are credentials: the logs are plain files.
bool isCredentialHeader(const QByteArray& name)
{
  const QByteArray lower = name.toLower();
  static const char* const kNames[] = {"authorization", "proxy-authorization", "cookie",
                                       "set-cookie"};
  for (const char* credential : kNames)
    if (lower == credential)
      return true;
  static const char* const kParts[] = {"token", "api-key", "apikey", "secret"};
  for (const char* part : kParts)
    if (lower.contains(part))
      return true;
  return false;
}

void appendHeader(QByteArray& record, const QByteArray& name, const QByteArray& value)
{
  record += name;
  record += " : ";
  record += isCredentialHeader(name) ? QByteArray("<redacted>") : value;
  record += "\n";
}

// The longest file name the file systems take (NAME_MAX), in bytes.
constexpr int kMaxFileNameBytes = 255;
// Of that, at most this much goes to the extension; the name gets the rest.
constexpr int kMaxExtensionBytes = 64;
// A shortened part ends in "~" and this many hex digits of the SHA-256 of the
// whole part, so that long names which begin alike stay apart.
constexpr int kDigestDigits = 32;

int systemSize(const QString& text)
{
  return QFile::encodeName(text).size();
}

// A part of a log's file name. The system would end the name at a NUL, and
// the path it writes must be the one GetLogFilePath answers.
QString namePart(const QString& text)
{
  QString part = CWyLogging::ProcessLogIdentifier(text);
  part.replace(QChar(0), QLatin1Char('_'));
  return part;
}

// The part itself when it fits in maxBytes, else as much of its beginning as
// fits before "~" and the digest.
QString fitted(const QString& part, int maxBytes)
{
  if (systemSize(part) <= maxBytes)
    return part;
  const QByteArray hash = QCryptographicHash::hash(part.toUtf8(), QCryptographicHash::Sha256);
  const QString digest = QLatin1Char('~') + QString::fromLatin1(hash.toHex().left(kDigestDigits));
  QString beginning = part.left(maxBytes - digest.size());
  while (!beginning.isEmpty() && (systemSize(beginning) + digest.size() > maxBytes ||
                                  QChar(beginning.back()).isHighSurrogate()))
    beginning.chop(1);
  return beginning + digest;
}

// "<name>-<ms>.<extension>", within kMaxFileNameBytes.
QString logFileName(const QString& fileName, const QString& extension)
{
  const QString stamp =
    QLatin1Char('-') + QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char('.');
  const QString tail = stamp + fitted(namePart(extension), kMaxExtensionBytes);
  return fitted(namePart(fileName), kMaxFileNameBytes - systemSize(tail)) + tail;
}
} // namespace

CWyLogging& CWyLogging::instance()
{
  static CWyLogging logging;
  return logging;
}

void CWyLogging::CreateLog(const QString& identifier, const QString& fileName,
                           const QString& extension)
{
  std::lock_guard<std::mutex> lock(m_mapMutex);
  if (m_logs.count(CWyString(identifier)))
    throw kDuplicateIdentifier;
  createLogLocked(identifier, fileName, extension);
}

void CWyLogging::CreateLogIfNotCreated(const QString& identifier)
{
  findOrCreateLog(identifier);
}

QString CWyLogging::GetLogFilePath(const QString& identifier)
{
  const std::shared_ptr<LogFile> log = findLog(identifier);
  return log ? static_cast<const QString&>(log->m_path) : QString();
}

void CWyLogging::AutoLogging(bool on, const QString& identifier)
{
  const std::shared_ptr<LogFile> log = findOrCreateLog(identifier);
  std::lock_guard<std::mutex> lock(log->m_mutex);
  log->m_bAutoLogging = on;
}

void CWyLogging::WriteToLog(const QString& text, const QString& identifier)
{
  write(*findOrCreateLog(identifier), text.toUtf8());
}

void CWyLogging::WriteToLog(QByteArray data, QString identifier)
{
  if (const std::shared_ptr<LogFile> log = findLog(identifier))
    write(*log, data);
}

void CWyLogging::WriteToLog(const QNetworkRequest* pRequest, const QString& identifier)
{
  QByteArray record;
  for (const QByteArray& name : pRequest->rawHeaderList())
    appendHeader(record, name, pRequest->rawHeader(name));
  write(*findOrCreateLog(identifier), record);
}

void CWyLogging::WriteToLog(QNetworkReply* pReply, const QByteArray& message,
                            const QString& identifier)
{
  QByteArray record;
  for (const QNetworkReply::RawHeaderPair& header : pReply->rawHeaderPairs())
    appendHeader(record, header.first, header.second);
  record += "\nMessage: ";
  record += message;
  record += "\n\n";
  write(*findOrCreateLog(identifier), record);
}

QString CWyLogging::ProcessLogIdentifier(QString identifier)
{
  for (const QChar ch : QStringLiteral("\\/:*?\"<>|"))
    identifier.replace(ch, QLatin1Char('_'));
  return identifier;
}

std::shared_ptr<LogFile> CWyLogging::findLog(const QString& identifier)
{
  std::lock_guard<std::mutex> lock(m_mapMutex);
  const auto found = m_logs.find(CWyString(identifier));
  return found == m_logs.end() ? nullptr : found->second;
}

std::shared_ptr<LogFile> CWyLogging::findOrCreateLog(const QString& identifier)
{
  std::lock_guard<std::mutex> lock(m_mapMutex);
  const auto found = m_logs.find(CWyString(identifier));
  if (found != m_logs.end())
    return found->second;
  return createLogLocked(identifier, identifier, QStringLiteral("log"));
}

std::shared_ptr<LogFile> CWyLogging::createLogLocked(const QString& identifier,
                                                     const QString& fileName,
                                                     const QString& extension)
{
  auto log = std::make_shared<LogFile>();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // A fresh Linux account may have no documents folder yet; without it
  // every record would be lost.
  QDir().mkpath(folder);
  log->m_path = CWyString(folder + QLatin1Char('/') + logFileName(fileName, extension));
  m_logs.emplace(CWyString(identifier), log);
  return log;
}

void CWyLogging::write(LogFile& log, const QByteArray& record)
{
  std::lock_guard<std::mutex> lock(log.m_mutex);
  if (!log.m_bAutoLogging)
    return;
  QByteArray line =
      QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz")).toUtf8();
  line += " - ";
  line += record;
  line += "\n";
  WyPrivateFile::Append(log.m_path, line);
}
} // namespace WyLogging
