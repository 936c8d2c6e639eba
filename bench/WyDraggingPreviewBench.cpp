// One drag step of 1,000 lines through the dragging preview (Set, a move of
// every line, the entities to draw and RevertAllChanges), with a preview
// database and with in-memory clones, against the bare wblockCloneObjects of
// the same lines into a new database in the same run ("ratio"; target: at
// most 1.5, and under 30 ms a step). And the tracker painting a 3840 x 2160
// image through its large-image path onto a slightly smaller output against
// a bare QPainter::drawImage of the same image onto the same canvas
// ("ratio"; target: at most 1.2, and under 16 ms).
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "BenchUtil.h"
#include "db/entities/DbLine.h"
#include "db/core/DbIdMapping.h"
#include "host/FakeHost.h"
#include "host/FakeTrackerContext.h"
#include "host/FakeView.h"
#include "snap/WyEntityDraggingPreview.h"
#include "snap/WyEntityPreviewTracker.h"
#include "support/DbTestUtil.h"

namespace
{
constexpr int kLines = 1000;

class DatabaseOverride : public CWyDraggingPreviewOverride
{
public:
  OdUInt32 GetState(CWyDraggingPreview*) override { return kTakesPart | kNeedsDatabase; }
};

class DatabaseFactory : public CWyDraggingPreviewOverrideFactory
{
public:
  CWyDraggingPreviewOverridePtr CreateOverride() override
  {
    return CWyDraggingPreviewOverridePtr(OdRxObjectImpl<DatabaseOverride>::createObject().get());
  }
};

struct Drawing
{
  Drawing()
  {
    pDb = DbTest::newDatabase();
    for (int i = 0; i < kLines; ++i)
    {
      OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(OdGePoint3d(i, 0, 0));
      pLine->setEndPoint(OdGePoint3d(i, 1, 0));
      ids.append(DbTest::appendToModelSpace(pDb.get(), pLine));
    }
  }
  OdDbDatabasePtr pDb;
  OdDbObjectIdArray ids;
};

double stepSeconds(const Drawing& drawing)
{
  return seconds([&] {
    CWyDraggingPreviewPtr pPreview = CWyDraggingPreview::Create(drawing.ids, CWyDraggingPreview::kTransformMove);
    pPreview->BeginModification();
    const OdGeMatrix3d move = OdGeMatrix3d::translation(OdGeVector3d(1, 2, 0));
    for (const OdDbObjectId& id : drawing.ids)
      OdDbEntity::cast(pPreview->GetObjectForWrite(id).get())->transformBy(move);
    pPreview->EndModification();
    pPreview->Evaluate();
    benchmark::DoNotOptimize(pPreview->GetModifiedEntities().size());
    pPreview->RevertAllChanges();
  });
}

// The clone into a new database, made and dropped inside the timing as the
// preview makes and drops its own; with withDatabase false only the clone
// itself is timed.
double cloneSeconds(const Drawing& drawing, bool withDatabase)
{
  OdDbDatabasePtr pTarget;
  const auto makeTarget = [&] { pTarget = DbTest::newDatabase(); };
  const auto clone = [&] {
    const OdDbIdMappingPtr pMapping = OdDbIdMapping::createObject();
    drawing.pDb->wblockCloneObjects(drawing.ids, pTarget->getModelSpaceId(), *pMapping, OdDb::kDrcReplace, false);
  };
  if (!withDatabase)
  {
    makeTarget();
    return seconds(clone);
  }
  return seconds([&] {
    makeTarget();
    clone();
    pTarget.release();
  });
}

void runStep(benchmark::State& state, bool withDatabase)
{
  CWyFakeHost host;
  CWyDraggingPreviewOverride::rxInit();
  CWyDraggingPreview::rxInit();
  DatabaseFactory factory;
  if (withDatabase)
    CWyDraggingPreview::AddFactory(&factory);
  const Drawing drawing;
  double own = 0, peer = 0, bare = 0;
  for (auto _ : state)
  {
    own += stepSeconds(drawing);
    state.PauseTiming();
    peer += cloneSeconds(drawing, true);
    bare += cloneSeconds(drawing, false);
    state.ResumeTiming();
  }
  CWyDraggingPreview::RemoveFactory(&factory);
  CWyDraggingPreview::rxUninit();
  CWyDraggingPreviewOverride::rxUninit();
  const double iterations = double(state.iterations());
  state.counters["ratio"] = own / peer;
  state.counters["clone_only_ratio"] = own / bare;
  state.counters["step_ms"] = 1000 * own / iterations;
  state.counters["wblock_clone_ms"] = 1000 * peer / iterations;
  state.counters["clone_only_ms"] = 1000 * bare / iterations;
}

void BM_DragStepWithPreviewDatabase(benchmark::State& state)
{
  runStep(state, true);
}
BENCHMARK(BM_DragStepWithPreviewDatabase)->Unit(benchmark::kMillisecond);

void BM_DragStepWithInMemoryClones(benchmark::State& state)
{
  runStep(state, false);
}
BENCHMARK(BM_DragStepWithInMemoryClones)->Unit(benchmark::kMillisecond);

class ImagePreview : public CWyEntityPreview
{
public:
  void Init(const OdDbObjectIdArray&, const CWyEntityDraggingPreviewModifier&, const OdGePoint3d*, double) override {}
  void Init(const OdArray<OdDbEntityPtr>&) override {}
  void SetView(CWyView*) override {}
  void Refresh() override {}
  void Terminate() override {}
  bool HasImage() const override { return true; }
  QImage GetImage() const override { return image; }
  QImage image;
};

void BM_TrackerLargeImage(benchmark::State& state)
{
  OdStaticRxObject<ImagePreview> preview;
  preview.image = QImage(3840, 2160, QImage::Format_ARGB32_Premultiplied);
  preview.image.fill(qRgba(40, 90, 200, 255));
  CWyFakeView view;
  view.m_bActive = true;
  view.m_dPixelWidth = 3800;
  view.m_dPixelHeight = 2100;
  CWyEntityPreviewTracker tracker(&preview);
  tracker.SetViewUpdated(&view);
  QImage canvas(3800, 2100, QImage::Format_ARGB32_Premultiplied);
  CWyFakeTrackerContext context;
  context.m_pOwnerView = &view;
  double own = 0, peer = 0;
  for (auto _ : state)
  {
    {
      QPainter painter(&canvas);
      context.m_pPainter = &painter;
      own += seconds([&] { tracker.DrawTracker(&context, nullptr); });
    }
    state.PauseTiming();
    {
      QPainter painter(&canvas);
      peer += seconds([&] { painter.drawImage(QPoint(-20, -30), preview.image); });
    }
    state.ResumeTiming();
  }
  const double iterations = double(state.iterations());
  state.counters["ratio"] = own / peer;
  state.counters["paint_ms"] = 1000 * own / iterations;
  state.counters["draw_image_ms"] = 1000 * peer / iterations;
}
BENCHMARK(BM_TrackerLargeImage)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
