// CWySystemServices: what the library asks of the running application, from
// the command line to the document manager. The application implements it
// and installs one instance with SetWySystemServices before anything else.
//
// The application is built against this order of operations. ReservedNN
// keeps slot NN of an operation that only the application uses, so that the
// operations the library calls stay in their places.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "root/OdCodePage.h"
#include "root/SmartPtr.h"
#include "services/accessors/WyAccessor.h"
#include "services/accessors/WyFileNamePrompt.h"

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

class HALDEMOR_EXPORT CWySystemServices
{
public:
  // The options of an expression evaluation: an integer of the
  // application's, which the library leaves 0, then the same thirteen
  // switches that every parser chain holds.
  struct CWyExpressionParserData
  {
    int m_nReserved = 0;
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

  WY_RESERVED_SLOT(01)
  // The report text of the recovery of a damaged drawing.
  virtual void GetRecoverReport(CWyAuditInfo* pAuditInfo, CWyString& report) = 0;
  // The full path of a support file, or an empty string. Hints: 0 default,
  // 1 font files, 5 external references and underlays of the drawing.
  virtual CWyString FindFile(const CWyString& fileName, int reserved, OdDbDatabase* pDb, int hint) = 0;
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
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
  WY_RESERVED_SLOT(12)
  WY_RESERVED_SLOT(13)
  // Evaluates an expression with the application's LISP evaluator. The
  // options are followed by pairs of result type and value, ended by 5000.
  // A result of type -5001 means failure.
  virtual OdSmartPtr<OdResBuf> EvaluateExpression(CWyExpressionParserData* pData, ...) = 0;
  WY_RESERVED_SLOT(15)
  WY_RESERVED_SLOT(16)
  WY_RESERVED_SLOT(17)
  WY_RESERVED_SLOT(18)
  WY_RESERVED_SLOT(19)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
  WY_RESERVED_SLOT(22)
  virtual CWyProfileManager* GetProfileManager() = 0;
  WY_RESERVED_SLOT(24)
  virtual CWyApplications* GetApplications() = 0;
  WY_RESERVED_SLOT(26)
  WY_RESERVED_SLOT(27)
  WY_RESERVED_SLOT(28)
  // The application's file dialogs; results 5100 chosen, -5001 error,
  // -5002 cancelled.
  [[nodiscard]] virtual int GetFileName(CWyFileNamePrompt::_FileNameRetVal* pRetVal, CWyString* pFileName,
                                        int arg3, CWyFileNamePrompt::_FileNameType type,
                                        const CWyString& arg5, const CWyString& arg6, const CWyString& arg7,
                                        const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                        CWyFileNamePrompt::_FileNameFlags flags,
                                        OdCodePageId** ppCodePage) = 0;
  [[nodiscard]] virtual int GetFileNames(CWyFileNamePrompt::_FileNameRetVal* pRetVal,
                                         std::vector<CWyString>* pFileNames, int arg3,
                                         CWyFileNamePrompt::_FileNameType type, const CWyString& arg5,
                                         const CWyString& arg6, const CWyString& arg7, const CWyString& arg8,
                                         int* pArg9, CWyString* pArg10,
                                         CWyFileNamePrompt::_FileNameFlags flags,
                                         OdCodePageId** ppCodePage) = 0;
  // Null when the application has none.
  virtual CWyUserBreakMonitor* GetUserBreakMonitor() = 0;
  WY_RESERVED_SLOT(32)
  WY_RESERVED_SLOT(33)
  WY_RESERVED_SLOT(34)
  WY_RESERVED_SLOT(35)
  WY_RESERVED_SLOT(36)
  WY_RESERVED_SLOT(37)
  WY_RESERVED_SLOT(38)
  // The manager of the per-object caches of derived curve geometry.
  virtual CWyObjectManager* GetObjectManager() = 0;
  WY_RESERVED_SLOT(40)
  WY_RESERVED_SLOT(41)
  WY_RESERVED_SLOT(42)
  WY_RESERVED_SLOT(43)
  // The code page for drawings that carry none.
  virtual OdCodePageId GetCodePage() = 0;
  virtual void SetCodePage(OdCodePageId codePage) = 0;
  WY_RESERVED_SLOT(46)
  WY_RESERVED_SLOT(47)
  virtual CWySolidPicker* GetSolidPickHelper() = 0;
  WY_RESERVED_SLOT(49)
  // Only the mode is used; the other three are filled and ignored.
  virtual void GetWebHelpProperties(int& mode, int* pArg2, int* pArg3, int* pArg4) = 0;
  WY_RESERVED_SLOT(51)
  WY_RESERVED_SLOT(52)
  WY_RESERVED_SLOT(53)
  WY_RESERVED_SLOT(54)
  // Ends automatic names of new drawings, after the running number.
  virtual CWyString GetNewDrawingNameSuffix() = 0;
  WY_RESERVED_SLOT(56)
  WY_RESERVED_SLOT(57)
  WY_RESERVED_SLOT(58)
  WY_RESERVED_SLOT(59)
  WY_RESERVED_SLOT(60)
  WY_RESERVED_SLOT(61)
  // The add-in programming interface of the document; for null, whatever the
  // application offers without a document.
  virtual CWyAPI* GetAPI(CWyDocument* pDocument) = 0;
  WY_RESERVED_SLOT(63)
  // 0 classic, 1 light, 2 and above dark.
  virtual int GetTheme() = 0;
  WY_RESERVED_SLOT(65)
  virtual void AddOutputDevice(CWyOutputDevice* pDevice) = 0;
  virtual void RemoveOutputDevice(CWyOutputDevice* pDevice) = 0;
};

WY_DECLARE_ACCESSOR(WySystemServices);
