// CWyEventDataXrefGraphicsUpdated: what the notification that the graphics
// of an external reference were updated carries.
#pragma once
#include "root/OdString.h"

class CWyEventDataXrefGraphicsUpdated
{
public:
  CWyEventDataXrefGraphicsUpdated(const OdString& first, const OdString& second)
    : m_first(first), m_second(second)
  {
  }

  OdString m_first;
  OdString m_second;
};
