// The SDK's exception: a result code and a readable description.
#pragma once
#include "SdkExport.h"
#include "root/OdResult.h"
#include "root/OdString.h"

class OdRxClass;

class SDK_EXPORT OdError
{
public:
  explicit OdError(OdResult code);
  OdError(OdResult code, const OdString& description);
  virtual ~OdError();

  OdResult code() const { return m_code; }
  OdString description() const { return m_description; }

private:
  OdResult m_code;
  OdString m_description;
};

class SDK_EXPORT OdError_InvalidIndex : public OdError
{
public:
  OdError_InvalidIndex();
};

class SDK_EXPORT OdError_NotThatKindOfClass : public OdError
{
public:
  OdError_NotThatKindOfClass(const OdRxClass* from, const OdRxClass* to);
  const OdRxClass* fromClass() const { return m_from; }
  const OdRxClass* toClass() const { return m_to; }

private:
  const OdRxClass* m_from;
  const OdRxClass* m_to;
};

class SDK_EXPORT OdError_CantOpenFile : public OdError
{
public:
  explicit OdError_CantOpenFile(const OdString& fileName);
};

class SDK_EXPORT OdError_FileWriteError : public OdError
{
public:
  explicit OdError_FileWriteError(const OdString& fileName);
};

// Thrown when the user cancels an interactive SDK operation.
class SDK_EXPORT OdEdCancel : public OdError
{
public:
  OdEdCancel();
};
