#include "services/diagnostics/WyTrace.h"

#include <cstdarg>

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

#include "core/WyString.h"
#include "services/diagnostics/WyAssert.h"

CWyTrace::CWyTrace(const wchar_t* file, int line) : m_pFile(file), m_nLine(line) {}

void CWyTrace::operator()(const char* format, ...) const
{
  if (!IsCustomAssertUsed())
    return;
  va_list args;
  va_start(args, format);
  CWyString message;
  message.vformatA(format, args);
  va_end(args);
  output(message);
}

void CWyTrace::operator()(const wchar_t* format, ...) const
{
  if (!IsCustomAssertUsed())
    return;
  va_list args;
  va_start(args, format);
  CWyString message;
  message.vformat(format, args);
  va_end(args);
  output(message);
}

void CWyTrace::output(const CWyString& message) const
{
  QString file = QStringLiteral("\n");
  if (m_pFile)
    file = QStringLiteral("\nFile: ") + static_cast<const QString&>(CWyString(m_pFile));
  const QByteArray fileText = file.toLocal8Bit();
  const QMessageLogContext context(fileText.constData(), m_nLine, "", "");
  qt_message_output(QtDebugMsg, context, message);
}
