// Engine::Run: one conveyor per worker (vectorizer, world-to-view transform,
// remover node), the nodes merged into the first, which computes the
// visibility and draws the results through the view-to-world transform and
// the plane projector into the recording vectorizer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "curves/geometry/WyGlobalTolerance.h"
#include "ge/GePlane.h"
#include "gi/GiXform.h"
#include "hlr/WyHLBaseVectorizer.h"
#include "hlr/WyHLDummyContext.h"
#include "hlr/WyHLR.h"
#include "hlr/WyHLRMTProcess.h"
#include "hlr/WyHLRemoverImpl.h"
#include "root/RxDynamicLinker.h"

namespace WyHLR
{
namespace
{
typedef OdStaticRxObject<HLBaseVectorizer> Vectorizer;
typedef OdStaticRxObject<CWyHLRemoverImpl> Node;

bool isFinite(const OdGeVector3d& v)
{
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// How many conveyors the inputs get: one without the thread pool, else as
// many as there are pool threads but no more than the longer input list;
// a pool that reports no threads still gets one. 0 for no inputs with the
// pool there.
int conveyorCount(std::size_t entities, std::size_t ids)
{
  const OdRxThreadPoolServicePtr pService =
    OdRxThreadPoolService::cast(odrxDynamicLinker()->loadApp(kOdThreadPoolModuleName, true).get());
  if (pService.isNull())
    return 1;
  const std::size_t work = std::max(entities, ids);
  if (work == 0)
    return 0;
  return int(std::max<std::size_t>(1, std::min<std::size_t>(std::size_t(std::max(0, pService->numThreads())), work)));
}

// The camera and the view plane of a run.
struct View
{
  OdGePlane plane;
  OdGePoint3d eye;
  OdGePoint3d target;
  OdGeVector3d up;
  OdGeMatrix3d planeToWorld;
  OdGeMatrix3d worldToPlane;
};

View makeView(const OdGePoint3d& target, const OdGeVector3d& direction)
{
  View view;
  view.plane.set(target, direction.normal(OdGeContext::gTol));
  view.eye = target + direction;
  view.target = target;
  OdGePoint3d origin;
  OdGeVector3d v;
  view.plane.getCoordSystem(origin, view.up, v);
  view.planeToWorld.setToPlaneToWorld(view.plane);
  view.worldToPlane = view.planeToWorld.inverse();
  return view;
}

// Draws the items of one stage on the pool, each with the vectorizer of the
// job that claims it; nothing more is drawn once an abort was asked for.
template <class T, class Draw>
void drawStage(std::vector<T>& items, int jobs, ProgressCallback& progress, Draw draw)
{
  ContainerMTProcess<T> work(items, [&](T item, int job, int percent) {
    if (!progress.IsAborted())
      draw(item, job, percent);
    return true;
  });
  GoMTProcess(work, jobs);
}
// The database of the run's input, asked on the calling thread: the first
// input entity's or id's, else the active document's.
OdDbDatabase* runDatabase(const OdArray<OdSmartPtr<OdDbEntity>>& entities, const OdArray<OdDbObjectId>& ids)
{
  for (const OdSmartPtr<OdDbEntity>& pEntity : entities)
    if (!pEntity.isNull() && pEntity->database())
      return pEntity->database();
  for (const OdDbObjectId& id : ids)
    if (id.database())
      return id.database();
  return g_dummyContext.database();
}
} // namespace

int Engine::Run(Collector& collector)
{
  if (m_direction.isZeroLength() || !isFinite(m_direction))
    return kRunNoView;
  const OdArray<OdSmartPtr<OdDbEntity>>& inputEntities = collector.GetInputEntities();
  const OdArray<OdDbObjectId>& inputIds = collector.GetInputEntityIds();
  const int n = conveyorCount(inputEntities.size(), inputIds.size());
  if (n < 1)
    return kRunDone;
  // The pool's threads read the global tolerance throughout.
  const WyCurvesHelper::CWyGlobalToleranceReading tolerance;
  const View view = makeView(m_target, m_direction);

  // Declared in the reverse of the order of tear-down: the nodes hold the
  // traits of the curves merged into node 0, so they all go after it.
  OdStaticRxObject<CWyDummyContext> context;
  context.setDatabase(runDatabase(inputEntities, inputIds));
  Vectorizer recorder;
  std::vector<std::unique_ptr<Vectorizer>> vectorizers;
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<OdGiXformPtr> transforms;
  for (int i = 0; i < n; ++i)
  {
    vectorizers.push_back(std::make_unique<Vectorizer>());
    nodes.push_back(std::make_unique<Node>());
  }
  Node& node0 = *nodes[0];
  recorder.setData(&collector.GetResults(), &node0);
  recorder.setCamera(view.eye, view.target, view.up);

  const OdGiXformPtr pBack = OdGiXform::createObject();
  pBack->setTransform(view.planeToWorld);
  node0.output().setDestGeometry(pBack->input());
  const OdGiPlaneProjectorPtr pProjector = OdGiPlaneProjector::createObject();
  pProjector->setProjectionPlane(view.plane);
  pProjector->enable((m_options & kProjection) != 0);
  pBack->output().setDestGeometry(pProjector->input());
  pProjector->output().setDestGeometry(static_cast<OdGiGeometrySimplifier&>(recorder));

  for (int i = 0; i < n; ++i)
  {
    HLBaseVectorizer& vectorizer = *vectorizers[std::size_t(i)];
    CWyHLRemoverImpl& node = *nodes[std::size_t(i)];
    vectorizer.setData(nullptr, &node);
    vectorizer.setCamera(view.eye, view.target, view.up);
    transforms.push_back(OdGiXform::createObject());
    transforms.back()->setTransform(view.worldToPlane);
    vectorizer.output().setDestGeometry(transforms.back()->input());
    node.setDrawContext(vectorizer.drawContext());
    node.setDeviation(vectorizer.deviationObject());
    node.enable(true);
    node.keepHidden(true);
    if (m_options & kProjection)
      node.setProjectionMode(true);
    node.setOutputHidden((m_options & kHiddenLines) != 0);
    node.input().addSourceNode(transforms.back()->output());
    vectorizer.setContext(&context);
  }

  std::function<bool()> abort;
  if (const AbortCallback callback = m_abort)
    abort = [callback] {
      bool answer = false;
      callback(&answer);
      return answer;
    };
  std::function<void(int)> report;
  if (m_progress)
    report = m_progress;
  WyHLR::ProgressCallback progress(abort, report);

  const std::size_t entityCount = inputEntities.size();
  const std::size_t total = std::max<std::size_t>(1, entityCount + inputIds.size());
  progress.Init(0, int(40 * entityCount / total));
  std::vector<OdSmartPtr<OdDbEntity>> entities(inputEntities.begin(), inputEntities.end());
  drawStage(entities, n, progress, [&](const OdSmartPtr<OdDbEntity>& pEntity, int job, int percent) {
    progress.SetProgress(percent);
    vectorizers[std::size_t(job % n)]->draw(pEntity.get());
  });

  progress.Init(progress.GetNextBaseProgress(), 40);
  std::vector<OdDbObjectId> ids(inputIds.begin(), inputIds.end());
  drawStage(ids, n, progress, [&](const OdDbObjectId& id, int job, int percent) {
    const OdDbEntityPtr pEntity = OdDbEntity::cast(id.openObject(OdDb::kForRead).get());
    if (pEntity.isNull())
      return;
    progress.SetProgress(percent);
    vectorizers[std::size_t(job % n)]->draw(pEntity.get());
  });
  if (progress.IsAborted())
    return kRunAborted;

  for (int i = 1; i < n; ++i)
    node0.MergeFrom(*nodes[std::size_t(i)]);
  node0.SetProgressCallback(&progress);
  progress.Init(40, 100);
  node0.process();
  return progress.IsAborted() ? kRunAborted : kRunDone;
}
} // namespace WyHLR
