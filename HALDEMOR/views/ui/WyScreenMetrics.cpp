/*
 * Answers questions about screens from Qt unless an override set for the whole process steps in.
 * With noScreen the screen lookups give null, and a positive override value replaces the one read
 * from the screen. The override is kept as a pointer, not copied, so it must stay alive until
 * setOverride gets null or another one.
 */
#include "views/ui/WyScreenMetrics.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include "services/widgets/WyDialog.h"

namespace
{
// Returns a reference to the static pointer itself, so that setOverride can assign through it.
const WyScreenOverride*& screenOverride()
{
  static const WyScreenOverride* s_pOverride = nullptr;
  return s_pOverride;
}

bool noScreen()
{
  return screenOverride() && screenOverride()->noScreen;
}

const QScreen* screenOfWindow(const QWidget* pWidget)
{
  const QWindow* pHandle = pWidget ? pWidget->windowHandle() : nullptr;
  return pHandle ? pHandle->screen() : nullptr;
}
} // namespace

void WyScreenMetrics::setOverride(const WyScreenOverride* pOverride)
{
  screenOverride() = pOverride;
}

const QScreen* WyScreenMetrics::primaryScreen()
{
  return noScreen() ? nullptr : QGuiApplication::primaryScreen();
}

const QScreen* WyScreenMetrics::mainScreen()
{
  if (noScreen())
    return nullptr;
  QWidget* pMain = WyMainWindow();
  const QWidget* pTop = pMain ? pMain->window() : nullptr;
  if (!pTop || !pTop->windowHandle())
    return QGuiApplication::primaryScreen();
  return pTop->windowHandle()->screen();
}

double WyScreenMetrics::logicalDpiX(const QScreen* pScreen)
{
  // A positive override answers without touching pScreen; otherwise pScreen is dereferenced and
  // must not be null.
  const WyScreenOverride* pOverride = screenOverride();
  return pOverride && pOverride->logicalDpiX > 0.0 ? pOverride->logicalDpiX : pScreen->logicalDotsPerInchX();
}

double WyScreenMetrics::devicePixelRatio(const QScreen* pScreen)
{
  const WyScreenOverride* pOverride = screenOverride();
  return pOverride && pOverride->devicePixelRatio > 0.0 ? pOverride->devicePixelRatio
                                                         : pScreen->devicePixelRatio();
}

const QScreen* WyScreenMetrics::screenOf(const QWidget* pWidget)
{
  if (noScreen())
    return nullptr;
  // Walks QObject parents, so a parent that is no widget is passed over and does not end the
  // search.
  for (const QObject* pObject = pWidget; pObject; pObject = pObject->parent())
  {
    const QWidget* pAncestor = qobject_cast<const QWidget*>(pObject);
    if (pAncestor && pAncestor->windowHandle())
      return screenOfWindow(pAncestor);
  }
  return nullptr;
}
