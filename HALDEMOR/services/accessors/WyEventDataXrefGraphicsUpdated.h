// CWyEventDataXrefGraphicsUpdated: what the notification that the graphics
// of an external reference were updated carries.
#pragma once
#include "HaldemorExport.h"
#include "root/OdString.h"

class HALDEMOR_EXPORT CWyEventDataXrefGraphicsUpdated
{
public:
  CWyEventDataXrefGraphicsUpdated(const OdString& first, const OdString& second)
    : m_first(first), m_second(second)
  {
  }

  OdString m_first;
  OdString m_second;
};
