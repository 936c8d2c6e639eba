// A tab of a drawing: the model layout or a paper layout, each drawn from
// its own block ("*Model_Space", "*Paper_Space", "*Paper_Space0", ...).
// Layouts are the entries of the dictionary "ACAD_LAYOUT".
#pragma once
#include "SdkExport.h"
#include "db/objects/DbPlotSettings.h"

class SDK_EXPORT OdDbLayout : public OdDbPlotSettings
{
  ODDB_DECLARE_MEMBERS(OdDbLayout);

public:
  OdString getLayoutName() const;
  // The name only: the dictionary entry keeps its key.
  void setLayoutName(const OdString& name);
  int getTabOrder() const;
  void setTabOrder(int order);

  OdDbObjectId getBlockTableRecordId() const;
  // For a resident layout the block record learns its layout too, and the
  // one it had forgets it.
  void setBlockTableRecordId(const OdDbObjectId& blockId);

  // The viewport the user works in: the overall viewport while the paper
  // itself is active, else a floating one; null until one is set or read.
  OdDbObjectId activeViewportId() const;
  void setActiveViewportId(const OdDbObjectId& viewportId);
  // The viewport numbered 1 of the layout's block, that shows the paper;
  // null when it has none.
  OdDbObjectId overallVportId() const;
  // The viewports of the layout's block in drawing order, erased ones left out.
  OdDbObjectIdArray getViewportArray() const;

  // Whether annotative objects show whatever their scales; true until set.
  bool annoAllVisible() const;
  void setAnnoAllVisible(bool visible);

private:
  friend struct OdDbDxfLayoutAccess;
  friend class OdDbDatabase;
  void setModelType(bool model) { setFlag(kModelType, model); }

  OdString m_layoutName;
  int m_tabOrder = 0;
  OdInt16 m_layoutFlags = 1;
  OdDbObjectId m_blockId;
  OdDbObjectId m_activeViewportId;
  bool m_annoAllVisible = true;
};

typedef OdSmartPtr<OdDbLayout> OdDbLayoutPtr;
