/*
 * Swaps the active drawing area's cursor as menus open and close: both constructors connect OnShow
 * and OnHide, which push and pop cursors on one stack that the menus share under a mutex.
 */
#include "views/ui/WyMenu.h"

#include <vector>

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include "core/WyString.h"
#include "documents/WyDocument.h"

namespace
{
std::vector<QCursor> s_aCursors;
QMutex s_CursorMutex;

const QColor kMenuTextGrey(155, 155, 155, 255);

QWidget* activeDrawingArea()
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  return pDocument ? pDocument->GetWidget() : nullptr;
}
} // namespace

CWyMenu::CWyMenu(QWidget* parent) : QMenu(parent)
{
  connectShowAndHide();
}

CWyMenu::CWyMenu(const CWyString& title, QWidget* parent) : QMenu(title, parent)
{
  connectShowAndHide();
}

void CWyMenu::connectShowAndHide()
{
  connect(this, &QMenu::aboutToShow, this, &CWyMenu::OnShow);
  connect(this, &QMenu::aboutToHide, this, &CWyMenu::OnHide);
}

void CWyMenu::OnShow()
{
  QPalette grey = palette();
  grey.setBrush(QPalette::All, QPalette::Text, QBrush(kMenuTextGrey, Qt::SolidPattern));
  setPalette(grey);
  QMutexLocker lock(&s_CursorMutex);
  if (QWidget* pArea = activeDrawingArea())
  {
    // Saved before the arrow is set. Over a cross cursor, a menu pushes the cross and its submenu
    // the arrow; closing them gives back the arrow, then the cross.
    s_aCursors.push_back(pArea->cursor());
    pArea->setCursor(Qt::ArrowCursor);
  }
}

void CWyMenu::OnHide()
{
  QMutexLocker lock(&s_CursorMutex);
  // A menu opened without a drawing area has pushed nothing.
  if (s_aCursors.empty())
    return;
  const QCursor cursor = s_aCursors.back();
  s_aCursors.pop_back();
  if (QWidget* pArea = activeDrawingArea())
    pArea->setCursor(cursor);
}

int CWyMenu::savedCursorCount()
{
  QMutexLocker lock(&s_CursorMutex);
  return int(s_aCursors.size());
}

void CWyMenu::mousePressEvent(QMouseEvent* event)
{
  QMenu::mousePressEvent(event);
}
