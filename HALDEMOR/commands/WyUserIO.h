// CWyUserIO: the input and output of commands, implemented by the
// application, one object per document. The application owns it for the
// document's lifetime, so reference counting does nothing.
//
// The application is built against the order of the operations after Write
// (one list below, counted from 1 after Write); ReservedNN keeps place NN of
// an operation only the application uses.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "core/WyString.h"
#include "ed/DbUserIO.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "root/OdCodePage.h"
#include "services/accessors/WyFileNamePrompt.h"

class CWyKeywordArray;
class CWySelectionSet;
class CWyUnitsFormatter;

#define WY_USER_IO_OPERATIONS(OP, SLOT, DECADE, CENTURY)                           \
  /* A selection prompt of a kind over points (3: a window from the first */       \
  /* point, the second corner put at 1; 6: a sequence of points); returns */       \
  /* a result code, 5100 on success. */                                            \
  OP(1, virtual int SelectByMode(int kind, CWySelectionSet* pSet, int mask, const CWyString& prompt,        \
                                 const CWyString& secondPrompt, int arg6, OdGePoint3dArray& points, int arg8, \
                                 int option, int arg10) = 0;)                      \
  /* The general selection prompt: 5100 when objects were selected, -5001 */       \
  /* when the pick at pickedPoint hit nothing. */                                  \
  OP(2, virtual int SelectObjects(const CWyString& prompt, CWySelectionSet* pSet, int arg3,                  \
                                  OdGePoint3d& pickedPoint, int& value, int flags, int option, int arg8) = 0;) \
  /* The keywords of the coming prompt, and their reset. */                        \
  OP(3, virtual void SetKeywords(int flag, const CWyKeywordArray& keywords) = 0;)  \
  OP(4, virtual void ResetKeywords(int arg) = 0;)                                  \
  /* A setting of the coming selection prompt. */                                  \
  OP(5, virtual void SetSelectionSetting(int setting) = 0;)                        \
  SLOT(6)                                                                          \
  /* Asks for a text; -5002 when cancelled. */                                     \
  OP(7, virtual int GetStringInput(int mode, const CWyString& prompt, const CWyString& defaultText, \
                                   CWyString& text, int arg5, int arg6) = 0;)      \
  SLOT(8) SLOT(9) DECADE(1) SLOT(20) SLOT(21) SLOT(22)                             \
  /* The formatter of the values the user IO shows. */                             \
  OP(23, virtual const CWyUnitsFormatter* GetUnitsFormatter() = 0;)                \
  SLOT(24)                                                                         \
  /* The command-line prompt for a message. */                                     \
  OP(25, virtual CWyString MakePrompt(const CWyString& message) = 0;)              \
  SLOT(26) SLOT(27) SLOT(28) SLOT(29) DECADE(3) DECADE(4)

class HALDEMOR_EXPORT CWyUserIO : public OdDbUserIO
{
public:
  using _FileNameRetVal = CWyFileNamePrompt::_FileNameRetVal;
  using _FileNameType = CWyFileNamePrompt::_FileNameType;
  using _FileNameFlags = CWyFileNamePrompt::_FileNameFlags;

  void addRef() override {}
  void release() override {}

  // Writes the text to the command line through the system services'
  // message output and returns its result.
  virtual int Write(const CWyString& text);

  WY_DECLARE_OPERATIONS(WY_USER_IO_OPERATIONS)

  // The application's prompt for one file name, with every argument passed
  // on: 5100 with the chosen name, -5001 error, -5002 cancelled. The name is
  // cleared first.
  [[nodiscard]] static int GetFileNameStatic_Obsolete(_FileNameRetVal* pRetVal, CWyString* pFileName,
                                                      int arg3, _FileNameType type, const CWyString& arg5,
                                                      const CWyString& arg6, const CWyString& arg7,
                                                      const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                                      _FileNameFlags flags, OdCodePageId** ppCodePage);
  // The same for several names, which the application appends to the vector.
  [[nodiscard]] static int GetFileNamesStatic_Obsolete(_FileNameRetVal* pRetVal,
                                                       std::vector<CWyString>* pFileNames, int arg3,
                                                       _FileNameType type, const CWyString& arg5,
                                                       const CWyString& arg6, const CWyString& arg7,
                                                       const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                                       _FileNameFlags flags, OdCodePageId** ppCodePage);
};

WY_CHECK_OPERATIONS(CWyUserIO, WY_USER_IO_OPERATIONS, 49)
