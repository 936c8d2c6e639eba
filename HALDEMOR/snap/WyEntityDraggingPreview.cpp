/*
 * Adds an image preview, fed through a tracker on the document's input point manager, to the
 * rollback preview of the base class. Create runs Set and then InitPreview, which decides by host
 * flags, dialog suppression, force and entity count whether an image preview is used. Each Modify
 * call either passes the modifier on to the image preview or applies it here and shows the
 * resulting entities. While the image preview is active, both databases are in multi-threaded
 * rendering mode, and their earlier modes are put back on deactivation.
 */
#include "snap/WyEntityDraggingPreview.h"

#include <cmath>
#include <limits>

#include <QThread>

#include "commands/WyCommandContext.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"
#include "snap/WyEntityPreviewTracker.h"
#include "snap/WyInputPointManager.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

OD_RX_DEFINE_MEMBERS(CWyEntityDraggingPreview, CWyDraggingPreview,
                     OdRxObjectImpl<CWyEntityDraggingPreview>::createObject())

int CWyEntityDraggingPreview::s_iMinEntityCount = 5 * QThread::idealThreadCount();

namespace
{
constexpr OdUInt32 kAlwaysImagePreview = 0x400;
constexpr double kPlainDeviceArea = 1100000.0;

OdUInt32 hostOptionFlags()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost ? pHost->GetOptionFlags() : 0;
}

bool dialogsSuppressed(CWyDocument* pDocument)
{
  const CWyCommandContext* pContext = pDocument ? pDocument->GetCommandContext() : nullptr;
  return pContext && pContext->IsDialogSuppressed();
}

CWyInputPointManager* inputPointManagerOf(CWyDocument* pDocument)
{
  return pDocument ? pDocument->GetInputPointManager() : nullptr;
}

// Switches a database to the mode and tells what it was; none gives 0.
OdDb::MultiThreadedMode switchMode(OdDbDatabase* pDb, OdDb::MultiThreadedMode mode)
{
  if (!pDb)
    return OdDb::kSTMode;
  const OdDb::MultiThreadedMode previous = pDb->multiThreadedMode();
  pDb->setMultiThreadedMode(mode);
  return previous;
}
} // namespace

CWyEntityDraggingPreview::CWyEntityDraggingPreview() = default;

// Runs before the base destructor, so both databases are still held when their modes are restored.
// The tracker has a raw pointer to the image preview, which is therefore released last.
CWyEntityDraggingPreview::~CWyEntityDraggingPreview()
{
  Terminate();
  Deactivate();
  m_pImagePreview.release();
}

CWyDraggingPreviewPtr CWyEntityDraggingPreview::Create(const OdDbObjectIdArray& ids, CWyDocument* pDocument,
                                                       PreviewTransform transform, bool force)
{
  OdSmartPtr<CWyEntityDraggingPreview> pPreview = MakeThroughClass<CWyEntityDraggingPreview>();
  // Set must come before InitPreview: it collects the overrides that decide IsImageRequired and
  // stores the ids that UsesImagePreview counts.
  pPreview->Set(ids, transform);
  pPreview->InitPreview(pDocument, force || pPreview->IsImageRequired());
  return CWyDraggingPreviewPtr(pPreview.get());
}

void CWyEntityDraggingPreview::InitPreview(CWyDocument* pDocument, bool force)
{
  UninitPreview();
  Activate(pDocument, force);
}

void CWyEntityDraggingPreview::UninitPreview()
{
  Terminate();
  Deactivate();
}

bool CWyEntityDraggingPreview::IsPreviewActive() const
{
  return IsActive();
}

bool CWyEntityDraggingPreview::IsActive() const
{
  return m_pImagePreview.get() != nullptr;
}

void CWyEntityDraggingPreview::SetPreviewPosition(const OdGePoint3d* pPosition)
{
  SetPosition(pPosition);
}

void CWyEntityDraggingPreview::SetPosition(const OdGePoint3d* pPosition)
{
  if (m_pTracker)
    m_pTracker->SetPreviewPosition(pPosition);
}

// The entity count from which an image preview pays off grows with the device area and is rounded
// half up. With 8 threads the minimum is 40: an 800 x 600 device is below kPlainDeviceArea and
// gives 40, while 1920 x 1080 gives a factor of about 1.885, so 75.4 and then 75. The cap avoids
// converting a double that does not fit an int.
int CWyEntityDraggingPreview::ImageThreshold(double deviceWidth, double deviceHeight)
{
  // Truncated without the 32-bit wrap, which would give a huge device the
  // count of a small one; no number counts as no area.
  const double area = std::trunc(deviceWidth * deviceHeight);
  const double factor = area >= kPlainDeviceArea ? area / kPlainDeviceArea : 1.0;
  const double t = factor * s_iMinEntityCount;
  const double whole = std::floor(t);
  const double rounded = t - whole < 0.5 ? whole : whole + 1.0;
  return rounded < double(std::numeric_limits<int>::max()) ? int(rounded) : std::numeric_limits<int>::max();
}

// The order of the tests is the precedence: the host flag wins over suppressed dialogs, and
// suppressed dialogs win over force. Without a device the threshold is the plain minimum.
bool CWyEntityDraggingPreview::UsesImagePreview(CWyDocument* pDocument, bool force) const
{
  if (hostOptionFlags() & kAlwaysImagePreview)
    return true;
  if (dialogsSuppressed(pDocument))
    return false;
  if (force)
    return true;
  const CWyVectorizeDevice* pDevice = pDocument ? pDocument->GetDevice() : nullptr;
  const int threshold = pDevice ? ImageThreshold(pDevice->GetWidth(), pDevice->GetHeight()) : ImageThreshold(0, 0);
  return int(GetObjectsForDragging().size()) >= threshold;
}

void CWyEntityDraggingPreview::Activate(CWyDocument* pDocument, bool force)
{
  // An image preview of an earlier activation was terminated with it.
  m_pImagePreview.release();
  if (!UsesImagePreview(pDocument, force))
    return;
  m_pImagePreview = CWyEntityPreview::Create();
  if (!m_pImagePreview)
    return;
  // The earlier modes are stored before anything that can throw is registered, so the catch block
  // below can put them back.
  m_originalMode = switchMode(GetOriginalDatabase().get(), OdDb::kMTRendering);
  m_previewMode = switchMode(GetClonedDatabase().get(), OdDb::kMTRendering);
  m_pDocument = pDocument;
  m_pTracker = std::make_unique<CWyEntityPreviewTracker>(m_pImagePreview.get());
  try
  {
    if (CWyInputPointManager* pManager = inputPointManagerOf(pDocument))
      pManager->AddTracker(m_pTracker.get(), true);
  }
  catch (...)
  {
    m_pTracker.reset();
    RestoreMultiThreadedModes();
    m_pImagePreview.release();
    throw;
  }
}

void CWyEntityDraggingPreview::Deactivate()
{
  if (!m_pTracker || !m_pDocument)
    return;
  // The manager was given a raw pointer, so the tracker is taken off it before reset destroys it.
  if (CWyInputPointManager* pManager = inputPointManagerOf(m_pDocument))
    pManager->RemoveTracker(m_pTracker.get());
  m_pTracker.reset();
  RestoreMultiThreadedModes();
}

// Relies on the modes that Activate has stored; both callers run after that point.
void CWyEntityDraggingPreview::RestoreMultiThreadedModes()
{
  if (OdDbDatabasePtr pOriginal = GetOriginalDatabase())
    pOriginal->setMultiThreadedMode(m_originalMode);
  if (OdDbDatabasePtr pPreview = GetClonedDatabase())
    pPreview->setMultiThreadedMode(m_previewMode);
}

void CWyEntityDraggingPreview::Modify(const OdDbObjectIdArray& ids,
                                      const CWyEntityDraggingPreviewModifier::Single& single,
                                      const CancelTest& cancel, const OdGePoint3d* pPosition, double value)
{
  ModifyImpl(ids, CWyEntityDraggingPreviewModifier(single), cancel, pPosition, value);
}

void CWyEntityDraggingPreview::ModifyMultiple(const OdDbObjectIdArray& ids,
                                              const CWyEntityDraggingPreviewModifier::Multiple& multiple,
                                              const CancelTest& cancel, const OdGePoint3d* pPosition,
                                              double value)
{
  ModifyImpl(ids, CWyEntityDraggingPreviewModifier(multiple), cancel, pPosition, value);
}

// With an active image preview and no override that needs evaluation, the modifier itself is
// handed over: nothing is recorded in the base class and cancel is not asked. Otherwise the
// entities are changed here between BeginModification and EndModification, evaluated, and then
// shown if an image preview exists.
void CWyEntityDraggingPreview::ModifyImpl(const OdDbObjectIdArray& ids,
                                          const CWyEntityDraggingPreviewModifier& modifier,
                                          const CancelTest& cancel, const OdGePoint3d* pPosition, double value)
{
  if (!NeedEvaluation() && IsActive())
  {
    Init(ids, CWyEntityDraggingPreviewModifier(modifier), pPosition, value);
    return;
  }
  BeginModification();
  bool completed = false;
  try
  {
    completed = ModifyEntities(ids, modifier, cancel);
  }
  catch (...)
  {
    // Closes the step on failure too, so the transaction does not stay open. What was changed up
    // to then remains until RevertAllChanges.
    EndModification();
    throw;
  }
  EndModification();
  if (!completed)
  {
    // Cancelled: nothing is drawn until the next evaluation.
    SetEvaluationFailed();
    return;
  }
  Evaluate();
  if (IsActive())
    Init(GetModifiedEntities());
}

// Returns false only when cancelled. A null modifier counts as completed with nothing changed.
bool CWyEntityDraggingPreview::ModifyEntities(const OdDbObjectIdArray& ids,
                                              const CWyEntityDraggingPreviewModifier& modifier,
                                              const CancelTest& cancel)
{
  if (modifier.IsNull())
    return true;
  for (const OdDbObjectId& id : ids)
  {
    if (cancel && cancel())
      return false;
    const OdDbObjectPtr pObject = GetObjectForWrite(id);
    const OdDbEntityPtr pEntity = OdDbEntity::cast(pObject.get());
    if (pObject && !pEntity)
      throw OdError_NotThatKindOfClass(pObject->isA(), OdDbEntity::desc());
    // The modifier is called even when the id gave no object, and then receives a null entity.
    const OdArray<OdDbEntityPtr> results = modifier(pEntity);
    // No results means that the entity was changed in place or left alone; what GetObjectForWrite
    // recorded or cloned stays as it is. Otherwise the results replace the record, so one entity
    // can become several.
    if (results.isEmpty())
      continue;
    OdArray<OdDbObjectPtr> objects;
    for (const OdDbEntityPtr& pResult : results)
      objects.append(OdDbObjectPtr(pResult.get()));
    SetModifiedObjects(id, objects);
  }
  return true;
}

void CWyEntityDraggingPreview::Init(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier& modifier,
                                    const OdGePoint3d* pPosition, double value)
{
  if (!m_pImagePreview)
    return;
  m_pImagePreview->Init(ids, modifier, pPosition, value);
  Update();
}

void CWyEntityDraggingPreview::Init(const OdArray<OdDbEntityPtr>& entities)
{
  if (!m_pImagePreview)
    return;
  m_pImagePreview->Init(entities);
  Update();
}

// The active view is looked up on each update, so a change of view during the drag is followed. It
// is set before Refresh, and the tracker is told afterwards.
void CWyEntityDraggingPreview::Update()
{
  if (!m_pImagePreview)
    return;
  CWyView* pView = m_pDocument ? m_pDocument->GetActiveView() : nullptr;
  m_pImagePreview->SetView(pView);
  m_pImagePreview->Refresh();
  if (m_pTracker)
    m_pTracker->SetViewUpdated(pView);
}

void CWyEntityDraggingPreview::Terminate()
{
  if (m_pImagePreview)
    m_pImagePreview->Terminate();
}

// The image preview is terminated before the base class rolls back the entities it was given. Set
// reaches this as well, through the virtual call.
void CWyEntityDraggingPreview::RevertAllChanges()
{
  Terminate();
  CWyDraggingPreview::RevertAllChanges();
}
