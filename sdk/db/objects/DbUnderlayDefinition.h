// Definitions of attached files that are not drawings: PDF, DGN and DWF
// underlays and raster images. Each names its file.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "ge/GePoint2d.h"
#include "root/OdString.h"

// A sheet or model of an underlay file, as far as its outline goes: the
// extents of its drawing in the underlay's own coordinates.
class SDK_EXPORT OdDbUnderlayItem : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbUnderlayItem);

public:
  static OdSmartPtr<OdDbUnderlayItem> createObject(const OdGePoint2d& min, const OdGePoint2d& max);
  // Always true: an item has its extents from the start.
  bool getExtents(OdGePoint2d& min, OdGePoint2d& max) const;

protected:
  OdDbUnderlayItem() = default;

private:
  OdGePoint2d m_min;
  OdGePoint2d m_max;
};

typedef OdSmartPtr<OdDbUnderlayItem> OdDbUnderlayItemPtr;

class SDK_EXPORT OdDbUnderlayDefinition : public OdDbObject
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbUnderlayDefinition);

public:
  OdString getSourceFileName() const { return m_sourceFileName; }
  void setSourceFileName(const OdString& fileName) { m_sourceFileName = fileName; }
  // The file as named; the SDK does not search for it.
  OdString getActiveFileName() const { return m_sourceFileName; }
  // The sheet or model of the file.
  OdString getItemName() const { return m_itemName; }
  void setItemName(const OdString& itemName) { m_itemName = itemName; }
  // The item of the loaded file; null until the host gives one, as
  // the SDK reads no underlay file. Shared by copies.
  OdDbUnderlayItemPtr getUnderlayItem() const { return m_pItem; }
  void setUnderlayItem(const OdDbUnderlayItem* pItem) { m_pItem = pItem; }

protected:
  OdDbUnderlayDefinition() = default;

private:
  OdString m_sourceFileName;
  OdString m_itemName;
  OdDbUnderlayItemPtr m_pItem;
};

typedef OdSmartPtr<OdDbUnderlayDefinition> OdDbUnderlayDefinitionPtr;

class SDK_EXPORT OdDbPdfDefinition : public OdDbUnderlayDefinition
{
  ODDB_DECLARE_MEMBERS(OdDbPdfDefinition);
};

typedef OdSmartPtr<OdDbPdfDefinition> OdDbPdfDefinitionPtr;

class SDK_EXPORT OdDbDgnDefinition : public OdDbUnderlayDefinition
{
  ODDB_DECLARE_MEMBERS(OdDbDgnDefinition);
};

typedef OdSmartPtr<OdDbDgnDefinition> OdDbDgnDefinitionPtr;

class SDK_EXPORT OdDbDwfDefinition : public OdDbUnderlayDefinition
{
  ODDB_DECLARE_MEMBERS(OdDbDwfDefinition);
};

typedef OdSmartPtr<OdDbDwfDefinition> OdDbDwfDefinitionPtr;

class SDK_EXPORT OdDbRasterImageDef : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbRasterImageDef);

public:
  OdString sourceFileName() const { return m_sourceFileName; }
  OdResult setSourceFileName(const OdString& fileName)
  {
    m_sourceFileName = fileName;
    return eOk;
  }
  // The file as named.
  OdString activeFileName() const { return m_sourceFileName; }

private:
  OdString m_sourceFileName;
};

typedef OdSmartPtr<OdDbRasterImageDef> OdDbRasterImageDefPtr;
