// CWyModifierKeyFilter: finds clicks of a modifier key (Shift, Control,
// Meta or Alt pressed and released with nothing else between) in the
// application's event stream.
#pragma once
#include <Qt>

#include "HaldemorExport.h"

class QEvent;

class HALDEMOR_EXPORT CWyModifierKeyFilter
{
public:
  // The Qt key code of the modifier whose click the event completes, else 0.
  int FilterModifierClick(QEvent* e);
  // The answer of the last FilterModifierClick.
  int GetModifierKeyClicked() const { return m_clickedKey; }
  // The next release of these modifiers is no click.
  void SetIgnoreNextRelease(Qt::KeyboardModifiers modifiers);

private:
  // Every modifier is ignored until it is pressed under the filter's eyes.
  Qt::KeyboardModifiers m_ignore = Qt::KeyboardModifierMask;
  int m_clickedKey = 0;
};
