#include "support/OpenSslTool.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

namespace CryptoFixtures
{
bool haveOpenSslTool()
{
  return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
}

int runOpenSsl(const QStringList& arguments, QByteArray* output)
{
  QProcess process;
  // The tool's complaints land in the test log, where a failure needs them.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QStringLiteral("openssl"), arguments);
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
    return -1;
  if (output)
    *output = process.readAllStandardOutput();
  return process.exitCode();
}
} // namespace CryptoFixtures
