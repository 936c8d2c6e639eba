// The resource package at start-up: Authenticate + decrypt of a 20 MB
// package, timed against `openssl cms -verify` + `openssl cms -decrypt` on
// the same bytes in the same run. The "ratio" counter is our time over the
// tool's (below 1: we are faster; the tool's time includes its start-up and
// file writes, ours copies in memory).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTemporaryDir>

#include "BenchUtil.h"
#include "services/crypto/WyAuthentication.h"
#include "services/crypto/WyCryptLib.h"
#include "support/CryptoFixtures.h"
#include "support/OpenSslTool.h"

using namespace CryptoFixtures;

namespace
{
constexpr int kPackageBytes = 20 * 1024 * 1024;
constexpr AuthResult::RootCertificateType kType = AuthResult::ResourcesCustom;
const QByteArray kPassword("benchmark package password");

struct Package
{
  QByteArray plain;
  QByteArray envelope; // the signed envelope, as the tool reads it
  QByteArray file;     // the same envelope in the signature-block layout
};

QByteArray randomBytes(int size)
{
  QRandomGenerator generator(20);
  QByteArray bytes(size, '\0');
  generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
  return bytes;
}

const Package& package()
{
  static const Package made = [] {
    Package p;
    p.plain = randomBytes(kPackageBytes);
    QByteArray sealed;
    if (!GetCWyCryptLib()->encrypt(kPassword, p.plain, sealed))
      throw std::runtime_error("cannot encrypt the package");
    p.envelope = signEnvelope(sealed, standardSpec(pki().currentSigner, std::time(nullptr)));
    p.file = signedFile(p.envelope, sealed);
    CWyAuthentication::SetRootCertificate(kType, pki().root.der());
    CWyAuthentication::SetTimestampRootCertificates({pki().tsaRoot.der()});
    return p;
  }();
  return made;
}

bool ours(const Package& p)
{
  QByteArray data = p.file;
  QByteArray sealed;
  QByteArray plain;
  CWyCryptLib& lib = *GetCWyCryptLib();
  return lib.Authenticate(&data, kType, &sealed) == 0 && lib.decrypt(kPassword, sealed, plain) &&
         plain.size() == p.plain.size();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Seconds for the tool to verify and then decipher the package, best of `runs`.
double openSslSeconds(const Package& p, int runs)
{
  QTemporaryDir dir;
  const QString envelope = dir.filePath(QStringLiteral("package.der"));
  const QString root = dir.filePath(QStringLiteral("root.pem"));
  const QString sealed = dir.filePath(QStringLiteral("sealed.der"));
  const QString plain = dir.filePath(QStringLiteral("plain.bin"));
  if (!writeFile(envelope, p.envelope) || !writeFile(root, pki().root.certificatePem()))
    return 0;
  double best = 0;
  for (int i = 0; i < runs; ++i)
  {
    bool done = false;
    const double run = seconds([&] {
      done = runOpenSsl({"cms", "-verify", "-inform", "DER", "-in", envelope, "-CAfile", root, "-binary",
                         "-out", sealed}) == 0 &&
             runOpenSsl({"cms", "-decrypt", "-inform", "DER", "-in", sealed, "-pwri_password",
                         QString::fromLatin1(kPassword), "-binary", "-out", plain}) == 0;
    });
    if (!done)
      return 0;
    best = i == 0 ? run : std::min(best, run);
  }
  return best;
}

void BM_AuthenticateAndDecrypt20MB(benchmark::State& state)
{
  const Package& p = package();
  double best = 0;
  for (auto _ : state)
  {
    bool done = false;
    const double run = seconds([&] { done = ours(p); });
    if (!done)
    {
      state.SkipWithError("the package did not authenticate and decrypt");
      return;
    }
    best = best == 0 ? run : std::min(best, run);
  }
  // Google Benchmark calls this function several times; the tool runs once.
  static const double tool = haveOpenSslTool() ? openSslSeconds(p, 3) : 0;
  if (tool > 0)
  {
    state.counters["openssl_ms"] = tool * 1000;
    state.counters["ratio"] = best / tool;
  }
  state.SetBytesProcessed(state.iterations() * kPackageBytes);
}
BENCHMARK(BM_AuthenticateAndDecrypt20MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace

// QProcess runs the tool.
int main(int argc, char** argv)
{
  return runWithQtApplication(argc, argv);
}
