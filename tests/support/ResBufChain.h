// Result-buffer chains built link by link in tests, each call filling one
// buffer: `ResBufChain().add(OdResBuf::kRtListBeg).integer(OdResBuf::kRtInt16, 1)`.
#pragma once
#include "db/filer/ResBuf.h"

class ResBufChain
{
public:
  // The first buffer becomes the head and later ones are linked behind the last. m_pLast then
  // moves on to the new buffer, where the typed calls put their value.
  ResBufChain& add(int restype)
  {
    OdResBufPtr pItem = OdResBuf::newRb(restype);
    if (m_pLast.isNull())
      m_pFirst = pItem;
    else
      m_pLast->setNext(pItem.get());
    m_pLast = pItem;
    return *this;
  }
  ResBufChain& integer(int restype, int value)
  {
    // add runs first, so m_pLast is already the new buffer here.
    add(restype).m_pLast->setInt32(value);
    return *this;
  }
  ResBufChain& real(int restype, double value)
  {
    add(restype).m_pLast->setDouble(value);
    return *this;
  }
  ResBufChain& string(int restype, const wchar_t* value)
  {
    add(restype).m_pLast->setString(OdString(value));
    return *this;
  }
  ResBufChain& point(int restype, const OdGePoint3d& value)
  {
    add(restype).m_pLast->setPoint3d(value);
    return *this;
  }

  // The head of the chain, null until the first add.
  OdResBufPtr m_pFirst;
  OdResBufPtr m_pLast;
};
