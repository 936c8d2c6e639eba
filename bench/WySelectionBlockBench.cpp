// The decomposition of a picked reference to a block nested three deep (10
// references to a block of 10 references to a block of 100 lines: 10 000
// leaves), as a pick runs it (WySelectionSetHelper::FilterObjectByAperture
// at level 1 without a view: the passes down to the lines, each a database
// path with the nesting's transform), and in the same run the SDK's way of
// exploding the same reference recursively into transformed copies of the
// lines (the block's entities walked, references followed, every line
// copied through the product of the block transforms).
// "ratio" is our time over the explosion's (target: at most 1); "leaves"
// and "copies" must both be 10 000; "peak_kib" and "explode_peak_kib" are
// the largest heap growth of one call.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "BenchHeap.h"
#include "BenchUtil.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "selection/WySelectionSetHelper.h"
#include "support/DbTestUtil.h"

namespace
{
constexpr int kFanOut = 10;
constexpr int kLines = 100;

OdDbObjectId newBlock(OdDbDatabase* pDb, const wchar_t* name)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(name);
  return OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
}

void add(const OdDbObjectId& blockId, const OdDbEntityPtr& pEntity)
{
  OdDbBlockTableRecord::cast(blockId.safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pEntity);
}

OdDbBlockReferencePtr referenceTo(const OdDbObjectId& blockId, int i)
{
  OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  pReference->setBlockTableRecord(blockId);
  pReference->setPosition(OdGePoint3d(3.0 * i, 1.0 * i, 0.0));
  pReference->setRotation(0.1 * i);
  pReference->setScaleFactors(OdGeScale3d(1.0 + 0.01 * i));
  return pReference;
}

OdDbObjectId nestedReference(OdDbDatabase* pDb)
{
  const OdDbObjectId leaf = newBlock(pDb, L"LEAF"), mid = newBlock(pDb, L"MID"), top = newBlock(pDb, L"TOP");
  for (int i = 0; i < kLines; ++i)
  {
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(i, 0, 0));
    pLine->setEndPoint(OdGePoint3d(i, 1, 0));
    add(leaf, pLine);
  }
  for (int i = 0; i < kFanOut; ++i)
  {
    add(mid, referenceTo(leaf, i));
    add(top, referenceTo(mid, i));
  }
  return DbTest::appendToModelSpace(pDb, referenceTo(top, 1));
}

// Transformed copies of the block's lines, references followed.
void explodeInto(const OdDbBlockReference* pReference, const OdGeMatrix3d& outer, std::vector<OdDbEntityPtr>& out)
{
  const OdGeMatrix3d transform = outer * pReference->blockTransform();
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(pReference->blockTableRecord().openObject());
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbEntityPtr pEntity = pIt->entity();
    if (const OdDbBlockReference* pInner = OdDbBlockReference::cast(pEntity).get())
    {
      explodeInto(pInner, transform, out);
      continue;
    }
    OdDbEntityPtr pCopy;
    if (pEntity->getTransformedCopy(transform, pCopy) == eOk)
      out.push_back(pCopy);
  }
}

void BM_DecomposeNestedBlock(benchmark::State& state)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId reference = nestedReference(pDb.get());
  CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
  pPath->set(OdDbFullSubentPath(reference, OdDbSubentId()));
  const CWyDetailedSubentPath path(pPath, CWySubentRxPathPtr());
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(reference.openObject());

  double ours = 0.0, theirs = 0.0;
  long long oursPeak = 0, theirsPeak = 0;
  OdUInt64 leaves = 0;
  std::size_t copies = 0;
  for (auto _ : state)
  {
    {
      CWySubentPaths paths;
      oursPeak = std::max(oursPeak, peakBytes([&] {
        ours += seconds([&] {
          WySelectionSetHelper::FilterObjectByAperture(1, nullptr, path, 0x30, paths, OdGePoint3d::kOrigin,
                                                       OdGeTol(), 0.0, false, false);
        });
      }));
      leaves = paths.totalCount();
    }
    {
      std::vector<OdDbEntityPtr> out;
      theirsPeak = std::max(theirsPeak, peakBytes([&] {
        theirs += seconds([&] { explodeInto(pReference.get(), OdGeMatrix3d::kIdentity, out); });
      }));
      copies = out.size();
    }
  }
  const double n = double(state.iterations());
  state.counters["ms"] = 1e3 * ours / n;
  state.counters["explode_ms"] = 1e3 * theirs / n;
  state.counters["ratio"] = ours / theirs;
  state.counters["leaves"] = double(leaves);
  state.counters["copies"] = double(copies);
  state.counters["peak_kib"] = double(oursPeak) / 1024.0;
  state.counters["explode_peak_kib"] = double(theirsPeak) / 1024.0;
}
BENCHMARK(BM_DecomposeNestedBlock)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
