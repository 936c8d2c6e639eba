#include "commands/WyUserIO.h"

#include "core/WyString.h"
#include "services/accessors/WySystemServices.h"

int CWyUserIO::Write(const CWyString& text)
{
  return GetWySystemServices()->Write(text, 0, 0);
}

int CWyUserIO::GetFileNameStatic_Obsolete(_FileNameRetVal* pRetVal, CWyString* pFileName, int arg3,
                                          _FileNameType type, const CWyString& arg5,
                                          const CWyString& arg6, const CWyString& arg7,
                                          const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                          _FileNameFlags flags, OdCodePageId** ppCodePage)
{
  if (pFileName)
    pFileName->empty();
  return GetWySystemServices()->GetFileName(pRetVal, pFileName, arg3, type, arg5, arg6, arg7, arg8,
                                            pArg9, pArg10, flags, ppCodePage);
}

int CWyUserIO::GetFileNamesStatic_Obsolete(_FileNameRetVal* pRetVal,
                                           std::vector<CWyString>* pFileNames, int arg3,
                                           _FileNameType type, const CWyString& arg5,
                                           const CWyString& arg6, const CWyString& arg7,
                                           const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                           _FileNameFlags flags, OdCodePageId** ppCodePage)
{
  return GetWySystemServices()->GetFileNames(pRetVal, pFileNames, arg3, type, arg5, arg6, arg7,
                                             arg8, pArg9, pArg10, flags, ppCodePage);
}
