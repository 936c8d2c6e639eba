// The cryptlib-shaped layer itself: envelope states, partial pops, resources
// and certificate cursors, as the wrapper relies on them.
#include <sys/stat.h>

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtCore/QTemporaryDir>

#include "services/crypto/cryptlib/Crypt.h"
#include "services/crypto/WyCryptHandle.h"
#include "services/crypto/WyCryptLib.h"
#include "support/CryptoFixtures.h"

using namespace CryptoFixtures;

namespace
{
// Drives the crypt layer directly: an envelope is created, data is pushed, a password or
// certificate is supplied where one is needed, and the content is popped. Status codes matter as
// much as the bytes, since CRYPT_ENVELOPE_RESOURCE means that the data was taken but a password is
// still missing. Other tests cover certificate chains, key sizes, keyset files and the
// initialisation count. Each test runs between one cryptInit and its cryptEnd, and handles local
// to a test are released before that cryptEnd.
class CryptLayerTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_EQ(cryptInit(), CRYPT_OK); }
  void TearDown() override { EXPECT_EQ(cryptEnd(), CRYPT_OK); }

  static int push(const CWyCryptHandle& envelope, const QByteArray& bytes)
  {
    // Starts at -1 so that a call which never sets the count fails the comparison, even where 0 is
    // expected.
    int copied = -1;
    const int status = cryptPushData(envelope.get(), bytes.constData(), bytes.size(), &copied);
    // A refused push takes nothing.
    const bool taken = status == CRYPT_OK || status == CRYPT_ENVELOPE_RESOURCE;
    EXPECT_EQ(copied, taken ? bytes.size() : 0);
    return status;
  }
};

TEST_F(CryptLayerTest, PopGivesAtMostTheAskedLengthUntilEmpty)
{
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  ASSERT_EQ(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
  const QByteArray content(25, 'c');
  ASSERT_EQ(push(envelope, passwordEnvelope(content, "pw")), CRYPT_ENVELOPE_RESOURCE);
  // Flushing does not get past the missing password: the same status comes back until the password
  // is set, and then the flush succeeds.
  EXPECT_EQ(cryptFlushData(envelope.get()), CRYPT_ENVELOPE_RESOURCE);
  ASSERT_EQ(cryptSetAttributeString(envelope.get(), CRYPT_ENVINFO_PASSWORD, "pw", 2), CRYPT_OK);
  ASSERT_EQ(cryptFlushData(envelope.get()), CRYPT_OK);
  char buffer[10];
  int copied = 0;
  QByteArray popped;
  // 25 bytes through a buffer of 10 come out as 10, 10 and 5. The end is a count of 0 with
  // CRYPT_OK, not an error, so a reading loop must stop on the count.
  for (int expected : {10, 10, 5, 0})
  {
    ASSERT_EQ(cryptPopData(envelope.get(), buffer, sizeof buffer, &copied), CRYPT_OK);
    EXPECT_EQ(copied, expected);
    popped.append(buffer, copied);
  }
  EXPECT_EQ(popped, content);
}

TEST_F(CryptLayerTest, EnvelopeWaitsForACompleteObjectAndRefusesMore)
{
  QByteArray sealed;
  // The explicit QByteArray selects the overload that signs with a password instead of a keyset
  // file.
  ASSERT_TRUE(GetCWyCryptLib()->sign(QByteArray("pw"), "content", sealed));
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  ASSERT_EQ(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
  // The first 20 bytes are an unfinished object, so the push merely succeeds. The rest completes
  // it, and only then does the envelope ask for the password; one byte more is refused.
  EXPECT_EQ(push(envelope, sealed.left(20)), CRYPT_OK);
  EXPECT_EQ(push(envelope, sealed.mid(20)), CRYPT_ENVELOPE_RESOURCE);
  EXPECT_EQ(push(envelope, "x"), CRYPT_ERROR_FAILED);

  CWyCryptHandle trailing(cryptDestroyEnvelope);
  ASSERT_EQ(cryptCreateEnvelope(trailing.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
  // The surplus byte is refused in the same way when it arrives together with the object in a
  // single push.
  EXPECT_EQ(push(trailing, passwordEnvelope("content", "pw") + "x"), CRYPT_ERROR_FAILED);
}

// Opening a password envelope costs its PBKDF2 count once for every password
// recipient, so the counts are bounded in sum before any of that work is
// done: in CMS envelopes as in MAC frames (count at bytes 8 to 11).
TEST_F(CryptLayerTest, PasswordWorkIsBoundedBeforeItIsDone)
{
  QByteArray frame;
  ASSERT_TRUE(GetCWyCryptLib()->sign(QByteArray("pw"), "content", frame));
  // Works on a copy, so each case starts from the same good frame. The MAC is not recomputed for
  // the new count, so these frames serve to test the push status and not to be opened.
  const auto frameWith = [&](quint32 iterations) {
    QByteArray changed = frame;
    qToBigEndian(iterations, changed.data() + 8);
    return changed;
  };
  const auto cms = [](std::vector<unsigned> iterations) {
    return passwordEnvelopeWithIterations("content", "pw", iterations);
  };
  // The cap of 1000000 applies to the sum: 500000 + 500000 passes, 500000 + 500001 does not. An
  // accepted case answers CRYPT_ENVELOPE_RESOURCE because the password is still to come. 0x7FFFFF
  // is 8388607, and 2^31 would turn negative if it were read into a signed 32-bit integer.
  const struct
  {
    const char* name;
    QByteArray data;
    int status;
  } cases[] = {
    {"one recipient at the cap", cms({1000000}), CRYPT_ENVELOPE_RESOURCE},
    {"one recipient over the cap", cms({1000001}), CRYPT_ERROR_FAILED},
    {"largest count of three bytes", cms({0x7FFFFF}), CRYPT_ERROR_FAILED},
    {"two recipients at the cap together", cms({500000, 500000}), CRYPT_ENVELOPE_RESOURCE},
    {"two recipients over the cap together", cms({500000, 500001}), CRYPT_ERROR_FAILED},
    {"MAC frame at the cap", frameWith(1000000), CRYPT_ENVELOPE_RESOURCE},
    {"MAC frame over the cap", frameWith(1000001), CRYPT_ERROR_FAILED},
    {"MAC frame at 2^31", frameWith(0x80000000U), CRYPT_ERROR_FAILED},
  };
  for (const auto& c : cases)
  {
    CWyCryptHandle envelope(cryptDestroyEnvelope);
    ASSERT_EQ(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
    EXPECT_EQ(push(envelope, c.data), c.status) << c.name;
  }
  // Counts as sealed still open, with one recipient or two.
  for (const std::vector<unsigned>& iterations : {std::vector<unsigned>{0x8000}, {0x8000, 0x8000}})
  {
    // 0x8000 is 32768, and two recipients add up to 65536, far below the cap. Its DER form needs a
    // leading zero byte to stay positive, so this also exercises reading such a count.
    QByteArray out;
    EXPECT_TRUE(GetCWyCryptLib()->decrypt("pw", cms(iterations), out)) << iterations.size();
    EXPECT_EQ(out, QByteArray("content"));
  }
}

TEST_F(CryptLayerTest, ChainCursorWalksLeafFirst)
{
  SignSpec spec = standardSpec(pki().chainedSigner, pki().signerFrom);
  // The intermediate has to travel in the envelope, as the chain is put together from the
  // certificates found there.
  spec.extraCertificates = {&pki().intermediate};
  const QByteArray der = signEnvelope("content", spec);
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  CWyCryptHandle chain(cryptDestroyCert);
  ASSERT_EQ(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
  ASSERT_EQ(push(envelope, der), CRYPT_OK);
  ASSERT_EQ(cryptGetAttribute(envelope.get(), CRYPT_ENVINFO_SIGNATURE, chain.out()), CRYPT_OK);
  int type = 0;
  ASSERT_EQ(cryptGetAttribute(chain.get(), CRYPT_CERTINFO_CERTTYPE, &type), CRYPT_OK);
  EXPECT_EQ(type, CRYPT_CERTTYPE_CERTCHAIN);
  char text[CRYPT_MAX_TEXTSIZE];
  int length = 0;
  // No cursor is set beforehand, so the first name also shows that a new chain object starts at
  // the leaf.
  for (const char* name : {"Test Chained Signer", "Test Intermediate"})
  {
    ASSERT_EQ(cryptGetAttributeString(chain.get(), CRYPT_CERTINFO_COMMONNAME, text, &length), CRYPT_OK);
    EXPECT_EQ(QByteArray(text, length), QByteArray(name));
    // The result is left unchecked because the chain has two links and the step after the second
    // has nowhere to go.
    cryptSetAttribute(chain.get(), CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_NEXT);
  }
  EXPECT_NE(cryptSetAttribute(chain.get(), CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_NEXT), CRYPT_OK);
  EXPECT_EQ(cryptSetAttribute(chain.get(), CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_FIRST), CRYPT_OK);
  // The cursor is back on the leaf, which has no e-mail address; an absent attribute is reported
  // as CRYPT_ERROR_FAILED.
  EXPECT_EQ(cryptGetAttributeString(chain.get(), CRYPT_CERTINFO_EMAIL, text, &length), CRYPT_ERROR_FAILED);
}

// The 1024-bit keys of old are refused; so are 2048-bit ones.
TEST_F(CryptLayerTest, NewKeysAreAtLeast3072Bits)
{
  CWyCryptHandle context(cryptDestroyContext);
  ASSERT_EQ(cryptCreateContext(context.out(), CRYPT_UNUSED, CRYPT_ALGO_RSA), CRYPT_OK);
  // Sizes are in bytes: 128 is 1024 bits, 256 is 2048 and 383 is 3064, just under the minimum of
  // 384 bytes or 3072 bits. 513 bytes, 4104 bits, is refused too, so there is also an upper limit.
  for (int bytes : {128, 256, 383, 513})
    EXPECT_EQ(cryptSetAttribute(context.get(), CRYPT_CTXINFO_KEYSIZE, bytes), CRYPT_ERROR_PARAM3) << bytes;
  // A refused size leaves nothing behind, so the context still counts as having no key size.
  EXPECT_EQ(cryptGenerateKey(context.get()), CRYPT_ERROR_NOTINITED);
  EXPECT_EQ(cryptSetAttribute(context.get(), CRYPT_CTXINFO_KEYSIZE, 384), CRYPT_OK);
  int bytes = 0;
  EXPECT_EQ(cryptGetAttribute(context.get(), CRYPT_CTXINFO_KEYSIZE, &bytes), CRYPT_OK);
  EXPECT_EQ(bytes, 384);
}

// A small DER element (bodies under 256 bytes).
QByteArray derElement(char tag, const QByteArray& body)
{
  // DER writes lengths below 128 as one byte and 128 to 255 as 0x81 followed by the length, so 200
  // becomes 81 C8. A longer body would lose its high bits in the cast.
  const QByteArray length = body.size() < 0x80 ? QByteArray(1, static_cast<char>(body.size()))
                                               : QByteArray("\x81") + static_cast<char>(body.size());
  return tag + length + body;
}

// CompressedData as a ContentInfo of its own.
QByteArray compressedEnvelope(const QByteArray& compressed)
{
  const QByteArray oid("\x06\x0b\x2a\x86\x48\x86\xf7\x0d\x01\x09\x10\x01\x09", 13);
  return derElement(0x30, oid + derElement(static_cast<char>(0xA0), compressed));
}

// Compressed content is inflated when it is popped, not when it is pushed:
// a signature is checked first, and data that nobody has vouched for cannot
// make the envelope inflate it. A broken stream fails the pop, and stays failed.
TEST_F(CryptLayerTest, CompressedContentIsInflatedWhenPopped)
{
  QByteArray broken = compressedData("compressed content");
  // The damage is in the very last byte, so the whole text has been inflated before the fault
  // shows; none of it may be delivered all the same.
  broken[broken.size() - 1] = static_cast<char>(broken[broken.size() - 1] ^ 0x01); // zlib checksum
  SignSpec spec;
  spec.signer = &pki().signer;
  spec.hasTimestamp = false;
  spec.compressedContent = true;
  const QByteArray signer = pki().signer.der();
  const struct
  {
    const char* name;
    QByteArray envelope;
    bool isSigned;
    bool intact;
  } cases[] = {
    {"compressed", compressedEnvelope(compressedData("compressed content")), false, true},
    {"broken compressed", compressedEnvelope(broken), false, false},
    {"signed compressed", signEnvelope(compressedData("compressed content"), spec), true, true},
    {"signed broken compressed", signEnvelope(broken, spec), true, false},
  };
  for (const auto& c : cases)
  {
    CWyCryptHandle envelope(cryptDestroyEnvelope);
    CWyCryptHandle certificate(cryptDestroyCert);
    ASSERT_EQ(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
    ASSERT_EQ(cryptImportCert(signer.constData(), signer.size(), CRYPT_UNUSED, certificate.out()),
              CRYPT_OK);
    // Push and flush succeed for the broken streams too, which shows that nothing has been
    // inflated so far.
    EXPECT_EQ(push(envelope, c.envelope), CRYPT_OK) << c.name;
    EXPECT_EQ(cryptFlushData(envelope.get()), CRYPT_OK) << c.name;
    if (c.isSigned)
    {
      // Setting the certificate triggers the signature check. The signature was made over the
      // compressed bytes, broken or not, so it holds in both signed cases.
      EXPECT_EQ(cryptSetAttribute(envelope.get(), CRYPT_ENVINFO_SIGNATURE, certificate.get()),
                CRYPT_OK)
        << c.name;
    }
    QByteArray content;
    EXPECT_EQ(envelope.PopAll(8, content), c.intact ? CRYPT_OK : CRYPT_ERROR_FAILED) << c.name;
    EXPECT_EQ(content, c.intact ? QByteArray("compressed content") : QByteArray()) << c.name;
    if (!c.intact)
    {
      // An empty success here would look like the normal end of the content, so the failure has to
      // repeat.
      EXPECT_EQ(envelope.PopAll(8, content), CRYPT_ERROR_FAILED) << c.name;
    }
  }
}

// A keyset holds a private key, so no one but its owner may read the file,
// whatever the umask, and also when it replaces a readable file.
TEST_F(CryptLayerTest, KeysetFilesAreOwnerOnly)
{
  QTemporaryDir dir;
  const QByteArray fresh = QFile::encodeName(dir.filePath("fresh.p12"));
  const QByteArray old = QFile::encodeName(dir.filePath("old.p12"));
  QFile readable(dir.filePath("old.p12"));
  ASSERT_TRUE(readable.open(QIODevice::WriteOnly));
  readable.close();
  ASSERT_TRUE(readable.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ReadOther));
  // With this umask a file created in the ordinary way would get 0644, so 0600 can only come from
  // the keyset code itself.
  const mode_t mask = ::umask(022);
  for (const QByteArray& path : {fresh, old})
  {
    CWyCryptHandle keyset(cryptKeysetClose);
    EXPECT_EQ(cryptKeysetOpen(keyset.out(), CRYPT_UNUSED, CRYPT_KEYSET_FILE, path.constData(),
                              CRYPT_KEYOPT_CREATE),
              CRYPT_OK);
    // The keyset is still open at this point, so the restriction must already hold on creation and
    // not just after closing.
    struct stat info = {};
    ASSERT_EQ(::stat(path.constData(), &info), 0) << path.constData();
    EXPECT_EQ(info.st_mode & 0777, 0600u) << path.constData();
  }
  ::umask(mask);
}

TEST_F(CryptLayerTest, InitialisationIsCounted)
{
  CWyCryptHandle context(cryptDestroyContext);
  ASSERT_EQ(cryptInit(), CRYPT_OK);
  ASSERT_EQ(cryptCreateContext(context.out(), CRYPT_UNUSED, CRYPT_ALGO_SHA1), CRYPT_OK);
  ASSERT_EQ(cryptEnd(), CRYPT_OK);
  // SetUp and this test have each initialised once and one cryptEnd has run, so one initialisation
  // is left and the context must still work.
  EXPECT_EQ(cryptEncrypt(context.get(), nullptr, 0), CRYPT_OK); // still initialised once
  EXPECT_EQ(cryptCreateContext(context.out(), CRYPT_UNUSED, static_cast<CRYPT_ALGO_TYPE>(999)),
            CRYPT_ERROR_PARAM3);
}
} // namespace
