// A block: the entities it owns, in the order they were appended. Model and
// paper space are blocks too.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbIdIterator.h"
#include "db/tables/DbSymbolTableRecord.h"
#include "db/tables/DbXrefStatus.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdDbObjectIterator : public OdDbIdIterator
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbObjectIterator);

public:
  // Null when done.
  OdDbObjectId objectId() const;
  // Iterators over entities outside a database (a new polyline's vertices)
  // hand those out themselves.
  virtual OdDbEntityPtr entity(OdDb::OpenMode openMode = OdDb::kForRead, bool openErased = false);

protected:
  explicit OdDbObjectIterator(const OdDbObjectIdArray& ids) : OdDbIdIterator(ids) {}
};

typedef OdSmartPtr<OdDbObjectIterator> OdDbObjectIteratorPtr;

class SDK_EXPORT OdDbBlockTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbBlockTableRecord);

public:
  // External references: a block with a path stands for the drawing
  // attached by it; OdDbXRefMan loads that drawing.
  OdString pathName() const;
  void setPathName(const OdString& pathName);
  bool isFromExternalReference() const;
  // kXrfNotAnXref for a block without a path; kXrfUnresolved until a load.
  OdDb::XrefStatus xrefStatus() const;
  // The attached drawing once loaded, else null.
  OdDbDatabase* xrefDatabase(bool includeUnresolved = false) const;
  // The block references whose block this is, in block table order and then
  // in the order of each block's entities. Only direct references
  // are found, whatever directOnly says; forceValidity is not used.
  void getBlockReferenceIds(OdDbObjectIdArray& ids, bool directOnly = true, bool forceValidity = false) const;

  // Makes the entity resident, owned by this block. Throws eNoDatabase for a
  // block outside a database and eAlreadyInDb for a resident entity. A
  // viewport appended to a layout's block gets the next number.
  OdDbObjectId appendOdDbEntity(OdDbEntity* pEntity);
  // Sorted or not, the entities come in the order they were
  // appended; the SDK keeps no draw order of its own.
  OdDbObjectIteratorPtr newIterator(bool atBeginning = true, bool skipErased = true, bool sorted = false) const;

  // The base point: the block coordinates a reference places at its
  // position (DXF BLOCK 10).
  OdGePoint3d origin() const;
  void setOrigin(const OdGePoint3d& origin);

  // The layout drawn from this block; null for a block that is no layout's.
  OdDbObjectId getLayoutId() const;
  void setLayoutId(const OdDbObjectId& layoutId);
  bool isLayout() const;

private:
  int viewportCount() const;

  friend class OdDbXRefMan;
  OdDbXrefData m_xref;

  friend class OdDbDxfLoader;
  OdDbObjectIdArray m_entities;
  OdDbObjectId m_layoutId;
  OdGePoint3d m_origin;
};

typedef OdSmartPtr<OdDbBlockTableRecord> OdDbBlockTableRecordPtr;
