// CWyLayoutManagerReactor: the base of the application's layout reactors,
// with the two notifications around a switch of the active layout that the
// SDK's reactor lacks. The application's layout handling raises them.
#pragma once
#include "HaldemorExport.h"
#include "db/core/DbLayoutManagerReactor.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyLayoutManagerReactor : public OdDbLayoutManagerReactor
{
  OD_RX_DECLARE_MEMBERS(CWyLayoutManagerReactor);

  CWyLayoutManagerReactor() = default;
  ~CWyLayoutManagerReactor() override;

  void addRef() override = 0;
  void release() override = 0;

  // The active layout is about to be left; then the next one is about to
  // become active.
  virtual void layoutToBeDeactivated(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeActivated(const OdString& layoutName, const OdDbObjectId& layoutId);
};
