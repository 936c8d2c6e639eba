// File keysets: one private key in a PKCS#12 file, under its label as the
// friendly name, with the certificate chain stored beside it when there is one.
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/crypto/cryptlib/CryptContext.h"

namespace cryptlib
{
namespace
{
// Used both for deriving the encryption keys and for the MAC of the file.
constexpr int kPkcs12Iterations = 20000;

// An open keyset either reads or creates, by m_options. Reading works on the bytes loaded at
// opening. addPrivateKey writes the file but leaves m_contents alone, so a key just added is read
// by opening the keyset again.
class KeysetObject : public CryptObject
{
public:
  KeysetObject(std::string path, CRYPT_KEYOPT_TYPE options, Bytes contents)
    : CryptObject(ObjectKind::Keyset),
      m_path(std::move(path)),
      m_options(options),
      m_contents(std::move(contents))
  {
  }

  int getPrivateKey(const std::string& label, const std::string& password,
                    std::shared_ptr<PkcContext>& key) const;
  int addPrivateKey(const PkcContext& key, const std::string& password);

private:
  std::string m_path;
  CRYPT_KEYOPT_TYPE m_options;
  Bytes m_contents; // the file as read at opening
  bool m_written = false;
};

bool readFile(const std::string& path, Bytes& contents)
{
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  contents.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool writeFile(const std::string& path, const Bytes& contents)
{
  // The file holds a private key: only its owner may read it, also when an
  // older file of that name was readable by others.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  // The mode given to open applies only when the file is created; fchmod narrows one that already
  // exists.
  const bool isPrivate = ::fchmod(fd, 0600) == 0;
  if (::close(fd) != 0 || !isPrivate)
    return false;
  // Old content is cut and new content written only after the permissions were narrowed, so the
  // key is not written to a file others may open.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(contents.data()), static_cast<std::streamsize>(contents.size()));
  return static_cast<bool>(file);
}

std::string friendlyName(const PKCS12_SAFEBAG* bag)
{
  // OpenSSL returns an allocated string, or null for a bag without a name. Null becomes an empty
  // label, and the string is freed after copying.
  char* name = PKCS12_get_friendlyname(const_cast<PKCS12_SAFEBAG*>(bag));
  const std::string text = name ? name : "";
  OPENSSL_free(name);
  return text;
}

// Keys and certificates in file order. A key that could not be decoded may be present as a null
// pointer, which getPrivateKey skips.
struct Pkcs12Contents
{
  std::vector<std::pair<std::string, EvpPkeyPtr>> keys;
  std::vector<X509Ptr> certificates;
};

void collectBag(const PKCS12_SAFEBAG* bag, const std::string& password, Pkcs12Contents& contents)
{
  switch (PKCS12_SAFEBAG_get_nid(bag))
  {
    case NID_pkcs8ShroudedKeyBag:
    {
      PKCS8_PRIV_KEY_INFO* info = PKCS12_decrypt_skey(bag, password.c_str(), static_cast<int>(password.size()));
      // A bag the password does not decrypt gives null and is left out. EVP_PKCS82PKEY builds a
      // separate key, so info is freed here in either case.
      if (info)
        contents.keys.emplace_back(friendlyName(bag), EvpPkeyPtr(EVP_PKCS82PKEY(info)));
      PKCS8_PRIV_KEY_INFO_free(info);
      break;
    }
    case NID_keyBag:
      // The get0 call only lends the key info, which still belongs to the bag and must not be
      // freed here.
      contents.keys.emplace_back(friendlyName(bag),
                                 EvpPkeyPtr(EVP_PKCS82PKEY(PKCS12_SAFEBAG_get0_p8inf(bag))));
      break;
    case NID_certBag:
      // The get1 call returns a reference of our own, which the vector takes over.
      if (X509* certificate = PKCS12_SAFEBAG_get1_cert(bag))
        contents.certificates.emplace_back(certificate);
      break;
    default: break;
  }
}

bool readPkcs12(PKCS12* p12, const std::string& password, Pkcs12Contents& contents)
{
  STACK_OF(PKCS7)* safes = PKCS12_unpack_authsafes(p12);
  if (!safes)
    return false;
  for (int i = 0; i < sk_PKCS7_num(safes); ++i)
  {
    PKCS7* safe = sk_PKCS7_value(safes, i);
    // Stays null for a safe of another type or one that cannot be decrypted. The count of a null
    // stack is -1, so the loop below is skipped and the next safe is read.
    STACK_OF(PKCS12_SAFEBAG)* bags = nullptr;
    if (PKCS7_type_is_data(safe))
      bags = PKCS12_unpack_p7data(safe);
    else if (PKCS7_type_is_encrypted(safe))
      bags = PKCS12_unpack_p7encdata(safe, password.c_str(), static_cast<int>(password.size()));
    for (int j = 0; j < sk_PKCS12_SAFEBAG_num(bags); ++j)
      collectBag(sk_PKCS12_SAFEBAG_value(bags, j), password, contents);
    sk_PKCS12_SAFEBAG_pop_free(bags, PKCS12_SAFEBAG_free);
  }
  sk_PKCS7_pop_free(safes, PKCS7_free);
  return true;
}

// The certificate of the key first, then the others in file order.
std::vector<X509Ptr> chainOf(EVP_PKEY* key, std::vector<X509Ptr> certificates)
{
  std::vector<X509Ptr> chain;
  // Only the first match is taken. For a file holding CA, then leaf, the leaf moves to the front
  // and the result is leaf, CA.
  for (auto& certificate : certificates)
    if (chain.empty() && X509_check_private_key(certificate.get(), key) == 1)
      chain.push_back(std::move(certificate));
  // Without a certificate for this key the others are of no use, so the key is returned with an
  // empty chain.
  if (chain.empty())
    return chain;
  // The certificate moved out above is null now; the test keeps it from being added a second time.
  for (auto& certificate : certificates)
    if (certificate)
      chain.push_back(std::move(certificate));
  return chain;
}

int KeysetObject::getPrivateKey(const std::string& label, const std::string& password,
                                std::shared_ptr<PkcContext>& key) const
{
  // d2i_PKCS12 advances the pointer it is given, so it gets a copy.
  const unsigned char* p = m_contents.data();
  Pkcs12Ptr p12(d2i_PKCS12(nullptr, &p, static_cast<long>(m_contents.size())));
  if (!p12)
    return CRYPT_ERROR_FAILED;
  // The MAC is what tells a wrong password from a damaged file. A file without one goes on, and a
  // password that does not fit then shows as a key not found.
  if (PKCS12_mac_present(p12.get()) &&
      PKCS12_verify_mac(p12.get(), password.c_str(), static_cast<int>(password.size())) != 1)
    return CRYPT_ERROR_WRONGKEY;
  Pkcs12Contents contents;
  if (!readPkcs12(p12.get(), password, contents))
    return CRYPT_ERROR_FAILED;
  for (auto& entry : contents.keys)
  {
    if (entry.first != label || !entry.second)
      continue;
    // Moving the certificates out inside the loop is fine only because the function returns right
    // after.
    std::vector<X509Ptr> chain = chainOf(entry.second.get(), std::move(contents.certificates));
    key = std::make_shared<PkcContext>(std::move(entry.second), label, std::move(chain));
    return CRYPT_OK;
  }
  return CRYPT_ERROR_FAILED;
}

int KeysetObject::addPrivateKey(const PkcContext& key, const std::string& password)
{
  if (m_options != CRYPT_KEYOPT_CREATE)
    return CRYPT_ERROR_PARAM1;
  // One key per keyset: writeFile replaces the whole file, so a second key would wipe out the
  // first.
  if (m_written)
    return CRYPT_ERROR_INITED;
  if (!key.key() || key.label().empty())
    return CRYPT_ERROR_NOTINITED;
  // Holds the chain without its leaf, hence the start at 1; the leaf is passed separately as the
  // key's own certificate. upRef takes an extra reference for the stack, so the context keeps its
  // own.
  X509StackPtr others(sk_X509_new_null());
  for (size_t i = 1; i < key.chain().size(); ++i)
    sk_X509_push(others.get(), upRef(key.chain()[i].get()).release());
  X509* own = key.chain().empty() ? nullptr : key.chain().front().get();
  Pkcs12Ptr p12(PKCS12_create(password.c_str(), key.label().c_str(), key.key(), own, others.get(),
                              NID_aes_256_cbc, NID_aes_256_cbc, kPkcs12Iterations,
                              kPkcs12Iterations, 0));
  if (!p12)
    return CRYPT_ERROR_INTERNAL;
  unsigned char* der = nullptr;
  const int length = i2d_PKCS12(p12.get(), &der);
  if (length <= 0)
    return CRYPT_ERROR_INTERNAL;
  // Copied so that OpenSSL's buffer is freed before writing, whichever way that ends.
  const Bytes bytes(der, der + length);
  OPENSSL_free(der);
  if (!writeFile(m_path, bytes))
    return CRYPT_ERROR_FAILED;
  // Set only after a successful write, so a failed one can be tried again.
  m_written = true;
  return CRYPT_OK;
}
} // namespace
} // namespace cryptlib

int cryptKeysetOpen(CRYPT_KEYSET* keyset, CRYPT_USER, CRYPT_KEYSET_TYPE type, const char* name,
                    CRYPT_KEYOPT_TYPE options)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  if (!keyset)
    return CRYPT_ERROR_PARAM1;
  if (type != CRYPT_KEYSET_FILE)
    return CRYPT_ERROR_PARAM3;
  if (!name || !*name)
    return CRYPT_ERROR_PARAM4;
  if (options != CRYPT_KEYOPT_READONLY && options != CRYPT_KEYOPT_CREATE)
    return CRYPT_ERROR_PARAM5;
  cryptlib::Bytes contents;
  // The file is read whole at opening; later changes to it are not seen through this handle.
  // Creating, by contrast, empties an existing file of that name at once.
  if (options == CRYPT_KEYOPT_READONLY && !cryptlib::readFile(name, contents))
    return CRYPT_ERROR_FAILED;
  // A new keyset starts as an empty file, so that a path we cannot write fails here.
  if (options == CRYPT_KEYOPT_CREATE && !cryptlib::writeFile(name, contents))
    return CRYPT_ERROR_FAILED;
  return cryptlib::addObject(std::make_shared<cryptlib::KeysetObject>(name, options, std::move(contents)),
                             keyset);
}

int cryptKeysetClose(CRYPT_KEYSET keyset)
{
  return cryptlib::destroyObject(keyset, cryptlib::ObjectKind::Keyset);
}

int cryptGetPrivateKey(CRYPT_KEYSET keyset, CRYPT_CONTEXT* context, CRYPT_KEYID_TYPE keyIdType,
                       const char* keyId, const char* password)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto source = cryptlib::findObjectAs<cryptlib::KeysetObject>(keyset);
  if (!source)
    return CRYPT_ERROR_PARAM1;
  if (!context)
    return CRYPT_ERROR_PARAM2;
  if (keyIdType != CRYPT_KEYID_NAME)
    return CRYPT_ERROR_PARAM3;
  // An empty password is let through for reading; only null is refused. cryptAddPrivateKey insists
  // on a password that is not empty.
  if (!keyId || !password)
    return !keyId ? CRYPT_ERROR_PARAM4 : CRYPT_ERROR_PARAM5;
  std::shared_ptr<cryptlib::PkcContext> key;
  const int status = source->getPrivateKey(keyId, password, key);
  // The new context owns its key and chain, so it stays usable after the keyset is closed.
  return status == CRYPT_OK ? cryptlib::addObject(std::move(key), context) : status;
}

int cryptAddPrivateKey(CRYPT_KEYSET keyset, CRYPT_CONTEXT context, const char* password)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto target = cryptlib::findObjectAs<cryptlib::KeysetObject>(keyset);
  if (!target)
    return CRYPT_ERROR_PARAM1;
  const auto key = cryptlib::findObjectAs<cryptlib::PkcContext>(context);
  if (!key)
    return CRYPT_ERROR_PARAM2;
  if (!password || !*password)
    return CRYPT_ERROR_PARAM3;
  return target->addPrivateKey(*key, password);
}
