// Load and save of a DXF drawing of 10^6 LINE entities by the SDK's
// reader and writer, against a plain line scan (memchr over the same bytes)
// in the same run. "ratio" is how many times slower the load is than the
// scan (target: at most 10); "bytes_per_line" the heap the loaded database
// holds per LINE (target: at most 300).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstring>
#include <string>

#include "BenchUtil.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/dxf/DbDxfIo.h"
#include "db/core/DbHostAppServices.h"
#include "db/entities/DbLine.h"

namespace
{
const int kLines = 1000000;

class Services : public OdDbHostAppServices
{
};

// The drawing's text, made once by the writer.
const std::string& drawingText()
{
  static const std::string s_text = [] {
    static OdStaticRxObject<Services> s_services;
    const OdDbDatabasePtr pDb = s_services.createDatabase();
    const OdDbBlockTableRecordPtr pSpace = pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
    for (int i = 0; i < kLines; ++i)
    {
      const OdDbLinePtr pLine = OdDbLine::createObject();
      pLine->setStartPoint(OdGePoint3d(i * 0.5, i * 0.25, 0.0));
      pLine->setEndPoint(OdGePoint3d(i * 0.5 + 10.125, i * 0.25 - 3.5, 1.0));
      pSpace->appendOdDbEntity(pLine);
    }
    return odDbWriteDxf(*pDb, OdDb::vAC15);
  }();
  return s_text;
}

std::size_t lineScan(const std::string& text)
{
  std::size_t lines = 0;
  for (const char* p = text.data(), *end = p + text.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr; ++p)
    ++lines;
  return lines;
}

std::size_t heapInUse()
{
  return mallinfo2().uordblks;
}

void BM_DxfLoad1MLines(benchmark::State& state)
{
  const std::string& text = drawingText();
  double load = 0.0, scan = 0.0, bytes = 0.0;
  for (auto _ : state)
  {
    scan += seconds([&] { benchmark::DoNotOptimize(lineScan(text)); });
    const std::size_t before = heapInUse();
    OdDbDatabasePtr pDb;
    load += seconds([&] { pDb = odDbReadDxf(text.data(), text.size()); });
    bytes += double(heapInUse() - before) / kLines;
  }
  state.counters["load_ms"] = benchmark::Counter(load * 1e3 / state.iterations());
  state.counters["scan_ms"] = benchmark::Counter(scan * 1e3 / state.iterations());
  state.counters["ratio"] = load / scan;
  state.counters["bytes_per_line"] = bytes / state.iterations();
}
BENCHMARK(BM_DxfLoad1MLines)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfSave1MLines(benchmark::State& state)
{
  const std::string& text = drawingText();
  const OdDbDatabasePtr pDb = odDbReadDxf(text.data(), text.size());
  double save = 0.0, scan = 0.0;
  for (auto _ : state)
  {
    scan += seconds([&] { benchmark::DoNotOptimize(lineScan(text)); });
    save += seconds([&] { benchmark::DoNotOptimize(odDbWriteDxf(*pDb, OdDb::vAC15)); });
  }
  state.counters["save_ms"] = benchmark::Counter(save * 1e3 / state.iterations());
  state.counters["scan_ms"] = benchmark::Counter(scan * 1e3 / state.iterations());
  state.counters["ratio"] = save / scan;
}
BENCHMARK(BM_DxfSave1MLines)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
