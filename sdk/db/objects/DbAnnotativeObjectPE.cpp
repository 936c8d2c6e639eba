/*
 * Answers the annotative questions about entities from records held by the database's context
 * manager, looked up by object id. The extension objects themselves hold no state, so one static
 * instance of each serves all entities. Readers go through contextsOf and writers through
 * contextsForWrite, and both give null for an object outside a database. Contexts are matched by
 * collection and name, not by address, and the default is kept in step with the list as contexts
 * are added and removed.
 */
#include "db/objects/DbAnnotativeObjectPE.h"

#include <algorithm>

#include "db/objects/DbAnnotationScale.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbEntity.h"
#include "db/objects/DbObjectContextManager.h"
#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectContextData, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbAnnotativeObjectPE, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectContextInterface, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectContextPE, OdRxObject)

namespace
{
typedef OdDbObjectContextManager::ObjectContexts ObjectContexts;

// Null when the object is null or has no database, and also when the manager answers null for its
// id; callers treat these cases alike, as an object without contexts.
const ObjectContexts* contextsOf(const OdDbObject* pObject)
{
  const OdDbDatabase* pDb = pObject ? pObject->database() : nullptr;
  return pDb ? pDb->objectContextManager()->objectContexts(pObject->id()) : nullptr;
}

// Null outside a database.
ObjectContexts* contextsForWrite(OdDbObject* pObject)
{
  OdDbDatabase* pDb = pObject ? pObject->database() : nullptr;
  return pDb ? &pDb->objectContextManager()->objectContextsForWrite(pObject->id()) : nullptr;
}

// Both names are compared without regard to case, so two separate context objects with the same
// collection and name count as one.
bool sameContext(const OdDbObjectContext& a, const OdDbObjectContext& b)
{
  return a.collectionName().iCompare(b.collectionName()) == 0 && a.getName().iCompare(b.getName()) == 0;
}

std::vector<OdDbObjectContextPtr>::const_iterator findContext(const ObjectContexts& contexts,
                                                              const OdDbObjectContext& context)
{
  return std::find_if(contexts.contexts.begin(), contexts.contexts.end(),
                      [&](const OdDbObjectContextPtr& p) { return sameContext(*p, context); });
}

OdRxClass* registerAnnotativePEs()
{
  // addX is handed the addresses of these objects, so they are function statics that outlast the
  // call.
  static OdStaticRxObject<OdDbAnnotativeObjectPE> s_annotative;
  static OdStaticRxObject<OdDbObjectContextInterface> s_interface;
  static OdStaticRxObject<OdDbObjectContextPE> s_contextPE;
  OdDbEntity::desc()->addX(OdDbAnnotativeObjectPE::desc(), &s_annotative);
  OdDbEntity::desc()->addX(OdDbObjectContextInterface::desc(), &s_interface);
  OdDbEntity::desc()->addX(OdDbObjectContextPE::desc(), &s_contextPE);
  return OdDbAnnotativeObjectPE::desc();
}

// Constructing this object hands the function to the registrar, so no other code here needs to
// call it.
const OdDbClassRegistrar s_annotativeRegistrar(&registerAnnotativePEs);
} // namespace

OdSmartPtr<OdDbObjectContextData> OdDbObjectContextData::createObject(const OdDbObjectContext* pContext)
{
  const OdSmartPtr<OdDbObjectContextData> pData = OdRxObjectImpl<OdDbObjectContextData>::createObject();
  pData->m_pContext = pContext;
  return pData;
}

bool OdDbAnnotativeObjectPE::annotative(const OdDbObject* pObject) const
{
  const ObjectContexts* pContexts = contextsOf(pObject);
  return pContexts && pContexts->annotative;
}

OdResult OdDbAnnotativeObjectPE::setAnnotative(OdDbObject* pObject, bool annotative)
{
  ObjectContexts* pContexts = contextsForWrite(pObject);
  if (!pContexts)
    return eNoDatabase;
  pContexts->annotative = annotative;
  return eOk;
}

bool OdDbObjectContextInterface::supportsCollection(const OdDbObject*, const OdString& collectionName) const
{
  return collectionName.iCompare(ODDB_ANNOTATIONSCALES_COLLECTION) == 0;
}

bool OdDbObjectContextInterface::hasContext(const OdDbObject* pObject, const OdDbObjectContext& context) const
{
  const ObjectContexts* pContexts = contextsOf(pObject);
  return pContexts && findContext(*pContexts, context) != pContexts->contexts.end();
}

OdResult OdDbObjectContextInterface::addContext(OdDbObject* pObject, const OdDbObjectContext& context) const
{
  ObjectContexts* pContexts = contextsForWrite(pObject);
  if (!pContexts)
    return eNoDatabase;
  // A context already carried is not added twice, and the call still answers eOk. The list holds a
  // pointer to the caller's context, not a copy of it.
  if (findContext(*pContexts, context) == pContexts->contexts.end())
    pContexts->contexts.emplace_back(&context);
  if (pContexts->pDefault.isNull())
    pContexts->pDefault = &context;
  return eOk;
}

OdResult OdDbObjectContextInterface::removeContext(OdDbObject* pObject, const OdDbObjectContext& context) const
{
  ObjectContexts* pContexts = contextsForWrite(pObject);
  if (!pContexts)
    return eNoDatabase;
  const auto found = findContext(*pContexts, context);
  if (found == pContexts->contexts.end())
    return eKeyNotFound;
  // Compared before the erase, because erasing invalidates found. The default is expected to be
  // set here, as addContext sets one along with the first context.
  const bool wasDefault = sameContext(**found, *pContexts->pDefault);
  pContexts->contexts.erase(found);
  // The oldest remaining context takes over: with A, B and C and A as the default, removing A
  // makes B the default. Removing the last one clears the default, so the next addContext sets it
  // anew.
  if (wasDefault)
    pContexts->pDefault = pContexts->contexts.empty() ? OdDbObjectContextPtr() : pContexts->contexts.front();
  return eOk;
}

OdDbObjectContextDataPtr OdDbObjectContextPE::getDefaultContextData(const OdDbObject* pObject,
                                                                     const OdString& collectionName) const
{
  const ObjectContexts* pContexts = contextsOf(pObject);
  // An object has one default over all collections, so a default from another collection counts as
  // none for the one asked about.
  if (!pContexts || pContexts->pDefault.isNull() ||
      pContexts->pDefault->collectionName().iCompare(collectionName) != 0)
    return OdDbObjectContextDataPtr();
  return OdDbObjectContextData::createObject(pContexts->pDefault.get());
}

OdResult OdDbObjectContextPE::setDefaultContext(OdDbObject* pObject, const OdDbObjectContext& context) const
{
  ObjectContexts* pContexts = contextsForWrite(pObject);
  // An object outside a database carries no contexts, so it gets eKeyNotFound here too, not
  // eNoDatabase.
  if (!pContexts || findContext(*pContexts, context) == pContexts->contexts.end())
    return eKeyNotFound;
  // Takes the pointer from the list, not the address of the argument, so the default and the list
  // share one object.
  pContexts->pDefault = *findContext(*pContexts, context);
  return eOk;
}
