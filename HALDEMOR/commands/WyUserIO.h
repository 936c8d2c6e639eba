// CWyUserIO: the input and output of commands, implemented by the
// application, one object per document. The application owns it for the
// document's lifetime, so reference counting does nothing.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ed/DbUserIO.h"
#include "root/OdCodePage.h"
#include "services/accessors/WyFileNamePrompt.h"

class CWyString;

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
