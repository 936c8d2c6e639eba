/*
 * Runs the help viewer as a child process and writes commands to its standard input. The show
 * methods build a text and hand it to send, which checks it, starts the viewer when it is not
 * running and writes one command ended by a NUL. Starting blocks the calling thread until the
 * process is up and has had time to settle. The process object is made on the first start, reused
 * for later ones and deleted by terminate, so it is null before the first start and after a
 * terminate.
 */
#include "platform/WyAssistant.h"

#include <sys/utsname.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtWidgets/QMessageBox>

#include "core/WyString.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
const int kStartTimeoutMs = 30000;
const int kTerminateTimeoutMs = 3000;
// The viewer needs a moment after starting before it reads commands.
const unsigned long kSettleMicroseconds = 1500000;

// The characters at which the viewer's reader ends or splits a command.
bool IsSafeArgument(const QString& text)
{
  for (const QChar c : text)
    if (c == QLatin1Char(';') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c.isNull())
      return false;
  return true;
}
} // namespace

CWyAssistant* CWyAssistant::m_instance = nullptr;

CWyAssistant* CWyAssistant::Instance()
{
  if (!m_instance)
    m_instance = new CWyAssistant;
  return m_instance;
}

CWyAssistant::~CWyAssistant()
{
  terminate();
}

void CWyAssistant::setHelpFile(const QString& file)
{
  m_helpFile = file;
}

void CWyAssistant::setHelpNamespace(const QString& helpNamespace)
{
  m_helpNamespace = helpNamespace;
}

void CWyAssistant::launch()
{
  if (!isAlive())
    startAssistant();
}

bool CWyAssistant::isAlive() const
{
  // A viewer that is still starting or has ended by itself does not count; the object of an ended
  // one stays for the next start.
  return m_process && m_process->state() == QProcess::Running;
}

QString CWyAssistant::viewerPath()
{
  return static_cast<const QString&>(CWyUtilsServices::applicationDirPath()) +
         QStringLiteral("/../PlugIns/DeruZidiv.app");
}

bool CWyAssistant::startAssistant()
{
  if (!m_process)
    m_process = new QProcess;
  if (isAlive())
    return true;
  const QString viewer = viewerPath();
  m_process->start(viewer, {QStringLiteral("-collectionFile"), m_helpFile, QStringLiteral("-enableRemoteControl")},
                   QIODevice::ReadWrite);
  if (!m_process->waitForStarted(kStartTimeoutMs))
  {
    QMessageBox::critical(nullptr, QCoreApplication::applicationName(),
                          QObject::tr("Unable to launch HTML Help (%1)").arg(viewer), QMessageBox::Ok);
    return false;
  }
  QThread::usleep(kSettleMicroseconds);
  return true;
}

void CWyAssistant::send(const char* command, const QString& argument)
{
  // Tested before the start, so a refused text does not launch the viewer.
  if (!IsSafeArgument(argument))
  {
    qWarning("CWyAssistant: refused to send %s with a command separator in its text",
             QByteArray(command).trimmed().constData());
    return;
  }
  if (!isAlive() && !startAssistant())
    return;
  QByteArray line(command);
  line += argument.toLocal8Bit();
  // Appended as a character, since the bytes copied from command stop before its own NUL.
  line += '\0';
  m_process->write(line);
  m_process->waitForBytesWritten(kStartTimeoutMs);
}

void CWyAssistant::showDocumentation(const QString& page)
{
  // The separator test in send sees the whole text, so it covers the namespace as well as the
  // page.
  send("SetSource ", QStringLiteral("qthelp://") + m_helpNamespace + QStringLiteral("/doc/") + page);
}

void CWyAssistant::showActivateIdentifier(const QString& identifier)
{
  send("activateIdentifier ", identifier);
}

void CWyAssistant::showActivateKeyword(const QString& keyword)
{
  send("activateKeyword ", keyword);
}

void CWyAssistant::terminate()
{
  if (isAlive())
  {
    m_process->terminate();
    m_process->waitForFinished(kTerminateTimeoutMs);
  }
  // Deleting a QProcess that still runs kills it, so a viewer that outlasts the wait ends here.
  delete m_process;
  m_process = nullptr;
}

int CWyAssistant::majorOfRelease(const QString& release)
{
  // "21.6.0" gives 21; a text without a dot is taken whole, so "x" gives 0.
  return release.section(QLatin1Char('.'), 0, 0).toInt();
}

int CWyAssistant::getMacOsVersion()
{
  struct utsname name = {};
  if (uname(&name) != 0)
    return -1;
  return majorOfRelease(QString::fromLatin1(name.release));
}
