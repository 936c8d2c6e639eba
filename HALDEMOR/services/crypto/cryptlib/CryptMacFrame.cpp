/*
 * Seals content under a password and opens it again, with the header parser shared by both ways of
 * reading. A reader collecting bytes can ask mayStart, then frameSize, to learn how many it needs.
 * open runs the same checks again and wants exactly one whole frame. Both seal and open get the
 * tag from tagOf, over header and content together, so a changed iteration count, salt or length
 * also fails the tag.
 */
#include "services/crypto/cryptlib/CryptMacFrame.h"

#include <algorithm>

#include <openssl/crypto.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "services/crypto/cryptlib/Crypt.h"

namespace cryptlib
{
namespace MacFrame
{
namespace
{
constexpr char kMagic[] = "MACFRM01";
// The array holds a ninth byte, the terminating null, which is not part of the frame.
constexpr size_t kMagicSize = 8;
constexpr size_t kSaltSize = 16;
// 8 + 4 + 16 + 8 = 36: the salt starts at offset 12, the length at 28, the content at 36. A frame
// with no content is 68 bytes with its tag.
constexpr size_t kHeaderSize = kMagicSize + 4 + kSaltSize + 8;
constexpr size_t kTagSize = 32;

// The caller must have checked that size bytes are there. The bytes 00 00 4E 20 give 20000.
unsigned long long readBigEndian(const unsigned char* p, size_t size)
{
  unsigned long long value = 0;
  for (size_t i = 0; i < size; ++i)
    value = (value << 8) | p[i];
  return value;
}

void appendBigEndian(Bytes& out, unsigned long long value, size_t size)
{
  // The test comes before the decrement, so the unsigned index ends after 0 instead of wrapping.
  for (size_t i = size; i-- > 0;)
    out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// Derives a 32-byte key from password and salt, then takes the HMAC of data with it. On false the
// tag must not be used.
bool tagOf(const std::string& password, const unsigned char* salt, unsigned iterations,
           const unsigned char* data, size_t length, unsigned char (&tag)[kTagSize])
{
  unsigned char key[32];
  unsigned int tagLength = 0;
  const bool made =
    PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize,
                      static_cast<int>(iterations), EVP_sha256(), sizeof key, key) == 1 &&
    HMAC(EVP_sha256(), key, sizeof key, data, length, tag, &tagLength) != nullptr &&
    tagLength == kTagSize;
  // The outcome is kept in made first, so the key is wiped on failure as well.
  OPENSSL_cleanse(key, sizeof key);
  return made;
}
} // namespace

bool mayStart(const Bytes& data)
{
  // std::equal, not memcmp: an empty vector's data() may be null.
  const size_t n = std::min(data.size(), kMagicSize);
  // Only the bytes present are compared: no bytes at all or just "MAC" still count as a possible
  // start.
  return std::equal(data.begin(), data.begin() + static_cast<long>(n), kMagic);
}

long long frameSize(const Bytes& data)
{
  if (!mayStart(data))
    return -1;
  if (data.size() < kHeaderSize)
    return 0;
  const unsigned long long iterations = readBigEndian(data.data() + kMagicSize, 4);
  const unsigned long long length = readBigEndian(data.data() + kMagicSize + 4 + kSaltSize, 8);
  // Compared this way round, a length near 2^64 cannot wrap.
  const unsigned long long limit = (1ULL << 62) - kHeaderSize - kTagSize;
  // Zero iterations is no valid PBKDF2 count. The cap is applied here, before open spends any time
  // on the key.
  if (iterations == 0 || iterations > kMaxPasswordIterations || length > limit)
    return -1;
  return static_cast<long long>(kHeaderSize + length + kTagSize);
}

int seal(const Bytes& content, const std::string& password, Bytes& frame)
{
  unsigned char salt[kSaltSize];
  if (RAND_bytes(salt, sizeof salt) != 1)
    return CRYPT_ERROR_INTERNAL;
  // The frame is built in a local buffer, so the caller's one stays as it was when a step fails.
  Bytes out(kMagic, kMagic + kMagicSize);
  appendBigEndian(out, kPasswordIterations, 4);
  out.insert(out.end(), salt, salt + kSaltSize);
  appendBigEndian(out, content.size(), 8);
  out.insert(out.end(), content.begin(), content.end());
  unsigned char tag[kTagSize];
  if (!tagOf(password, salt, kPasswordIterations, out.data(), out.size(), tag))
    return CRYPT_ERROR_INTERNAL;
  out.insert(out.end(), tag, tag + kTagSize);
  frame.swap(out);
  return CRYPT_OK;
}

int open(const Bytes& frame, const std::string& password, Bytes& content)
{
  const long long size = frameSize(frame);
  // This turns away incomplete headers (0), invalid ones (-1), cut-off frames and trailing bytes.
  // After it, the fixed offsets below are within the frame.
  if (size <= 0 || static_cast<unsigned long long>(size) != frame.size())
    return CRYPT_ERROR_FAILED;
  const size_t body = frame.size() - kTagSize;
  unsigned char tag[kTagSize];
  const auto iterations = static_cast<unsigned>(readBigEndian(frame.data() + kMagicSize, 4));
  if (!tagOf(password, frame.data() + kMagicSize + 4, iterations, frame.data(), body, tag))
    return CRYPT_ERROR_INTERNAL;
  // CRYPTO_memcmp takes the same time wherever the first difference lies, so timing does not tell
  // how much of a tag was right.
  if (CRYPTO_memcmp(tag, frame.data() + body, kTagSize) != 0)
    return CRYPT_ERROR_SIGNATURE;
  // Content is handed out only once the tag has matched; on every error the caller's buffer is
  // untouched.
  content.assign(frame.begin() + kHeaderSize, frame.begin() + static_cast<long>(body));
  return CRYPT_OK;
}
} // namespace MacFrame
} // namespace cryptlib
