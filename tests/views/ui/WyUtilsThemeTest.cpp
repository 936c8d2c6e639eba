/*
 * Checks the sizes, scale factors, pinned list, polish order and colours that static CWyUtils and
 * CWyHelp calls return. Those calls take no host or screen argument, so the size tests build a
 * CWyFakeHost first and the resolution tests register a WyScreenOverride through WyScreenMetrics
 * before reading a value. The override and the high-DPI attribute outlast a single call, so the
 * fixture resets both when each of its tests ends.
 */
#include <gtest/gtest.h>

#include <QtCore/QTimer>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "views/WyHelp.h"
#include "views/ui/WyScreenMetrics.h"

namespace
{
TEST(WyUtilsTheme, InterfaceSizesFromTheProfile)
{
  CWyFakeHost host;
  CWyFakeInterfaceSizeOptions& sizes = host.profiles.profile.sizes;
  sizes.m_toolbar = 16;
  sizes.m_toolbarLarge = 24;
  sizes.m_ribbonSmall = 16;
  sizes.m_ribbonSmallLarge = 26;
  sizes.m_ribbonBig = 32;
  sizes.m_ribbonBigLarge = 48;
  sizes.m_bLarge = false;
  EXPECT_EQ(CWyUtils::GetToolbarsIconSize(), 16);
  // The small ribbon size of 16 comes back as 20, while 26 below passes unchanged: this size has a
  // lower bound that the toolbar size of 16 does not.
  EXPECT_EQ(CWyUtils::GetRibbonSmallButtonSize(), 20);
  EXPECT_EQ(CWyUtils::GetRibbonBigButtonSize(), 32);
  sizes.m_bLarge = true;
  EXPECT_EQ(CWyUtils::GetToolbarsIconSize(), 24);
  EXPECT_EQ(CWyUtils::GetRibbonSmallButtonSize(), 26);
  EXPECT_EQ(CWyUtils::GetRibbonBigButtonSize(), 48);
  // With no size options the fallbacks are 20, 20 and 32; with no current profile at all the big
  // button still gets 32.
  host.profiles.profile.m_pSizes = nullptr;
  EXPECT_EQ(CWyUtils::GetToolbarsIconSize(), 20);
  EXPECT_EQ(CWyUtils::GetRibbonSmallButtonSize(), 20);
  EXPECT_EQ(CWyUtils::GetRibbonBigButtonSize(), 32);
  host.profiles.m_pCurrent = nullptr;
  EXPECT_EQ(CWyUtils::GetRibbonBigButtonSize(), 32);
}

// Resolution helpers over SDK screens.
class WyUtilsDpi : public ::testing::Test
{
protected:
  ~WyUtilsDpi() override
  {
    // The override points at m_screen, a member of this fixture, so it must be dropped here,
    // before the members are destroyed.
    WyScreenMetrics::setOverride(nullptr);
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, false);
  }

  // Changes m_screen in place and registers its address, so a later call in the same test replaces
  // the earlier screen values.
  void useScreen(double dpi, double ratio = 0.0, bool none = false)
  {
    m_screen.logicalDpiX = dpi;
    m_screen.devicePixelRatio = ratio;
    m_screen.noScreen = none;
    WyScreenMetrics::setOverride(&m_screen);
  }

  CWyFakeHost m_host;
  WyScreenOverride m_screen;
};

TEST_F(WyUtilsDpi, WholeDotsPerInchAndTheirFactor)
{
  const struct
  {
    double dpi;
    int whole;
    // The factor comes from the rounded resolution: 109.5 becomes 110 and gives 110/72, not
    // 109.5/72, while 95.4 rounds down to 95.
    double factor;
  } cases[] = {{109.5, 110, 110.0 / 72.0}, {72.0, 72, 1.0}, {144.0, 144, 2.0}, {95.4, 95, 95.0 / 72.0}};
  for (const auto& c : cases)
  {
    useScreen(c.dpi);
    EXPECT_EQ(CWyUtils::defaultDpiX(), c.whole) << c.dpi;
    EXPECT_DOUBLE_EQ(CWyUtils::dpiFactor(), c.factor) << c.dpi;
    EXPECT_DOUBLE_EQ(CWyUtils::dpiScaled(10.0), 10.0 * c.factor) << c.dpi;
  }
  // Without a screen the resolution falls back to 72, which makes the factor 1.0.
  useScreen(0.0, 0.0, true);
  EXPECT_EQ(CWyUtils::defaultDpiX(), 72);
  EXPECT_DOUBLE_EQ(CWyUtils::dpiFactor(), 1.0);
  EXPECT_DOUBLE_EQ(CWyUtils::GetDpiForMonitor(nullptr), 1.0);
}

TEST_F(WyUtilsDpi, HighDpiScalingLeavesSizesAlone)
{
  useScreen(144.0);
  // At 144 dots per inch the factor would be 2.0; with Qt doing the scaling it must be 1.0, or
  // sizes would be scaled twice.
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
  EXPECT_DOUBLE_EQ(CWyUtils::dpiFactor(), 1.0);
  EXPECT_DOUBLE_EQ(CWyUtils::dpiScaled(10.0), 10.0);
}

TEST_F(WyUtilsDpi, TheMainWindowsScreenDecides)
{
  QWidget mainWindow;
  // Asking for the window id forces the native window into existence; without it windowHandle()
  // would be null in the last check.
  mainWindow.winId();
  m_host.mainFrame.m_pMainWindow = &mainWindow;
  m_host.ShowMainFrame();
  useScreen(120.0, 2.0);
  EXPECT_EQ(CWyUtils::defaultDpiX(), 120);
  QWidget child(&mainWindow);
  EXPECT_DOUBLE_EQ(CWyUtils::GetDpiForMonitor(&child), 2.0);
  EXPECT_DOUBLE_EQ(CWyUtils::GetDpiForMonitor(nullptr), 2.0);
  // Without the override the ratio comes from the real screen that holds the main window, even
  // though a child widget is passed.
  WyScreenMetrics::setOverride(nullptr);
  EXPECT_DOUBLE_EQ(CWyUtils::GetDpiForMonitor(&child), mainWindow.windowHandle()->screen()->devicePixelRatio());
}

TEST_F(WyUtilsDpi, HelpPagesScaleFrom96DotsPerInch)
{
  const struct
  {
    double dpi;
    double factor;
  } cases[] = {{144.0, 1.5}, {143.6, 1.5}, {96.0, 1.0}, {120.4, 1.25}};
  for (const auto& c : cases)
  {
    useScreen(c.dpi);
    EXPECT_DOUBLE_EQ(CWyHelp::htmlHelpDefaultDpiX(), c.factor) << c.dpi;
  }
  useScreen(0.0, 0.0, true);
  EXPECT_DOUBLE_EQ(CWyHelp::htmlHelpDefaultDpiX(), 1.0);
}

TEST(WyUtilsTheme, PinnedListIsKeptAsGiven)
{
  QMap<QString, bool> pinned;
  pinned.insert("a.dwg", true);
  pinned.insert("b.dwg", false);
  CWyUtils::SetPinnedList(pinned);
  EXPECT_EQ(CWyUtils::GetPinnedList(), pinned);
  QMap<QString, bool> other;
  other.insert("c.dwg", true);
  // A second call replaces the list rather than merging into it, so a.dwg and b.dwg must be gone.
  CWyUtils::SetPinnedList(other);
  EXPECT_EQ(CWyUtils::GetPinnedList(), other);
  CWyUtils::clearPinnedList();
  EXPECT_TRUE(CWyUtils::GetPinnedList().isEmpty());
}

// Counts the polish events a widget receives, in order.
class PolishCounter : public QWidget
{
public:
  // Keeps a reference, so the vector must outlive the widget; the test declares it before the
  // widgets for that reason.
  PolishCounter(std::vector<const QWidget*>& order, QWidget* parent = nullptr) : QWidget(parent), m_order(order) {}
  bool event(QEvent* e) override
  {
    if (e->type() == QEvent::Polish)
      m_order.push_back(this);
    return QWidget::event(e);
  }

private:
  std::vector<const QWidget*>& m_order;
};

TEST(WyUtilsTheme, PolishWalksTheWidgetsDepthFirst)
{
  CWyUtils::PolishWidget(nullptr);
  std::vector<const QWidget*> order;
  PolishCounter root(order);
  PolishCounter first(order, &root);
  PolishCounter grandChild(order, &first);
  PolishCounter second(order, &root);
  // The timer and the layout are children that are not widgets; the walk has to pass over them and
  // still reach the others.
  new QTimer(&root);
  new QVBoxLayout(&second);
  // Drops anything recorded during set-up, so that the comparison covers the PolishWidget call
  // alone.
  order.clear();
  CWyUtils::PolishWidget(&root);
  EXPECT_EQ(order, (std::vector<const QWidget*>{&root, &first, &grandChild, &second}));
}

TEST(WyUtilsTheme, FixedColoursByRole)
{
  const struct
  {
    int role;
    QColor colour;
  } cases[] = {{2, QColor(51, 53, 56)}, {3, QColor(100, 100, 100)}, {6, QColor(207, 207, 207)},
               {7, QColor(207, 207, 207)}, {8, QColor(0, 0, 0)}, {-1, QColor(0, 0, 0)}};
  for (const auto& c : cases)
    EXPECT_EQ(CWyUtils::GetVantorColor(CWyUtils::UIVantorStyleColorRole(c.role)), c.colour) << c.role;
}
} // namespace
