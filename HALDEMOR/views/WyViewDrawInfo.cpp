/*
 * Gathers the state needed to draw one view: camera, sizes, clipping, palette, drawing settings,
 * frozen layers and layout. It is filled from a live view, from a viewport object in the database,
 * or piece by piece from a given camera or extents; these paths share small setters such as
 * SetCamera, SetClip and InitializePalette. The layout is worked out from the database and the
 * viewport id, so it comes after both. Later queries answer from the stored members, and some open
 * the layout or the layers again through their ids.
 */
#include "views/WyViewDrawInfo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/views/DbAbstractViewportData.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/objects/DbPlotSettings.h"
#include "db/objects/DbRasterVariables.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "gi/GiContext.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"
#include "views/WyViewportEntity.h"

namespace
{
// Written for a clip plane that is off: the front far towards the camera, the back far behind, so
// that depths of ordinary drawings lie between them.
constexpr double kUnclippedFront = 1e250;
constexpr double kUnclippedBack = -1e250;

CWyHostAppServices* hostAppServices()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetHostAppServices() : nullptr;
}

OdUInt32 hostFlags()
{
  // Without system services or a host the flags are 0.
  const CWyHostAppServices* pHost = hostAppServices();
  return pHost ? OdUInt32(pHost->GetRuntimeFlags()) : 0;
}

// The frame setting of the drawing's raster variables, 0 when it has none.
// Looked up among the named objects: opening them would make them.
OdInt32 imageFrameOf(const OdDbDatabase* pDatabase)
{
  if (!pDatabase)
    return 0;
  const OdDbDictionaryPtr pNamed = OdDbDictionary::cast(pDatabase->getNamedObjectsDictionaryId().openObject());
  if (pNamed.isNull())
    return 0;
  const OdDbRasterVariablesPtr pVariables =
    OdDbRasterVariables::cast(pNamed->getAt(L"ACAD_IMAGE_VARS", OdDb::kForRead));
  return pVariables.isNull() ? 0 : pVariables->imageFrame();
}

// The background the standard palette is made for: the current profile's
// model-space or layout background, black without a profile.
ODCOLORREF profileBackground(bool modelSpace)
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyDisplayOptions* pDisplay = pProfile ? pProfile->GetDisplayOptions() : nullptr;
  if (!pDisplay)
    return ODRGB(0, 0, 0);
  return modelSpace ? pDisplay->GetModelBackgroundColor() : pDisplay->GetLayoutBackgroundColor();
}

void EvaluateLayoutId(const CWyDatabase* pDatabase, const OdDbObjectId& viewportId, bool& isModel,
                      OdDbObjectId& layoutId)
{
  // Without a database the answer is model space with a null layout id.
  isModel = true;
  layoutId = OdDbObjectId::kNull;
  if (!pDatabase)
    return;
  const OdDbObjectPtr pObject = viewportId.openObject();
  if (pObject.get() && pObject->isKindOf(OdDbViewport::desc()))
  {
    isModel = false;
    // A viewport entity is owned by the block of its paper space, and that block leads to the
    // layout.
    layoutId = WyGetLayoutOfBlock(pObject->ownerId());
  }
  else
    layoutId = WyGetLayoutOfBlock(pDatabase->getModelSpaceId());
}

// The viewport object's abstract-viewport extension and the object, held
// together.
struct ViewportData
{
  // A null or unreadable id gives two null pointers, which valid() reports, so callers need no
  // check before constructing.
  explicit ViewportData(const OdDbObjectId& id)
    : pObject(id.openObject()), pData(OdDbAbstractViewportData::cast(pObject.get()))
  {
  }
  bool valid() const { return pObject.get() && pData.get(); }

  // The extension's answer, or the fallback where the object keeps no such
  // data (a viewport entity).
  template <class T, class F>
  T read(F f, T fallback) const
  {
    try
    {
      return valid() ? f(*pData, pObject.get()) : fallback;
    }
    catch (const OdError&)
    {
      return fallback;
    }
  }

  // Must stay declared before pData: members are initialised in this order, and pData is cast from
  // pObject.
  OdDbObjectPtr pObject;
  OdDbAbstractViewportDataPtr pData;
};

CWyDatabase* wyDatabaseOf(const OdDbObjectPtr& pObject)
{
  // Null also when the object belongs to a database that is not a CWyDatabase.
  return pObject.get() ? dynamic_cast<CWyDatabase*>(pObject->database()) : nullptr;
}

bool documentFlag()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  return pDocument && pDocument->GetDrawInfoFlag();
}
} // namespace

// The host flags are taken at construction and read again by both InitializeFrom methods.
CWyViewDrawInfo::CWyViewDrawInfo() : m_nHostFlags(hostFlags()) {}

CWyViewDrawInfo::~CWyViewDrawInfo() = default;

void CWyViewDrawInfo::SetUseGsModel(bool use)
{
  m_bUseGsModel = use;
}

void CWyViewDrawInfo::SetCamera(const OdGePoint3d& position, const OdGePoint3d& target,
                                const OdGeVector3d& direction, const OdGeVector3d& upVector,
                                double fieldWidth, double fieldHeight)
{
  m_position = position;
  m_target = target;
  m_viewDirection = direction;
  m_upVector = upVector;
  m_dFieldWidth = fieldWidth;
  m_dFieldHeight = fieldHeight;
  // Uses the lens length already stored, so set that first. A length of 50 over a field of 40 by
  // 30, with diagonal 50, gives 1.0.
  m_dLensRatio = m_dLensLength / std::sqrt(fieldWidth * fieldWidth + fieldHeight * fieldHeight);
  // Centred on the target: a field of 40 by 30 gives (-20, -15) to (20, 15). The absolute values
  // keep minimum below maximum for a negative field size.
  m_visibleArea.set(OdGePoint2d(-std::fabs(fieldWidth) / 2, -std::fabs(fieldHeight) / 2),
                    OdGePoint2d(std::fabs(fieldWidth) / 2, std::fabs(fieldHeight) / 2));
}

void CWyViewDrawInfo::InitializeView(const OdGePoint3d& position, const OdGePoint3d& target,
                                     const OdGeVector3d& upVector, double fieldWidth,
                                     double fieldHeight, OdGsView::Projection projection)
{
  // The direction is the unit vector from target to camera, so the two points must differ.
  SetCamera(position, target, (position - target).normalize(), upVector, fieldWidth, fieldHeight);
  m_bPerspective = projection == OdGsView::kPerspective;
}

void CWyViewDrawInfo::InitializeViewByExtents(const OdGeExtents3d& extents)
{
  const double dx = extents.maxPoint().x - extents.minPoint().x;
  const double dy = extents.maxPoint().y - extents.minPoint().y;
  // Sets up a parallel view from above at height 0. Extents from (10, 20) to (50, 40) give the
  // centre (30, 30) and a field of 40 by 20.
  const OdGePoint3d centre(extents.minPoint().x + dx / 2, extents.minPoint().y + dy / 2, 0.0);
  SetCamera(centre + OdGeVector3d::kZAxis, centre, OdGeVector3d::kZAxis, OdGeVector3d::kYAxis,
            std::fabs(dx), std::fabs(dy));
  m_bPerspective = false;
  // transformBy changes its object, hence the copy. The matrix is built from this object's camera,
  // so SetCamera must have run.
  OdGeExtents3d area = extents;
  SetInitialActiveAreaInViewCoordinates(area.transformBy(GetWorldToEyeMatrix(this)));
}

void CWyViewDrawInfo::SetSizes(double width, double height)
{
  m_dOutputWidth = m_dPixelWidth = width;
  m_dOutputHeight = m_dPixelHeight = height;
}

void CWyViewDrawInfo::InitializeOutputSize(double width, double height)
{
  SetSizes(width, height);
  // The first corner has the larger y because device y runs downwards from the top.
  m_viewportRect[0].set(0.0, height);
  m_viewportRect[1].set(width, 0.0);
  // Whole pixels only: a height of 600.7 becomes 600 here, while the viewport rectangle keeps
  // 600.7.
  m_deviceRect = OdGsDCRectDouble(OdGePoint2d(0.0, double(OdInt32(height))),
                                  OdGePoint2d(double(OdInt32(width)), 0.0));
}

void CWyViewDrawInfo::InitializePalette(const ODCOLORREF* pPalette)
{
  // Reads exactly 256 entries, so the pointer must lead to that many; the source may go away
  // afterwards.
  std::copy(pPalette, pPalette + 256, m_palette);
}

void CWyViewDrawInfo::InitializeDatabase(CWyDatabase* pDatabase)
{
  m_pDatabase = pDatabase;
  // Uses the viewport id held at this moment; an id set later does not update the layout by
  // itself.
  EvaluateLayoutId(m_pDatabase, m_viewportId, m_bModelLayout, m_layoutId);
}

void CWyViewDrawInfo::ReadDrawingSettings()
{
  if (!m_pDatabase)
  {
    m_bFillMode = m_bTextFill = true;
    m_bQuickText = m_bXclipFrame = false;
    return;
  }
  const CWyHostAppServices* pHost = hostAppServices();
  m_bFillMode = m_pDatabase->getFILLMODE();
  // TEXTFILL comes from the host, not from the drawing, and counts as on without a host.
  m_bTextFill = pHost ? pHost->getTEXTFILL() : true;
  m_bQuickText = m_pDatabase->getQTEXTMODE();
  // Only the value 1 turns the frame on; 2 counts as off.
  m_bXclipFrame = m_pDatabase->getXCLIPFRAME() == 1;
}

void CWyViewDrawInfo::SetClip(bool front, double frontDistance, bool back, double backDistance)
{
  m_bFrontClip = front;
  m_bBackClip = back;
  // The distance passed for a plane that is off is ignored.
  m_dFrontClip = front ? frontDistance : kUnclippedFront;
  m_dBackClip = back ? backDistance : kUnclippedBack;
}

void CWyViewDrawInfo::SetDefaultPalette(bool modelSpace)
{
  // For views without a device to supply a palette; the colours depend on the background they must
  // show against.
  InitializePalette(odcmAcadPalette(profileBackground(modelSpace)));
}

// Adds the layers frozen for the whole drawing to those already listed. It neither clears nor
// checks for duplicates, so callers set the viewport's own list first, and a layer frozen both
// ways can appear twice.
void CWyViewDrawInfo::AppendFrozenLayersOfTable()
{
  if (!m_pDatabase)
    return;
  const OdDbSymbolTablePtr pLayers = OdDbSymbolTable::cast(m_pDatabase->getLayerTableId().openObject().get());
  if (pLayers.isNull())
    return;
  for (OdDbSymbolTableIteratorPtr pIt = pLayers->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(pIt->getRecord().get());
    if (pLayer.get() && pLayer->isFrozen())
      m_frozenLayers.append(pIt->getRecordId());
  }
}

// Copies from a live view, which must not be null, then takes palette and flags from its device
// where there is one. The answer is always true.
bool CWyViewDrawInfo::InitializeFromWyView(const CWyView* pView)
{
  m_pView = pView;
  m_renderMode = pView->mode();
  // Null for a device of another class, which then takes the same path as no device at all.
  CWyVectorizeDevice* pDevice = dynamic_cast<CWyVectorizeDevice*>(pView->device());
  pView->GetViewportCorners(m_viewportRect[0], m_viewportRect[1]);
  m_deviceRect = pView->GetDeviceRect();
  m_dOutputWidth = pView->GetOutputWidth();
  m_dOutputHeight = pView->GetOutputHeight();
  m_dPixelWidth = pView->GetPixelWidth();
  m_dPixelHeight = pView->GetPixelHeight();
  m_bPerspective = pView->isPerspective();
  ReadDrawingSettings();
  m_nCadWindowId = pView->GetCadWindowId();
  m_viewportId = pView->GetViewportObjectId();
  SetClip(pView->isFrontClipped(), pView->frontClip(), pView->isBackClipped(), pView->backClip());
  m_dLensRatio = pView->GetLensRatio();
  m_viewDirection = pView->GetViewDirection();
  m_position = pView->position();
  m_upVector = pView->upVector();
  m_target = pView->target();
  m_dFieldWidth = pView->fieldWidth();
  m_dFieldHeight = pView->fieldHeight();
  m_dLensLength = pView->lensLength();
  m_visibleArea = pView->GetVisibleArea();
  m_nImageFrame = imageFrameOf(m_pDatabase);
  m_nPdfFrame = m_pDatabase ? m_pDatabase->getPDFFRAME() : 1;
  m_nHostFlags = hostFlags();
  const OdGiContextForDbDatabase* pContext =
    pDevice ? dynamic_cast<const OdGiContextForDbDatabase*>(pDevice->userGiContext()) : nullptr;
  // Plotting is known only through the device's drawing context; without one the view counts as
  // not plotting.
  m_bPlotGeneration = pContext && pContext->isPlotGeneration();
  const ViewportData viewport(m_viewportId);
  // A plot uses the fixed value 10000 instead of the viewport's own; otherwise a viewport that
  // gives none leaves the present value.
  if (m_bPlotGeneration)
    m_nCircleZoomPercent = 10000;
  else
    m_nCircleZoomPercent = viewport.read(
      [](const OdDbAbstractViewportData& data, const OdRxObject* p) { return data.circleSides(p); },
      m_nCircleZoomPercent);
  if (!pDevice)
  {
    m_bCachedExtentsOnly = m_bDeviceFlag = false;
    // Without a device the object type chooses the background: a viewport record means model
    // space, anything else a layout.
    SetDefaultPalette(viewport.pObject.get() &&
                      viewport.pObject->isKindOf(OdDbViewportTableRecord::desc()));
    m_pDatabase = wyDatabaseOf(viewport.pObject);
  }
  else
  {
    m_bCachedExtentsOnly = pDevice->UsesCachedExtentsOnly();
    m_bDeviceFlag = pDevice->GetDeviceFlag();
    // Applied before the palette is copied, so that colours it changes reach the copy. The second
    // argument is true only when plotting in a mode below flat shading.
    pDevice->ApplyPaletteSetting(pDevice->GetPaletteSetting(),
                                 m_bPlotGeneration && m_renderMode < OdGsView::kFlatShaded);
    InitializePalette(pDevice->GetLogicalPalette());
    // The database comes from the view's vectorizing device, which need not be the device the
    // palette was read from.
    const CWyVectorizeDevice* pVectorize = pView->GetVectorizeDevice();
    m_pDatabase = pVectorize ? pVectorize->GetWyDatabase() : nullptr;
  }
  m_bUseGsModel = !m_pDatabase || m_pDatabase->GetCacheGsModel() != nullptr;
  m_frozenLayers.clear();
  // Only a viewport entity is asked for layers of its own; for a viewport record the list holds
  // just the layers frozen in the table.
  if (viewport.pObject.get() && viewport.pObject->isKindOf(OdDbViewport::desc()))
    m_frozenLayers = viewport.read(
      [](const OdDbAbstractViewportData& data, const OdRxObject* p) {
        OdDbObjectIdArray ids;
        data.frozenLayers(p, ids);
        return ids;
      },
      OdDbObjectIdArray());
  AppendFrozenLayersOfTable();
  m_bDrawFlag = !pView->IsDrawFlagCleared();
  m_bDocumentFlag = documentFlag();
  // On screen text is filled whatever the setting says; only a plot keeps the value read.
  if (!m_bPlotGeneration)
    m_bTextFill = true;
  // Needs the final database and viewport id, so it must follow both branches above.
  EvaluateLayoutId(m_pDatabase, m_viewportId, m_bModelLayout, m_layoutId);
  return true;
}

bool CWyViewDrawInfo::InitializeFromDbViewport(const OdDbObjectId& viewportId, int width,
                                               int height, bool plotGeneration)
{
  const ViewportData viewport(viewportId);
  CWyDatabase* pDatabase = wyDatabaseOf(viewport.pObject);
  // Refuses an object without viewport data or outside a CWyDatabase before any member is touched.
  if (!viewport.valid() || !pDatabase)
    return false;
  const OdRxObject* pObject = viewport.pObject.get();
  const OdDbAbstractViewportData& data = *viewport.pData;
  try
  {
    // Read everything first, so that a viewport without a camera of its
    // own changes nothing.
    const OdGeVector3d direction = data.direction(pObject);
    const OdGeVector3d up = data.upVector(pObject);
    const OdGePoint3d target = data.target(pObject);
    const double fieldWidth = data.fieldWidth(pObject);
    const double fieldHeight = data.fieldHeight(pObject);
    const double lensLength = data.lensLength(pObject);
    const OdDb::RenderMode renderMode = data.renderMode(pObject);
    const bool perspective = data.isPerspective(pObject);
    const bool front = data.isFrontClipOn(pObject), back = data.isBackClipOn(pObject);
    const double frontDistance = data.frontClipDistance(pObject);
    const double backDistance = data.backClipDistance(pObject);
    const OdUInt16 circleSides = data.circleSides(pObject);
    OdDbObjectIdArray frozen;
    data.frozenLayers(pObject, frozen);

    // No live view stands behind this data, so a pointer left from an earlier initialisation is
    // dropped.
    m_pView = nullptr;
    m_pDatabase = pDatabase;
    SetDefaultPalette(pObject->isKindOf(OdDbViewportTableRecord::desc()));
    // The cast relies on both enumerations numbering their render modes alike.
    m_renderMode = OdGsView::RenderMode(renderMode);
    SetSizes(width, height);
    m_viewportRect[0].set(0.0, height);
    m_viewportRect[1].set(width, 0.0);
    m_deviceRect = OdGsDCRectDouble(OdGePoint2d(0.0, height), OdGePoint2d(width, 0.0));
    m_bPerspective = perspective;
    m_nHostFlags = hostFlags();
    m_bFillMode = pDatabase->getFILLMODE();
    m_bQuickText = pDatabase->getQTEXTMODE();
    m_bXclipFrame = pDatabase->getXCLIPFRAME() == 1;
    m_nCadWindowId = OdInt16(GetCadWindowId(viewportId));
    m_viewportId = viewportId;
    SetClip(front, frontDistance, back, backDistance);
    // Must come before SetCamera, which divides this length by the field diagonal.
    m_dLensLength = lensLength;
    // The stored direction leads from target to camera, and its length is the camera's distance
    // from the target.
    SetCamera(target + direction, target, direction, up, fieldWidth, fieldHeight);
    m_nImageFrame = imageFrameOf(pDatabase);
    m_nPdfFrame = pDatabase->getPDFFRAME();
    m_bPlotGeneration = plotGeneration;
    m_nCircleZoomPercent = plotGeneration ? 10000 : circleSides;
    m_bUseGsModel = pDatabase->GetCacheGsModel() != nullptr;
    m_frozenLayers = frozen;
  }
  catch (const OdError&)
  {
    return false;
  }
  // The viewport's own frozen layers are in place by now, and the table's are added behind them.
  AppendFrozenLayersOfTable();
  // There is no view that could ask for the flag to be cleared.
  m_bDrawFlag = true;
  m_bDocumentFlag = documentFlag();
  EvaluateLayoutId(m_pDatabase, m_viewportId, m_bModelLayout, m_layoutId);
  return true;
}

// Gives a viewport entity its own number and an active model-space window a number derived from
// its handle. The answer is -1 for an id that does not open, an object of another kind, or a
// record not named *Active.
int CWyViewDrawInfo::GetCadWindowId(const OdDbObjectId& viewportId)
{
  OdDbDatabase* pDatabase = viewportId.database();
  const OdDbObjectPtr pObject = pDatabase ? viewportId.openObject() : OdDbObjectPtr();
  if (pObject.isNull())
    return -1;
  if (const OdDbViewportPtr pViewport = OdDbViewport::cast(pObject.get()))
  {
    OdInt16 number = -1;
    return WyGetViewportNumber(*pViewport, number) ? number : -1;
  }
  if (!pObject->isKindOf(OdDbViewportTableRecord::desc()))
    return -1;
  std::vector<OdDbHandle> handles;
  const OdDbSymbolTablePtr pTable =
    OdDbSymbolTable::cast(pDatabase->getViewportTableId().openObject().get());
  // Tiled windows share the name *Active, one record each; records of saved arrangements have
  // other names and are passed over.
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    if (pIt->getRecord()->getName().iCompare(L"*Active") == 0)
      handles.push_back(pIt->getRecordId().getHandle());
  // Sorting makes the numbers independent of the order in which the table lists its records.
  std::sort(handles.begin(), handles.end());
  const auto found = std::find(handles.begin(), handles.end(), viewportId.getHandle());
  // Numbers start at 2, as 1 belongs to paper space. With sorted handles 0x29, 0x94 and 0x95, the
  // record 0x94 has index 1 and gets 3.
  return found == handles.end() ? -1 : int(found - handles.begin()) + 2;
}

const OdDbObjectId& CWyViewDrawInfo::GetLayoutId(bool& isModelLayout) const
{
  isModelLayout = m_bModelLayout;
  // A reference to the member, good only while this object lives and changed by the next
  // initialisation.
  return m_layoutId;
}

bool CWyViewDrawInfo::IsScalingLineweights() const
{
  // Model space has no lineweight scaling, so the layout is not opened for it.
  if (!m_bAllowScaleLineweights || m_bModelLayout)
    return false;
  // A layout is plot settings; only those are read here.
  const OdDbPlotSettingsPtr pLayout = OdDbPlotSettings::cast(m_layoutId.openObject().get());
  if (pLayout.isNull())
    return false;
  // A plot that prints neither lineweights nor plot styles has no widths to scale; on screen these
  // two settings do not matter.
  if (m_bPlotGeneration && !pLayout->printLineweights() && !pLayout->showPlotStyles())
    return false;
  return pLayout->scaleLineweights();
}

// Keeps the order of the frozen ids, duplicates included.
OdArray<OdDbStub*> CWyViewDrawInfo::GetFrozenLayerStubs() const
{
  OdArray<OdDbStub*> stubs;
  for (const OdDbObjectId& id : m_frozenLayers)
    stubs.append(static_cast<OdDbStub*>(id));
  return stubs;
}

const OdArray<OdString>& CWyViewDrawInfo::GetFrozenLayerListNames() const
{
  // Built on the first call and kept, so ask for the names only once the frozen layers are
  // complete.
  if (!m_bFrozenNamesBuilt)
  {
    // A layer that does not open is skipped, so positions here need not match those of the ids.
    for (const OdDbObjectId& id : m_frozenLayers)
      if (const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::cast(id.openObject().get()))
        m_frozenLayerNames.append(pLayer->getName());
    m_bFrozenNamesBuilt = true;
  }
  return m_frozenLayerNames;
}

// Multiplies the four sizes in place, so repeated calls add up; the viewport and device rectangles
// stay as they are.
void CWyViewDrawInfo::SetScalePixelSize(double factor)
{
  // At factor 0.5 a size of 800 becomes 400, while 1.5 would become 0.75 and is held at 1.
  for (double* size : {&m_dOutputWidth, &m_dOutputHeight, &m_dPixelWidth, &m_dPixelHeight})
    *size = *size * factor > 1.0 ? *size * factor : 1.0;
}
