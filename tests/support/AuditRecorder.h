// An audit report that keeps the problems a recovery prints.
#pragma once
#include <vector>

#include "db/core/DbAuditInfo.h"

class AuditRecorder : public OdDbAuditInfo
{
public:
  void printError(const OdString& name, const OdString& value, const OdString& validation,
                  const OdString& defaultValue) override
  {
    OdDbAuditInfo::printError(name, value, validation, defaultValue);
    errors.push_back(value);
  }
  std::vector<OdString> errors;
};
