#include "root/OdError.h"

#include "root/RxObject.h"

const char* odResultDescription(OdResult res)
{
  switch (res)
  {
  case eOk: return "No error";
  case eNotSupported: return "Not supported";
  case eInvalidInput: return "Invalid input";
  case eNotApplicable: return "Not applicable";
  case eNullObjectPointer: return "Null object pointer";
  case eKeyNotFound: return "Key not found";
  case eDuplicateKey: return "Duplicate key";
  case eInvalidKey: return "Invalid key";
  case eWrongObjectType: return "Wrong object type";
  case eEndOfFile: return "End of file";
  case eFileWriteError: return "File write error";
  case eReadError: return "Read error";
  case eOnLockedLayer: return "On locked layer";
  case eUserBreakTiling: return "User break";
  case eInvalidNurbsData: return "Invalid NURBS data";
  case eInvalidExtents: return "Invalid extents";
  case eNotInitializedYet: return "Not initialized yet";
  case eAlreadyActive: return "Already active";
  case eAlreadyInactive: return "Already inactive";
  case eAlreadyInitialized: return "Already initialized";
  case eInvalidIndex: return "Invalid index";
  case eNotThatKindOfClass: return "Not that kind of class";
  case eCantOpenFile: return "Can't open file";
  case eDwgNotSupported: return "DWG files are not supported by the SDK";
  case eDxfSyntax: return "DXF syntax error";
  case eCancel: return "Cancelled";
  case eNullObjectId: return "Null object Id";
  case eWasErased: return "Object was erased";
  case eAlreadyInDb: return "Object is already in a database";
  case eCannotScaleNonUniformly: return "Cannot scale non-uniformly";
  case eNoDatabase: return "Object is not in a database";
  case eContainerNotEmpty: return "Container is not empty";
  case eIsWriteProtected: return "Is write protected";
  case eInvalidResBuf: return "Invalid result buffer";
  case eWrongDatabase: return "Wrong database";
  case eNotAnEntity: return "Not an entity";
  case eGeneralModelingFailure: return "General modeling failure";
  }
  return "";
}

OdError::OdError(OdResult code)
  : m_code(code), m_description(odResultDescription(code), CP_ASCII)
{
}

OdError::OdError(OdResult code, const OdString& description)
  : m_code(code), m_description(description)
{
}

OdError::~OdError() = default;

OdError_InvalidIndex::OdError_InvalidIndex() : OdError(eInvalidIndex) {}

namespace
{
OdString notThatKindText(const OdRxClass* from, const OdRxClass* to)
{
  OdString text(L"Object of class ");
  text += from ? from->name() : OdString(L"(null)");
  text += L" can't be converted to ";
  text += to ? to->name() : OdString(L"(null)");
  return text;
}

OdString fileErrorText(OdResult code, const OdString& fileName)
{
  OdString text(odResultDescription(code), CP_ASCII);
  text += L": ";
  text += fileName;
  return text;
}
} // namespace

OdError_NotThatKindOfClass::OdError_NotThatKindOfClass(const OdRxClass* from, const OdRxClass* to)
  : OdError(eNotThatKindOfClass, notThatKindText(from, to)), m_from(from), m_to(to)
{
}

OdError_CantOpenFile::OdError_CantOpenFile(const OdString& fileName)
  : OdError(eCantOpenFile, fileErrorText(eCantOpenFile, fileName))
{
}

OdError_FileWriteError::OdError_FileWriteError(const OdString& fileName)
  : OdError(eFileWriteError, fileErrorText(eFileWriteError, fileName))
{
}

OdEdCancel::OdEdCancel() : OdError(eCancel) {}
