// OdRdFileBuf read byte by byte over a 100 MB file, against getc_unlocked over
// the same file, both through stdio buffers of 8192 bytes. The block cache
// must cost little more than stdio's own buffer: "ratio_vs_getc_unlocked" is
// how many times longer getByte takes (target: at most 2). The same loop
// through the SDK's interface (a virtual call per byte) is printed beside it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "BenchUtil.h"
#include "documents/files/OdFileBuf.h"

namespace
{
const OdUInt64 kFileSize = 100 * 1000 * 1000ull;

class BigFile
{
public:
  BigFile() : m_path(m_dir.path() + "/big.bin")
  {
    QByteArray block(0x100000, '\0');
    for (int i = 0; i < block.size(); ++i)
      block[i] = char(i * 131 + (i >> 8));
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
      return;
    for (OdUInt64 written = 0; written < kFileSize;)
    {
      const qint64 count = qint64(std::min<OdUInt64>(OdUInt64(block.size()), kFileSize - written));
      written += OdUInt64(file.write(block.constData(), count));
    }
    m_bMade = file.size() == qint64(kFileSize);
  }

  bool made() const { return m_bMade; }
  QString path() const { return m_path; }

private:
  QTemporaryDir m_dir;
  QString m_path;
  bool m_bMade = false;
};

const BigFile& bigFile()
{
  static const BigFile file;
  return file;
}

OdSmartPtr<OdRdFileBuf> openedReader()
{
  OdSmartPtr<OdRdFileBuf> pReader = OdRxObjectImpl<OdRdFileBuf>::createObject();
  pReader->open(OdString(bigFile().path().toStdWString().c_str()), Oda::kShareDenyNo, Oda::kFileRead,
                Oda::kOpenExisting);
  return pReader;
}

// Sums the bytes so that no read can be left out.
template <class Stream>
unsigned readByBytes(Stream& stream)
{
  stream.seek(0, OdDb::kSeekFromStart);
  unsigned sum = 0;
  for (OdUInt64 i = 0; i < kFileSize; ++i)
    sum += stream.getByte();
  return sum;
}

unsigned readByGetc(std::FILE* pFile)
{
  std::rewind(pFile);
  unsigned sum = 0;
  for (int c = getc_unlocked(pFile); c != EOF; c = getc_unlocked(pFile))
    sum += unsigned(c);
  return sum;
}

// The fastest of a few passes, so that another program's burst does not count.
template <class F>
double bestSeconds(F&& f)
{
  double best = seconds(f);
  for (int i = 0; i < 2; ++i)
    best = std::min(best, seconds(f));
  return best;
}

// The file as the reader opens it: fully buffered in 8192 bytes.
std::FILE* openedStdioFile()
{
  std::FILE* pFile = std::fopen(QFile::encodeName(bigFile().path()).constData(), "rb");
  if (pFile)
    std::setvbuf(pFile, nullptr, _IOFBF, 8192);
  return pFile;
}

double getcSeconds()
{
  std::FILE* pFile = openedStdioFile();
  if (!pFile)
    return 0;
  const double best = bestSeconds([&] { benchmark::DoNotOptimize(readByGetc(pFile)); });
  std::fclose(pFile);
  return best;
}

template <class Stream>
void runReader(benchmark::State& state, Stream& stream)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(readByBytes(stream));
  state.SetBytesProcessed(state.iterations() * qint64(kFileSize));
  const double reader = bestSeconds([&] { benchmark::DoNotOptimize(readByBytes(stream)); });
  state.counters["ns_per_byte"] = reader / double(kFileSize) * 1e9;
  state.counters["ratio_vs_getc_unlocked"] = reader / getcSeconds();
}

bool skipWithoutFile(benchmark::State& state)
{
  if (bigFile().made())
    return false;
  state.SkipWithError("the 100 MB file could not be made");
  return true;
}

void BM_RdFileBufGetByte(benchmark::State& state)
{
  if (skipWithoutFile(state))
    return;
  const OdSmartPtr<OdRdFileBuf> pReader = openedReader();
  runReader(state, *pReader);
}
BENCHMARK(BM_RdFileBufGetByte)->Unit(benchmark::kMillisecond);

void BM_RdFileBufGetByteThroughStreamBuf(benchmark::State& state)
{
  if (skipWithoutFile(state))
    return;
  const OdSmartPtr<OdRdFileBuf> pReader = openedReader();
  runReader(state, static_cast<OdStreamBuf&>(*pReader));
}
BENCHMARK(BM_RdFileBufGetByteThroughStreamBuf)->Unit(benchmark::kMillisecond);

void BM_GetcUnlocked(benchmark::State& state)
{
  if (skipWithoutFile(state))
    return;
  std::FILE* pFile = openedStdioFile();
  if (!pFile)
  {
    state.SkipWithError("the 100 MB file does not open");
    return;
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(readByGetc(pFile));
  state.SetBytesProcessed(state.iterations() * qint64(kFileSize));
  std::fclose(pFile);
}
BENCHMARK(BM_GetcUnlocked)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return runWithQtApplication(argc, argv); }
