/*
 * Supplies pixel sizes and scale factors for the shared interface, polishes widget trees and holds
 * one process-wide map of pinned entries. The toolbar and ribbon sizes are read from the current
 * profile on each call, so nothing here needs refreshing when the profile changes. Scaling runs
 * from the main screen's dpi through dpiFactor() to dpiScaled(), while GetDpiForMonitor() stays
 * outside that chain and asks the widget's own screen first.
 */
#include <cmath>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

#include "views/ui/WyUtilsViews.h"
#include "services/accessors/WyProfileManager.h"
#include "views/ui/WyScreenMetrics.h"

QMap<QString, bool> CWyUtilsViews::m_PinnedList;

namespace
{
const int kReferenceDpi = 72;

// One of the current profile's interface sizes, or the default without them.
template <class Read>
int interfaceSize(int defaultSize, Read read)
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyInterfaceSizeOptions* pSizes = pProfile ? pProfile->GetInterfaceSizeOptions() : nullptr;
  // read runs only when there are size options, so the callbacks can take them by reference.
  return pSizes ? read(*pSizes, pSizes->IsLargeSizeOn()) : defaultSize;
}
} // namespace

void CWyUtilsViews::PolishWidget(QWidget* w)
{
  if (!w)
    return;
  QEvent polish(QEvent::Polish);
  // sendEvent delivers before it returns, so a parent has handled its polish before its children
  // get theirs.
  QCoreApplication::sendEvent(w, &polish);
  for (QObject* pChild : w->children())
    if (pChild->isWidgetType())
      PolishWidget(static_cast<QWidget*>(pChild));
}

int CWyUtilsViews::GetToolbarsIconSize()
{
  return interfaceSize(20, [](CWyInterfaceSizeOptions& sizes, bool large) { return sizes.GetToolbarIconSize(large); });
}

int CWyUtilsViews::GetRibbonSmallButtonSize()
{
  // The small buttons of the normal size leave room for their frame.
  return interfaceSize(20, [](CWyInterfaceSizeOptions& sizes, bool large) {
    return large ? sizes.GetRibbonSmallButtonSize(true) : sizes.GetRibbonSmallButtonSize(false) + 4;
  });
}

int CWyUtilsViews::GetRibbonBigButtonSize()
{
  return interfaceSize(32, [](CWyInterfaceSizeOptions& sizes, bool large) { return sizes.GetRibbonBigButtonSize(large); });
}

int CWyUtilsViews::defaultDpiX()
{
  const QScreen* pScreen = WyScreenMetrics::mainScreen();
  return pScreen ? int(std::lround(WyScreenMetrics::logicalDpiX(pScreen))) : kReferenceDpi;
}

double CWyUtilsViews::dpiFactor()
{
  // Qt scales the coordinates itself in this mode, and a further factor would enlarge sizes twice.
  if (QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling))
    return 1.0;
  // At 96 dpi the factor is 96 / 72, about 1.33, so dpiScaled(12) gives 16.
  return defaultDpiX() / double(kReferenceDpi);
}

double CWyUtilsViews::dpiScaled(double v)
{
  return v * dpiFactor();
}

double CWyUtilsViews::GetDpiForMonitor(QWidget* w)
{
  const QScreen* pScreen = w ? WyScreenMetrics::screenOf(w) : nullptr;
  if (!pScreen)
    pScreen = WyScreenMetrics::mainScreen();
  // Without any screen nothing is scaled.
  return pScreen ? WyScreenMetrics::devicePixelRatio(pScreen) : 1.0;
}

void CWyUtilsViews::SetPinnedList(QMap<QString, bool> list)
{
  m_PinnedList.clear();
  m_PinnedList = list;
}

void CWyUtilsViews::clearPinnedList()
{
  m_PinnedList.clear();
}

QMap<QString, bool> CWyUtilsViews::GetPinnedList()
{
  return m_PinnedList;
}
