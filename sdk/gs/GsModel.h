// The graphics model: the cache of drawables' graphics, held in nodes. The
// host completes it; the SDK keeps the nodes' list and opens drawables
// by id.
#pragma once
#include "SdkExport.h"
#include "gi/GiDrawable.h"
#include "root/RxObject.h"

class OdDbStub;
class OdGsNode;

typedef OdGiDrawablePtr (*OdGiOpenDrawableFn)(OdDbStub* id);

class SDK_EXPORT OdGsModel : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGsModel);

public:
  // How the model opens a persistent drawable from its id.
  virtual void setOpenDrawableFn(OdGiOpenDrawableFn openDrawableFn) = 0;

protected:
  OdGsModel() = default;
};

class SDK_EXPORT OdGsBaseModel : public OdGsModel
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGsBaseModel);

public:
  ~OdGsBaseModel() override;
  OdGsBaseModel(const OdGsBaseModel&) = delete;
  OdGsBaseModel& operator=(const OdGsBaseModel&) = delete;

  void setOpenDrawableFn(OdGiOpenDrawableFn openDrawableFn) override;
  // Null until set.
  OdGiOpenDrawableFn openDrawableFn() const { return m_openDrawableFn; }

  // The newest node first; a node joins when it is made and leaves when it
  // goes.
  OdGsNode* firstNode() const { return m_pFirstNode; }

protected:
  OdGsBaseModel() = default;

private:
  friend class OdGsNode;
  OdGiOpenDrawableFn m_openDrawableFn = nullptr;
  OdGsNode* m_pFirstNode = nullptr;
};
