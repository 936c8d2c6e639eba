/*
 * Keeps in m_ignore the modifiers whose next release is not to count as a click. Pressing a
 * modifier clears its own bit and marks the others held, while other keys and pointer events mark
 * what is held at that moment. A release whose bit is clear is the click. Events must arrive in
 * the order they happened, because each answer depends on the state left by the earlier ones.
 */
#include "views/ui/WyModifierKeyFilter.h"

#include <QtGui/QKeyEvent>

namespace
{
// The modifier bit of a modifier key; none for another key.
Qt::KeyboardModifiers modifierOf(int key)
{
  switch (key)
  {
  case Qt::Key_Shift:
    return Qt::ShiftModifier;
  case Qt::Key_Control:
    return Qt::ControlModifier;
  case Qt::Key_Meta:
    return Qt::MetaModifier;
  case Qt::Key_Alt:
    return Qt::AltModifier;
  default:
    return Qt::NoModifier;
  }
}

bool isPointerEvent(QEvent::Type type)
{
  switch (type)
  {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::Wheel:
  case QEvent::TabletMove:
  case QEvent::TabletPress:
  case QEvent::TabletRelease:
    return true;
  default:
    return false;
  }
}
} // namespace

int CWyModifierKeyFilter::FilterModifierClick(QEvent* e)
{
  m_clickedKey = 0;
  if (!e)
    return 0;
  const QEvent::Type type = e->type();
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
  {
    const auto* pKey = static_cast<QKeyEvent*>(e);
    const Qt::KeyboardModifiers own = modifierOf(pKey->key());
    if (!own)
    {
      // Modifiers held while another key was used are no click.
      m_ignore = pKey->modifiers();
      return 0;
    }
    if (type == QEvent::KeyPress)
    {
      m_ignore = pKey->modifiers() & ~own;
      return 0;
    }
    // The bit is read before m_ignore is replaced. With Shift held, pressing and releasing Control
    // answers Key_Control; the release leaves Shift marked, so letting Shift go answers 0.
    const int result = (m_ignore & own) ? 0 : pKey->key();
    m_ignore = pKey->modifiers();
    m_clickedKey = result;
    return result;
  }
  if (isPointerEvent(type))
  {
    const Qt::KeyboardModifiers held = static_cast<QInputEvent*>(e)->modifiers();
    if ((held & ~Qt::KeyboardModifierMask) == 0)
      m_ignore = held;
    else
      m_ignore |= Qt::KeyboardModifierMask;
  }
  return 0;
}

void CWyModifierKeyFilter::SetIgnoreNextRelease(Qt::KeyboardModifiers modifiers)
{
  m_ignore |= modifiers;
}
