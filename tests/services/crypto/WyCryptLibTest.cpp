// The cryptography wrapper: digests, password envelopes, MAC envelopes,
// keyset signatures, detached signatures, key generation and suffixes.
#include <QtCore/QFile>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include "services/crypto/WyCryptLibImpl.h"
#include "services/OperationOrder.h"
#include "support/CryptoFixtures.h"

using namespace CryptoFixtures;

namespace
{
// Fills the array with values from 0 to 255, so zero bytes can occur too. Data from here would
// show up an operation that stops at the first zero byte.
QByteArray randomBytes(int size, quint32 seed)
{
  // A fixed seed yields the same sequence on each run, so a failure can be repeated with identical
  // content.
  QRandomGenerator generator(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes)
    c = static_cast<char>(generator.bounded(256));
  return bytes;
}

// Each test gets a new fixture and with it an empty directory that goes away afterwards. The
// library object is not new: lib refers to the one shared object, so its error state carries over
// from test to test, and error() says something only about a call made just before it.
class WyCryptLibTest : public ::testing::Test
{
protected:
  CWyCryptLib& lib = *GetCWyCryptLib();
  QTemporaryDir dir;

  // Only builds a name inside the temporary directory. The file need not exist, which the tests
  // for missing and unwritable paths rely on.
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(WyCryptLibTest, SingletonAndNoDataEncryptor)
{
  // The fixture bound lib through a call of its own, so this compares the results of two separate
  // calls.
  EXPECT_EQ(GetCWyCryptLib(), &lib);
  EXPECT_EQ(GetCWyDataEncryptor(), nullptr);
}

// No virtual destructor: the first operation has the first slot. The SHA-256
// hash comes after the others so that they keep their slots.
TEST_F(WyCryptLibTest, OperationsKeepTheirSlots)
{
  using Type = AuthResult::RootCertificateType;
  // sign, authenticate and hash are overloaded, so their entries spell out a signature; the bare
  // name would not tell which overload is meant. A new operation belongs at the end, because one
  // inserted in between would move all later ones.
  ExpectOperationOrder(0, {
    WY_OPERATION(1, CWyCryptLib, encrypt),
    WY_OPERATION(2, CWyCryptLib, decrypt),
    WY_OVERLOAD(3, CWyCryptLib, hash, bool(QByteArray, QByteArray&)),
    WY_OPERATION(4, CWyCryptLib, equalHash),
    WY_OVERLOAD(5, CWyCryptLib, sign, bool(QByteArray, QByteArray, QByteArray&)),
    WY_OVERLOAD(6, CWyCryptLib, authenticate, bool(QByteArray, QByteArray, QByteArray&)),
    WY_OVERLOAD(7, CWyCryptLib, sign, bool(QString, QByteArray, QByteArray&)),
    WY_OVERLOAD(8, CWyCryptLib, authenticate, bool(unsigned char*, int, QByteArray, QByteArray&)),
    WY_OVERLOAD(9, CWyCryptLib, authenticate, bool(const QByteArray&, const QByteArray&)),
    WY_OPERATION(10, CWyCryptLib, detachedSignature),
    WY_OPERATION(11, CWyCryptLib, verifySignature),
    WY_OPERATION(12, CWyCryptLib, createCertificate),
    WY_OPERATION(13, CWyCryptLib, error),
    WY_OPERATION(14, CWyCryptLib, addSuffix),
    WY_OPERATION(15, CWyCryptLib, getSuffix),
    WY_OVERLOAD(16, CWyCryptLib, Authenticate, int(const QString&, Type)),
    WY_OVERLOAD(17, CWyCryptLib, Authenticate, int(QByteArray*, Type, QByteArray*)),
    WY_OVERLOAD(18, CWyCryptLib, hash, bool(QByteArray, QByteArray&, CWyCryptLib::Digest)),
  });
}

TEST_F(WyCryptLibTest, HashMatchesFips180Vectors)
{
  // The third input has 56 bytes. With the one padding byte and the 8-byte length it needs 65,
  // more than one 64-byte block, so the padding spills into a second block. The last row runs a
  // million bytes through many blocks.
  const struct
  {
    QByteArray data;
    const char* sha1;
    const char* sha256;
  } cases[] = {
    {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d",
     "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709",
     "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {QByteArray(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& c : cases)
  {
    QByteArray digest;
    // The form without an algorithm has to give SHA-1, the same value as the explicit Sha1 call
    // below. The digest array is reused for all three calls, so each call must replace its content
    // and not append to it.
    ASSERT_TRUE(lib.hash(c.data, digest)) << c.sha1;
    EXPECT_EQ(digest.toHex(), QByteArray(c.sha1));
    ASSERT_TRUE(lib.hash(c.data, digest, CWyCryptLib::Digest::Sha1)) << c.sha1;
    EXPECT_EQ(digest.toHex(), QByteArray(c.sha1));
    ASSERT_TRUE(lib.hash(c.data, digest, CWyCryptLib::Digest::Sha256)) << c.sha256;
    EXPECT_EQ(digest.toHex(), QByteArray(c.sha256));
    EXPECT_FALSE(lib.error());
  }
}

TEST_F(WyCryptLibTest, EqualHashComparesLengthAndBytes)
{
  QByteArray a, b, c;
  ASSERT_TRUE(lib.hash("same", a));
  ASSERT_TRUE(lib.hash("same", b));
  ASSERT_TRUE(lib.hash("other", c));
  EXPECT_TRUE(lib.equalHash(a, b));
  EXPECT_FALSE(lib.equalHash(a, c));
  // A SHA-1 digest has 20 bytes. The first 19 agree here, so a comparison over the common length
  // alone would wrongly report equality.
  EXPECT_FALSE(lib.equalHash(a, a.left(19)));
  // Two empty arrays count as equal; emptiness is not treated as a failure.
  EXPECT_TRUE(lib.equalHash(QByteArray(), QByteArray()));
}

TEST_F(WyCryptLibTest, EncryptDecryptRoundTrips)
{
  for (const QByteArray& data : {QByteArray(), QByteArray("x"), randomBytes(300000, 7)})
  {
    QByteArray sealed, opened;
    ASSERT_TRUE(lib.encrypt("secret", data, sealed)) << data.size();
    // Only the large input can be searched for. An empty pattern is found at position 0 in any
    // array, and a single byte may well occur in the envelope by chance, while 64 matching bytes
    // would not.
    if (data.size() >= 64)
    {
      EXPECT_EQ(sealed.indexOf(data.left(64)), -1); // enciphered, not merely wrapped
    }
    ASSERT_TRUE(lib.decrypt("secret", sealed, opened)) << data.size();
    EXPECT_EQ(opened, data);
    EXPECT_FALSE(lib.error());
  }
}

TEST_F(WyCryptLibTest, WrongPasswordFailsAsAnError)
{
  QByteArray sealed;
  ASSERT_TRUE(lib.encrypt("secret", "content", sealed));
  // The output is filled beforehand so that the last check can tell an untouched array from one
  // that was cleared or partly written.
  QByteArray out("unchanged");
  // The password differs only in the case of its first letter, so a comparison that ignores case
  // would be noticed.
  EXPECT_FALSE(lib.decrypt("Secret", sealed, out));
  EXPECT_TRUE(lib.error());
  EXPECT_EQ(out, QByteArray("unchanged"));
}

TEST_F(WyCryptLibTest, DecryptReadsEnvelopesMadeByOpenSsl)
{
  // This envelope does not come from lib.encrypt. A round trip alone would still pass if encrypt
  // and decrypt shared the same deviation from the format.
  const QByteArray data = randomBytes(5000, 3);
  QByteArray out;
  ASSERT_TRUE(lib.decrypt("pw", passwordEnvelope(data, "pw"), out));
  EXPECT_EQ(out, data);
}

// Compressed content can be far larger than the envelope: every byte must
// come out, not one buffer's worth.
TEST_F(WyCryptLibTest, DecryptDeliversCompressedContentLargerThanOneBuffer)
{
  const QByteArray data(2 * 1024 * 1024, 'z');
  const QByteArray sealed = passwordEnvelope(data, "pw", true);
  // Guards the premise of the test: if the envelope were not at least 10000 bytes smaller than the
  // 2097152 bytes of content, the decryption below would prove nothing about growing output.
  ASSERT_LT(sealed.size() + 10000, data.size());
  QByteArray out;
  ASSERT_TRUE(lib.decrypt("pw", sealed, out));
  EXPECT_EQ(out, data);
}

// Nothing at all, text, and a DER object that is no envelope: both password
// operations fail as errors.
TEST_F(WyCryptLibTest, GarbageIsNotAnEnvelope)
{
  QByteArray out("unchanged");
  // The explicit length 5 is needed because the last byte is zero; built from the bare literal,
  // the array would end before it.
  for (const QByteArray& garbage :
       {QByteArray(), QByteArray("plain text"), QByteArray("\x30\x03\x02\x01\x00", 5)})
  {
    // The flag is read after each of the two calls, because the second call may change what the
    // first one left.
    EXPECT_FALSE(lib.decrypt("pw", garbage, out)) << garbage.toHex().constData();
    EXPECT_TRUE(lib.error());
    EXPECT_FALSE(lib.authenticate(QByteArray("pw"), garbage, out)) << garbage.toHex().constData();
    EXPECT_TRUE(lib.error());
  }
  EXPECT_EQ(out, QByteArray("unchanged"));
}

TEST_F(WyCryptLibTest, MacEnvelopeRoundTripsWithContentInTheClear)
{
  // Covers empty, short and larger content. For the empty row the search for the content below
  // succeeds trivially; the other two rows carry that check.
  for (const QByteArray& data : {QByteArray(), QByteArray("settings"), randomBytes(70000, 11)})
  {
    QByteArray signedData, content;
    // The explicit QByteArray picks the password form of sign. A bare literal converts equally
    // well to QString, the keyset form, and the call would be ambiguous.
    ASSERT_TRUE(lib.sign(QByteArray("pw"), data, signedData));
    EXPECT_TRUE(signedData.contains(data));
    ASSERT_TRUE(lib.authenticate(QByteArray("pw"), signedData, content));
    EXPECT_EQ(content, data);
    EXPECT_FALSE(lib.error());
  }
}

// Any changed byte (header, salt, content or tag) or another password is a
// negative answer, not an error.
TEST_F(WyCryptLibTest, MacEnvelopeWithOneChangedByteIsNotAuthentic)
{
  QByteArray signedData;
  ASSERT_TRUE(lib.sign(QByteArray("pw"), "the settings map", signedData));
  // The content is located by searching, so this position stays right if the length of the header
  // in front of it changes.
  const int contentAt = signedData.indexOf("settings");
  for (int at : {12, 20, contentAt, signedData.size() - 1})
  {
    QByteArray changed = signedData;
    // Flipping the lowest bit guarantees a different byte whatever was there. At contentAt the 's'
    // (0x73) becomes 'r' (0x72).
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    QByteArray out("unchanged");
    EXPECT_FALSE(lib.authenticate(QByteArray("pw"), changed, out)) << at;
    EXPECT_FALSE(lib.error()) << at;
    EXPECT_EQ(out, QByteArray("unchanged"));
  }
  QByteArray out;
  EXPECT_FALSE(lib.authenticate(QByteArray("px"), signedData, out));
  EXPECT_FALSE(lib.error());
  // A truncated envelope is a different case from a changed one: with its last byte gone it can no
  // longer be read as a whole, so the answer is false with error() set.
  EXPECT_FALSE(lib.authenticate(QByteArray("pw"), signedData.left(signedData.size() - 1), out));
  EXPECT_TRUE(lib.error());
}

// The layout is data, then suffix, then the length of the suffix as four bytes with the highest
// first. For "data" and "AB" that makes 4 + 2 + 4 = 10 bytes, ending in 00 00 00 02.
TEST_F(WyCryptLibTest, SuffixLayout)
{
  QByteArray out;
  ASSERT_TRUE(lib.addSuffix("data", "AB", out));
  EXPECT_EQ(out, QByteArray("dataAB\x00\x00\x00\x02", 10));
  // An empty suffix still gets its length field, so the result has 4 + 0 + 4 = 8 bytes and
  // getSuffix can rely on the field being there.
  ASSERT_TRUE(lib.addSuffix("data", QByteArray(), out));
  EXPECT_EQ(out, QByteArray("data\x00\x00\x00\x00", 8));

  QByteArray suffix;
  ASSERT_TRUE(lib.getSuffix(QByteArray("dataAB\x00\x00\x00\x02", 10), suffix));
  EXPECT_EQ(suffix, QByteArray("AB"));
  // The smallest input for a two-byte suffix: nothing stands before it, and the announced 2 plus
  // the 4 length bytes use up all 6 bytes.
  ASSERT_TRUE(lib.getSuffix(QByteArray("AB\x00\x00\x00\x02", 6), suffix));
  EXPECT_EQ(suffix, QByteArray("AB"));
}

TEST_F(WyCryptLibTest, SuffixRefusesShortOrOverlongAnnouncements)
{
  // The first input is shorter than the length field itself. The second announces 2 bytes but has
  // only 1 before the field. The last two test the sum: in 32 bits 0xffffffff + 4 gives 3 and
  // 0xfffffffc + 4 gives 0, both below the 8 bytes present, so a check done in 32 bits would let
  // them through.
  const QByteArray cases[] = {
    QByteArray("\x00\x00\x00", 3),
    QByteArray("A\x00\x00\x00\x02", 5),
    QByteArray("ABCD\xff\xff\xff\xff", 8), // would wrap in 32 bits
    QByteArray("ABCD\xff\xff\xff\xfc", 8),
  };
  for (const QByteArray& data : cases)
  {
    QByteArray suffix("unchanged");
    EXPECT_FALSE(lib.getSuffix(data, suffix)) << data.toHex().constData();
    EXPECT_EQ(suffix, QByteArray("unchanged"));
  }
}

// Adds a keyset file and the certificates to check against. The keyset password is static in
// CWyCryptLibImpl and outlives a test, so a test that changes it has to put it back.
class WyCryptLibKeysetTest : public WyCryptLibTest
{
protected:
  // Writes the file under the password that is current at this moment, the one sign will use to
  // open it. If writing fails, the assertion here keeps the test body from running.
  void SetUp() override
  {
    ASSERT_TRUE(writeKeyset(path("signer.p12"), pki().signer, {&pki().root},
                            CWyCryptLibImpl::KeysetPassword(), "Private key"));
  }
  // Kept as members because the interface takes a pointer to non-const bytes, which needs an array
  // that can be modified and that outlives the call.
  QByteArray signerDer = pki().signer.der();
  QByteArray otherDer = pki().otherSigner.der();

  // Takes the certificate by value, so data() yields writable bytes without touching the array of
  // the caller. The pointer is valid only until this function returns.
  bool authenticateWith(QByteArray der, const QByteArray& data, QByteArray& out)
  {
    return lib.authenticate(reinterpret_cast<unsigned char*>(der.data()), der.size(), data, out);
  }
};

TEST_F(WyCryptLibKeysetTest, SignedWithKeysetAuthenticatesWithTheCertificate)
{
  QByteArray signedData, content;
  // path returns a QString, which selects the keyset form of sign and not the password form.
  ASSERT_TRUE(lib.sign(path("signer.p12"), QByteArray("module bytes"), signedData));
  ASSERT_TRUE(authenticateWith(signerDer, signedData, content));
  EXPECT_EQ(content, QByteArray("module bytes"));
  EXPECT_FALSE(lib.error());
}

TEST_F(WyCryptLibKeysetTest, AnotherKeyIsAnAnswerAndAChangedByteAnError)
{
  QByteArray signedData;
  ASSERT_TRUE(lib.sign(path("signer.p12"), QByteArray("module bytes"), signedData));
  QByteArray out("unchanged");
  // The envelope is intact and merely signed by someone else, so the answer is no without an
  // error.
  EXPECT_FALSE(authenticateWith(otherDer, signedData, out));
  EXPECT_FALSE(lib.error());

  QByteArray changed = signedData;
  const int at = changed.indexOf("module");
  // Alters one letter of the content inside the envelope, so the signature no longer fits it.
  // Unlike the MAC envelope, where a changed byte is a plain negative answer, this one reports an
  // error.
  changed[at] = 'M';
  EXPECT_FALSE(authenticateWith(signerDer, changed, out));
  EXPECT_TRUE(lib.error());
  EXPECT_EQ(out, QByteArray("unchanged"));
}

TEST_F(WyCryptLibKeysetTest, KeysetNeedsTheKeysetPasswordAndTheLabel)
{
  QByteArray out;
  const QByteArray saved = CWyCryptLibImpl::KeysetPassword();
  // signer.p12 was written under the saved password in SetUp, so from here on it cannot be opened.
  CWyCryptLibImpl::SetKeysetPassword("other");
  EXPECT_FALSE(lib.sign(path("signer.p12"), QByteArray("x"), out));
  EXPECT_TRUE(lib.error());
  // Restored before the next keyset is used. The checks in between are EXPECT and not ASSERT, so
  // this line is reached even when one of them fails and later tests keep the right password.
  CWyCryptLibImpl::SetKeysetPassword(saved);

  // Here the password is right and only the label differs, so the refusal can come only from the
  // label.
  ASSERT_TRUE(writeKeyset(path("label.p12"), pki().signer, {}, saved, "Another label"));
  EXPECT_FALSE(lib.sign(path("label.p12"), QByteArray("x"), out));
  EXPECT_TRUE(lib.error());
  EXPECT_FALSE(lib.sign(path("missing.p12"), QByteArray("x"), out));
  EXPECT_TRUE(lib.error());
}

// Keysets made under the default password open without any setting; one
// under another password does not.
TEST_F(WyCryptLibKeysetTest, KeysetsUnderTheDefaultPasswordOpen)
{
  // The second password differs from the first only in the case of its last letter. The test sets
  // no password itself and therefore depends on other tests having restored it.
  const struct
  {
    const char* file;
    QByteArray password;
    bool opens;
  } cases[] = {
    {"default.p12", "wobun", true},
    {"other.p12", "wobuN", false},
  };
  for (const auto& c : cases)
  {
    ASSERT_TRUE(writeKeyset(path(c.file), pki().signer, {}, c.password, "Private key")) << c.file;
    QByteArray out;
    EXPECT_EQ(lib.sign(path(c.file), QByteArray("x"), out), c.opens) << c.file;
    EXPECT_EQ(lib.error(), !c.opens) << c.file;
  }
}

// The signature carries the SHA-256 digest of the data, not the data.
TEST_F(WyCryptLibKeysetTest, DetachedSignatureVerifies)
{
  QByteArray signature;
  ASSERT_TRUE(lib.detachedSignature(path("signer.p12"), "the module", signature));
  EXPECT_FALSE(signature.contains("the module"));
  QByteArray signedDigest;
  // A detached signature is an ordinary signed envelope whose content is the digest, so
  // authenticate can unpack it and show what was signed.
  ASSERT_TRUE(authenticateWith(signerDer, signature, signedDigest));
  EXPECT_EQ(signedDigest.toHex(),
            QByteArray("27b79e090f701dbe1d61c03e9edc7d0110ee41406a83f4e68ab14774b64c0ebf"));
  EXPECT_TRUE(lib.verifySignature(reinterpret_cast<unsigned char*>(signerDer.data()),
                                  signerDer.size(), "the module", signature));
  // The two refusals each change one thing: first the data, by a single letter, then the
  // certificate.
  EXPECT_FALSE(lib.verifySignature(reinterpret_cast<unsigned char*>(signerDer.data()),
                                   signerDer.size(), "the modulE", signature));
  EXPECT_FALSE(lib.verifySignature(reinterpret_cast<unsigned char*>(otherDer.data()),
                                   otherDer.size(), "the module", signature));
}

// Signatures made before the move to SHA-256 sign the SHA-1 digest.
TEST_F(WyCryptLibKeysetTest, VerifySignatureReadsSha1DetachedSignatures)
{
  QByteArray digest, signature;
  // hash without an algorithm gives the 20-byte SHA-1 digest. Signing that digest directly builds
  // the older form, which detachedSignature no longer makes.
  ASSERT_TRUE(lib.hash("old module", digest));
  ASSERT_TRUE(lib.sign(path("signer.p12"), digest, signature));
  EXPECT_TRUE(lib.verifySignature(reinterpret_cast<unsigned char*>(signerDer.data()),
                                  signerDer.size(), "old module", signature));
  EXPECT_FALSE(lib.verifySignature(reinterpret_cast<unsigned char*>(signerDer.data()),
                                   signerDer.size(), "new module", signature));
}

// detachedSignature and verifySignature reach the other operations through
// the interface, so an override of them takes effect: here a digest of the
// override's own, which the plain wrapper does not accept for the data.
TEST_F(WyCryptLibKeysetTest, DetachedSignatureGoesThroughTheInterface)
{
  // Notes each call that arrives through the virtual functions. Overriding one overload hides the
  // others of the same name, which is why the using declarations bring them back.
  struct Recording : CWyCryptLibImpl
  {
    // 32 bytes, the length of a SHA-256 digest, so it fits where a real digest would stand.
    const QByteArray ownDigest = QByteArray(32, '\x5a');
    QList<CWyCryptLib::Digest> hashed;
    QList<QByteArray> signedData;
    int authenticateCalls = 0;
    bool hash(QByteArray, QByteArray& out, Digest digest) override
    {
      hashed.append(digest);
      out = ownDigest;
      return true;
    }
    bool sign(QString keyset, QByteArray data, QByteArray& out) override
    {
      signedData.append(data);
      // The qualified name calls the base version directly; an unqualified call would come back to
      // this override without end.
      return CWyCryptLibImpl::sign(keyset, data, out);
    }
    bool authenticate(unsigned char* c, int n, QByteArray data, QByteArray& out) override
    {
      ++authenticateCalls;
      return CWyCryptLibImpl::authenticate(c, n, data, out);
    }
    using CWyCryptLibImpl::authenticate;
    using CWyCryptLibImpl::hash;
    using CWyCryptLibImpl::sign;
  } recording;
  // Takes the interface type, so the same call runs against the recording object and against the
  // plain wrapper.
  const auto verify = [&](CWyCryptLib& by, const QByteArray& signature) {
    return by.verifySignature(reinterpret_cast<unsigned char*>(signerDer.data()), signerDer.size(),
                              "data", signature);
  };
  QByteArray signature;
  ASSERT_TRUE(recording.detachedSignature(path("signer.p12"), "data", signature));
  EXPECT_EQ(recording.hashed, QList<CWyCryptLib::Digest>{CWyCryptLib::Digest::Sha256});
  EXPECT_EQ(recording.signedData, QList<QByteArray>{recording.ownDigest});
  EXPECT_TRUE(verify(recording, signature));
  // One digest came from signing and one from verifying, which makes two.
  EXPECT_EQ(recording.hashed.size(), 2);
  EXPECT_EQ(recording.authenticateCalls, 1);
  // The plain wrapper computes the real digest of "data", which is not the constant that was
  // signed.
  EXPECT_FALSE(verify(lib, signature));
}

TEST_F(WyCryptLibKeysetTest, CertificateAgainstIssuer)
{
  // The first argument is the certificate and the second its supposed issuer.
  EXPECT_TRUE(lib.authenticate(pki().signer.der(), pki().root.der()));
  EXPECT_TRUE(lib.authenticate(pki().chainedSigner.der(), pki().intermediate.der()));
  // Only the direct issuer counts. The chained signer was issued by the intermediate, so the root
  // is refused although it stands further up.
  EXPECT_FALSE(lib.authenticate(pki().chainedSigner.der(), pki().root.der()));
  EXPECT_FALSE(lib.authenticate(pki().signer.der(), pki().otherRoot.der()));
  EXPECT_FALSE(lib.authenticate(pki().attackerLeaf.der(), pki().root.der()));
  EXPECT_FALSE(lib.authenticate(QByteArray("junk"), pki().root.der()));
}

using WyCryptLibCreateCertificateTest = WyCryptLibTest;

TEST_F(WyCryptLibCreateCertificateTest, WritesKeysetAndHeaderThatWorkTogether)
{
  // One call writes both files: the keyset with the private key and a C header that holds the
  // certificate as a byte array.
  ASSERT_TRUE(lib.createCertificate(path("made.p12"), path("pubkey.h")));
  QFile header(path("pubkey.h"));
  ASSERT_TRUE(header.open(QIODevice::ReadOnly));
  const QString text = QString::fromLatin1(header.readAll());

  int declared = 0;
  QByteArray der = headerCertificate(text, &declared);
  // The size stated in the header must equal the number of bytes listed.
  EXPECT_EQ(declared, der.size());
  EXPECT_TRUE(text.endsWith(QStringLiteral("\n};")));
  const QStringList lines = text.split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines[1].startsWith(QStringLiteral("    0x30, 0x82, "))); // a DER SEQUENCE
  for (int i = 1; i + 2 < lines.size(); ++i)
  {
    EXPECT_EQ(lines[i].count(QStringLiteral("0x")), 10) << i;
    EXPECT_TRUE(lines[i].endsWith(QStringLiteral(", "))) << i;
  }
  EXPECT_FALSE(lines[lines.size() - 2].endsWith(QStringLiteral(", ")));
  // Values below 16 are written with a single digit, such as 0x5 and not 0x05.
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("0x0[0-9A-F]"))));

  // The certificate: self-signed 3072-bit RSA for the maker.
  const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
  // d2i_X509 moves p past the bytes it read, so it gets a separate pointer. The certificate it
  // returns belongs to this test and is released by X509_free below.
  X509* certificate = d2i_X509(nullptr, &p, der.size());
  ASSERT_NE(certificate, nullptr);
  EXPECT_EQ(EVP_PKEY_get_bits(X509_get0_pubkey(certificate)), 3072);
  // This compares issuer and subject but does not check the signature; the X509_verify call after
  // it does that with the certificate's own key.
  EXPECT_EQ(X509_check_issued(certificate, certificate), X509_V_OK);
  EXPECT_EQ(X509_verify(certificate, X509_get0_pubkey(certificate)), 1);
  char name[128] = {};
  X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name, sizeof name);
  EXPECT_STREQ(name, "HALDEMOR");
  X509_free(certificate);

  QByteArray signature;
  // Signing with the new keyset and verifying with the bytes from the header shows that both files
  // belong to the same key pair.
  ASSERT_TRUE(lib.detachedSignature(path("made.p12"), "tool output", signature));
  EXPECT_TRUE(lib.verifySignature(reinterpret_cast<unsigned char*>(der.data()), der.size(),
                                  "tool output", signature));
}

// One key generation per test: each costs a good part of a second.
TEST_F(WyCryptLibCreateCertificateTest, FailsWhenTheHeaderCannotBeWritten)
{
  // The keyset path can be written and only the header's folder is missing, so the failure must
  // come from the second step.
  EXPECT_FALSE(lib.createCertificate(path("made.p12"), path("no/such/folder/pubkey.h")));
  EXPECT_TRUE(QFile::exists(path("made.p12"))); // the keyset comes first
}

TEST_F(WyCryptLibCreateCertificateTest, FailsAsAnErrorWhenTheKeysetCannotBeWritten)
{
  // The keyset is written first, so its failure ends the call before a header appears for a key
  // that was never stored.
  EXPECT_FALSE(lib.createCertificate(path("no/such/folder/made.p12"), path("pubkey.h")));
  EXPECT_TRUE(lib.error());
  EXPECT_FALSE(QFile::exists(path("pubkey.h")));
}
} // namespace
