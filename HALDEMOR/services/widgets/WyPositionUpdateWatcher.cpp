/*
 * Puts itself on one widget as an event filter for its own lifetime and runs the callback for that
 * widget's move and resize events, before the widget's own handlers see them.
 */
#include "services/widgets/WyPositionUpdateWatcher.h"

#include <utility>

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

namespace WyProgressorUtils
{
PositionUpdateWatcher::PositionUpdateWatcher(QWidget* pWatched, std::function<void()> onChange)
  : m_pWatched(pWatched), m_onChange(std::move(onChange))
{
  m_pWatched->installEventFilter(this);
}

PositionUpdateWatcher::~PositionUpdateWatcher()
{
  m_pWatched->removeEventFilter(this);
}

bool PositionUpdateWatcher::eventFilter(QObject* pObject, QEvent* pEvent)
{
  const bool moved = pEvent->type() == QEvent::Move || pEvent->type() == QEvent::Resize;
  if (pObject == m_pWatched && moved && m_onChange)
    m_onChange();
  return false;
}
} // namespace WyProgressorUtils
