// An owned cryptlib handle: destroyed with its destroy function when the
// owner goes, so that no early return leaks an envelope, context, keyset or
// certificate.
#pragma once
#include "HaldemorExport.h"

class QByteArray;

class HALDEMOR_EXPORT CWyCryptHandle
{
public:
  using Destroy = int (*)(int);

  explicit CWyCryptHandle(Destroy destroy) : m_destroy(destroy) {}
  ~CWyCryptHandle() { destroy(); }
  CWyCryptHandle(const CWyCryptHandle&) = delete;
  CWyCryptHandle& operator=(const CWyCryptHandle&) = delete;

  // Where a create function writes the new handle.
  int* out();
  int get() const { return m_handle; }
  // Destroys the object now; the status of the destroy call, 0 when none is held.
  int destroy();

  // Pops the envelope until it is empty, `chunkSize` bytes at most per call,
  // so that content larger than one buffer is never cut short.
  [[nodiscard]] int PopAll(int chunkSize, QByteArray& content) const;

private:
  Destroy m_destroy;
  int m_handle = 0;
  bool m_held = false;
};
