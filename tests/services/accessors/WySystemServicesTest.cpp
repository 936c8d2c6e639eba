#include <cstring>
#include <new>

#include "host/FakeHost.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/OperationOrder.h"

namespace
{
// An interface of its own, to show the accessor pattern on a fresh pointer.
class CWyAccessorProbe
{
public:
  int m_value = 0;
};

WY_DECLARE_ACCESSOR(WyAccessorProbe);
WY_DEFINE_ACCESSOR(WyAccessorProbe)

class CWyNamedProbe
{
};

WY_DECLARE_ACCESSOR_NAMED(CWyNamedProbe, s_pNamedProbe, GetNamedProbe, SetNamedProbe);
WY_DEFINE_ACCESSOR_NAMED(CWyNamedProbe, s_pNamedProbe, GetNamedProbe, SetNamedProbe)
} // namespace

TEST(WyAccessor, PointerIsNullUntilSetAndSettingReplacesWithoutTouching)
{
  EXPECT_EQ(GetWyAccessorProbe(), nullptr);
  EXPECT_EQ(gl_pWyAccessorProbe, nullptr);
  CWyAccessorProbe first;
  CWyAccessorProbe second;
  SetWyAccessorProbe(&first);
  EXPECT_EQ(GetWyAccessorProbe(), &first);
  first.m_value = 3;
  SetWyAccessorProbe(&second);
  EXPECT_EQ(GetWyAccessorProbe(), &second);
  EXPECT_EQ(first.m_value, 3);
  SetWyAccessorProbe(nullptr);
  EXPECT_EQ(gl_pWyAccessorProbe, nullptr);
}

TEST(WyAccessor, NamedFormUsesTheGivenNames)
{
  CWyNamedProbe probe;
  EXPECT_EQ(GetNamedProbe(), nullptr);
  SetNamedProbe(&probe);
  EXPECT_EQ(s_pNamedProbe, &probe);
  EXPECT_EQ(GetNamedProbe(), &probe);
  SetNamedProbe(nullptr);
}

TEST(WySystemServices, NoServicesAtLoadAndTheHostInstallsAndRestores)
{
  EXPECT_EQ(GetWySystemServices(), nullptr);
  {
    CWyFakeHost host;
    EXPECT_EQ(GetWySystemServices(), &host.services);
    EXPECT_EQ(gl_pWySystemServices, &host.services);
    {
      CWyFakeHost inner;
      EXPECT_EQ(GetWySystemServices(), &inner.services);
    }
    EXPECT_EQ(GetWySystemServices(), &host.services);
  }
  EXPECT_EQ(GetWySystemServices(), nullptr);
}

TEST(WySystemServices, ToolBarsNeedServicesAndAMainFrame)
{
  EXPECT_EQ(wyToolBars(), nullptr);
  CWyFakeHost host;
  auto* pToolBars = reinterpret_cast<CWyToolBars*>(&host); // any address will do
  host.mainFrame.m_pToolBars = pToolBars;
  EXPECT_EQ(wyToolBars(), nullptr); // the services show no main frame yet
  host.ShowMainFrame();
  EXPECT_EQ(wyToolBars(), pToolBars);
  host.mainFrame.m_pToolBars = nullptr;
  EXPECT_EQ(wyToolBars(), nullptr);
}

// The record that callers default-construct and the application reads: the
// integer 0 first, then the switches in this order at these defaults,
// whatever the memory held before.
TEST(WySystemServices, ExpressionDataStartsAtItsDefaultsInItsOrder)
{
  using Data = CWySystemServices::CWyExpressionParserData;
  const struct
  {
    const char* name;
    bool Data::*field;
    bool value;
  } switches[] = {
    {"system output suppressed", &Data::m_bSystemOutputSuppressed, false},
    {"command output suppressed", &Data::m_bCommandOutputSuppressed, false},
    {"command names suppressed", &Data::m_bCommandNamesSuppressed, false},
    {"LISP ignored", &Data::m_bLISPIgnored, false},
    {"macro symbols ignored", &Data::m_bMacroSymbolsIgnored, true},
    {"history disabled", &Data::m_bHistoryDisabled, false},
    {"selection-set modifications prohibited", &Data::m_bSelectionSetModificationsProhibited, false},
    {"double quotes ignored", &Data::m_bDoubleQuotesIgnored, true},
    {"hidden commands allowed", &Data::m_bHiddenCommandAllowed, false},
    {"UCS", &Data::m_bUCS, false},
    {"LISP result wanted", &Data::m_bLispResultWanted, true},
    {"white space ignored", &Data::m_bWhiteSpaceIgnored, false},
    {"continuous command", &Data::m_bContinuousCommand, false},
  };
  alignas(Data) unsigned char memory[sizeof(Data)];
  std::memset(memory, 0xA5, sizeof memory);
  const Data* data = new (memory) Data;
  const auto offsetOf = [&](const void* field) {
    return static_cast<const unsigned char*>(field) - memory;
  };
  EXPECT_EQ(offsetOf(&data->m_nReserved), 0);
  EXPECT_EQ(data->m_nReserved, 0);
  std::ptrdiff_t previous = 0;
  for (const auto& s : switches)
  {
    // The byte itself: a switch left uninitialised need not hold a valid bool.
    const std::ptrdiff_t at = offsetOf(&(data->*s.field));
    EXPECT_GT(at, previous) << s.name;
    EXPECT_EQ(memory[at], s.value ? 1 : 0) << s.name;
    previous = at;
  }
}

// Operations the library calls, numbered after the destructor; the others
// keep their slots as ReservedNN.
TEST(WySystemServices, OperationsKeepTheirSlots)
{
  ExpectOperationOrder(2, {
    WY_OPERATION(2, CWySystemServices, GetRecoverReport),
    WY_OPERATION(3, CWySystemServices, FindFile),
    WY_OPERATION(6, CWySystemServices, Write),
    WY_OPERATION(7, CWySystemServices, GetMainFrame),
    WY_OPERATION(8, CWySystemServices, MessageBox),
    WY_OPERATION(9, CWySystemServices, GetDocumentManager),
    WY_OPERATION(10, CWySystemServices, GetHostAppServices),
    WY_OPERATION(11, CWySystemServices, GetSystemServices),
    WY_OPERATION(14, CWySystemServices, EvaluateExpression),
    WY_OPERATION(23, CWySystemServices, GetProfileManager),
    WY_OPERATION(25, CWySystemServices, GetApplications),
    WY_OPERATION(29, CWySystemServices, GetFileName),
    WY_OPERATION(30, CWySystemServices, GetFileNames),
    WY_OPERATION(31, CWySystemServices, GetUserBreakMonitor),
    WY_OPERATION(39, CWySystemServices, GetObjectManager),
    WY_OPERATION(44, CWySystemServices, GetCodePage),
    WY_OPERATION(45, CWySystemServices, SetCodePage),
    WY_OPERATION(48, CWySystemServices, GetSolidPickHelper),
    WY_OPERATION(50, CWySystemServices, GetWebHelpProperties),
    WY_OPERATION(55, CWySystemServices, GetNewDrawingNameSuffix),
    WY_OPERATION(62, CWySystemServices, GetAPI),
    WY_OPERATION(64, CWySystemServices, GetTheme),
    WY_OPERATION(66, CWySystemServices, AddOutputDevice),
    WY_OPERATION(67, CWySystemServices, RemoveOutputDevice),
  });
}

TEST(WyMainFrame, OperationsKeepTheirSlots)
{
  ExpectOperationOrder(2, {
    WY_OPERATION(1, CWyMainFrame, GetStatusBar),
    WY_OPERATION(4, CWyMainFrame, GetMainWindow),
    WY_OPERATION(26, CWyMainFrame, GetToolBars),
  });
}

TEST(WyProfileManager, CurrentProfileAndStoreFollowTheChainAndAnswerNullForAMissingLink)
{
  EXPECT_EQ(WyCurrentProfile(), nullptr);
  EXPECT_EQ(WyCurrentSettingsStore(), nullptr);
  CWyFakeHost host;
  EXPECT_EQ(WyCurrentProfile(), &host.profiles.profile);
  EXPECT_EQ(WyCurrentSettingsStore(), &host.profiles.profile.store);
  host.profiles.profile.m_pStore = nullptr;
  EXPECT_EQ(WyCurrentSettingsStore(), nullptr);
  host.profiles.m_pCurrent = nullptr;
  EXPECT_EQ(WyCurrentProfile(), nullptr);
  host.services.m_pProfileManager = nullptr;
  EXPECT_EQ(WyCurrentProfile(), nullptr);
}
