// The units formatter's test setting on the shared host fakes: a formatter
// over its own drawing, and an active document whose drawing, with the host
// option word, decides feet mode.
#pragma once
#include <gtest/gtest.h>

#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeUnitsFormatter.h"

class UnitsTestHost
{
public:
  UnitsTestHost()
  {
    m_document.m_pDatabase = m_pActiveDb.get();
    m_host.documents.AddDocument(&m_document);
    m_host.documents.Activate(&m_document);
  }

  // Feet mode: option bit 0x1000 and INSUNITS 2 (feet) in the active drawing.
  void setFeetMode(bool on)
  {
    m_host.hostAppServices.m_optionFlags = on ? 0x1000u : 0u;
    m_pActiveDb->setINSUNITS(on ? 2 : 0);
  }

  CWyFakeHost m_host;
  OdSmartPtr<CWyFakeDatabase> m_pActiveDb = CWyFakeDatabase::create();
  CWyFakeDocument m_document;
};

// A formatter over its own drawing, with the test host installed.
class UnitsFormatterFixture : public ::testing::Test
{
protected:
  UnitsFormatterFixture() { m_formatter.SetWyDatabase(m_pDb.get()); }

  UnitsTestHost m_host;
  OdSmartPtr<CWyFakeDatabase> m_pDb = CWyFakeDatabase::create();
  CWyFakeDatabase& m_db = *m_pDb;
  CWyFakeUnitsFormatter m_formatter;
};
