/*
 * Connects the graphics model to the database: the model registers a static function that turns
 * ids into drawables, and nodes expose their neighbours, drawable and extents on top of OdGsNode.
 * The serializer is a plain global pointer that is stored and returned, with no ownership taken.
 */
#include "views/WyGsModel.h"

#include "db/core/DbObject.h"
#include "ge/GeExtents3d.h"

CWyGsDataSerializer* gl_pGsDataSerializer = nullptr;

CWyGsModel::CWyGsModel()
{
  setOpenDrawableFn(&CWyGsModel::openDrawable);
}

CWyGsModel::~CWyGsModel() = default;

OdSmartPtr<OdDbObject> CWyGsModel::openDrawableX(OdDbStub* id)
{
  return OdDbObjectId(id).openObject(OdDb::kForRead, true);
}

OdGiDrawablePtr CWyGsModel::openDrawable(OdDbStub* id)
{
  return OdGiDrawable::cast(openDrawableX(id).get());
}

CWyGsNode::CWyGsNode(CWyGsModel* pModel, const OdGiDrawable* pUnderlyingDrawable)
  : OdGsNode(pModel, pUnderlyingDrawable)
{
}

CWyGsNode::~CWyGsNode() = default;

bool CWyGsNode::extents(OdGeExtents3d& result) const
{
  OdGeExtents3d box;
  extents(nullptr, box);
  // Copied before the validity test, so the caller's box is overwritten even when the result is
  // false.
  result = box;
  const OdGePoint3d& low = box.minPoint();
  const OdGePoint3d& high = box.maxPoint();
  // Written so that a NaN coordinate makes the box invalid.
  return high.x >= low.x && high.y >= low.y && high.z >= low.z;
}

void CWyGsNode::destroy() {}

void CWyGsNode::update() {}

void CWyGsNode::invalidate() {}

bool CWyGsNode::KeepsOutOfSelectionOverrule() const
{
  return false;
}

CWyGsNode* CWyGsNode::Next() const
{
  return static_cast<CWyGsNode*>(nextNode());
}

CWyGsNode* CWyGsNode::Previous() const
{
  return static_cast<CWyGsNode*>(prevNode());
}

OdGiDrawablePtr CWyGsNode::underlyingDrawable() const
{
  return wyUnderlyingDrawable(this);
}

OdDbStub* CWyGsNode::underlyingDrawableId() const
{
  // The same stored pointer is read in two ways: the flag says it holds an id, and without the
  // flag casting it to one would be wrong.
  return (nodeFlags() & kPersistent) ? static_cast<OdDbStub*>(underlyingDrawablePtr()) : nullptr;
}

void SetGsDataSerializer(CWyGsDataSerializer* pSerializer)
{
  gl_pGsDataSerializer = pSerializer;
}

CWyGsDataSerializer* GetGsDataSerializer()
{
  return gl_pGsDataSerializer;
}
