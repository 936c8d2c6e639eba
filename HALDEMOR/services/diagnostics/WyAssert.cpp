/*
 * Turns a failed assertion into a trace, a log line and a dialog whose answer decides how the
 * process goes on. The report functions bring their narrow or wide texts into one AssertionTexts,
 * which both the log and the dialog use. The dialog is dispatched to the main thread, and its
 * answer goes back into g_bIgnoreAll and the caller's ignore-once flag, which dialogWanted reads
 * at the next failure. A separate path hands assertions to the usage-data recorder and does not
 * depend on UseCustomAssert.
 */
#include "services/diagnostics/WyAssert.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>

#include "core/WyString.h"
#include "services/diagnostics/WyCIP.h"
#include "services/diagnostics/WyCIPRecorder.h"
#include "services/diagnostics/WyPrivateFile.h"
#include "services/diagnostics/WyTrace.h"
#include "services/threads/WyMainThread.h"
#include "services/widgets/WyDebugDlg.h"

std::atomic<bool> g_bIgnoreAll{false};

namespace
{
// Atomic, like the flag above, because assertions can fail on any thread.
std::atomic<bool> g_bCustomAssert{false};
// Set once the recorder has been handed to the usage-data service, so that it is not added twice.
std::atomic<bool> g_AssertionRecorderAdded{false};

// One assertion in the form the log and the dialog use; an absent
// expression or message stays a null text.
struct AssertionTexts
{
  QString file;
  int line = 0;
  QString expression;
  QString message;
};

// A null pointer gives a null QString and "" an empty one; the log and the dialog leave out only
// the null ones.
QString textOf(const char* text)
{
  return text ? QString::fromLocal8Bit(text) : QString();
}

QString textOf(const wchar_t* text)
{
  return text ? static_cast<const QString&>(CWyString(text)) : QString();
}

template <class Char>
AssertionTexts textsOf(const Char* file, int line, const Char* expression, const Char* message)
{
  // The file is always printed, so a missing one becomes an empty text rather than a null one.
  return {file ? textOf(file) : QString(QLatin1String("")), line, textOf(expression),
          textOf(message)};
}

// The UTF-16 forms hand their texts on as wide texts; a null stays null.
class WideText
{
public:
  // Converting yields a temporary text, so the object owns it, along with whether there was a
  // pointer at all.
  explicit WideText(const char16_t* text)
      : m_text(text ? QString::fromUtf16(text) : QString()), m_bGiven(text != nullptr)
  {
  }
  // The pointer is into m_text and is good only as long as this object lives.
  const wchar_t* get() const { return m_bGiven ? m_text.wide_strU() : nullptr; }

private:
  CWyString m_text;
  bool m_bGiven;
};

// Not QDir::tempPath() itself: on Linux that is the shared /tmp, where
// another user could plant a file or a link under the fixed name.
QString assertLogFolder()
{
  // The effective user id gives each user a folder of their own, for example "haldemor-1000" under
  // the temporary path.
  return QDir::tempPath() + QStringLiteral("/haldemor-") + QString::number(::geteuid());
}

void appendAssertLog(const AssertionTexts& texts)
{
  // The three values go in through one arg call: a "%1" inside a file name is then plain text and
  // not a place to fill.
  QString line = QStringLiteral("%1: File %2 Line %3")
                     .arg(QDateTime::currentDateTime().toString(Qt::TextDate), texts.file,
                          QString::number(texts.line));
  if (!texts.expression.isNull())
    line += QLatin1Char('\t') + texts.expression;
  if (!texts.message.isNull())
    line += QLatin1Char('\t') + texts.message;
  line += QLatin1Char('\n');
  // A log that cannot be written must not keep the dialog from showing.
  const QString folder = assertLogFolder();
  // Without a private folder the line is dropped silently.
  if (WyPrivateFile::EnsurePrivateFolder(folder))
    WyPrivateFile::Append(folder + QStringLiteral("/asserts.log"), line.toLocal8Bit());
}

// A null ignoreOnce means the site keeps no flag, so only the global one can silence it.
bool dialogWanted(const bool* ignoreOnce)
{
  return !g_bIgnoreAll && (!ignoreOnce || !*ignoreOnce);
}

// A stopped assertion is a failure: Break must not report success to the
// script or the build that ran the application.
[[noreturn]] void breakProcess()
{
  // _Exit runs no destructors or exit handlers, which could fail again in a process whose state is
  // already in doubt.
  std::_Exit(EXIT_FAILURE);
}

// Runs on the main thread. Both flags are stored before the result is acted on, so they hold if a
// debugger resumes the process after the trap.
void runDialog(const QString& text, bool* ignoreOnce)
{
  CWyDebugDlg dialog;
  // Each space becomes a line break, so long texts without line breaks of their own are split at
  // words; the copy leaves the caller's text alone.
  dialog.SetText(QString(text).replace(QLatin1Char(' '), QLatin1Char('\n')));
  dialog.exec();
  g_bIgnoreAll = dialog.IsIgnoreAll();
  if (ignoreOnce)
    *ignoreOnce = dialog.IsIgnoreOnce();
  if (dialog.GetResult() == CWyDebugDlg::kBreak)
    breakProcess();
  // Under a debugger this stops at the failure; with no debugger and no handler, SIGTRAP ends the
  // process.
  if (dialog.GetResult() == CWyDebugDlg::kRetry)
    std::raise(SIGTRAP);
}

void showAssertDialog(const AssertionTexts& texts, bool* ignoreOnce)
{
  QString text =
      QStringLiteral("File %1  Line %2").arg(texts.file, QString::number(texts.line));
  if (!texts.expression.isNull())
    text += QStringLiteral("\n\n") + texts.expression;
  if (!texts.message.isNull())
    text += QStringLiteral("\n\n") + texts.message;
  // The lambda refers to the local text, so it has to have run by the time this function returns.
  DispatchToMainThread([&text, ignoreOnce] { runDialog(text, ignoreOnce); });
}

// A null pointer for %s is undefined in printf-style formatting, so the trace gets an empty text
// instead.
const char* orEmpty(const char* text)
{
  return text ? text : "";
}

const wchar_t* orEmpty(const wchar_t* text)
{
  return text ? text : L"";
}
} // namespace

void UseCustomAssert(bool on)
{
  g_bCustomAssert = on;
}

bool IsCustomAssertUsed()
{
  return g_bCustomAssert;
}

void SetIgnoreAll(bool on)
{
  g_bIgnoreAll = on;
}

bool IsAllIgnored()
{
  return g_bIgnoreAll;
}

void OstrelAssertFuncA(const char* file, int line, const char* expression, const char* message,
                       bool* ignoreOnce)
{
  if (!g_bCustomAssert)
    return;
  // The separators are passed as arguments too, so an absent expression or message leaves no blank
  // line behind.
  CWyTrace(nullptr, line)("%s ( %d ): assertion failed%s%s%s%s", orEmpty(file), line,
                          expression ? "\n    " : "", orEmpty(expression),
                          message ? "\n    " : "", orEmpty(message));
  const AssertionTexts texts = textsOf(file, line, expression, message);
  appendAssertLog(texts);
  // The flags are looked at only after tracing and logging, so an ignored assertion still leaves
  // its record.
  if (dialogWanted(ignoreOnce))
    showAssertDialog(texts, ignoreOnce);
}

void OstrelAssertFuncW(const wchar_t* file, int line, const wchar_t* expression,
                       const wchar_t* message, bool* ignoreOnce)
{
  OstrelAssertFuncWInternal(file, line, expression, message, ignoreOnce);
}

void OstrelAssertFuncW(const char16_t* file, int line, const char16_t* expression,
                       const char16_t* message, bool* ignoreOnce)
{
  // Named locals, because the pointers from get() must stay good until the call below returns.
  const WideText wideFile(file), wideExpression(expression), wideMessage(message);
  OstrelAssertFuncWInternal(wideFile.get(), line, wideExpression.get(), wideMessage.get(),
                            ignoreOnce);
}

void OstrelAssertFuncWInternal(const wchar_t* file, int line, const wchar_t* expression,
                               const wchar_t* message, bool* ignoreOnce)
{
  // The ignore flags are checked first here, unlike in the 8-bit form: an ignored site costs
  // neither a trace nor a file write.
  if (!g_bCustomAssert || !dialogWanted(ignoreOnce))
    return;
  CWyTrace(nullptr, line)(L"%ls ( %d ): assertion failed%ls%ls%ls%ls", orEmpty(file), line,
                          expression ? L"\n    " : L"", orEmpty(expression),
                          message ? L"\n    " : L"", orEmpty(message));
  const AssertionTexts texts = textsOf(file, line, expression, message);
  appendAssertLog(texts);
  showAssertDialog(texts, ignoreOnce);
}

// The verify forms pass the condition through, so an expression with side effects is still
// evaluated by the caller.
bool OstrelVerifyFuncA(bool condition, const char*, int, const char*, const char*)
{
  return condition;
}

bool OstrelVerifyFuncW(bool condition, const wchar_t*, int, const wchar_t*, const wchar_t*)
{
  return condition;
}

bool OstrelVerifyFuncW(bool condition, const char16_t*, int, const char16_t*, const char16_t*)
{
  return condition;
}

CWyCIPAssertionRecorder* GetWyCIPAssertionRecorder()
{
  CWyCIP* pCIP = GetWyCIP();
  // Returning before the flag is touched lets a later call register the recorder once a service is
  // installed.
  if (!pCIP)
    return nullptr;
  // Static, since the service keeps the pointer after this call.
  static CWyCIPAssertionRecorder recorder;
  // exchange hands false to exactly one caller, even when several threads fail at once, and only
  // that one registers.
  if (!g_AssertionRecorderAdded.exchange(true))
    pCIP->AddRecorder(&recorder);
  return &recorder;
}

void WyCIPRecordAssertion(const char* file, int line, const char* expression)
{
  if (CWyCIPAssertionRecorder* pRecorder = GetWyCIPAssertionRecorder())
    pRecorder->OnAssertion(file, line, expression);
}
