#include "services/accessors/WyCustomEvent.h"

CWyCustomEvent::CWyCustomEvent(QEvent::Type type, CWyDocument* pDocument, quintptr extra)
    : QEvent(type), m_pDocument(pDocument), m_extra(extra)
{
}

CWyCustomEvent::~CWyCustomEvent() = default;
