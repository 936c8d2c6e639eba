// A context that annotative objects can be shown in, such as a scale.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class SDK_EXPORT OdDbObjectContext : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectContext);

public:
  OdString getName() const;
  void setName(const OdString& name);
  // The collection that contexts of this kind belong to.
  virtual OdString collectionName() const = 0;

protected:
  OdDbObjectContext() = default;

private:
  OdString m_name;
};

typedef OdSmartPtr<OdDbObjectContext> OdDbObjectContextPtr;
