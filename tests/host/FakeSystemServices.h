// System services whose answers a test sets and whose calls it can read
// back. Every pointer starts null; CWyFakeHost wires the usual ones.
#pragma once
#include <map>
#include <vector>

#include <QtCore/QString>

#include "FakeReserved.h"
#include "core/WyString.h"
#include "db/ResBuf.h"
#include "services/WySystemServices.h"

class CWyFakeSystemServices : public CWySystemServices
{
public:
  WY_FAKE_RESERVED(01)
  void GetRecoverReport(CWyAuditInfo* pAuditInfo, CWyString& report) override;
  // The path stored in m_foundFiles for the name, or an empty string.
  CWyString FindFile(const CWyString& fileName, int reserved, OdDbDatabase* pDb, int hint) override;
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  // Keeps the text in m_written and answers m_writeResult.
  int Write(const CWyString& text, int arg1, int arg2) override;
  CWyMainFrame* GetMainFrame() override { return m_pMainFrame; }
  // Keeps text, title and flags and answers m_messageBoxAnswer.
  int MessageBox(const CWyString& text, const CWyString& title, int flags) override;
  CWyDocumentManager* GetDocumentManager() override { return m_pDocumentManager; }
  CWyHostAppServices* GetHostAppServices() override { return m_pHostAppServices; }
  OdDbSystemServices* GetSystemServices() override { return m_pSystemServices; }
  WY_FAKE_RESERVED(12)
  WY_FAKE_RESERVED(13)
  // Keeps the texts of the (5005, text) pairs up to the end mark 5000 and
  // answers m_expressionResult.
  OdSmartPtr<OdResBuf> EvaluateExpression(CWyExpressionParserData* pData, ...) override;
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)
  WY_FAKE_RESERVED(17)
  WY_FAKE_RESERVED(18)
  WY_FAKE_RESERVED(19)
  WY_FAKE_RESERVED(20)
  WY_FAKE_RESERVED(21)
  WY_FAKE_RESERVED(22)
  CWyProfileManager* GetProfileManager() override { return m_pProfileManager; }
  WY_FAKE_RESERVED(24)
  CWyApplications* GetApplications() override { return m_pApplications; }
  WY_FAKE_RESERVED(26)
  WY_FAKE_RESERVED(27)
  WY_FAKE_RESERVED(28)
  // Both prompts answer m_fileNameResult; with 5100 they hand out
  // m_chosenFiles (the first one for a single file).
  int GetFileName(CWyUserIO::_FileNameRetVal* pRetVal, CWyString* pFileName, int arg3,
                  CWyUserIO::_FileNameType type, const CWyString& arg5, const CWyString& arg6,
                  const CWyString& arg7, const CWyString& arg8, int* pArg9, CWyString* pArg10,
                  CWyUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
  int GetFileNames(CWyUserIO::_FileNameRetVal* pRetVal, std::vector<CWyString>* pFileNames, int arg3,
                   CWyUserIO::_FileNameType type, const CWyString& arg5, const CWyString& arg6,
                   const CWyString& arg7, const CWyString& arg8, int* pArg9, CWyString* pArg10,
                   CWyUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) override;
  CWyUserBreakMonitor* GetUserBreakMonitor() override { return m_pUserBreakMonitor; }
  WY_FAKE_RESERVED(32)
  WY_FAKE_RESERVED(33)
  WY_FAKE_RESERVED(34)
  WY_FAKE_RESERVED(35)
  WY_FAKE_RESERVED(36)
  WY_FAKE_RESERVED(37)
  WY_FAKE_RESERVED(38)
  CWyObjectManager* GetObjectManager() override { return m_pObjectManager; }
  WY_FAKE_RESERVED(40)
  WY_FAKE_RESERVED(41)
  WY_FAKE_RESERVED(42)
  WY_FAKE_RESERVED(43)
  OdCodePageId GetCodePage() override { return m_codePage; }
  void SetCodePage(OdCodePageId codePage) override { m_codePage = codePage; }
  WY_FAKE_RESERVED(46)
  WY_FAKE_RESERVED(47)
  CWySolidPicker* GetSolidPickHelper() override { return m_pSolidPicker; }
  WY_FAKE_RESERVED(49)
  void GetWebHelpProperties(int& mode, int* pArg2, int* pArg3, int* pArg4) override;
  WY_FAKE_RESERVED(51)
  WY_FAKE_RESERVED(52)
  WY_FAKE_RESERVED(53)
  WY_FAKE_RESERVED(54)
  CWyString GetNewDrawingNameSuffix() override { return m_newDrawingNameSuffix; }
  WY_FAKE_RESERVED(56)
  WY_FAKE_RESERVED(57)
  WY_FAKE_RESERVED(58)
  WY_FAKE_RESERVED(59)
  WY_FAKE_RESERVED(60)
  WY_FAKE_RESERVED(61)
  // Keeps the document asked for in m_apiRequests and answers m_pAPI.
  CWyAPI* GetAPI(CWyDocument* pDocument) override;
  WY_FAKE_RESERVED(63)
  int GetTheme() override { return m_theme; }
  WY_FAKE_RESERVED(65)
  void AddOutputDevice(CWyOutputDevice* pDevice) override;
  void RemoveOutputDevice(CWyOutputDevice* pDevice) override;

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
  int m_writeResult = 5100;
  std::vector<MessageBoxCall> m_messageBoxes;
  int m_messageBoxAnswer = 6;
  std::vector<CWyString> m_expressions;
  OdSmartPtr<OdResBuf> m_expressionResult;
  int m_fileNameResult = -5002;
  std::vector<CWyString> m_chosenFiles;
  int m_fileNamePrompts = 0;
  OdCodePageId m_codePage = CP_UNDEFINED;
  int m_webHelpMode = 0;
  CWyString m_newDrawingNameSuffix;
  std::vector<CWyDocument*> m_apiRequests;
  int m_theme = 1;
  std::vector<CWyOutputDevice*> m_outputDevices;
};
