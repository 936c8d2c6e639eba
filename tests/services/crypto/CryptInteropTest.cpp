// Our formats against the openssl command-line tool, a toolchain we did not
// write: what we make, it reads, and what it makes, we read.
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "services/crypto/cryptlib/Crypt.h"
#include "services/crypto/WyAuthentication.h"
#include "services/crypto/WyCryptHandle.h"
#include "services/crypto/WyCryptLibImpl.h"
#include "support/CryptoFixtures.h"
#include "support/OpenSslTool.h"

using namespace CryptoFixtures;

namespace
{
// Passes signatures, password envelopes, keysets and timestamp tokens between our library and the
// openssl tool through files in a temporary folder. A test writes its inputs there, runs the tool,
// expects exit status 0 and then compares the resulting bytes with kData. Keys and certificates
// come from the shared test pki.
const QByteArray kData("bytes signed and sealed for the cross-check\n");

class CryptInteropTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so a machine without the
    // tool reports skipped tests instead of failures.
    if (!haveOpenSslTool())
      GTEST_SKIP() << "the openssl tool is not installed";
    ASSERT_TRUE(dir.isValid());
  }

  QString path(const QString& name) const { return dir.filePath(name); }
  // Returns the full path, so a call can stand directly in the tool's argument list. The local
  // QFile closes on return, which puts the bytes on disk before the tool starts.
  QString write(const QString& name, const QByteArray& bytes) const
  {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }
  QByteArray read(const QString& name) const
  {
    QFile file(path(name));
    // A file that cannot be opened reads as empty, so a missing output shows up as a failed
    // comparison with kData.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  CWyCryptLib& lib = *GetCWyCryptLib();
  QTemporaryDir dir;
};

TEST_F(CryptInteropTest, OurKeysetSignatureVerifiesWithOpenSsl)
{
  const Identity& signer = pki().currentSigner;
  // The keyset is written with the library's own password because sign is given only a path and
  // has to open it without asking.
  ASSERT_TRUE(writeKeyset(path("signer.p12"), signer, {&pki().root}, CWyCryptLibImpl::KeysetPassword(),
                          "Private key"));
  QByteArray signedData;
  ASSERT_TRUE(lib.sign(path("signer.p12"), kData, signedData));
  // The root is the trust anchor here, so exit status 0 covers the chain from signer to root as
  // well as the signature itself.
  EXPECT_EQ(runOpenSsl({"cms", "-verify", "-inform", "DER", "-in", write("s.der", signedData), "-CAfile",
                        write("root.pem", pki().root.certificatePem()), "-binary", "-out", path("out.bin")}),
            0);
  EXPECT_EQ(read("out.bin"), kData);
}

TEST_F(CryptInteropTest, CreatedKeysetAndCertificateWorkWithOpenSsl)
{
  ASSERT_TRUE(lib.createCertificate(path("made.p12"), path("pubkey.h")));
  QByteArray keys;
  // The tool's printed output goes into keys; -nodes leaves the key unencrypted so that no second
  // password is asked for.
  EXPECT_EQ(runOpenSsl({"pkcs12", "-in", path("made.p12"), "-passin", "pass:wobun", "-nocerts", "-nodes"},
                       &keys),
            0);
  // PKCS#12 stores the key's label as friendlyName, so this confirms the label under which the key
  // was created.
  EXPECT_TRUE(keys.contains("friendlyName: Private key"));

  // The header's bytes, back to a certificate file for the tool.
  QFile header(path("pubkey.h"));
  ASSERT_TRUE(header.open(QIODevice::ReadOnly));
  int declared = 0;
  const QByteArray der = headerCertificate(QString::fromLatin1(header.readAll()), &declared);
  ASSERT_EQ(runOpenSsl({"x509", "-inform", "DER", "-in", write("made.der", der), "-out", path("made.pem")}), 0);

  QByteArray signedData;
  ASSERT_TRUE(lib.sign(path("made.p12"), kData, signedData));
  // The new certificate is passed twice: -certfile offers it when the tool looks for the signer,
  // and -CAfile makes it the trust anchor, since no other certificate stands above it.
  EXPECT_EQ(runOpenSsl({"cms", "-verify", "-inform", "DER", "-in", write("s.der", signedData), "-certfile",
                        path("made.pem"), "-CAfile", path("made.pem"), "-binary", "-out", path("out.bin")}),
            0);
  EXPECT_EQ(read("out.bin"), kData);
}

TEST_F(CryptInteropTest, OpenSslSignatureVerifiesWithOurs)
{
  const Identity& signer = pki().currentSigner;
  // With -nodetach the data travels inside the signature, which is where authenticate has to get
  // the content it returns. With -binary the line end in kData is not translated, so the bytes
  // stay equal.
  ASSERT_EQ(runOpenSsl({"cms", "-sign", "-binary", "-nodetach", "-outform", "DER", "-in", write("data", kData),
                        "-signer", write("signer.pem", signer.certificatePem()), "-inkey",
                        write("key.pem", signer.keyPem()), "-out", path("s.der")}),
            0);
  QByteArray der = signer.der();
  QByteArray content;
  // The exact signer certificate is handed over here, not a root. The parameter is a pointer to
  // non-const bytes, hence the local copy in der.
  ASSERT_TRUE(lib.authenticate(reinterpret_cast<unsigned char*>(der.data()), der.size(), read("s.der"), content));
  EXPECT_EQ(content, kData);
}

TEST_F(CryptInteropTest, PasswordEnvelopesBothWays)
{
  QByteArray sealed;
  ASSERT_TRUE(lib.encrypt("pass word", kData, sealed));
  EXPECT_EQ(runOpenSsl({"cms", "-decrypt", "-inform", "DER", "-in", write("ours.der", sealed), "-pwri_password",
                        "pass word", "-out", path("ours.out")}),
            0);
  EXPECT_EQ(read("ours.out"), kData);

  // With no recipient certificate named, the password is the only way into this envelope, so
  // decrypt has to handle the tool's own password recipient.
  ASSERT_EQ(runOpenSsl({"cms", "-encrypt", "-binary", "-outform", "DER", "-aes256", "-in", write("data", kData),
                        "-pwri_password", "pass word", "-out", path("theirs.der")}),
            0);
  QByteArray opened;
  ASSERT_TRUE(lib.decrypt("pass word", read("theirs.der"), opened));
  EXPECT_EQ(opened, kData);
}

TEST_F(CryptInteropTest, FixtureTimestampTokensVerifyWithOpenSsl)
{
  TimestampSpec spec;
  spec.authority = &pki().tsa;
  spec.signingTime = utc(2022, 5, 1);
  const QByteArray stamped("a signature value");
  // With -token_in the input is a bare token instead of a whole timestamp response. The timestamp
  // root is trusted, while the authority's own certificate is only offered as a link for building
  // the chain.
  EXPECT_EQ(runOpenSsl({"ts", "-verify", "-data", write("stamped.bin", stamped), "-in",
                        write("token.der", timestampToken(stamped, spec)), "-token_in", "-CAfile",
                        write("tsaroot.pem", pki().tsaRoot.certificatePem()), "-untrusted",
                        write("tsa.pem", pki().tsa.certificatePem())}),
            0);
}

// A package signed by the tool and stamped by the tool's own timestamp
// authority authenticates; the fixture only embeds the token.
TEST_F(CryptInteropTest, OpenSslSignedAndTimestampedPackageAuthenticates)
{
  const Identity& signer = pki().currentSigner;
  ASSERT_EQ(runOpenSsl({"cms", "-sign", "-binary", "-nodetach", "-md", "sha256", "-outform", "DER", "-in",
                        write("data", kData), "-signer", write("signer.pem", signer.certificatePem()), "-inkey",
                        write("key.pem", signer.keyPem()), "-out", path("s.der")}),
            0);
  const QByteArray envelope = read("s.der");
  // The tool's authority takes the number of its next token from this file, so it must exist
  // before the reply is made; the configuration names it by its full path.
  write("serial", "01\n");
  write("ts.cnf", QStringLiteral("[ tsa ]\ndefault_tsa = tsa_config\n[ tsa_config ]\nserial = %1\n"
                                 "signer_digest = sha256\ndefault_policy = 1.2.3.4.1\ndigests = sha256\n"
                                 "ess_cert_id_alg = sha256\n")
                    .arg(path("serial"))
                    .toUtf8());
  // A signature timestamp covers the signature value and not the content. With -cert the request
  // asks for the authority's certificate inside the token, where the authentication later has to
  // find it.
  ASSERT_EQ(runOpenSsl({"ts", "-query", "-data", write("sig.bin", signatureValue(envelope)), "-sha256", "-cert",
                        "-no_nonce", "-out", path("q.tsq")}),
            0);
  // With -token_out the tool writes the bare token, the form that is embedded in the envelope,
  // instead of the full response around it.
  ASSERT_EQ(runOpenSsl({"ts", "-reply", "-config", path("ts.cnf"), "-queryfile", path("q.tsq"), "-signer",
                        write("tsa.pem", pki().tsa.certificatePem()), "-inkey", write("tsakey.pem", pki().tsa.keyPem()),
                        "-token_out", "-out", path("token.der")}),
            0);

  GetCWyCryptLib();
  // Both root settings are static and shared by the whole process, so the end of the test empties
  // them again for whatever runs next.
  CWyAuthentication::SetRootCertificate(AuthResult::Modules, pki().root.der());
  CWyAuthentication::SetTimestampRootCertificates({pki().tsaRoot.der()});
  // The token can be added after signing because it covers the signature, while the signature does
  // not cover it.
  QByteArray file = signedFile(withTimestampToken(envelope, read("token.der")), kData);
  QByteArray content;
  CWyAuthentication authentication(AuthResult::Modules);
  EXPECT_EQ(authentication.Authenticate(&file, &content), 0);
  EXPECT_EQ(content, kData);
  CWyAuthentication::SetRootCertificate(AuthResult::Modules, QByteArray());
  CWyAuthentication::SetTimestampRootCertificates({});
}

TEST_F(CryptInteropTest, DescriptionAgreesWithOpenSslX509)
{
  const Identity& signer = pki().signer;
  QByteArray printed;
  ASSERT_EQ(runOpenSsl({"x509", "-in", write("signer.pem", signer.certificatePem()), "-noout", "-fingerprint",
                        "-sha1", "-serial", "-startdate"},
                       &printed),
            0);
  GetCWyCryptLib();
  CWyCryptHandle certificate(cryptDestroyCert);
  const QByteArray der = signer.der();
  ASSERT_EQ(cryptImportCert(der.constData(), der.size(), CRYPT_UNUSED, certificate.out()), CRYPT_OK);
  const QString description = CWyAuthentication::retrieveCertificateInfo(certificate.get());
  const auto attribute = [&](const char* name) {
    return CWyAuthentication::getCertificateAttribute(QString::fromLatin1(name), description, 0).toLatin1();
  };
  // The tool spells the digest name as it was asked for ("sha1" since 3.0).
  EXPECT_TRUE(printed.toUpper().contains("SHA1 FINGERPRINT=" +
                                         QByteArray::fromHex(attribute("fingerprint_sha1")).toHex(':').toUpper()))
    << printed.constData();
  EXPECT_TRUE(printed.contains("serial=" + attribute("serial_number").toUpper())) << printed.constData();
  // The fixed text pins the fixture's signerFrom to midnight GMT on 1 March 2021; the next check
  // ties our description to the same instant in seconds.
  EXPECT_TRUE(printed.contains("notBefore=Mar  1 00:00:00 2021 GMT")) << printed.constData();
  EXPECT_EQ(attribute("valid_from").toLongLong(), static_cast<long long>(pki().signerFrom));
}
} // namespace
