// Where the resolution helpers read a screen: one place, so that a test can
// stand in for a screen of a given resolution, or for none at all, which the
// offscreen platform cannot show.
#pragma once
#include "HaldemorExport.h"

class QScreen;
class QWidget;

struct WyScreenOverride
{
  bool noScreen = false;
  // 0 reads the screen's own value.
  double logicalDpiX = 0.0;
  double devicePixelRatio = 0.0;
};

namespace WyScreenMetrics
{
// Null puts the real screens back.
HALDEMOR_EXPORT void setOverride(const WyScreenOverride* pOverride);

// The screen of the main frame's main window, the primary screen without
// one; null when there is no screen.
HALDEMOR_EXPORT const QScreen* mainScreen();
HALDEMOR_EXPORT const QScreen* primaryScreen();
// The values of a non-null screen.
HALDEMOR_EXPORT double logicalDpiX(const QScreen* pScreen);
HALDEMOR_EXPORT double devicePixelRatio(const QScreen* pScreen);
// The screen of the widget's first ancestor (the widget included) with a
// native window; null when none has one or its window has no screen.
HALDEMOR_EXPORT const QScreen* screenOf(const QWidget* pWidget);
} // namespace WyScreenMetrics
