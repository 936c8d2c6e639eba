// Header variables by name: the entries of "ODDB_SYSVARDICT",
// getSysVar and setSysVar with their failures, and the editor's reactors
// that hear every change and every save.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "db/core/DbSysVarDictionary.h"
#include "db/dxf/DbDxfIo.h"
#include "ed/Editor.h"
#include "root/RxDictionary.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/MemoryStream.h"
#include "support/OracleTable.h"

using DbTest::errorOf;
using DbTest::newDatabase;

namespace
{
OdResBufPtr int16Of(int value)
{
  const OdResBufPtr p = OdResBuf::newRb(OdResBuf::kRtInt16);
  p->setInt16(OdInt16(value));
  return p;
}

OdResBufPtr doubleOf(double value)
{
  const OdResBufPtr p = OdResBuf::newRb(OdResBuf::kRtDouble);
  p->setDouble(value);
  return p;
}

OdResBufPtr point2dOf(double x, double y)
{
  const OdResBufPtr p = OdResBuf::newRb(OdResBuf::kRtPoint2d);
  p->setPoint2d(OdGePoint2d(x, y));
  return p;
}

OdResBufPtr point3dOf(double x, double y, double z)
{
  const OdResBufPtr p = OdResBuf::newRb(OdResBuf::kRtPoint3d);
  p->setPoint3d(OdGePoint3d(x, y, z));
  return p;
}

std::string narrow(const OdString& text)
{
  return std::string(text.c_str(), text.c_str() + text.getLength());
}

// The value of a one-element chain as text: its type and its value.
std::string textOf(const OdResBufPtr& p)
{
  if (p.isNull())
    return "none";
  std::string text = std::to_string(p->restype()) + ":";
  switch (p->restype())
  {
  case OdResBuf::kRtInt16: return text + std::to_string(p->getInt16());
  case OdResBuf::kRtDouble: return text + std::to_string(p->getDouble());
  case OdResBuf::kRtPoint2d:
    return text + std::to_string(p->getPoint2d().x) + "," + std::to_string(p->getPoint2d().y);
  case OdResBuf::kRtPoint3d:
    return text + std::to_string(p->getPoint3d().x) + "," + std::to_string(p->getPoint3d().y) + "," +
           std::to_string(p->getPoint3d().z);
  }
  return text + "?";
}

class Listener : public OdStaticRxObject<OdEditorReactor>
{
public:
  void saveComplete(OdDbDatabase* pDb, const OdString& fileName) override { note("saved", pDb, fileName); }
  void sysVarWillChange(OdDbDatabase* pDb, const OdString& name) override { note("will", pDb, name); }
  void sysVarChanged(OdDbDatabase* pDb, const OdString& name) override
  {
    note("changed", pDb, name);
    if (m_pWatched)
      m_log += "=" + textOf(m_pWatched->getSysVar(name));
  }
  void note(const char* what, OdDbDatabase* pDb, const OdString& name)
  {
    m_log += std::string(m_log.empty() ? "" : " ") + what + (pDb == m_pWatched ? ":" : "?:") + narrow(name);
  }
  std::string m_log;
  OdDbDatabase* m_pWatched = nullptr;
};

class SysVars : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_listener.m_pWatched = m_pDb.get();
    odedEditor()->addReactor(&m_listener);
  }
  void TearDown() override { odedEditor()->removeReactor(&m_listener); }

  OdDbDatabasePtr m_pDb = newDatabase();
  Listener m_listener;
};

// Every entry answers its own name and type, and a new drawing's value is
// what the typed getter gives.
TEST_F(SysVars, DictionaryListsEveryVariableWithItsTypeAndValue)
{
  const OdRxDictionaryPtr pDictionary = OdRxDictionary::cast(odrxSysRegistry()->getAt(L"ODDB_SYSVARDICT").get());
  ASSERT_FALSE(pDictionary.isNull());
  struct Expected
  {
    const wchar_t* name;
    std::string value;
    bool writable;
  };
  const Expected expected[] = {
    {L"LUNITS", "5003:2", true},        {L"LUPREC", "5003:4", true},
    {L"AUNITS", "5003:0", true},        {L"AUPREC", "5003:0", true},
    {L"ANGBASE", "5001:0.000000", true}, {L"ANGDIR", "5003:0", true},
    {L"UNITMODE", "5003:0", true},      {L"DIMZIN", "5003:0", true},
    {L"ELEVATION", "5001:0.000000", true}, {L"INSUNITS", "5003:0", true},
    {L"TILEMODE", "5003:1", true},      {L"MEASUREMENT", "5003:0", true},
    {L"FACETRES", "5001:0.500000", true},
    {L"FILLMODE", "5003:1", true},      {L"QTEXTMODE", "5003:0", true},
    {L"XCLIPFRAME", "5003:0", true},    {L"PDFFRAME", "5003:1", true},
    {L"LIMMIN", "5002:0.000000,0.000000", true}, {L"LIMMAX", "5002:12.000000,9.000000", true},
    {L"PLIMMIN", "5002:0.000000,0.000000", true}, {L"PLIMMAX", "5002:12.000000,9.000000", true},
    {L"ANNOALLVISIBLE", "5003:1", true}, {L"DBMOD", "5003:0", false},
    {L"UCSXDIR", "5009:1.000000,0.000000,0.000000", true},
    {L"UCSYDIR", "5009:0.000000,1.000000,0.000000", true},
    {L"DWGCODEPAGE", "5003:30", false},
  };
  for (const Expected& variable : expected)
  {
    const OdDbSysVarEntryPtr pEntry = OdDbSysVarEntry::cast(pDictionary->getAt(variable.name).get());
    ASSERT_FALSE(pEntry.isNull()) << narrow(variable.name);
    EXPECT_EQ(pEntry->name(), OdString(variable.name));
    const OdResBufPtr pValue = pEntry->getter()(m_pDb.get());
    EXPECT_EQ(textOf(pValue), variable.value) << textOf(pValue);
    EXPECT_EQ(pEntry->restype(), pValue->restype());
    EXPECT_EQ(pEntry->setter() != nullptr, variable.writable);
    EXPECT_EQ(textOf(m_pDb->getSysVar(variable.name)), variable.value);
    EXPECT_EQ(odDbSysVarEntry(OdString(variable.name).makeLower()), pEntry);
  }
  EXPECT_EQ(m_listener.m_log, "");
}

struct Change
{
  const wchar_t* name;
  OdResBufPtr value;
  std::string readBack;
};

// Values set by name are read back by name and by the typed getters, and
// the editor hears of each change with the name, the new value in place
// once it is told that it changed.
TEST_F(SysVars, ValuesSetByNameAreReadBackAndHeard)
{
  const Change changes[] = {
    {L"lunits", int16Of(4), "5003:4"},
    {L"ANGBASE", doubleOf(0.25), "5001:0.250000"},
    {L"AngDir", int16Of(1), "5003:1"},
    {L"LIMMAX", point2dOf(420, 297), "5002:420.000000,297.000000"},
    {L"UCSXDIR", point3dOf(0, 1, 0), "5009:0.000000,1.000000,0.000000"},
    {L"ELEVATION", doubleOf(-2.5), "5001:-2.500000"},
  };
  for (const Change& change : changes)
  {
    m_listener.m_log.clear();
    m_pDb->setSysVar(change.name, change.value.get());
    EXPECT_EQ(textOf(m_pDb->getSysVar(change.name)), change.readBack);
    const std::string name = narrow(odDbSysVarEntry(change.name)->name());
    EXPECT_EQ(m_listener.m_log, "will:" + name + " changed:" + name + "=" + change.readBack);
  }
  EXPECT_EQ(m_pDb->getLUNITS(), 4);
  EXPECT_TRUE(m_pDb->getANGDIR());
  EXPECT_EQ(m_pDb->getLIMMAX(), OdGePoint2d(420, 297));

  // The typed setters are heard the same way.
  m_listener.m_log.clear();
  m_pDb->setAUPREC(3);
  m_pDb->setFILLMODE(false);
  EXPECT_EQ(m_listener.m_log, "will:AUPREC changed:AUPREC=5003:3 will:FILLMODE changed:FILLMODE=5003:0");
}

struct Refusal
{
  const wchar_t* name;
  OdResBufPtr value;
  OdResult expected;
};

// A name of no variable, a read-only variable, a value of another type or one
// the variable does not take: the call fails, the value stays and nobody
// hears of a change.
TEST_F(SysVars, RefusedValuesLeaveTheVariableAndTellNobody)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const OdString longName(std::wstring(10000, L'L').c_str());
  const Refusal refusals[] = {
    {L"NOSUCHVAR", int16Of(1), eKeyNotFound},
    {L"", int16Of(1), eKeyNotFound},
    {longName.c_str(), int16Of(1), eKeyNotFound},
    {L"LUNITS ", int16Of(1), eKeyNotFound},
    {L"$LUNITS", int16Of(1), eKeyNotFound},
    {L"LUN\u0130TS", int16Of(1), eKeyNotFound},
    {L"DBMOD", int16Of(1), eIsWriteProtected},
    {L"dwgcodepage", int16Of(28), eIsWriteProtected},
    {L"LUNITS", doubleOf(3.0), eInvalidResBuf},
    {L"LUNITS", OdResBufPtr(), eInvalidResBuf},
    {L"LUNITS", int16Of(9), eInvalidInput},
    {L"LUNITS", int16Of(0), eInvalidInput},
    {L"ANGBASE", doubleOf(nan), eInvalidInput},
    {L"ANGBASE", doubleOf(inf), eInvalidInput},
    {L"ANGBASE", int16Of(1), eInvalidResBuf},
    {L"FACETRES", doubleOf(0.005), eInvalidInput},
    {L"FACETRES", doubleOf(10.5), eInvalidInput},
    {L"FACETRES", doubleOf(nan), eInvalidInput},
    {L"ANGDIR", int16Of(2), eInvalidInput},
    {L"ANGDIR", int16Of(-1), eInvalidInput},
    {L"LIMMIN", point2dOf(nan, 0), eInvalidInput},
    {L"LIMMIN", point3dOf(0, 0, 0), eInvalidResBuf},
    {L"UCSXDIR", point2dOf(1, 0), eInvalidResBuf},
    {L"UCSYDIR", point3dOf(0, inf, 0), eInvalidInput},
  };
  for (const Refusal& refusal : refusals)
  {
    const std::string before = textOf(m_pDb->getSysVar(refusal.name));
    EXPECT_EQ(errorOf([&] { m_pDb->setSysVar(refusal.name, refusal.value.get()); }), refusal.expected)
      << textOf(refusal.value);
    EXPECT_EQ(textOf(m_pDb->getSysVar(refusal.name)), before);
  }
  EXPECT_TRUE(m_pDb->getSysVar(longName).isNull());
  EXPECT_EQ(m_listener.m_log, "");
  EXPECT_EQ(m_pDb->getLUNITS(), 2);
  EXPECT_EQ(m_pDb->getANGBASE(), 0.0);
}

// The variables of the DXF header come back from the file with the values
// set by name; those kept in memory only do not.
TEST_F(SysVars, VariablesSetByNameRoundTripThroughDxf)
{
  const Change changes[] = {
    {L"LUNITS", int16Of(4), "5003:4"},          {L"LUPREC", int16Of(6), "5003:6"},
    {L"AUNITS", int16Of(1), "5003:1"},          {L"AUPREC", int16Of(2), "5003:2"},
    {L"ANGBASE", doubleOf(0.5), "5001:0.500000"}, {L"ANGDIR", int16Of(1), "5003:1"},
    {L"UNITMODE", int16Of(1), "5003:1"},        {L"DIMZIN", int16Of(8), "5003:8"},
    {L"ELEVATION", doubleOf(12.75), "5001:12.750000"}, {L"INSUNITS", int16Of(4), "5003:4"},
    {L"MEASUREMENT", int16Of(1), "5003:1"},       {L"FACETRES", doubleOf(2.5), "5001:2.500000"},
  };
  for (const Change& change : changes)
    m_pDb->setSysVar(change.name, change.value.get());
  m_pDb->setSysVar(L"FILLMODE", int16Of(0).get());
  for (const OdDb::DwgVersion version : {OdDb::vAC15, OdDb::vAC32})
  {
    const std::string text = odDbWriteDxf(*m_pDb, version);
    const OdDbDatabasePtr pRead = odDbReadDxf(text.data(), text.size());
    for (const Change& change : changes)
      EXPECT_EQ(textOf(pRead->getSysVar(change.name)), change.readBack) << int(version);
    EXPECT_EQ(pRead->getANGBASE(), 0.5);
    EXPECT_EQ(textOf(pRead->getSysVar(L"FILLMODE")), "5003:1");
  }
}

// The value a header variable of ezdxf's drawing has by name: a real for
// ELEVATION, an int16 for the others.
double numberOf(const OdResBufPtr& pValue)
{
  return pValue->restype() == OdResBuf::kRtDouble ? pValue->getDouble() : double(pValue->getInt16());
}

// The variables ezdxf wrote read by name as ezdxf reads them
// (tests/sdk/oracles/sysvar_oracle.py); values set by name are written so
// that ezdxf reads them (`sysvar_oracle.py audit`).
TEST_F(SysVars, VariablesOfEzdxfReadByNameAndWrittenAsEzdxfReadsThem)
{
  const OdDbDatabasePtr pRead = DbTest::readFixture("sysvars_r2018.dxf");
  const std::vector<OracleRecord> rows = oracleRecords("sysvars.txt");
  ASSERT_EQ(rows.size(), 10u);
  for (const OracleRecord& row : rows)
  {
    const OdString name(row.text(0).c_str(), CP_ASCII);
    const OdResBufPtr pValue = pRead->getSysVar(name);
    ASSERT_FALSE(pValue.isNull()) << row.text(0);
    EXPECT_EQ(numberOf(pValue), row.number(1)) << row.text(0);
  }
  const Change changes[] = {
    {L"LUNITS", int16Of(5), ""},  {L"LUPREC", int16Of(2), ""},    {L"AUNITS", int16Of(2), ""},
    {L"AUPREC", int16Of(1), ""},  {L"ANGDIR", int16Of(0), ""},    {L"UNITMODE", int16Of(0), ""},
    {L"DIMZIN", int16Of(3), ""},  {L"ELEVATION", doubleOf(-7.25), ""}, {L"INSUNITS", int16Of(2), ""},
    {L"MEASUREMENT", int16Of(0), ""},
  };
  for (const Change& change : changes)
    pRead->setSysVar(change.name, change.value.get());
  DxfTest::expectGolden("sdk_sysvars_r2018.dxf", odDbWriteDxf(*pRead, OdDb::vAC32));
}

// A save is heard once the drawing is out, under the stream's name;
// a save that fails is not heard.
TEST_F(SysVars, SavesAreHeardWithTheFileName)
{
  const OdStreamBufPtr pStream = MemoryStream::create(std::string(), L"/tmp/saved.dxf");
  m_pDb->writeFile(pStream.get(), OdDb::kDxf, OdDb::vAC32);
  EXPECT_EQ(m_listener.m_log, "saved:/tmp/saved.dxf");
  EXPECT_FALSE(static_cast<MemoryStream&>(*pStream).bytes().empty());
  m_listener.m_log.clear();
  EXPECT_EQ(errorOf([&] { m_pDb->writeFile(pStream.get(), OdDb::kDwg, OdDb::vAC32); }), eDwgNotSupported);
  EXPECT_EQ(m_listener.m_log, "");
}
} // namespace
