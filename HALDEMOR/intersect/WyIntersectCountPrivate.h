// The running count that every pair and point call of the engine keeps, and
// the clearing of the outputs of a call that starts afresh. Internal to the
// engine.
#pragma once
#include "root/OdArray.h"

namespace WyIntersect
{
// Starts from the caller's count when appending and from 0 otherwise, and
// writes the count back on every way out, exceptions included.
class RunningCount
{
public:
  RunningCount(int* pCount, bool append) : n(pCount && append ? *pCount : 0), entry(n), m_pCount(pCount) {}
  ~RunningCount()
  {
    if (m_pCount)
      *m_pCount = n;
  }
  RunningCount(const RunningCount&) = delete;
  RunningCount& operator=(const RunningCount&) = delete;

  bool grew() const { return n > entry; }

  int n;
  const int entry;

private:
  int* m_pCount;
};

template <class T, class A>
void clearOutput(OdArray<T, A>* pArray)
{
  if (pArray)
    pArray->clear();
}

// Extents and other values start empty.
template <class Value>
void clearOutput(Value* pValue)
{
  if (pValue)
    *pValue = Value();
}

// An appending call keeps what the outputs hold.
template <class... Outputs>
void clearUnlessAppending(bool append, Outputs*... outputs)
{
  if (!append)
    (clearOutput(outputs), ...);
}
} // namespace WyIntersect
