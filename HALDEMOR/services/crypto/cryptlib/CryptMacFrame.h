// The password-authenticated envelope: the content in the clear with an
// HMAC-SHA256 tag under a PBKDF2-HMAC-SHA256 key (OpenSSL 3.0 cannot make
// CMS AuthenticatedData). Layout, integers big-endian:
//   "MACFRM01" | iterations (4) | salt (16) | content length (8) | content | tag (32)
// The tag covers every byte before it.
#pragma once
#include <string>

#include "services/crypto/cryptlib/OpenSsl.h"

namespace cryptlib
{
namespace MacFrame
{
// True when the bytes so far can be the start of a frame.
bool mayStart(const Bytes& data);
// The size of the whole frame once its header is there; 0 while the header
// is incomplete; -1 when the header is not valid.
long long frameSize(const Bytes& data);
int seal(const Bytes& content, const std::string& password, Bytes& frame);
// CRYPT_ERROR_SIGNATURE when the tag does not match the password and content.
int open(const Bytes& frame, const std::string& password, Bytes& content);
} // namespace MacFrame
} // namespace cryptlib
