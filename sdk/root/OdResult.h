// Result codes of the SDK. The numbers below 1000 are the values callers rely
// on; codes from 1000 up exist only in this SDK and no caller reads them.
#pragma once
#include "SdkExport.h"

enum OdResult
{
  eOk = 0,
  eNotSupported = 3,
  eInvalidInput = 4,
  eNotApplicable = 5,
  eNullObjectPointer = 20,
  eKeyNotFound = 26,
  eDuplicateKey = 27,
  eInvalidKey = 38,
  eWrongObjectType = 39,
  eEndOfFile = 46,
  eFileWriteError = 50,
  eReadError = 54,
  eOnLockedLayer = 95,
  eUserBreakTiling = 144,
  eInvalidNurbsData = 147,
  eInvalidExtents = 212,
  eNotInitializedYet = 255,
  eAlreadyActive = 296,
  eAlreadyInactive = 297,
  eAlreadyInitialized = 313,

  eInvalidIndex = 1000,
  eNotThatKindOfClass = 1001,
  eCantOpenFile = 1002,
  eDwgNotSupported = 1003,
  eDxfSyntax = 1004,
  eCancel = 1005,
  eNullObjectId = 1006,
  eWasErased = 1007,
  eAlreadyInDb = 1008,
  eCannotScaleNonUniformly = 1009,
  eNoDatabase = 1010,
  eContainerNotEmpty = 1011,
  eIsWriteProtected = 1012,
  eInvalidResBuf = 1013,
  eWrongDatabase = 1014,
  eNotAnEntity = 1015,
  eGeneralModelingFailure = 1016
};

// The SDK's description of a result code ("" for codes it does not know).
SDK_EXPORT const char* odResultDescription(OdResult res);
