// CWyFileBuf reading a 200 MiB drawing in 16-byte pieces, as the SDK's filers
// read, against memcpy of the same pieces straight from a mapping of the file.
// A mapped read must stay a plain memory copy: "ratio_vs_memcpy" is how many
// times longer the stream takes than the copies (target: at most 3), and
// "GBps" its throughput (target: at least 1). "ratio_vs_bare_stream" compares
// it with a stream that does nothing but copy, which shows the share of the
// SDK's virtual call. The unmapped stream, which reads through the file
// object, is printed beside them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "BenchUtil.h"
#include "documents/files/WyFileBuf.h"
#include "root/OdError.h"

namespace
{
const OdUInt64 kFileSize = 200 * 0x100000ull;
const OdUInt32 kPiece = 16;

// The file, made once in a temporary folder, and a mapping of it of our own.
class BigFile
{
public:
  BigFile() : m_file(m_dir.path() + "/big.dwg")
  {
    QByteArray block(0x100000, '\0');
    for (int i = 0; i < block.size(); ++i)
      block[i] = char(i * 131 + (i >> 8));
    if (!m_file.open(QIODevice::ReadWrite))
      return;
    for (OdUInt64 written = 0; written < kFileSize; written += OdUInt64(block.size()))
      m_file.write(block);
    m_file.flush();
    m_pMapping = m_file.map(0, qint64(kFileSize));
  }

  QString path() const { return m_file.fileName(); }
  const uchar* mapping() const { return m_pMapping; }

private:
  QTemporaryDir m_dir;
  QFile m_file;
  uchar* m_pMapping = nullptr;
};

const BigFile& bigFile()
{
  static const BigFile file;
  return file;
}

CWyFileBufPtr openedStream(Oda::FileAccessMode access)
{
  CWyFileBufPtr pBuffer = OdRxObjectImpl<CWyFileBuf>::createObject();
  if (!pBuffer->Open(bigFile().path(), access, Oda::kOpenExisting, Oda::kShareDenyNo))
    pBuffer = CWyFileBufPtr();
  return pBuffer;
}

// The whole file through the stream, as the SDK sees it.
void readStream(OdStreamBuf& stream)
{
  OdUInt8 piece[kPiece];
  stream.rewind();
  for (OdUInt64 done = 0; done < kFileSize; done += kPiece)
  {
    stream.getBytes(piece, kPiece);
    benchmark::DoNotOptimize(piece);
  }
}

void copyMapping()
{
  OdUInt8 piece[kPiece];
  const uchar* pMapping = bigFile().mapping();
  for (OdUInt64 done = 0; done < kFileSize; done += kPiece)
  {
    std::memcpy(piece, pMapping + done, kPiece);
    benchmark::DoNotOptimize(piece);
  }
}

// The least a stream behind the SDK's interface can do per call: check the
// bounds, copy, move on. The same loop over it shows what the virtual call
// itself costs on this machine.
class BareStream : public OdStreamBuf
{
public:
  explicit BareStream(const uchar* pBytes) : m_pBytes(pBytes) {}
  OdString fileName() override { return OdString(); }
  bool isEof() override { return m_nPosition == kFileSize; }
  OdUInt64 tell() override { return m_nPosition; }
  OdUInt64 length() override { return kFileSize; }
  void truncate() override {}
  OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType) override
  {
    return m_nPosition = OdUInt64(offset);
  }
  void getBytes(void* buffer, OdUInt32 numBytes) override
  {
    const OdUInt64 position = m_nPosition;
    if (numBytes > kFileSize - position)
      throw OdError(eReadError);
    m_nPosition = position + numBytes;
    std::memcpy(buffer, m_pBytes + position, numBytes);
  }
  void putBytes(const void*, OdUInt32) override {}

private:
  const uchar* m_pBytes;
  OdUInt64 m_nPosition = 0;
};

// The fastest of a few passes, so that another program's burst does not count.
template <class F>
double bestSeconds(F&& f)
{
  double best = seconds(f);
  for (int i = 0; i < 4; ++i)
    best = std::min(best, seconds(f));
  return best;
}

void runStream(benchmark::State& state, Oda::FileAccessMode access)
{
  const CWyFileBufPtr pStream = openedStream(access);
  if (pStream.isNull() || !bigFile().mapping())
  {
    state.SkipWithError("the 200 MiB file could not be made");
    return;
  }
  for (auto _ : state)
    readStream(*pStream);
  state.SetBytesProcessed(state.iterations() * qint64(kFileSize));
  const double stream = bestSeconds([&] { readStream(*pStream); });
  state.counters["GBps"] = double(kFileSize) / stream / 1e9;
  state.counters["ratio_vs_memcpy"] = stream / bestSeconds(copyMapping);
  OdStaticRxObject<BareStream> bare(bigFile().mapping());
  state.counters["ratio_vs_bare_stream"] = stream / bestSeconds([&] { readStream(bare); });
}

void BM_GetBytesMapped(benchmark::State& state) { runStream(state, Oda::kFileRead); }
BENCHMARK(BM_GetBytesMapped)->Unit(benchmark::kMillisecond);

void BM_MemcpyFromMapping(benchmark::State& state)
{
  if (!bigFile().mapping())
  {
    state.SkipWithError("the 200 MiB file could not be made");
    return;
  }
  for (auto _ : state)
    copyMapping();
  state.SetBytesProcessed(state.iterations() * qint64(kFileSize));
}
BENCHMARK(BM_MemcpyFromMapping)->Unit(benchmark::kMillisecond);

// Read and write access: the stream reads through the file object.
void BM_GetBytesUnmapped(benchmark::State& state)
{
  runStream(state, Oda::FileAccessMode(Oda::kFileRead | Oda::kFileWrite));
}
BENCHMARK(BM_GetBytesUnmapped)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) { return runWithQtApplication(argc, argv); }
