// The abstract-view extension the application registers for its views,
// installed on the view class for the lifetime of one object: a fake view's
// UCS is its m_ucsOrigin, m_ucsXAxis and m_ucsYAxis (setUcs writes them),
// its camera that of the view itself. The view class must be registered.
#pragma once
#include "db/views/AbstractViewPE.h"

class CWyFakeViewUcs
{
public:
  CWyFakeViewUcs();
  ~CWyFakeViewUcs();
  CWyFakeViewUcs(const CWyFakeViewUcs&) = delete;
  CWyFakeViewUcs& operator=(const CWyFakeViewUcs&) = delete;

private:
  OdRxObjectPtr m_pPrevious;
};
