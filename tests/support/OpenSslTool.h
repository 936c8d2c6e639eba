// Runs the openssl command-line tool, the independent check of our formats.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QStringList>

namespace CryptoFixtures
{
bool haveOpenSslTool();
// The exit code (-1 when the tool did not run); standard output into `output`.
int runOpenSsl(const QStringList& arguments, QByteArray* output = nullptr);
} // namespace CryptoFixtures
