// WyLogging::CWyLogging: the process-wide set of named log files that the
// application and its plug-ins write to by identifier, chiefly to record
// network traffic. Each log is one file in the user's documents folder named
// "<name>-<ms since the epoch at creation>.<extension>"; every record is one
// line "dd.MM.yyyy hh:mm:ss.zzz - <record>", and the file is opened and
// closed for each record so that it is complete on disk at every moment.
//
// Names and extensions pass through ProcessLogIdentifier before they become
// a path, so no identifier leaves the documents folder; a NUL becomes "_"
// too, and a name too long for the file system keeps its beginning and ends
// in a digest of the whole. Records go only to a plain file of the user's
// with a single name: a link, a FIFO or a second hard link placed at a log's
// name gets none. Credential headers of requests and replies are written as
// "<redacted>".
#pragma once
#include <map>
#include <memory>
#include <mutex>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "core/WyString.h"

class QNetworkReply;
class QNetworkRequest;

namespace WyLogging
{
struct LogFile
{
  CWyString m_path;
  std::mutex m_mutex; // serialises the records of this log
  bool m_bAutoLogging = true;
};

class HALDEMOR_EXPORT CWyLogging
{
public:
  static CWyLogging& instance();

  // Throws the C string "duplicate Log-Identifier" when the identifier has
  // a log already.
  void CreateLog(const QString& identifier, const QString& fileName, const QString& extension);
  void CreateLogIfNotCreated(const QString& identifier);
  // Empty for an identifier without log.
  QString GetLogFilePath(const QString& identifier);
  void AutoLogging(bool on, const QString& identifier);

  void WriteToLog(const QString& text, const QString& identifier);
  // Only to an existing log: this form never creates one.
  void WriteToLog(QByteArray data, QString identifier);
  void WriteToLog(const QNetworkRequest* pRequest, const QString& identifier);
  void WriteToLog(QNetworkReply* pReply, const QByteArray& message, const QString& identifier);

  static QString ProcessLogIdentifier(QString identifier);

private:
  CWyLogging() = default;

  std::shared_ptr<LogFile> findLog(const QString& identifier);
  std::shared_ptr<LogFile> findOrCreateLog(const QString& identifier);
  std::shared_ptr<LogFile> createLogLocked(const QString& identifier, const QString& fileName,
                                           const QString& extension);
  static void write(LogFile& log, const QByteArray& record);

  // Logs are made from any thread by their first record, so the map has a
  // lock of its own; it is never held while a record is written.
  std::mutex m_mapMutex;
  std::map<CWyString, std::shared_ptr<LogFile>> m_logs;
};
} // namespace WyLogging
