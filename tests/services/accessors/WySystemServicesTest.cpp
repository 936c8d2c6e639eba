#include "host/FakeHost.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"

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

TEST(WySystemServices, ExpressionDataStartsAtItsDefaults)
{
  CWySystemServices::CWyExpressionParserData data;
  EXPECT_FALSE(data.m_bCommandOutputSuppressed);
  EXPECT_TRUE(data.m_bMacroSymbolsIgnored);
  EXPECT_TRUE(data.m_bLispResultWanted);

  CWyFakeHost host;
  host.services.m_expressionResult = OdResBuf::newRb(5001);
  OdSmartPtr<OdResBuf> result =
    GetWySystemServices()->EvaluateExpression(&data, 5005, L"(+ 1 2)", 5000);
  EXPECT_EQ(result.get(), host.services.m_expressionResult.get());
  ASSERT_EQ(host.services.m_expressions.size(), 1u);
  EXPECT_EQ(QString(host.services.m_expressions[0]), QString("(+ 1 2)"));
}
