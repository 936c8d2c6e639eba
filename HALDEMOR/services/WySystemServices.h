// CWySystemServices: what the library asks of the running application, from
// the command line to the document manager. The application implements it
// and installs one instance with SetWySystemServices before anything else.
//
// The application is built against this order of operations. ReservedNN
// keeps slot NN of an operation that only the application uses, so that the
// operations the library calls stay in their places.
#pragma once
#include <vector>

#include "commands/WyUserIO.h"
#include "root/OdCodePage.h"
#include "root/SmartPtr.h"
#include "services/WyAccessor.h"

class CWyAPI;
class CWyApplications;
class CWyAuditInfo;
class CWyDocument;
class CWyDocumentManager;
class CWyHostAppServices;
class CWyMainFrame;
class CWyObjectManager;
class CWyOutputDevice;
class CWyProfileManager;
class CWySolidPicker;
class CWyString;
class CWyUserBreakMonitor;
class OdDbDatabase;
class OdDbSystemServices;
class OdResBuf;

class CWySystemServices
{
public:
  // The options of an expression evaluation, the same thirteen switches that
  // every parser chain holds.
  struct CWyExpressionParserData
  {
    bool m_bSystemOutputSuppressed = false;
    bool m_bCommandOutputSuppressed = false;
    bool m_bCommandNamesSuppressed = false;
    bool m_bLISPIgnored = false;
    bool m_bMacroSymbolsIgnored = true;
    bool m_bHistoryDisabled = false;
    bool m_bSelectionSetModificationsProhibited = false;
    bool m_bDoubleQuotesIgnored = true;
    bool m_bHiddenCommandAllowed = false;
    bool m_bUCS = false;
    bool m_bLispResultWanted = true;
    bool m_bWhiteSpaceIgnored = false;
    bool m_bContinuousCommand = false;
  };

  CWySystemServices() = default;
  virtual ~CWySystemServices();

  virtual void Reserved01() {}
  // The report text of the recovery of a damaged drawing.
  virtual void GetRecoverReport(CWyAuditInfo* pAuditInfo, CWyString& report) = 0;
  // The full path of a support file, or an empty string. Hints: 0 default,
  // 1 font files, 5 external references and underlays of the drawing.
  virtual CWyString FindFile(const CWyString& fileName, int reserved, OdDbDatabase* pDb, int hint) = 0;
  virtual void Reserved04() {}
  virtual void Reserved05() {}
  // Writes the text to the command line.
  virtual int Write(const CWyString& text, int arg1, int arg2) = 0;
  // Null when the application has no main frame.
  virtual CWyMainFrame* GetMainFrame() = 0;
  // Windows message-box flags and results: 68 asks yes or no, 6 is yes.
  virtual int MessageBox(const CWyString& text, const CWyString& title, int flags) = 0;
  // Null until the application has made its document manager.
  virtual CWyDocumentManager* GetDocumentManager() = 0;
  virtual CWyHostAppServices* GetHostAppServices() = 0;
  virtual OdDbSystemServices* GetSystemServices() = 0;
  virtual void Reserved12() {}
  virtual void Reserved13() {}
  // Evaluates an expression with the application's LISP evaluator. The
  // options are followed by pairs of result type and value, ended by 5000.
  // A result of type -5001 means failure.
  virtual OdSmartPtr<OdResBuf> EvaluateExpression(CWyExpressionParserData* pData, ...) = 0;
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}
  virtual CWyProfileManager* GetProfileManager() = 0;
  virtual void Reserved24() {}
  virtual CWyApplications* GetApplications() = 0;
  virtual void Reserved26() {}
  virtual void Reserved27() {}
  virtual void Reserved28() {}
  // The application's file dialogs; results 5100 chosen, -5001 error,
  // -5002 cancelled.
  virtual int GetFileName(CWyUserIO::_FileNameRetVal* pRetVal, CWyString* pFileName, int arg3,
                          CWyUserIO::_FileNameType type, const CWyString& arg5, const CWyString& arg6,
                          const CWyString& arg7, const CWyString& arg8, int* pArg9, CWyString* pArg10,
                          CWyUserIO::_FileNameFlags flags, OdCodePageId** ppCodePage) = 0;
  virtual int GetFileNames(CWyUserIO::_FileNameRetVal* pRetVal, std::vector<CWyString>* pFileNames,
                           int arg3, CWyUserIO::_FileNameType type, const CWyString& arg5,
                           const CWyString& arg6, const CWyString& arg7, const CWyString& arg8,
                           int* pArg9, CWyString* pArg10, CWyUserIO::_FileNameFlags flags,
                           OdCodePageId** ppCodePage) = 0;
  // Null when the application has none.
  virtual CWyUserBreakMonitor* GetUserBreakMonitor() = 0;
  virtual void Reserved32() {}
  virtual void Reserved33() {}
  virtual void Reserved34() {}
  virtual void Reserved35() {}
  virtual void Reserved36() {}
  virtual void Reserved37() {}
  virtual void Reserved38() {}
  // The manager of the per-object caches of derived curve geometry.
  virtual CWyObjectManager* GetObjectManager() = 0;
  virtual void Reserved40() {}
  virtual void Reserved41() {}
  virtual void Reserved42() {}
  virtual void Reserved43() {}
  // The code page for drawings that carry none.
  virtual OdCodePageId GetCodePage() = 0;
  virtual void SetCodePage(OdCodePageId codePage) = 0;
  virtual void Reserved46() {}
  virtual void Reserved47() {}
  virtual CWySolidPicker* GetSolidPickHelper() = 0;
  virtual void Reserved49() {}
  // Only the mode is used; the other three are filled and ignored.
  virtual void GetWebHelpProperties(int& mode, int* pArg2, int* pArg3, int* pArg4) = 0;
  virtual void Reserved51() {}
  virtual void Reserved52() {}
  virtual void Reserved53() {}
  virtual void Reserved54() {}
  // Ends automatic names of new drawings, after the running number.
  virtual CWyString GetNewDrawingNameSuffix() = 0;
  virtual void Reserved56() {}
  virtual void Reserved57() {}
  virtual void Reserved58() {}
  virtual void Reserved59() {}
  virtual void Reserved60() {}
  virtual void Reserved61() {}
  // The add-in programming interface of the document; for null, whatever the
  // application offers without a document.
  virtual CWyAPI* GetAPI(CWyDocument* pDocument) = 0;
  virtual void Reserved63() {}
  // 0 classic, 1 light, 2 and above dark.
  virtual int GetTheme() = 0;
  virtual void Reserved65() {}
  virtual void AddOutputDevice(CWyOutputDevice* pDevice) = 0;
  virtual void RemoveOutputDevice(CWyOutputDevice* pDevice) = 0;
};

WY_DECLARE_ACCESSOR(WySystemServices);
