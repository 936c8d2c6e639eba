// PositionUpdateWatcher: calls a function whenever a widget moves or changes
// its size, so that an overlay can follow the widget it covers.
#pragma once
#include <functional>

#include <QtCore/QObject>

#include "HaldemorExport.h"

class QWidget;

namespace WyProgressorUtils
{
class HALDEMOR_EXPORT PositionUpdateWatcher : public QObject
{
public:
  // Watches from now on; the watched widget must outlive the watcher.
  PositionUpdateWatcher(QWidget* pWatched, std::function<void()> onChange);
  ~PositionUpdateWatcher() override;

  // Events always continue to their target.
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  QWidget* m_pWatched;
  std::function<void()> m_onChange;
};
} // namespace WyProgressorUtils
