// System services whose answers a test sets and whose calls it can read
// back. Every pointer starts null; CWyFakeHost wires the usual ones.
#pragma once
#include <map>
#include <vector>

#include <QtCore/QString>

#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "db/filer/ResBuf.h"
#include "services/accessors/WySystemServices.h"

class CWyFakeSystemServices : public CWySystemServices
{
public:
  void GetRecoverReport(CWyAuditInfo* pAuditInfo, CWyString& report) override;
  // The path stored in m_foundFiles for the name, or an empty string.
  CWyString FindFile(const CWyString& fileName, int reserved, OdDbDatabase* pDb, int hint) override;
  // Keeps the text in m_written and answers m_writeResult.
  int Write(const CWyString& text, int arg1, int arg2) override;
  CWyMainFrame* GetMainFrame() override { return m_pMainFrame; }
  // Keeps text, title and flags and answers m_messageBoxAnswer.
  int MessageBox(const CWyString& text, const CWyString& title, int flags) override;
  CWyDocumentManager* GetDocumentManager() override { return m_pDocumentManager; }
  CWyHostAppServices* GetHostAppServices() override { return m_pHostAppServices; }
  OdDbSystemServices* GetSystemServices() override { return m_pSystemServices; }
  // Keeps the options and the texts of the (5005, text) pairs up to the end
  // mark 5000 and answers m_expressionResult.
  OdSmartPtr<OdResBuf> EvaluateExpression(CWyExpressionParserData* pData, ...) override;
  CWyProfileManager* GetProfileManager() override { return m_pProfileManager; }
  CWyApplications* GetApplications() override { return m_pApplications; }
  // Both prompts answer m_fileNameResult; with 5100 they hand out
  // m_chosenFiles (the first one for a single file).
  int GetFileName(CWyFileNamePrompt::_FileNameRetVal* pRetVal, CWyString* pFileName, int arg3,
                  CWyFileNamePrompt::_FileNameType type, const CWyString& arg5, const CWyString& arg6,
                  const CWyString& arg7, const CWyString& arg8, int* pArg9, CWyString* pArg10,
                  CWyFileNamePrompt::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
  int GetFileNames(CWyFileNamePrompt::_FileNameRetVal* pRetVal, std::vector<CWyString>* pFileNames, int arg3,
                   CWyFileNamePrompt::_FileNameType type, const CWyString& arg5, const CWyString& arg6,
                   const CWyString& arg7, const CWyString& arg8, int* pArg9, CWyString* pArg10,
                   CWyFileNamePrompt::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
  CWyUserBreakMonitor* GetUserBreakMonitor() override { return m_pUserBreakMonitor; }
  CWyObjectManager* GetObjectManager() override { return m_pObjectManager; }
  OdCodePageId GetCodePage() override { return m_codePage; }
  void SetCodePage(OdCodePageId codePage) override { m_codePage = codePage; }
  CWySolidPicker* GetSolidPickHelper() override { return m_pSolidPicker; }
  void GetWebHelpProperties(int& mode, int* pArg2, int* pArg3, int* pArg4) override;
  CWyString GetNewDrawingNameSuffix() override { return m_newDrawingNameSuffix; }
  // Keeps the document asked for in m_apiRequests and answers m_pAPI.
  CWyAPI* GetAPI(CWyDocument* pDocument) override;
  int GetTheme() override { return m_theme; }
  void AddOutputDevice(CWyOutputDevice* pDevice) override;
  void RemoveOutputDevice(CWyOutputDevice* pDevice) override;

  // The arguments of the last file-name prompt, as given.
  struct FilePromptCall
  {
    CWyFileNamePrompt::_FileNameRetVal* pRetVal;
    CWyString* pFileName;
    std::vector<CWyString>* pFileNames;
    int arg3;
    CWyFileNamePrompt::_FileNameType type;
    CWyString texts[4];
    int* pArg9;
    CWyString* pArg10;
    CWyFileNamePrompt::_FileNameFlags flags;
    OdCodePageId** ppCodePage;
  };

  struct MessageBoxCall
  {
    CWyString text;
    CWyString title;
    int flags;
  };

  CWyMainFrame* m_pMainFrame = nullptr;
  CWyDocumentManager* m_pDocumentManager = nullptr;
  CWyHostAppServices* m_pHostAppServices = nullptr;
  OdDbSystemServices* m_pSystemServices = nullptr;
  CWyProfileManager* m_pProfileManager = nullptr;
  CWyApplications* m_pApplications = nullptr;
  CWyUserBreakMonitor* m_pUserBreakMonitor = nullptr;
  CWyObjectManager* m_pObjectManager = nullptr;
  CWySolidPicker* m_pSolidPicker = nullptr;
  CWyAPI* m_pAPI = nullptr;

  CWyString m_recoverReport;
  std::map<QString, CWyString> m_foundFiles;
  std::vector<int> m_findFileHints;
  std::vector<CWyString> m_written;
  int m_writeResult = WyResult::kOk;
  std::vector<MessageBoxCall> m_messageBoxes;
  int m_messageBoxAnswer = 6;
  std::vector<CWyString> m_expressions;
  CWyExpressionParserData m_expressionOptions;
  OdSmartPtr<OdResBuf> m_expressionResult;
  int m_fileNameResult = WyResult::kCancelled;
  std::vector<CWyString> m_chosenFiles;
  int m_fileNamePrompts = 0;
  FilePromptCall m_lastFilePrompt{};
  OdCodePageId m_codePage = CP_UNDEFINED;
  int m_webHelpMode = 0;
  CWyString m_newDrawingNameSuffix;
  std::vector<CWyDocument*> m_apiRequests;
  int m_theme = 1;
  std::vector<CWyOutputDevice*> m_outputDevices;
};
