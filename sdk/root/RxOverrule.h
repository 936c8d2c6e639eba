// Overrules: objects that take over operations of the objects of a class.
// They are registered per class, in order, and apply to the objects of the
// class and of the classes derived from it while overruling is on.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "root/RxClass.h"
#include "root/RxObject.h"

class SDK_EXPORT OdRxOverrule : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxOverrule);

public:
  // Whether the overrule takes over for this object.
  virtual bool isApplicable(const OdRxObject* pOverruledSubject) const = 0;

  // Registers the overrule for the class, first or last among the class's
  // own; the caller keeps it alive until it removes it. A second
  // registration on the same class changes nothing.
  static void addOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule, bool bAddAtLast = false);
  static void removeOverrule(OdRxClass* pClass, OdRxOverrule* pOverrule);
  // Off until switched on, for the whole process.
  static void setIsOverruling(bool bIsOverruling);
  static bool isOverruling();
  // Whether an overrule of the kind applies to the object.
  static bool hasOverrule(const OdRxObject* pSubject, const OdRxClass* pOverruleClass);

protected:
  // The overrules of the kind that apply to the object, in order: those of
  // its class first, then those of each parent class; empty while
  // overruling is off.
  static std::vector<OdRxOverrule*> applicable(const OdRxObject* pSubject, const OdRxClass* pOverruleClass);
};

typedef OdSmartPtr<OdRxOverrule> OdRxOverrulePtr;
