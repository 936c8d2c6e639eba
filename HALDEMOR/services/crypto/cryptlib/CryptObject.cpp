/*
 * Keeps the process-wide table from integer handles to shared objects and implements the C-style
 * calls that work on a handle. cryptInit and cryptEnd count their users, and the last cryptEnd
 * drops the objects still stored. The attribute calls check their pointers, find the object
 * through withObject and forward to its virtual methods. One mutex guards the table, but it is not
 * held while an object's method runs.
 */
#include "services/crypto/cryptlib/CryptObject.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace cryptlib
{
namespace
{
// Every field below the mutex is read and written with it held.
struct ObjectTable
{
  std::mutex mutex;
  int initCount = 0;
  // Not reset by cryptEnd, so a handle kept from before a restart does not come to name a new
  // object.
  int nextHandle = 1;
  std::map<int, CryptObjectPtr> objects;
};

ObjectTable& table()
{
  // Built on first use, so it is ready even for a call made during static initialisation
  // elsewhere.
  static ObjectTable instance;
  return instance;
}
} // namespace

// The four defaults refuse every attribute; a derived class overrides those it supports and can
// fall back on these for the rest.
int CryptObject::getAttribute(CRYPT_ATTRIBUTE_TYPE, int&)
{
  return CRYPT_ERROR_PARAM2;
}

int CryptObject::setAttribute(CRYPT_ATTRIBUTE_TYPE, int)
{
  return CRYPT_ERROR_PARAM2;
}

int CryptObject::getAttributeString(CRYPT_ATTRIBUTE_TYPE, std::string&)
{
  return CRYPT_ERROR_PARAM2;
}

int CryptObject::setAttributeString(CRYPT_ATTRIBUTE_TYPE, const std::string&)
{
  return CRYPT_ERROR_PARAM2;
}

bool isInitialised()
{
  std::lock_guard<std::mutex> lock(table().mutex);
  return table().initCount > 0;
}

int addObject(CryptObjectPtr object, int* handle)
{
  if (!handle)
    return CRYPT_ERROR_PARAM1;
  std::lock_guard<std::mutex> lock(table().mutex);
  if (table().initCount == 0)
    return CRYPT_ERROR_NOTINITED;
  *handle = table().nextHandle++;
  table().objects.emplace(*handle, std::move(object));
  return CRYPT_OK;
}

CryptObjectPtr findObject(int handle)
{
  std::lock_guard<std::mutex> lock(table().mutex);
  const auto it = table().objects.find(handle);
  // The returned pointer shares ownership, so the object lives on for this caller even if another
  // thread destroys the handle meanwhile.
  return it == table().objects.end() ? nullptr : it->second;
}

int destroyObject(int handle, ObjectKind kind)
{
  CryptObjectPtr doomed; // released after the lock, its destructor may look up others
  std::lock_guard<std::mutex> lock(table().mutex);
  if (table().initCount == 0)
    return CRYPT_ERROR_NOTINITED;
  const auto it = table().objects.find(handle);
  // A handle of another kind gets the same answer as an unknown one, and its object stays in the
  // table.
  if (it == table().objects.end() || it->second->kind() != kind)
    return CRYPT_ERROR_PARAM1;
  doomed = std::move(it->second);
  table().objects.erase(it);
  return CRYPT_OK;
}
} // namespace cryptlib

int cryptInit()
{
  std::lock_guard<std::mutex> lock(cryptlib::table().mutex);
  ++cryptlib::table().initCount;
  return CRYPT_OK;
}

int cryptEnd()
{
  // Declared before the lock and therefore destroyed after it: object destructors run with the
  // mutex free and may use the table.
  std::map<int, cryptlib::CryptObjectPtr> doomed;
  std::lock_guard<std::mutex> lock(cryptlib::table().mutex);
  auto& t = cryptlib::table();
  if (t.initCount == 0)
    return CRYPT_ERROR_NOTINITED;
  // With two cryptInit calls, the first cryptEnd only lowers the count to 1; the second empties
  // the table.
  if (--t.initCount == 0)
    doomed.swap(t.objects);
  return CRYPT_OK;
}

namespace
{
// Runs f on the object behind the handle and returns its status. The local shared pointer keeps
// the object alive for the length of the call.
template <class F>
int withObject(CRYPT_HANDLE handle, F&& f)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const cryptlib::CryptObjectPtr object = cryptlib::findObject(handle);
  return object ? f(*object) : CRYPT_ERROR_PARAM1;
}
} // namespace

int cryptSetAttribute(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, int value)
{
  return withObject(handle, [&](cryptlib::CryptObject& o) { return o.setAttribute(type, value); });
}

int cryptSetAttributeString(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, const void* value,
                            int length)
{
  if (!value || length < 0)
    return CRYPT_ERROR_PARAM3;
  // The length is explicit, so the value may hold null bytes, such as the raw bytes of a time_t.
  const std::string text(static_cast<const char*>(value), static_cast<size_t>(length));
  return withObject(handle,
                    [&](cryptlib::CryptObject& o) { return o.setAttributeString(type, text); });
}

int cryptGetAttribute(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, int* value)
{
  if (!value)
    return CRYPT_ERROR_PARAM3;
  return withObject(handle, [&](cryptlib::CryptObject& o) { return o.getAttribute(type, *value); });
}

int cryptGetAttributeString(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, void* value,
                            int* length)
{
  if (!length)
    return CRYPT_ERROR_PARAM4;
  return withObject(handle, [&](cryptlib::CryptObject& o) -> int {
    std::string text;
    const int status = o.getAttributeString(type, text);
    if (status != CRYPT_OK)
      return status;
    // Bounds what is copied: the caller passes no buffer size, so a buffer must have room for
    // CRYPT_MAX_TEXTSIZE bytes.
    if (text.size() > CRYPT_MAX_TEXTSIZE)
      return CRYPT_ERROR_FAILED;
    *length = static_cast<int>(text.size());
    // A null value asks for the length alone. No terminating null is written, so the caller has to
    // go by length.
    if (value)
      std::copy(text.begin(), text.end(), static_cast<char*>(value));
    return CRYPT_OK;
  });
}
