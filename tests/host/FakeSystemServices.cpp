/*
 * Hands out answers a test has put in the members and records the arguments it was called with, so
 * a test sets answers first, runs the library code and then reads the records. The lists grow with
 * each call and are not cleared here, while the expression options and the last file prompt are
 * overwritten. Pointers are stored as given and nothing here deletes them.
 */
#include "FakeSystemServices.h"

#include <algorithm>
#include <cstdarg>

void CWyFakeSystemServices::GetRecoverReport(CWyAuditInfo*, CWyString& report)
{
  report = m_recoverReport;
}

CWyString CWyFakeSystemServices::FindFile(const CWyString& fileName, int, OdDbDatabase*, int hint)
{
  // Recorded before the lookup, so a name that is not found leaves its hint too.
  m_findFileHints.push_back(hint);
  const auto found = m_foundFiles.find(fileName);
  return found == m_foundFiles.end() ? CWyString() : found->second;
}

int CWyFakeSystemServices::Write(const CWyString& text, int, int)
{
  m_written.push_back(text);
  return m_writeResult;
}

int CWyFakeSystemServices::MessageBox(const CWyString& text, const CWyString& title, int flags)
{
  m_messageBoxes.push_back({text, title, flags});
  return m_messageBoxAnswer;
}

// The variable arguments are read as an int and, after 5005, a const wchar_t*, so callers must
// pass exactly these types. The first other int ends the list: 5005, L"a", 5005, L"b", 5000 adds
// "a" and "b". With a null pData the options of the previous call stay.
OdSmartPtr<OdResBuf> CWyFakeSystemServices::EvaluateExpression(CWyExpressionParserData* pData, ...)
{
  if (pData)
    m_expressionOptions = *pData;
  va_list pairs;
  va_start(pairs, pData);
  for (int type = va_arg(pairs, int); type == 5005; type = va_arg(pairs, int))
    m_expressions.push_back(CWyString(va_arg(pairs, const wchar_t*)));
  va_end(pairs);
  return m_expressionResult;
}

int CWyFakeSystemServices::GetFileName(CWyFileNamePrompt::_FileNameRetVal* pRetVal, CWyString* pFileName, int arg3,
                                       CWyFileNamePrompt::_FileNameType type, const CWyString& arg5,
                                       const CWyString& arg6, const CWyString& arg7, const CWyString& arg8,
                                       int* pArg9, CWyString* pArg10, CWyFileNamePrompt::_FileNameFlags flags,
                                       OdCodePageId** ppCodePage)
{
  ++m_fileNamePrompts;
  // The null stands in the place of pFileNames, which tells a single-file prompt from a multi-file
  // one. The pointers are good only as long as the caller's objects.
  m_lastFilePrompt = {pRetVal, pFileName, nullptr, arg3, type, {arg5, arg6, arg7, arg8}, pArg9, pArg10, flags,
                      ppCodePage};
  // With no chosen file the caller's name stays as it was, though the result is still kOk.
  if (m_fileNameResult == WyResult::kOk && pFileName && !m_chosenFiles.empty())
    *pFileName = m_chosenFiles.front();
  return m_fileNameResult;
}

int CWyFakeSystemServices::GetFileNames(CWyFileNamePrompt::_FileNameRetVal* pRetVal,
                                        std::vector<CWyString>* pFileNames, int arg3,
                                        CWyFileNamePrompt::_FileNameType type, const CWyString& arg5,
                                        const CWyString& arg6, const CWyString& arg7, const CWyString& arg8,
                                        int* pArg9, CWyString* pArg10, CWyFileNamePrompt::_FileNameFlags flags,
                                        OdCodePageId** ppCodePage)
{
  ++m_fileNamePrompts;
  m_lastFilePrompt = {pRetVal, nullptr, pFileNames, arg3, type, {arg5, arg6, arg7, arg8}, pArg9, pArg10, flags,
                      ppCodePage};
  // Appended, so names already in the caller's vector stay in front.
  if (m_fileNameResult == WyResult::kOk && pFileNames)
    pFileNames->insert(pFileNames->end(), m_chosenFiles.begin(), m_chosenFiles.end());
  return m_fileNameResult;
}

void CWyFakeSystemServices::GetWebHelpProperties(int& mode, int* pArg2, int* pArg3, int* pArg4)
{
  mode = m_webHelpMode;
  for (int* pUnused : {pArg2, pArg3, pArg4})
    if (pUnused)
      *pUnused = 0;
}

CWyAPI* CWyFakeSystemServices::GetAPI(CWyDocument* pDocument)
{
  m_apiRequests.push_back(pDocument);
  return m_pAPI;
}

void CWyFakeSystemServices::AddOutputDevice(CWyOutputDevice* pDevice)
{
  m_outputDevices.push_back(pDevice);
}

void CWyFakeSystemServices::RemoveOutputDevice(CWyOutputDevice* pDevice)
{
  // Takes out each entry equal to pDevice, so a device added twice is gone after one call; an
  // unknown one changes nothing.
  m_outputDevices.erase(std::remove(m_outputDevices.begin(), m_outputDevices.end(), pDevice),
                        m_outputDevices.end());
}
