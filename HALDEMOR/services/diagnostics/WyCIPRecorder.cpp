/*
 * Writes assertion failures into the usage-data session as records of two values, and holds the
 * current variable recorder. The application switches recording on and off; OnAssertion checks
 * that switch and then looks up the sink for each step.
 */
#include "services/diagnostics/WyCIPRecorder.h"

#include "core/WyString.h"
#include "services/diagnostics/WyCIP.h"

namespace
{
// The sink is asked for anew before every step: the application may end its
// session between two of them.
CWyCIPEventSink* currentSink()
{
  CWyCIP* pCIP = GetWyCIP();
  return pCIP ? pCIP->GetEventSink() : nullptr;
}

// Without a sink the value is dropped and the caller carries on.
void storeAssertionValue(const char* name, int index, const QString& value)
{
  if (CWyCIPEventSink* pSink = currentSink())
    pSink->StoreValue(CWyString(QStringLiteral("Assertion")), CWyString(QString::fromLatin1(name)),
                      index, CWyString(value));
}
} // namespace

void CWyCIPAssertionRecorder::StartRecording()
{
  m_bRecording = true;
}

void CWyCIPAssertionRecorder::StopRecording()
{
  m_bRecording = false;
}

void CWyCIPAssertionRecorder::OnAssertion(const char* file, int line, const char* text)
{
  if (!m_bRecording || !currentSink())
    return;
  const QString place =
      QStringLiteral("%1:%2").arg(QString::fromLatin1(file), QString::number(line));
  storeAssertionValue("Name", 1, place);
  storeAssertionValue("Line", 2, QString::fromLatin1(text));
  if (CWyCIPEventSink* pSink = currentSink())
    pSink->CompleteRecord();
}

CWyCIPVariableRecorder* CWyCIPVariableRecorder::s_pRecorder = nullptr;

CWyCIPVariableRecorder::~CWyCIPVariableRecorder() = default;

// Replaces the pointer only: the previous recorder is neither stopped nor deleted, and null clears
// it.
void CWyCIPVariableRecorder::SetRecorder(CWyCIPVariableRecorder* pRecorder)
{
  s_pRecorder = pRecorder;
}

CWyCIPVariableRecorder* CWyCIPVariableRecorder::GetRecorder()
{
  return s_pRecorder;
}
