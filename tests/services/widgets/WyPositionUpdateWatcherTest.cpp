#include <memory>

#include <gtest/gtest.h>
#include <QtCore/QCoreApplication>
#include <QtGui/QMoveEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QWidget>

#include "services/widgets/WyPositionUpdateWatcher.h"

using WyProgressorUtils::PositionUpdateWatcher;

namespace
{
void sendMove(QWidget& widget)
{
  QMoveEvent event(QPoint(5, 5), QPoint(0, 0));
  QCoreApplication::sendEvent(&widget, &event);
}

void sendResize(QWidget& widget)
{
  QResizeEvent event(QSize(20, 20), QSize(10, 10));
  QCoreApplication::sendEvent(&widget, &event);
}

// Counts the events that reach the widget itself.
class CountingWidget : public QWidget
{
public:
  int resizes = 0;

protected:
  void resizeEvent(QResizeEvent*) override { ++resizes; }
};
} // namespace

TEST(PositionUpdateWatcherTest, MovesAndResizesCallAndStillReachTheWidget)
{
  CountingWidget watched;
  int calls = 0;
  PositionUpdateWatcher watcher(&watched, [&calls] { ++calls; });
  sendMove(watched);
  sendResize(watched);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(watched.resizes, 1);
}

TEST(PositionUpdateWatcherTest, OtherEventsDoNotCall)
{
  QWidget watched;
  int calls = 0;
  PositionUpdateWatcher watcher(&watched, [&calls] { ++calls; });
  QEvent show(QEvent::Show);
  QCoreApplication::sendEvent(&watched, &show);
  QWidget other;
  sendResize(other);
  EXPECT_EQ(calls, 0);
}

TEST(PositionUpdateWatcherTest, DestroyedWatcherNoLongerCalls)
{
  QWidget watched;
  int calls = 0;
  auto pWatcher = std::make_unique<PositionUpdateWatcher>(&watched, [&calls] { ++calls; });
  pWatcher.reset();
  sendResize(watched);
  EXPECT_EQ(calls, 0);
}
