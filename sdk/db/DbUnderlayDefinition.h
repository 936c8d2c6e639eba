// Definitions of attached files that are not drawings: PDF and DGN
// underlays and raster images. Each names its file.
#pragma once
#include "db/DbObject.h"
#include "root/OdString.h"

class OdDbUnderlayDefinition : public OdDbObject
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbUnderlayDefinition);

public:
  OdString getSourceFileName() const { return m_sourceFileName; }
  void setSourceFileName(const OdString& fileName) { m_sourceFileName = fileName; }
  // D-145: the file as named; the stand-in does not search for it.
  OdString getActiveFileName() const { return m_sourceFileName; }
  // The sheet or model of the file.
  OdString getItemName() const { return m_itemName; }
  void setItemName(const OdString& itemName) { m_itemName = itemName; }

protected:
  OdDbUnderlayDefinition() = default;

private:
  OdString m_sourceFileName;
  OdString m_itemName;
};

typedef OdSmartPtr<OdDbUnderlayDefinition> OdDbUnderlayDefinitionPtr;

class OdDbPdfDefinition : public OdDbUnderlayDefinition
{
  ODDB_DECLARE_MEMBERS(OdDbPdfDefinition);
};

class OdDbDgnDefinition : public OdDbUnderlayDefinition
{
  ODDB_DECLARE_MEMBERS(OdDbDgnDefinition);
};

class OdDbRasterImageDef : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbRasterImageDef);

public:
  OdString sourceFileName() const { return m_sourceFileName; }
  OdResult setSourceFileName(const OdString& fileName)
  {
    m_sourceFileName = fileName;
    return eOk;
  }
  // D-145: the file as named.
  OdString activeFileName() const { return m_sourceFileName; }

private:
  OdString m_sourceFileName;
};

typedef OdSmartPtr<OdDbRasterImageDef> OdDbRasterImageDefPtr;
