// Nodes of the graphics model: the cached graphics of one drawable.
#pragma once
#include "SdkExport.h"
#include "gs/GsModel.h"
#include "root/OdTypes.h"

class OdGeExtents3d;
class OdGsView;

// What a drawable's gsNode() answers.
class SDK_EXPORT OdGsCache : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGsCache);

public:
  virtual OdGsBaseModel* model() const = 0;
  // The extents independent of any view; false when there are none.
  virtual bool extents(OdGeExtents3d& extents) const = 0;

protected:
  OdGsCache() = default;
};

class SDK_EXPORT OdGsNode : public OdGsCache
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGsNode);

public:
  // Flag bits of the node.
  enum
  {
    kPersistent = 1
  };

  ~OdGsNode() override;
  OdGsNode(const OdGsNode&) = delete;
  OdGsNode& operator=(const OdGsNode&) = delete;

  OdGsBaseModel* model() const override { return m_pModel; }
  OdGsNode* nextNode() const { return m_pNext; }
  OdGsNode* prevNode() const { return m_pPrev; }
  OdUInt32 nodeFlags() const { return m_flags; }
  // Bits of the drawable's state in the model: 0x01, 0x08 and 0x20
  // mean it is not shown. The argument picks the view; 0 for any.
  enum
  {
    kHidden = 0x01,
    kInvisibleInModel = 0x08,
    kFrozenInModel = 0x20
  };
  virtual OdUInt32 stateFlags(int view) const;
  void setStateFlags(OdUInt32 flags) { m_stateFlags = flags; }
  // The drawable, or for a persistent drawable its id, as stored.
  void* underlyingDrawablePtr() const { return m_pUnderlyingDrawable; }

  // The extents of the drawable as drawn in the view (any view for null).
  virtual bool extents(const OdGsView* pView, OdGeExtents3d& extents) const = 0;
  using OdGsCache::extents;
  virtual void destroy() = 0;
  virtual void update() = 0;
  virtual void invalidate() = 0;

protected:
  // Joins the model's list. A persistent drawable is kept by its id, a
  // transient one by its address; with bSetGsNode the drawable gets this
  // node.
  OdGsNode(OdGsBaseModel* pModel, const OdGiDrawable* pUnderlyingDrawable, bool bSetGsNode = true);

private:
  OdGsBaseModel* m_pModel;
  OdGsNode* m_pNext = nullptr;
  OdGsNode* m_pPrev = nullptr;
  OdUInt32 m_flags = 0;
  OdUInt32 m_stateFlags = 0;
  void* m_pUnderlyingDrawable = nullptr;
};

// The SDK edition's way to the drawable behind a node: a persistent drawable
// opened through the node's model, a transient one as stored. Null for a
// null node or a drawable that does not open.
SDK_EXPORT OdGiDrawablePtr wyUnderlyingDrawable(const OdGsNode* pNode);
