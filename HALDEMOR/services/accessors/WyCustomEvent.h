// CWyCustomEvent: an event for the application's main window that names the
// document it concerns and an extra word.
#pragma once
#include <QtCore/QEvent>

#include "HaldemorExport.h"

class CWyDocument;

class HALDEMOR_EXPORT CWyCustomEvent : public QEvent
{
public:
  // Remote commenting data changed.
  static constexpr QEvent::Type kRemoteDataChanged = static_cast<QEvent::Type>(1306);

  CWyCustomEvent(QEvent::Type type, CWyDocument* pDocument, quintptr extra = 0);
  ~CWyCustomEvent() override;

  CWyDocument* document() const { return m_pDocument; }
  quintptr extra() const { return m_extra; }

private:
  CWyDocument* m_pDocument;
  quintptr m_extra;
};
