#include "commands/properties/WyPropertyPEClassFactory.h"

#include <vector>

#include "commands/constraints/WyConstraintUtils.h"
#include "commands/properties/WyPropertyBase.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbHatch.h"
#include "db/tables/DbBlockTableRecord.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WyAssocPatternUtils.h"
#include "services/accessors/WySystemServices.h"

CWyRxClassOverrideStatic::CWyRxClassOverrideStatic(const CWyString& name, const CWyString& dxfName,
                                                   OdRxClass* pWrapped, OdRxClass* pParent)
  : m_name(name), m_dxfName(dxfName), m_pParent(pParent ? pParent : pWrapped)
{
  setClass(pWrapped);
}

OdRxObjectPtr CWyRxClassOverrideStatic::addX(const OdRxClass*, OdRxObject*)
{
  return OdRxObjectPtr();
}

OdRxObjectPtr CWyRxClassOverrideStatic::delX(const OdRxClass*)
{
  return OdRxObjectPtr();
}

AppNameChangeFuncPtr CWyRxClassOverrideStatic::appNameCallbackPtr() const
{
  return nullptr;
}

OdString CWyRxClassOverrideStatic::dxfName() const
{
  return m_dxfName;
}

OdString CWyRxClassOverrideStatic::name() const
{
  return m_name;
}

bool CWyRxClassOverrideStatic::isDerivedFrom(const OdRxClass* pClass) const
{
  if (pClass == this)
    return true;
  return m_pParent && m_pParent->isDerivedFrom(pClass);
}

OdRxClass* CWyRxClassOverrideStatic::myParent() const
{
  return m_pParent;
}

OdRxObject* CWyRxClassOverrideStatic::getOverrule() const
{
  return nullptr;
}

void CWyRxClassOverrideStatic::setOverrule(OdRxObject*) {}

namespace
{
// The fixed pseudo classes at their ClassType, then the dynamic-constraint
// ones in the order they were first needed (GUI thread only).
std::vector<OdRxClass*> s_Classes;

const int kFixedClassCount = 8;

struct FixedClass
{
  const wchar_t* name;
  const wchar_t* dxfName;
  OdRxClass* (*wrapped)();
};

// The polar array's name is spelt as stored settings and add-ins know it.
const FixedClass kFixedClasses[kFixedClassCount] = {
  {L"WyCloud", L"CLOUD", &OdDbBlockReference::desc},
  {L"WyGradient", L"GRADIENT", &OdDbHatch::desc},
  {L"WyExternalRef", L"XREF", &OdDbBlockReference::desc},
  {L"WyVoiceNote", L"VNOTE", &OdDbBlockReference::desc},
  {L"WyDynamicConstraint", L"DYNAMICCONSTRAINT", &OdDbDimension::desc},
  {L"WyRectArray", L"Rectangular Array", &OdDbBlockReference::desc},
  {L"WyPloarArray", L"Polar Array", &OdDbBlockReference::desc},
  {L"WyPathArray", L"Path Array", &OdDbBlockReference::desc},
};

OdRxClass* fixedClass(CWyPropertyPEClassFactory::ClassType type)
{
  return CWyPropertyPEClassFactory::getClass(type);
}

bool hasXData(const OdDbObject& object, const wchar_t* application)
{
  return !object.xData(application).isNull();
}

// Associative arrays count only while both of the host's texts are empty.
bool arraysRecognised()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && pHost->GetPropertyFactoryFirstText().isEmpty() &&
         pHost->GetPropertyFactorySecondText().isEmpty();
}

OdRxClass* blockReferenceClass(const OdDbBlockReference& reference, OdRxClass* pOwnClass)
{
  const OdDbBlockTableRecordPtr pBlock =
    OdDbBlockTableRecord::cast(reference.blockTableRecord().openObject(OdDb::kForRead).get());
  if (!pBlock.isNull() && pBlock->isFromExternalReference())
    return fixedClass(CWyPropertyPEClassFactory::kExternalRef);
  if (hasXData(reference, L"PE_CLOUD"))
    return fixedClass(CWyPropertyPEClassFactory::kCloud);
  if (!pBlock.isNull() && pBlock->getName() == OdString(L"VNOTE") && hasXData(reference, L"FILE_ATTACHMENT"))
    return fixedClass(CWyPropertyPEClassFactory::kVoiceNote);
  CWyAssocPatternUtils* pPatterns = CWyAssocPatternUtils::Get();
  if (pPatterns && arraysRecognised())
  {
    OdDbObject* pObject = const_cast<OdDbBlockReference*>(&reference);
    if (pPatterns->IsRectangularArray(pObject))
      return fixedClass(CWyPropertyPEClassFactory::kRectArray);
    if (pPatterns->IsPolarArray(pObject))
      return fixedClass(CWyPropertyPEClassFactory::kPolarArray);
    if (pPatterns->IsPathArray(pObject))
      return fixedClass(CWyPropertyPEClassFactory::kPathArray);
  }
  return pOwnClass;
}

// The dynamic-constraint class of a dimension class: found by its name, or
// made and kept.
OdRxClass* dynamicConstraintClass(OdRxClass* pDimensionClass)
{
  const CWyString name = CWyString(L"WyDynamic") + CWyString(pDimensionClass->name());
  for (OdRxClass* pClass : s_Classes)
    if (pClass && CWyString(pClass->name()).compare(name) == 0)
      return pClass;
  OdRxClass* pBase = fixedClass(CWyPropertyPEClassFactory::kDynamicConstraint);
  s_Classes.push_back(new CWyRxClassOverrideStatic(
    name, CWyString(L"DYNAMIC") + CWyString(pDimensionClass->dxfName()), pBase, nullptr));
  return s_Classes.back();
}

bool derivesFromDynamicConstraint(const OdRxClass* pClass)
{
  return pClass->isDerivedFrom(fixedClass(CWyPropertyPEClassFactory::kDynamicConstraint));
}

// The class that stands for a constrained object, or null.
const OdRxClass* constrainedObjectClass(CWyConstraintPropertyUtils& utils, const OdDbObjectId& id)
{
  OdArray<OdDbObjectId> one;
  one.append(id);
  if (utils.FilterConstrainedIds(one, 0, true).isEmpty())
    return nullptr;
  const OdDbObjectPtr pObject = id.openObject(OdDb::kForRead);
  const CWyPropertyBasePtr pExtension = CWyPropertyBase::GetPropertyPE(pObject.get());
  const OdRxObject* pConstrained = pExtension.isNull() ? nullptr : utils.GetConstraintPropertyObject(pExtension.get());
  return pConstrained ? pConstrained->isA() : nullptr;
}

// A mixed selection of constraint and other classes: the nearest class all
// of them derive from, the dynamic-constraint classes left aside.
const OdRxClass* commonConstrainedBase(CWyConstraintPropertyUtils& utils, const CWyClassObjectIds& classes)
{
  std::vector<const OdRxClass*> listed;
  for (const auto& entry : classes)
  {
    if (!utils.IsConstraintClass(entry.first))
    {
      listed.push_back(entry.first);
      continue;
    }
    for (const OdDbObjectId& id : entry.second)
      if (const OdRxClass* pClass = constrainedObjectClass(utils, id))
        listed.push_back(pClass);
  }
  const OdRxClass* pCandidate = nullptr;
  for (const OdRxClass* pClass : listed)
  {
    if (derivesFromDynamicConstraint(pClass))
      continue;
    if (!pCandidate)
    {
      pCandidate = pClass;
      continue;
    }
    while (pCandidate && !pClass->isDerivedFrom(pCandidate))
      pCandidate = pCandidate->myParent();
  }
  return pCandidate;
}

bool holdsBothKinds(CWyConstraintPropertyUtils& utils, const CWyClassObjectIds& classes)
{
  bool constraint = false;
  bool other = false;
  for (const auto& entry : classes)
    (derivesFromDynamicConstraint(entry.first) || utils.IsConstraintClass(entry.first) ? constraint : other) = true;
  return constraint && other;
}

bool holdsAny(const CWyClassObjectIds& classes, std::initializer_list<CWyPropertyPEClassFactory::ClassType> types)
{
  for (const auto type : types)
    if (classes.count(fixedClass(type)))
      return true;
  return false;
}
} // namespace

void CWyPropertyPEClassFactory::create()
{
  CWyRxClassWrapper::rxInit();
  s_Classes.resize(kFixedClassCount);
  for (int i = 0; i < kFixedClassCount; ++i)
  {
    const FixedClass& fixed = kFixedClasses[i];
    s_Classes[i] = new CWyRxClassOverrideStatic(fixed.name, fixed.dxfName, fixed.wrapped(), nullptr);
  }
}

// The table is emptied too, so that no entry points at a deleted class.
void CWyPropertyPEClassFactory::destroy()
{
  for (OdRxClass* pClass : s_Classes)
    delete pClass;
  s_Classes.clear();
  CWyRxClassWrapper::rxUninit();
}

OdRxClass* CWyPropertyPEClassFactory::getClass(ClassType type)
{
  const auto index = std::size_t(type);
  return type >= 0 && type < kFixedClassCount && index < s_Classes.size() ? s_Classes[index] : nullptr;
}

OdRxClass* CWyPropertyPEClassFactory::getClass(const OdSmartPtr<OdDbObject>& pObject)
{
  OdRxClass* pOwnClass = pObject->isA();
  if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pObject.get()); !pReference.isNull())
    return blockReferenceClass(*pReference, pOwnClass);
  if (const OdDbHatchPtr pHatch = OdDbHatch::cast(pObject.get()); !pHatch.isNull())
    return pHatch->isGradient() ? fixedClass(kGradient) : pOwnClass;
  if (!GetConstraintUtils())
    return pOwnClass;
  const OdDbDimensionPtr pDimension = OdDbDimension::cast(pObject.get());
  if (!pDimension.isNull() && pDimension->isConstraintDynamic())
    return dynamicConstraintClass(pOwnClass);
  return pOwnClass;
}

const OdRxClass* CWyPropertyPEClassFactory::getCommonClassBase(const OdRxClass* pCommonBase,
                                                               const CWyClassObjectIds& classes)
{
  CWyConstraintUtils* pConstraints = GetConstraintUtils();
  CWyConstraintPropertyUtils* pUtils = pConstraints ? pConstraints->GetConstraintPropertyUtils() : nullptr;
  if (pUtils && holdsBothKinds(*pUtils, classes))
    return commonConstrainedBase(*pUtils, classes);
  if (pCommonBase == OdDbBlockReference::desc())
    return holdsAny(classes, {kCloud, kExternalRef, kVoiceNote}) ? OdDbEntity::desc() : pCommonBase;
  if (pCommonBase == OdDbHatch::desc())
    return holdsAny(classes, {kGradient}) ? OdDbEntity::desc() : pCommonBase;
  return pCommonBase;
}
