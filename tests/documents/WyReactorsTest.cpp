#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/files/WyAuditInfo.h"
#include "documents/WyCustBlockUtils.h"
#include "documents/WyDatabaseReactor.h"
#include "documents/WyLayoutManagerReactor.h"
#include "host/FakeHost.h"

namespace
{
// Watches one variable, as an application's reactor does.
class CtabReactor : public OdStaticRxObject<CWyDatabaseReactor>
{
public:
  void headerSysVar_CTAB_Changed(const OdDbDatabase*) override { ++m_nChanged; }
  int m_nChanged = 0;
};

class CustBlocks : public CWyCustBlockUtils
{
public:
  bool IsCustomBlock(const OdDbObjectId&, bool) override { return true; }
  OdDbObjectId GetCustomBlockDefinition(OdDbObjectId blockId) override { return blockId; }
  bool RemoveCustomization(const OdDbObjectId&, int, int) override { return true; }
};

template <class Service>
void expectTheLastMadeIsInstalledAndAnyDestructionUninstalls()
{
  EXPECT_EQ(Service::Get(), nullptr);
  auto* pFirst = new Service;
  EXPECT_EQ(Service::Get(), pFirst);
  {
    Service second;
    EXPECT_EQ(Service::Get(), &second);
    delete pFirst;
    EXPECT_EQ(Service::Get(), nullptr) << "destroying the first uninstalls the second";
  }
  EXPECT_EQ(Service::Get(), nullptr);
}
} // namespace

TEST(WyDatabaseReactor, EveryListedNotificationIsEmptyButTheOverriddenOne)
{
  CWyFakeHost::RegisterClasses();
  CtabReactor reactor;
  OdDbDatabaseReactor& base = reactor;
  int notifications = 0;
#define WY_CALL_BOTH(NAME)                                                         \
  base.headerSysVar_##NAME##_WillChange(nullptr);                                  \
  base.headerSysVar_##NAME##_Changed(nullptr);                                     \
  notifications += 2;
  ODDB_REACTOR_SYSVARS(WY_CALL_BOTH)
#undef WY_CALL_BOTH
  EXPECT_EQ(notifications, 282);
  EXPECT_EQ(reactor.m_nChanged, 1);
  EXPECT_EQ(reactor.isA(), CWyDatabaseReactor::desc());
  EXPECT_EQ(CWyDatabaseReactor::desc()->name(), OdString(L"CWyDatabaseReactor"));
  EXPECT_EQ(CWyDatabaseReactor::desc()->myParent(), OdRxObject::desc());
  EXPECT_TRUE(CWyDatabaseReactor::desc()->create().isNull());
  EXPECT_EQ(CWyLayoutManagerReactor::desc()->myParent(), OdDbLayoutManagerReactor::desc());
  EXPECT_TRUE(CWyLayoutManagerReactor::desc()->create().isNull());
}

TEST(WyCustBlockUtils, TheLastMadeIsInstalledAndAnyDestructionUninstalls)
{
  expectTheLastMadeIsInstalledAndAnyDestructionUninstalls<CustBlocks>();
  expectTheLastMadeIsInstalledAndAnyDestructionUninstalls<CWyBlockEditorUtils>();
  expectTheLastMadeIsInstalledAndAnyDestructionUninstalls<CWyCustBlockConverterUtils>();
}

TEST(WyAuditInfo, ErrorsLoseTheSdkPrefixAndNameTheCheckCommand)
{
  CWyFakeHost host;
  CWyAuditInfo audit;
  const struct
  {
    const OdChar* name;
    const OdChar* value;
    const OdChar* validation;
    const OdChar* defaultValue;
    const char* line;
  } cases[] = {
    {L"AcDbLine", L"7", L"AUDIT range", L"1", "Error:Line: 7 should be 1 (Test:CHECK range)"},
    {L"Layer", L"%2", L"AcDbAUDIT", L"0", "Error:Layer: %2 should be 0 (Test:CHECK)"},
  };
  for (const auto& c : cases)
    audit.printError(c.name, c.value, c.validation, c.defaultValue);
  audit.printInfo(L"done");
  ASSERT_EQ(host.services.m_written.size(), 3u);
  EXPECT_EQ(QString(host.services.m_written[0]).toStdString(), cases[0].line);
  EXPECT_EQ(QString(host.services.m_written[1]).toStdString(), cases[1].line);
  EXPECT_EQ(QString(host.services.m_written[2]), QStringLiteral("Info:done"));
  EXPECT_EQ(audit.GetErrorCount(), 2);
}
