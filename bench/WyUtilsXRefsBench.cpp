// CWyUtils::IsXRefMissing on reference graphs of 200 and 2 000 drawings, all
// loaded before the timing starts: drawing i attaches drawings 2i+1 and
// 2i+2 and, but for the first, its parent, so every drawing sits in a cycle
// and there are about two references per drawing. The counters are the
// milliseconds of one check of each graph (target: at most 50 for 200) and
// their ratio, 10 where the check is linear in the references.
#include <memory>
#include <vector>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "BenchUtil.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/dxf/DbDxfIo.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbXrefGraph.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "support/DbTestUtil.h"

namespace
{
OdString odText(const QString& text)
{
  return OdString(text.toStdWString().c_str());
}

QString drawingName(int i)
{
  return QStringLiteral("d%1.dxf").arg(i);
}

OdDbBlockTableRecordPtr attach(OdDbDatabase& db, int drawing)
{
  const OdDbSymbolTablePtr pBlocks = db.getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(odText(QStringLiteral("D%1").arg(drawing)));
  pBlock->setPathName(odText(drawingName(drawing)));
  pBlocks->add(pBlock);
  return pBlock;
}

std::vector<int> attachedBy(int i, int drawings)
{
  std::vector<int> attached;
  for (int child : {2 * i + 1, 2 * i + 2})
    if (child < drawings)
      attached.push_back(child);
  if (i > 0)
    attached.push_back((i - 1) / 2);
  return attached;
}

// The drawings as files in a folder of their own and the first one open,
// with every reference loaded.
struct ReferenceGraph
{
  explicit ReferenceGraph(int drawings) : pHost(CWyFakeDatabase::create())
  {
    for (int i = 0; i < drawings; ++i)
    {
      const OdDbDatabasePtr pDb = DbTest::newDatabase();
      for (int attached : attachedBy(i, drawings))
        attach(*pDb, attached);
      QFile file(folder.filePath(drawingName(i)));
      file.open(QIODevice::WriteOnly);
      file.write(QByteArray::fromStdString(odDbWriteDxf(*pDb, OdDb::vAC32)));
    }
    pHost->setFilename(odText(folder.filePath(drawingName(0))));
    for (int attached : attachedBy(0, drawings))
      OdDbXRefMan::load(attach(*pHost, attached).get());
    OdDbXrefGraph graph;
    OdDbXrefGraph::getFrom(pHost.get(), graph);
    if (graph.numNodes() != drawings)
      throw OdError(eInvalidInput);
  }

  QTemporaryDir folder;
  OdSmartPtr<CWyFakeDatabase> pHost;
};

void BM_IsXRefMissing(benchmark::State& state)
{
  CWyFakeHost host;
  host.profiles.profile.options.m_bMissingReferenceCheck = true;
  static const auto s_small = std::make_unique<ReferenceGraph>(200);
  static const auto s_large = std::make_unique<ReferenceGraph>(2000);
  double small = 0, large = 0;
  for (auto _ : state)
  {
    small += seconds([&] { benchmark::DoNotOptimize(CWyUtils::IsXRefMissing(s_small->pHost)); });
    large += seconds([&] { benchmark::DoNotOptimize(CWyUtils::IsXRefMissing(s_large->pHost)); });
  }
  const double runs = double(state.iterations());
  state.counters["ms_200"] = 1000 * small / runs;
  state.counters["ms_2000"] = 1000 * large / runs;
  state.counters["ratio"] = large / small;
}
BENCHMARK(BM_IsXRefMissing)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
