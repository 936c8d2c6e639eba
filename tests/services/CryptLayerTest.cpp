// The cryptlib-shaped layer itself: envelope states, partial pops, resources
// and certificate cursors, as the wrapper relies on them.
#include "services/WyCryptHandle.h"
#include "services/WyCryptLib.h"
#include "services/crypto/CryptoFixtures.h"
#include "services/cryptlib/Crypt.h"

using namespace CryptoFixtures;

namespace
{
// Pairs each cryptInit with a cryptEnd. The handles are locals of the test bodies, so they are
// destroyed before TearDown ends the layer.
class CryptLayerTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_EQ(cryptInit(), CRYPT_OK); }
  void TearDown() override { EXPECT_EQ(cryptEnd(), CRYPT_OK); }

  static int push(const CWyCryptHandle& envelope, const QByteArray& bytes)
  {
    // Starts at -1, which matches neither the full size nor 0, so a count that was never written
    // fails the check below.
    int copied = -1;
    const int status = cryptPushData(envelope.get(), bytes.constData(), bytes.size(), &copied);
    // A refused push takes nothing.
    const bool taken = status == CRYPT_OK || status == CRYPT_ENVELOPE_RESOURCE;
    // A request for a resource is no refusal: the bytes are in, and the envelope only waits for
    // something such as a password. There is no partial push; either all bytes count or none.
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
  // Flushing does not get round the missing password; the request is simply repeated until it is
  // supplied.
  EXPECT_EQ(cryptFlushData(envelope.get()), CRYPT_ENVELOPE_RESOURCE);
  ASSERT_EQ(cryptSetAttributeString(envelope.get(), CRYPT_ENVINFO_PASSWORD, "pw", 2), CRYPT_OK);
  ASSERT_EQ(cryptFlushData(envelope.get()), CRYPT_OK);
  char buffer[10];
  int copied = 0;
  QByteArray popped;
  // 25 bytes through a buffer of 10 come as 10, 10 and 5. The end shows as a count of 0 with
  // status OK, not as an error, so a reading loop has to stop on the count.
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
  ASSERT_TRUE(GetCWyCryptLib()->sign(QByteArray("pw"), "content", sealed));
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  ASSERT_EQ(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
  // The first 20 bytes are an incomplete object and are taken without a request. Only the rest
  // completes it and brings the request for the password, after which even one more byte is
  // refused.
  EXPECT_EQ(push(envelope, sealed.left(20)), CRYPT_OK);
  EXPECT_EQ(push(envelope, sealed.mid(20)), CRYPT_ENVELOPE_RESOURCE);
  EXPECT_EQ(push(envelope, "x"), CRYPT_ERROR_FAILED);

  CWyCryptHandle trailing(cryptDestroyEnvelope);
  ASSERT_EQ(cryptCreateEnvelope(trailing.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO), CRYPT_OK);
  // A byte behind a complete object within the same push refuses all of it; push also checks that
  // nothing was counted as taken.
  EXPECT_EQ(push(trailing, passwordEnvelope("content", "pw") + "x"), CRYPT_ERROR_FAILED);
}

TEST_F(CryptLayerTest, ChainCursorWalksLeafFirst)
{
  SignSpec spec = standardSpec(pki().chainedSigner, pki().signerFrom);
  // The intermediate travels inside the envelope, which is where the cursor finds it after the
  // signer.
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
  for (const char* name : {"Test Chained Signer", "Test Intermediate"})
  {
    ASSERT_EQ(cryptGetAttributeString(chain.get(), CRYPT_CERTINFO_COMMONNAME, text, &length), CRYPT_OK);
    EXPECT_EQ(QByteArray(text, length), QByteArray(name));
    // The status is not checked here because the round for the last name may have nothing to move
    // to; the step after the loop requires that a further move fails.
    cryptSetAttribute(chain.get(), CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_NEXT);
  }
  EXPECT_NE(cryptSetAttribute(chain.get(), CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_NEXT), CRYPT_OK);
  EXPECT_EQ(cryptSetAttribute(chain.get(), CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_FIRST), CRYPT_OK);
  // The cursor is back on the signer, and a field its certificate lacks is reported as an error,
  // not as an empty text.
  EXPECT_EQ(cryptGetAttributeString(chain.get(), CRYPT_CERTINFO_EMAIL, text, &length), CRYPT_ERROR_FAILED);
}

// The 1024-bit keys of old are refused; so are 2048-bit ones.
TEST_F(CryptLayerTest, NewKeysAreAtLeast3072Bits)
{
  CWyCryptHandle context(cryptDestroyContext);
  ASSERT_EQ(cryptCreateContext(context.out(), CRYPT_UNUSED, CRYPT_ALGO_RSA), CRYPT_OK);
  // Sizes are in bytes: 128 and 256 are 1024 and 2048 bits, and 383 is 3064, one byte short of the
  // 384 that make 3072. 513 is refused as well, so there is an upper limit too.
  for (int bytes : {128, 256, 383, 513})
    EXPECT_EQ(cryptSetAttribute(context.get(), CRYPT_CTXINFO_KEYSIZE, bytes), CRYPT_ERROR_PARAM3) << bytes;
  // The refused sizes have left no size behind, so there is nothing to generate a key from.
  EXPECT_EQ(cryptGenerateKey(context.get()), CRYPT_ERROR_NOTINITED);
  EXPECT_EQ(cryptSetAttribute(context.get(), CRYPT_CTXINFO_KEYSIZE, 384), CRYPT_OK);
  int bytes = 0;
  EXPECT_EQ(cryptGetAttribute(context.get(), CRYPT_CTXINFO_KEYSIZE, &bytes), CRYPT_OK);
  EXPECT_EQ(bytes, 384);
}

TEST_F(CryptLayerTest, InitialisationIsCounted)
{
  CWyCryptHandle context(cryptDestroyContext);
  ASSERT_EQ(cryptInit(), CRYPT_OK);
  ASSERT_EQ(cryptCreateContext(context.out(), CRYPT_UNUSED, CRYPT_ALGO_SHA1), CRYPT_OK);
  // The count goes from 2 back to 1, so the context made in between must stay usable.
  ASSERT_EQ(cryptEnd(), CRYPT_OK);
  EXPECT_EQ(cryptEncrypt(context.get(), nullptr, 0), CRYPT_OK); // still initialised once
  // The error names the third parameter, the unknown algorithm, and not a missing initialisation.
  EXPECT_EQ(cryptCreateContext(context.out(), CRYPT_UNUSED, static_cast<CRYPT_ALGO_TYPE>(999)),
            CRYPT_ERROR_PARAM3);
}
} // namespace
