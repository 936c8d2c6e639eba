// The objects behind cryptlib handles and the table that maps handles to them.
#pragma once
#include <memory>
#include <string>

#include "services/crypto/cryptlib/Crypt.h"

namespace cryptlib
{
enum class ObjectKind
{
  Envelope,
  Context,
  Certificate,
  Keyset
};

class CryptObject
{
public:
  explicit CryptObject(ObjectKind kind) : m_kind(kind) {}
  virtual ~CryptObject() = default;
  CryptObject(const CryptObject&) = delete;
  CryptObject& operator=(const CryptObject&) = delete;

  ObjectKind kind() const { return m_kind; }

  // An attribute this object does not know is a bad second argument.
  virtual int getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value);
  virtual int setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value);
  virtual int getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value);
  virtual int setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value);

private:
  ObjectKind m_kind;
};

using CryptObjectPtr = std::shared_ptr<CryptObject>;

bool isInitialised();
// Stores the object under a new handle.
int addObject(CryptObjectPtr object, int* handle);
CryptObjectPtr findObject(int handle);
// Removes the object when its kind matches.
int destroyObject(int handle, ObjectKind kind);

template <class T>
std::shared_ptr<T> findObjectAs(int handle)
{
  return std::dynamic_pointer_cast<T>(findObject(handle));
}
} // namespace cryptlib
