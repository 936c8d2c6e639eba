#include "documents/WyDatabase.h"

#include <optional>

#include "db/objects/DbLayout.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDatabase, OdDbDatabase)

OdCodePageId* g_pCodepageOverride = nullptr;

namespace
{
constexpr OdUInt16 kModelSpaceActive = 1;

// What the active-space queries need of a layout.
struct LayoutState
{
  OdDbObjectId block;
  OdDbObjectId activeViewport;
  OdDbObjectId overallViewport;
};

OdDbObjectId activeTiledViewport(const OdDbDatabase& db)
{
  const OdDbSymbolTablePtr pTable = OdDbSymbolTable::cast(db.getViewportTableId().openObject());
  return pTable.isNull() ? OdDbObjectId::kNull : pTable->getAt(L"*Active");
}

// The layout of the id, erased ones too; none for an id that is no layout.
std::optional<LayoutState> openLayout(const OdDbDatabase& db, const OdDbObjectId& id)
{
  const OdDbLayoutPtr pLayout = OdDbLayout::cast(id.openObject(OdDb::kForRead, true).get());
  if (pLayout.isNull())
    return std::nullopt;
  if (pLayout->getBlockTableRecordId() == db.getModelSpaceId())
  {
    // The model layout's viewport is the active tiled one.
    const OdDbObjectId viewport = activeTiledViewport(db);
    return LayoutState{db.getModelSpaceId(), viewport, viewport};
  }
  return LayoutState{pLayout->getBlockTableRecordId(), pLayout->activeViewportId(), pLayout->overallVportId()};
}

// A drawing without layout objects (R12) has the model layout current.
std::optional<LayoutState> currentLayout(const OdDbDatabase& db)
{
  if (const std::optional<LayoutState> layout = openLayout(db, db.currentLayoutId()))
    return layout;
  const OdDbObjectId viewport = activeTiledViewport(db);
  return LayoutState{db.getModelSpaceId(), viewport, viewport};
}

OdDbObjectId activeViewportOf(const std::optional<LayoutState>& layout)
{
  return layout ? layout->activeViewport : OdDbObjectId::kNull;
}
} // namespace

CWyDatabase::CWyDatabase(bool defaultDrawing) : OdDbDatabase(defaultDrawing) {}

CWyDatabase::~CWyDatabase() = default;

void CWyDatabase::writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType, OdDb::DwgVersion fileVersion,
                            bool saveThumbnailImage, int dxfPrecision)
{
  OdDbDatabase::writeFile(pStreamBuf, fileType, fileVersion, saveThumbnailImage, dxfPrecision);
}

OdCodePageId CWyDatabase::getDWGCODEPAGE() const
{
  return g_pCodepageOverride ? *g_pCodepageOverride : OdDbDatabase::getDWGCODEPAGE();
}

bool CWyDatabase::IsModelLayoutActive() const
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (pHost && pHost->GetModelSpaceSwitch() == kModelSpaceActive)
    return true;
  const std::optional<LayoutState> layout = currentLayout(*this);
  return layout && layout->block == getModelSpaceId();
}

OdDbObjectId CWyDatabase::GetActiveBlockId() const
{
  if (IsModelLayoutActive())
    return getModelSpaceId();
  // The paper itself is active when the layout's active viewport is its
  // overall one; in a floating viewport drawing goes to model space.
  const std::optional<LayoutState> layout = currentLayout(*this);
  if (layout && layout->activeViewport == layout->overallViewport)
    return layout->block;
  return getModelSpaceId();
}

OdDbObjectId CWyDatabase::GetActiveViewportId(OdDbObjectId layoutId) const
{
  if (layoutId.isNull())
    return IsModelLayoutActive() ? activeTiledViewport(*this) : activeViewportOf(currentLayout(*this));
  const std::optional<LayoutState> layout = openLayout(*this, layoutId);
  if (layout && layout->block == getModelSpaceId())
    return activeTiledViewport(*this);
  return activeViewportOf(layout);
}

