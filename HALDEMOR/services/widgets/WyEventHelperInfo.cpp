/*
 * Turns an incoming Qt event into one raised counter that stays raised while a guard object lives.
 * The event's type selects the counter, the guard's constructor raises it in the single shared
 * record, and the destructor lowers that same counter.
 */
#include "services/widgets/WyEventHelperInfo.h"

#include <QtCore/QEvent>

namespace
{
const int kCloseDocumentEvent = 1283;
const int kCloseDocumentEventAlt = 1296;

int counterOf(const QEvent* pEvent)
{
  // A null event is accepted and raises nothing.
  if (!pEvent)
    return CWyEventCounterGuard::kNone;
  const int type = pEvent->type();
  if (type == QEvent::Paint)
    return CWyEventHelperInfo::kPaint;
  if (type == kCloseDocumentEvent || type == kCloseDocumentEventAlt)
    return CWyEventHelperInfo::kCloseDocument;
  return CWyEventCounterGuard::kNone;
}
} // namespace

CWyEventHelperInfo* CWyEventHelperInfo::Get()
{
  static CWyEventHelperInfo s_info;
  return &s_info;
}

CWyEventCounterGuard::CWyEventCounterGuard(int counter) : m_counter(counter)
{
  if (m_counter != kNone)
    CWyEventHelperInfo::Get()->Raise(static_cast<CWyEventHelperInfo::Counter>(m_counter));
}

CWyEventCounterGuard::~CWyEventCounterGuard()
{
  if (m_counter != kNone)
    CWyEventHelperInfo::Get()->Lower(static_cast<CWyEventHelperInfo::Counter>(m_counter));
}

CWyQtEventHelper::CWyQtEventHelper(const QEvent* pEvent) : CWyEventCounterGuard(counterOf(pEvent)) {}
