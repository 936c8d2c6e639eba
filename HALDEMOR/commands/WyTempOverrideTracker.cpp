/*
 * Marks the cursor with a small round badge while drawing the active view. Update only passes the
 * document to the handler; DrawTracker picks two contrasting colours from the background, converts
 * the input point from world to pixels and paints there.
 */
#include <QtCore/QPointF>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>

#include "commands/WyTempOverrideHandlerPrivate.h"
#include "snap/WyTrackerContext.h"
#include "views/WyView.h"

namespace
{
// The indicator sits this far right of and above the cursor.
const int kOffset = 15;
// A background whose red, green and blue add up to this or more is light.
const int kLightBackgroundSum = 383;

bool isLight(OdUInt32 rgb)
{
  const int sum = int(rgb & 0xFF) + int((rgb >> 8) & 0xFF) + int((rgb >> 16) & 0xFF);
  // Grey 128,128,128 adds up to 384 and is light; 127,127,127 gives 381 and is dark.
  return sum >= kLightBackgroundSum;
}

void drawIndicator(QPainter& painter, int x, int y, const QColor& pen, const QColor& fill)
{
  painter.save();
  painter.setPen(QPen(pen, 1));
  painter.setBrush(fill);
  // Both corners belong to a QRect built from two points, so the circle's box is 10 by 10 pixels.
  painter.drawEllipse(QRect(QPoint(x - 5, y - 5), QPoint(x + 4, y + 4)));
  painter.setBrush(pen);
  const QPoint triangle[] = {{x - 3, y}, {x + 3, y}, {x, y + 3}};
  painter.drawPolygon(triangle, 3);
  painter.restore();
}
} // namespace

void CWyTempOverrideTracker::Update(CWyTrackerContext* pContext, CWyHitTestInfo*)
{
  if (pContext)
    m_pHandler->Update(pContext->GetDocument());
}

void CWyTempOverrideTracker::DrawTracker(CWyTrackerContext* pContext, const CWyHitTestInfo* pInfo) const
{
  if (!pContext || !pInfo || !pContext->IsForActiveView())
    return;
  QPainter* pPainter = pContext->GetPainter();
  const CWyTrackerInputPoint* pSource = pContext->GetInputPointSource();
  const CWyView* pView = pContext->GetDrawingView();
  if (!pPainter || !pSource || !pView)
    return;
  const_cast<CWyHitTestInfo*>(pInfo)->UpdateBeforeDraw();
  QColor pen = Qt::white;
  QColor fill = Qt::black;
  if (isLight(pContext->GetBackgroundColor()))
    std::swap(pen, fill);
  QPointF device;
  pView->WorldToPixel(pSource->GetInputPoint(), device);
  // Pixel y grows downward, hence the minus: a cursor at (100, 200) puts the badge at (115, 185).
  drawIndicator(*pPainter, int(device.x() + kOffset), int(device.y() - kOffset), pen, fill);
}
