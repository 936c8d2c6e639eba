/*
 * Gathers a diagnostics bundle: a time-stamped folder holding a system profile, crash reports and
 * copies of the user's settings. AttachPerformanceLog drives it: it reads the source folders from
 * performance.log, makes the bundle folder, then runs the steps that fill it. The steps share
 * static members and do nothing while m_DestFolder is empty, so it has to be set before them. File
 * copies go through TreeCopy, which resolves links first and then holds the real path against the
 * permitted roots and the limits.
 */
#include "services/diagnostics/WyPerformanceLog.h"

#include <set>
#include <sys/utsname.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamWriter>

#include "services/diagnostics/WyPrivateFile.h"

QString CWyPerformanceLog::m_userAppData;
QString CWyPerformanceLog::m_tempPath;
QString CWyPerformanceLog::m_programDataPath;
QString CWyPerformanceLog::m_defaultFilesPath;
// Empty means there is no bundle.
QString CWyPerformanceLog::m_DestFolder;
QString CWyPerformanceLog::m_diagnosticReportsPath = QStringLiteral("/var/crash");
// While this is empty, AllowedRoots falls back to defaultRoots.
QStringList CWyPerformanceLog::m_allowedRoots;
// Files and folders count together, and each TreeCopy starts with the full amount, so both limits
// hold per copy and not for the whole bundle.
int CWyPerformanceLog::m_maxCopyEntries = 10000;
qint64 CWyPerformanceLog::m_maxCopyBytes = qint64(256) * 1024 * 1024;
QDateTime (*CWyPerformanceLog::m_pClock)() = &QDateTime::currentDateTime;

namespace
{
QString join(const QString& folder, const QString& name)
{
  return folder + QDir::separator() + name;
}

void makeWritable(const QString& path)
{
  // Adds the owner's write permission to what is there; a copy takes over the source's
  // permissions, so a read-only source would leave a read-only copy.
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner |
                                  QFileDevice::WriteUser);
}

// Makes the folder unless it is there, and answers its path.
QString makeFolder(const QString& parent, const QString& name)
{
  // The result of mkdir is not looked at: if the folder could not be made, TreeCopy finds no
  // canonical destination and copies nothing.
  QDir(parent).mkdir(name);
  return join(parent, name);
}

bool isBelow(const QString& canonicalPath, const QString& canonicalRoot)
{
  // canonicalFilePath answers an empty string for a path that does not exist, so a dangling link
  // is below nothing.
  if (canonicalPath.isEmpty())
    return false;
  // Needed because the test below would look for a path starting with "//".
  if (canonicalRoot == QLatin1String("/"))
    return true;
  // The added slash keeps siblings apart: with the root "/srv/data", "/srv/data/a" passes and
  // "/srv/data2" does not.
  return canonicalPath == canonicalRoot || canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

bool isBelowAny(const QString& canonicalPath, const QStringList& canonicalRoots)
{
  for (const QString& root : canonicalRoots)
    if (isBelow(canonicalPath, root))
      return true;
  return false;
}

QStringList canonicalFolders(const QStringList& folders)
{
  // Missing folders must be dropped: their canonical path is empty, and an empty root in isBelow
  // would match every absolute path.
  QStringList canonical;
  for (const QString& folder : folders)
  {
    const QFileInfo info(folder);
    if (!folder.isEmpty() && info.isDir())
      canonical.append(info.canonicalFilePath());
  }
  canonical.removeDuplicates();
  return canonical;
}

QStringList defaultRoots()
{
  QStringList roots = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
  roots += QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
  roots += QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  roots += QCoreApplication::applicationDirPath();
  return roots;
}

// One tree copy: the roots its sources must stay in, the folder it writes
// (never read from), the folders already copied (links may lead back), and
// what is left of its limits.
class TreeCopy
{
public:
  // The target has to exist before this runs, since a missing one has no canonical path. The empty
  // destination then makes readable() refuse every absolute path.
  TreeCopy(QStringList roots, const QString& target)
      : m_roots(std::move(roots)),
        m_destination(QFileInfo(target).canonicalFilePath()),
        m_entriesLeft(CWyPerformanceLog::m_maxCopyEntries),
        m_bytesLeft(CWyPerformanceLog::m_maxCopyBytes)
  {
  }

  void Run(const QString& source)
  {
    const QFileInfo info(source);
    if (!source.isEmpty() && !m_destination.isEmpty() && info.isDir() &&
        readable(info.canonicalFilePath()))
      copyFolder(info.canonicalFilePath(), m_destination);
  }

  // A single file, by the same rules as the files of a tree.
  bool CopyFile(const QFileInfo& source, const QString& targetFile)
  {
    // A file too large for the remaining bytes is skipped without ending the copy: with 100 bytes
    // left, one of 150 is passed over and a later one of 60 still goes in, leaving 40.
    if (m_entriesLeft <= 0 || !source.isFile() || !readable(source.canonicalFilePath()) ||
        source.size() > m_bytesLeft)
      return false;
    // Copies from the resolved path that was checked, while the target keeps the name of the link.
    // QFile::copy does not overwrite, so an existing target counts as a failure.
    const bool copied = QFile::copy(source.canonicalFilePath(), targetFile);
    if (copied)
    {
      --m_entriesLeft;
      m_bytesLeft -= source.size();
    }
    return copied;
  }

private:
  bool readable(const QString& canonicalPath) const
  {
    // Leaving out the destination stops a copy from descending into its own output when the bundle
    // lies inside a source tree.
    return isBelowAny(canonicalPath, m_roots) && !isBelow(canonicalPath, m_destination);
  }

  void copyFolder(const QString& source, const QString& target)
  {
    // Entered before the descent, so that a link back to this folder or to a parent of it is
    // recognised and the recursion ends.
    m_visited.insert(source);
    const QDir sourceDir(source);
    const QFileInfoList folders =
        sourceDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo& folder : folders)
    {
      const QString canonical = folder.canonicalFilePath();
      // A folder reachable by several links is copied once, under the name met first.
      if (m_entriesLeft <= 0 || !readable(canonical) || m_visited.count(canonical))
        continue;
      // The whole name: v1.2 and v1.3 stay apart.
      const QString name = folder.fileName();
      // mkdir also fails when the folder is there already; that case is accepted and the contents
      // are merged into it.
      if (!QDir(target).mkdir(name) && !QFileInfo(join(target, name)).isDir())
        continue;
      --m_entriesLeft;
      copyFolder(canonical, QDir::toNativeSeparators(join(target, name)));
    }
    // Files come after the subfolders, so deep levels draw on the limits before the files of this
    // folder do.
    const QFileInfoList files = sourceDir.entryInfoList(QDir::Files, QDir::NoSort);
    for (const QFileInfo& file : files)
    {
      const QString targetFile = QDir::toNativeSeparators(join(target, file.fileName()));
      CopyFile(file, targetFile);
      if (QFileInfo::exists(targetFile))
        makeWritable(targetFile);
    }
  }

  QStringList m_roots;
  QString m_destination;
  std::set<QString> m_visited;
  int m_entriesLeft;
  qint64 m_bytesLeft;
};

void copyTree(const QString& source, const QString& target, const QStringList& roots)
{
  TreeCopy(roots, target).Run(source);
}

void copySingleFile(const QString& source, const QString& targetFolder, const QString& name)
{
  // The target folder must exist. The file gets limits of its own, so only one larger than
  // m_maxCopyBytes is refused for size.
  if (source.isEmpty())
    return;
  TreeCopy(CWyPerformanceLog::AllowedRoots(), targetFolder)
      .CopyFile(QFileInfo(source), join(targetFolder, name));
}

// The parent of the user-data folder, or the folder itself when it has none.
QString userDataParent()
{
  if (CWyPerformanceLog::m_userAppData.isEmpty())
    return QString();
  // If cdUp fails, dir stays where it was, which gives the fallback to the folder itself.
  QDir dir(CWyPerformanceLog::m_userAppData);
  dir.cdUp();
  return dir.absolutePath();
}

// Lines 1 to 4 of the file; missing lines leave their members alone.
void readPerformanceLog(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return;
  // The order here is the order of the lines in the file. A file of two lines sets the first two
  // members and leaves the others as an earlier call left them; a blank line empties its member.
  QString* const members[] = {&CWyPerformanceLog::m_userAppData, &CWyPerformanceLog::m_tempPath,
                              &CWyPerformanceLog::m_programDataPath,
                              &CWyPerformanceLog::m_defaultFilesPath};
  QTextStream stream(&file);
  for (QString* pMember : members)
  {
    if (stream.atEnd())
      break;
    *pMember = stream.readLine();
  }
}

void writeFileElement(QXmlStreamWriter& xml, const QString& path)
{
  // A file that cannot be opened leaves out its element, and the profile goes on with the next.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return;
  xml.writeStartElement(QStringLiteral("file"));
  xml.writeAttribute(QStringLiteral("path"), path);
  xml.writeCharacters(QString::fromUtf8(file.readAll()));
  xml.writeEndElement();
}

void writeKernelElement(QXmlStreamWriter& xml)
{
  struct utsname names = {};
  if (uname(&names) != 0)
    return;
  xml.writeStartElement(QStringLiteral("uname"));
  xml.writeAttribute(QStringLiteral("sysname"), QString::fromLocal8Bit(names.sysname));
  xml.writeAttribute(QStringLiteral("nodename"), QString::fromLocal8Bit(names.nodename));
  xml.writeAttribute(QStringLiteral("release"), QString::fromLocal8Bit(names.release));
  xml.writeAttribute(QStringLiteral("version"), QString::fromLocal8Bit(names.version));
  xml.writeAttribute(QStringLiteral("machine"), QString::fromLocal8Bit(names.machine));
  xml.writeEndElement();
}
} // namespace

CWyPerformanceLog::CWyPerformanceLog() = default;

CWyPerformanceLog::~CWyPerformanceLog() = default;

QStringList CWyPerformanceLog::AllowedRoots()
{
  // Worked out anew on each call, so changed settings and folders made in the meantime count at
  // once.
  return canonicalFolders(m_allowedRoots.isEmpty() ? defaultRoots() : m_allowedRoots);
}

void CWyPerformanceLog::AttachPerformanceLog()
{
  const QStringList locations = QStandardPaths::standardLocations(QStandardPaths::ConfigLocation);
  if (locations.isEmpty())
    return;
  readPerformanceLog(locations.first() + QStringLiteral("/performance.log"));

  // A collection that makes no bundle leaves none to be sent.
  m_DestFolder.clear();
  // The bundle goes beside the user's data, so that folder must be one of ours.
  const QString parent = userDataParent();
  // The check needs the real path: a user-data folder reached through a link is judged by where it
  // leads.
  const QString canonicalParent = QFileInfo(parent).canonicalFilePath();
  if (parent.isEmpty() || !isBelowAny(canonicalParent, AllowedRoots()))
    return;
  // The clock makes the bundle's name predictable: a link placed at it, or at
  // "Crash Logs", would take the whole bundle out of the roots.
  const QString crashLogs = QStringLiteral("Crash Logs");
  // The time goes down to milliseconds, so a bundle made at 14:07:09.042 has a name ending in
  // 140709042.
  const QString name = QStringLiteral("Crash_Log_%1")
                           .arg(m_pClock().toString(QStringLiteral("yyMMddhhmmsszzz")));
  if (!WyPrivateFile::MakeFolderIn(canonicalParent, crashLogs, false) ||
      !WyPrivateFile::MakeFolderIn(join(canonicalParent, crashLogs), name, true))
    return;
  // Set only once both folders exist, so the steps below can take a non-empty value as a bundle
  // ready to be filled.
  m_DestFolder = join(join(parent, crashLogs), name);

  AttachSystemInfoFile();
  AttachEventLogFile();
  AttachAddinsData();
  AttachToolboxData();
  AttachApplicationData();
}

void CWyPerformanceLog::AttachSystemInfoFile()
{
  if (m_DestFolder.isEmpty())
    return;
  QFile file(join(m_DestFolder, QStringLiteral("systemInfo.spx")));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return;
  QXmlStreamWriter xml(&file);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("systemProfile"));
  writeKernelElement(xml);
  for (const char* path : {"/etc/os-release", "/proc/cpuinfo", "/proc/meminfo"})
    writeFileElement(xml, QString::fromLatin1(path));
  xml.writeEndElement();
  xml.writeEndDocument();
}

void CWyPerformanceLog::AttachEventLogFile()
{
  if (m_DestFolder.isEmpty())
    return;
  // If the reports folder is missing, the list of roots is empty and SystemLogs stays empty.
  const QString logs = makeFolder(m_DestFolder, QStringLiteral("Logs"));
  const QString systemLogs = makeFolder(logs, QStringLiteral("SystemLogs"));
  // The reports folder is the application's own choice, so it is its own root.
  copyTree(m_diagnosticReportsPath, systemLogs, canonicalFolders({m_diagnosticReportsPath}));
}

void CWyPerformanceLog::AttachAddinsData()
{
  if (m_DestFolder.isEmpty())
    return;
  // An empty source is ignored by the copy, but the target folder is made all the same.
  CopyFiles(m_programDataPath, makeFolder(m_DestFolder, QStringLiteral("addinConfigs")));
}

void CWyPerformanceLog::AttachToolboxData()
{
  if (m_DestFolder.isEmpty())
    return;
  const QString target = makeFolder(m_DestFolder, QStringLiteral("Toolbox"));
  const QString parent = userDataParent();
  if (!parent.isEmpty())
    CopyFiles(join(parent, QStringLiteral("Toolbox (x64)")), target);
}

void CWyPerformanceLog::AttachApplicationData()
{
  if (m_DestFolder.isEmpty())
    return;
  // Joined to an empty user-data path, "UI" would become "/UI" at the top of the file system, so
  // no source is built then. The target folders are still made.
  const bool hasUserData = !m_userAppData.isEmpty();
  for (const char* folder : {"UI", "Print Styles", "Print Settings", "Profiles"})
  {
    const QString name = QString::fromLatin1(folder);
    const QString target = makeFolder(m_DestFolder, name);
    if (hasUserData)
      CopyFiles(join(m_userAppData, name), target);
  }
  for (const char* file : {"history.txt", "variables.txt", "jlApiToolbarsPosition.xml"})
  {
    const QString name = QString::fromLatin1(file);
    if (hasUserData)
      copySingleFile(join(m_userAppData, name), m_DestFolder, name);
  }
  const QString version = QStringLiteral("version.xml");
  if (!m_defaultFilesPath.isEmpty())
  {
    copySingleFile(join(m_defaultFilesPath, version), m_DestFolder, version);
    // copySingleFile leaves the permissions as copied, unlike a tree copy, so the owner's write
    // permission is added here.
    if (QFileInfo::exists(join(m_DestFolder, version)))
      makeWritable(join(m_DestFolder, version));
  }
  // The temp path is joined without a separator and has to bring its own: "/tmp/" gives
  // "/tmp/gl_info.txt".
  const QString glInfo = QStringLiteral("gl_info.txt");
  if (!m_tempPath.isEmpty())
    copySingleFile(m_tempPath + glInfo, m_DestFolder, glInfo);
}

void CWyPerformanceLog::AttachRegistryFile() {}

void CWyPerformanceLog::CreateSystemInfoFile() {}

void CopyFiles(const QString& source, const QString& target)
{
  // The target must exist already. Nothing is reported back: sources outside the roots or over the
  // limits are passed over silently.
  copyTree(source, target, CWyPerformanceLog::AllowedRoots());
}
