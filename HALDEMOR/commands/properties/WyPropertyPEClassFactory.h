// The run-time classes under which the property palette shows objects whose
// SDK class says too little: clouds, voice notes and associative arrays stored
// as block references, references to external drawings, gradient hatches and
// dimensions that act as dynamic constraints. Each pseudo class wraps an SDK
// class (it creates that class's objects and finds the extensions registered
// on it) under a name, DXF name and parent of its own.
#pragma once
#include <map>
#include <set>

#include "HaldemorExport.h"
#include "core/WyRxClassWrapper.h"
#include "core/WyString.h"
#include "db/ids/DbObjectId.h"
#include "root/RxObject.h"

class OdDbObject;

class HALDEMOR_EXPORT CWyRxClassOverrideStatic : public OdStaticRxObject<CWyRxClassWrapper>
{
public:
  // A null parent makes the wrapped class the parent.
  CWyRxClassOverrideStatic(const CWyString& name, const CWyString& dxfName, OdRxClass* pWrapped,
                           OdRxClass* pParent);

  // A pseudo class holds no extensions of its own.
  OdRxObjectPtr addX(const OdRxClass* pProtocolClass, OdRxObject* pProtocolObject) override;
  OdRxObjectPtr delX(const OdRxClass* pProtocolClass) override;
  AppNameChangeFuncPtr appNameCallbackPtr() const override;
  OdString dxfName() const override;
  OdString name() const override;
  // Itself, or what its parent answers.
  bool isDerivedFrom(const OdRxClass* pClass) const override;
  OdRxClass* myParent() const override;
  OdRxObject* getOverrule() const override;
  void setOverrule(OdRxObject* pOverrule) override;

private:
  CWyString m_name;
  CWyString m_dxfName;
  OdRxClass* m_pParent;
};

// The classes a selection is grouped by: for each class, the ids of the
// selected objects of that class.
typedef std::map<const OdRxClass*, std::set<OdDbObjectId>> CWyClassObjectIds;

class HALDEMOR_EXPORT CWyPropertyPEClassFactory
{
public:
  enum ClassType
  {
    kCloud = 0,
    kGradient = 1,
    kExternalRef = 2,
    kVoiceNote = 3,
    kDynamicConstraint = 4,
    kRectArray = 5,
    kPolarArray = 6,
    kPathArray = 7
  };

  // Makes the eight fixed pseudo classes (once, before anything else; a second
  // call without destroy throws the error of a class already initialised).
  static void create();
  // Deletes every pseudo class, dynamic ones included.
  static void destroy();
  // The fixed pseudo class; null outside create and destroy or for a type
  // outside 0 to 7.
  static OdRxClass* getClass(ClassType type);
  // The class that stands for the (non-null) object: a pseudo class or its
  // own. A dimension of a new SDK class met as a dynamic constraint adds a
  // pseudo class that later ones of that class share.
  static OdRxClass* getClass(const OdSmartPtr<OdDbObject>& pObject);
  // The class whose properties a selection shows, given the common base the
  // caller found and the classes getClass gave for the selected objects.
  static const OdRxClass* getCommonClassBase(const OdRxClass* pCommonBase, const CWyClassObjectIds& classes);
};
