/*
 * Holds one cryptlib object per owner and gives it back through the destroy function it was built
 * with, whether by an explicit call, by reuse for a new object, or when the owner goes.
 */
#include "services/crypto/WyCryptHandle.h"

#include <QtCore/QByteArray>

#include "services/crypto/cryptlib/Crypt.h"

int* CWyCryptHandle::out()
{
  destroy();
  // The create functions write the handle only when they succeed.
  m_handle = CRYPT_UNUSED;
  m_held = true;
  return &m_handle;
}

int CWyCryptHandle::destroy()
{
  const bool held = m_held && m_handle != CRYPT_UNUSED;
  // Cleared before the call, so the destructor does not destroy the same object twice.
  m_held = false;
  return held ? m_destroy(m_handle) : CRYPT_OK;
}

int CWyCryptHandle::PopAll(int chunkSize, QByteArray& content) const
{
  QByteArray popped;
  for (;;)
  {
    const int start = popped.size();
    popped.resize(start + chunkSize);
    int copied = 0;
    const int status = cryptPopData(m_handle, popped.data() + start, chunkSize, &copied);
    popped.resize(start + (status == CRYPT_OK ? copied : 0));
    if (status != CRYPT_OK)
      return status;
    if (copied == 0)
      break;
  }
  content = popped;
  return CRYPT_OK;
}
