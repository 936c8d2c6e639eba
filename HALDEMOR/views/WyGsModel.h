// The bases of the application's graphics model and nodes: a model that
// opens drawables from database ids, and nodes with list links, their
// drawable and a checked extents query. ReservedNN keeps the place of an
// operation only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "gs/GsNode.h"
#include "root/OdTypes.h"

class OdDbObject;

class HALDEMOR_EXPORT CWyGsModel : public OdGsBaseModel
{
public:
  // Opens drawables with openDrawable.
  CWyGsModel();
  ~CWyGsModel() override;

  void addRef() override = 0;
  void release() override = 0;

  // The object opened for read, erased objects included, as a drawable;
  // null when it does not open or is no drawable.
  static OdGiDrawablePtr openDrawable(OdDbStub* id);
  static OdSmartPtr<OdDbObject> openDrawableX(OdDbStub* id);

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  // The flags before the call; bit 1 enables the static-scene cache.
  virtual OdUInt32 SetGsModelFlags(OdUInt32 value, bool clear) = 0;
  virtual OdUInt32 GetGsModelFlags() const = 0;
  // Called after every SetGsModelFlags the library makes.
  virtual void UpdateGsModelFlags() = 0;
  // Changes whenever the scene changes.
  virtual OdUInt64 GetGsModelChangeCounter() const = 0;
  WY_RESERVED_SLOT(09)
  WY_RESERVED_DECADE(1)
  WY_RESERVED_SLOT(20)
  WY_RESERVED_SLOT(21)
};

class HALDEMOR_EXPORT CWyGsNode : public OdGsNode
{
public:
  CWyGsNode(CWyGsModel* pModel, const OdGiDrawable* pUnderlyingDrawable);
  ~CWyGsNode() override;

  // The extents for no particular view; false, with the box copied, when
  // it is not valid.
  bool extents(OdGeExtents3d& extents) const override;
  using OdGsNode::extents;
  void destroy() override;
  void update() override;
  void invalidate() override;

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  // The application's answer whether its 3D solid keeps out of the
  // selection overrule's pick-only pass; false here.
  virtual bool KeepsOutOfSelectionOverrule() const;
  WY_RESERVED_SLOT(10)

  CWyGsNode* Next() const;
  CWyGsNode* Previous() const;
  OdGiDrawablePtr underlyingDrawable() const;
  // The id of a persistent drawable, else null.
  OdDbStub* underlyingDrawableId() const;
};

class CWyGsDataSerializer;

// The application's graphics-data serializer; the library never uses it.
HALDEMOR_EXPORT extern CWyGsDataSerializer* gl_pGsDataSerializer;
HALDEMOR_EXPORT void SetGsDataSerializer(CWyGsDataSerializer* pSerializer);
HALDEMOR_EXPORT CWyGsDataSerializer* GetGsDataSerializer();
