/*
 * Draws a busy indicator, repainted by a timer every 40 ms. The arc is rendered once into an image
 * when the widget is built; each paint turns that image according to the clock and reads the
 * current progress, cursor position and cancel state afresh, so a change of progress needs no
 * repaint request. With a parent, a watcher keeps the widget covering it. The cross and Reject()
 * meet in cancel(), which lets the callback run once.
 */
#include "services/widgets/WySpinnerWidget.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

#include <QtCore/QTime>
#include <QtCore/QTimer>
#include <QtGui/QConicalGradient>
#include <QtGui/QCursor>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include "core/WyString.h"
#include "services/utils/WyUtilsServices.h"
#include "services/widgets/WyPositionUpdateWatcher.h"

namespace WyProgressorUtils
{
namespace
{
const double kNoProgress = -1.0;
const int kRepaintMs = 40;
const int kImageSize = 80;
const int kArcWidth = 12;
const int kArcDegrees = 270;
const int kStandaloneSize = 150;
const int kFontPixels = 16;

QColor colorOf(CWyUtilsServices::UIVantorStyleColorRole role, bool dark)
{
  const QColor color = CWyUtilsServices::GetVantorColor(role);
  return dark ? QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), color.alpha()) : color;
}

double scaleOf(const QWidget* pWidget)
{
  return std::max(1.0, pWidget->devicePixelRatioF());
}

QPen roundCapPen(const QColor& color, double width)
{
  return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap);
}

// Three quarters of a circle that fades from opaque to transparent; the
// spinner turns it once a second.
std::unique_ptr<QImage> makeArcImage(double scale, bool dark)
{
  const int size = int(kImageSize * scale);
  auto pImage = std::make_unique<QImage>(size, size, QImage::Format_ARGB32);
  pImage->fill(Qt::transparent);

  const QPointF centre(pImage->width() / 2.0, pImage->height() / 2.0);
  // Leaves room for half the pen's width and its smoothing: at scale 1 the image is 80 wide, the
  // radius 27 and the outer edge of the stroke 33 from the centre.
  const double radius = pImage->width() / 2 - kArcWidth * scale - 1;
  const QColor ink = dark ? Qt::white : Qt::black;
  QColor clear = ink;
  clear.setAlpha(0);
  // The jump from clear back to opaque lies at 200 degrees, inside the quarter that the arc leaves
  // open (180 to 270), so no hard edge shows on the stroke.
  QConicalGradient gradient(centre, 200);
  gradient.setColorAt(0.0, ink);
  gradient.setColorAt(1.0, clear);

  QPolygonF arc;
  const double step = 2 * M_PI / kArcDegrees;
  // A full turn has 270 steps, so i runs from 0 to 202 and gives 203 points. The line starts at
  // the bottom and passes the right and the top to end at the left.
  for (int i = 0; i * step < 1.5 * M_PI; ++i)
    arc << QPointF(centre.x() + radius * std::sin(i * step), centre.y() + radius * std::cos(i * step));

  QPainter painter(pImage.get());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QBrush(gradient), kArcWidth * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(arc);
  return pImage;
}
} // namespace

struct SpinnerWidget::SpinnerWidgetImpl
{
  QTimer* pTimer = nullptr;
  std::unique_ptr<QImage> pImage;
  std::unique_ptr<PositionUpdateWatcher> pWatcher;
  CWyString label;
  double dProgress = kNoProgress;
  // Guards dProgress alone; the other fields belong to the GUI thread.
  mutable std::recursive_mutex mutex;
  std::function<void()> cancel;
  bool bCancelled = false;
  bool bDark = false;
  bool bDim = false;
};

SpinnerWidget::SpinnerWidget(const CWyString& text, QWidget* pParent, bool dark, bool dim)
  : QWidget(pParent), m_pImpl(new SpinnerWidgetImpl)
{
  m_pImpl->pTimer = new QTimer(this);
  m_pImpl->label = text;
  m_pImpl->bDark = dark;
  m_pImpl->bDim = dim;
  m_pImpl->pImage = makeArcImage(scaleOf(pParent ? pParent : this), dark);
  m_pImpl->pTimer->setInterval(kRepaintMs);
  connect(m_pImpl->pTimer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
  m_pImpl->pTimer->start();
}

SpinnerWidget::~SpinnerWidget() = default;

std::unique_ptr<SpinnerWidget> SpinnerWidget::Create(const CWyString& text, std::function<void()> cancel,
                                                     QWidget* pParent, bool dark, bool dim)
{
  std::unique_ptr<SpinnerWidget> pSpinner(new SpinnerWidget(text, pParent, dark, dim));
  pSpinner->m_pImpl->cancel = std::move(cancel);
  if (!pParent)
  {
    pSpinner->setFixedSize(kStandaloneSize, kStandaloneSize);
    return pSpinner;
  }
  SpinnerWidget* pRaw = pSpinner.get();
  // The watcher holding this function dies with the spinner, so pRaw stays valid; pParent must
  // outlive the spinner.
  auto cover = [pRaw, pParent] { pRaw->setGeometry(0, 0, pParent->width(), pParent->height()); };
  pSpinner->m_pImpl->pWatcher = std::make_unique<PositionUpdateWatcher>(pParent, cover);
  // The watcher reports only later changes, so the first fit is made by hand.
  cover();
  return pSpinner;
}

void SpinnerWidget::Start()
{
  m_pImpl->pTimer->start();
}

void SpinnerWidget::Stop()
{
  m_pImpl->pTimer->stop();
}

void SpinnerWidget::Reject()
{
  cancel();
}

void SpinnerWidget::cancel()
{
  if (!m_pImpl->cancel || m_pImpl->bCancelled)
    return;
  // Set before the call, so that a callback which leads back here, for instance by processing
  // events, does not run a second time.
  m_pImpl->bCancelled = true;
  m_pImpl->cancel();
}

void SpinnerWidget::SetProgress(double progress)
{
  const std::lock_guard<std::recursive_mutex> lock(m_pImpl->mutex);
  m_pImpl->dProgress = progress < 0 || progress > 100 ? kNoProgress : progress;
}

double SpinnerWidget::GetProgress() const
{
  const std::lock_guard<std::recursive_mutex> lock(m_pImpl->mutex);
  return m_pImpl->dProgress;
}

void SpinnerWidget::paintEvent(QPaintEvent*)
{
  const SpinnerWidgetImpl& impl = *m_pImpl;
  const int w = width();
  const int h = height();
  const int cx = w / 2;
  const int cy = h / 2;
  const QColor foreground = colorOf(CWyUtilsServices::kVantorColorRole1, impl.bDark);
  QPainter painter(this);

  const int grey = impl.bDark ? 0 : 255;
  painter.fillRect(rect(), QColor(grey, grey, grey, impl.bDim ? 127 : 0));

  if (impl.cancel)
  {
    const bool hover = GetCrossRect(this, true).contains(mapFromGlobal(QCursor::pos()));
    const bool highlighted = hover || impl.bCancelled;
    painter.setPen(roundCapPen(highlighted ? colorOf(CWyUtilsServices::kVantorColorRole3, impl.bDark) : foreground, 3));
    const QRectF cross = GetCrossRect(this, false);
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
  }

  if (!impl.label.isEmpty())
  {
    painter.setPen(QPen(foreground, 1));
    QFont font = painter.font();
    font.setPixelSize(int(kFontPixels * devicePixelRatioF()));
    painter.setFont(font);
    const int top = (impl.pImage->height() + 18) / 2 + cy - 48;
    painter.drawText(QRect(0, top, 2 * cx - 1, 95), Qt::AlignCenter, impl.label);
  }

  const double progress = GetProgress();
  if (progress != kNoProgress)
  {
    painter.setPen(roundCapPen(foreground, 3));
    QFont font = painter.font();
    font.setPixelSize(kFontPixels);
    painter.setFont(font);
    painter.drawText(QRect(cx - 27, cy - 36, 53, 53), Qt::AlignCenter, QString("%1%").arg(int(progress)));
    // Qt counts in sixteenths of a degree, from three o'clock; 90 * 16 is the top and a negative
    // span runs clockwise. Progress 25 gives -1440, a quarter ring.
    painter.drawArc(QRect(cx - 38, cy - 47, 75, 75), 90 * 16, -int(progress * 3.6 * 16));
  }

  const double ratio = devicePixelRatioF();
  const QSizeF size(impl.pImage->width() / ratio, impl.pImage->height() / ratio);
  painter.setPen(Qt::NoPen);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // The same centre as the ring and percentage: cx - 38 + 37.5 and cy - 47 + 37.5. Moving the
  // origin there first makes the rotation turn the image about its own middle.
  painter.translate(cx - 0.5, cy - 9.5);
  painter.rotate(QTime::currentTime().msec() / 1000.0 * 360.0);
  painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), *impl.pImage);
}

void SpinnerWidget::mousePressEvent(QMouseEvent* pEvent)
{
  // The press area reaches past the cross to the right and below.
  const QRectF area(GetCrossRect(this, false).topLeft(), QSizeF(24, 24));
  // Without a callback cancel() does nothing, so the cross need not be checked. The callback must
  // leave the widget alive, as the base handler still runs on it.
  if (pEvent->button() == Qt::LeftButton && area.contains(pEvent->localPos()))
    cancel();
  QWidget::mousePressEvent(pEvent);
}

// Measured from the right edge: at width 150 the cross spans x 126 to 138, the hover area 120 to
// 144.
QRectF GetCrossRect(const SpinnerWidget* pSpinner, bool hover)
{
  const double w = pSpinner->width();
  if (hover)
    return QRectF(w - 30, 6, 24, 24);
  return QRectF(w - 24, 12, 12, 12);
}
} // namespace WyProgressorUtils
