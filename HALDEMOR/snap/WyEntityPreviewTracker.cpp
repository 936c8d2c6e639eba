/*
 * Paints a rendered preview image over the active view and has the preview render again when the
 * view differs from the one last recorded. DrawTracker compares a fresh snapshot with the stored
 * one, then either refreshes and records the view or goes on to paint. Paint combines a centring
 * and a drag transform and draws either straight onto the painter or through a shared image of the
 * output's size. SetPreviewPosition supplies the point, or its absence, on which both transforms
 * depend.
 */
#include "snap/WyEntityPreviewTracker.h"

#include <cmath>

#include <QImage>
#include <QPainter>

#include "ge/GeMatrix3d.h"
#include "snap/WyEntityPreview.h"
#include "snap/WyTrackerContext.h"
#include "views/WyView.h"

namespace
{
constexpr double kNumberTolerance = 1e-10;
constexpr int kLargeImageSide = 1024;

bool sameNumber(double a, double b)
{
  return std::fabs(a - b) <= kNumberTolerance;
}

bool sameSnapShot(const CWyViewportSnapShot& a, const CWyViewportSnapShot& b)
{
  return a.m_position.isEqualTo(b.m_position) && a.m_target.isEqualTo(b.m_target) &&
         a.m_viewDirection.isEqualTo(b.m_viewDirection) && a.m_upVector.isEqualTo(b.m_upVector) &&
         a.m_worldToEye.isEqualTo(b.m_worldToEye) && a.m_visibleArea.minPoint().isEqualTo(b.m_visibleArea.minPoint()) &&
         a.m_visibleArea.maxPoint().isEqualTo(b.m_visibleArea.maxPoint()) &&
         sameNumber(a.m_dFieldWidth, b.m_dFieldWidth) && sameNumber(a.m_dFieldHeight, b.m_dFieldHeight) &&
         sameNumber(a.m_dLensRatio, b.m_dLensRatio) && sameNumber(a.m_dOutputWidth, b.m_dOutputWidth) &&
         sameNumber(a.m_dOutputHeight, b.m_dOutputHeight);
}

// Half of an integer difference, as the halves of the centring are taken.
double half(int difference)
{
  // An odd difference keeps its half pixel: an output of 801 and an image of 300 give 250.5, where
  // integer division would give 250.
  return double(difference) * 0.5;
}

// The image that the large-image path paints through, shared by every
// tracker; the GUI thread paints one at a time.
QImage& largeImage()
{
  static QImage s_image;
  return s_image;
}
} // namespace

// The tracker holds a bare pointer, so the preview must outlive it; with null, nothing is drawn.
CWyEntityPreviewTracker::CWyEntityPreviewTracker(CWyEntityPreview* pPreview) : m_pPreview(pPreview) {}

void CWyEntityPreviewTracker::Update(CWyTrackerContext*, CWyHitTestInfo*) {}

void CWyEntityPreviewTracker::SetPreviewPosition(const OdGePoint3d* pPosition)
{
  m_bHasPosition = pPosition != nullptr;
  if (pPosition)
    m_position = *pPosition;
}

void CWyEntityPreviewTracker::SetViewUpdated(const CWyView* pView) const
{
  m_snapShot.InitializeFromView(pView);
}

bool CWyEntityPreviewTracker::IsSnapShotOf(const CWyView* pView) const
{
  CWyViewportSnapShot fresh;
  fresh.InitializeFromView(pView);
  return sameSnapShot(fresh, m_snapShot);
}

void CWyEntityPreviewTracker::DrawTracker(CWyTrackerContext* pContext, const CWyHitTestInfo*) const
{
  QPainter* pPainter = pContext ? pContext->GetPainter() : nullptr;
  CWyView* pView = pContext ? pContext->GetOwnerView() : nullptr;
  // A null context makes both pointers null, so the test ends before pContext is dereferenced.
  if (!pPainter || !pView || !pContext->IsForActiveView() || !m_pPreview)
    return;
  if (!IsSnapShotOf(pView))
  {
    // The view is recorded only after the refresh, and this call paints nothing. The next draw of
    // an unchanged view finds an equal snapshot and paints.
    m_pPreview->SetView(pView);
    m_pPreview->Refresh();
    SetViewUpdated(pView);
    return;
  }
  m_pPreview->Refresh();
  if (!m_pPreview->HasImage())
    return;
  Paint(*pPainter, *pView, m_pPreview->GetImage());
}

QTransform CWyEntityPreviewTracker::CentringTransform(const CWyView& view, int imageWidth, int imageHeight) const
{
  if (!m_bHasPosition)
  {
    const int outputWidth = int(view.GetOutputWidth()), outputHeight = int(view.GetOutputHeight());
    return QTransform::fromTranslate(half(outputWidth - imageWidth), half(outputHeight - imageHeight));
  }
  const int viewWidth = int(view.GetPixelWidth()), viewHeight = int(view.GetPixelHeight());
  const OdGsDCRectDouble rect = view.GetDeviceRect();
  OdGePoint2d lowerLeft, upperRight;
  view.GetViewportCorners(lowerLeft, upperRight);
  return QTransform::fromTranslate((lowerLeft.x - rect.m_min.x) + half(viewWidth - imageWidth),
                                   (upperRight.y - rect.m_max.y) + half(viewHeight - imageHeight));
}

QTransform CWyEntityPreviewTracker::DragTransform(const CWyView& view) const
{
  if (!m_bHasPosition)
    return QTransform();
  const OdGeMatrix3d toDevice = view.worldToDeviceMatrix();
  // The drag's world translation expressed in device coordinates: back to the world, moved, and
  // out to the device again. With a device matrix that scales by 2 and does not rotate, a drag of
  // 10 units along x becomes a shift of 20 pixels.
  const OdGeMatrix3d moved =
    toDevice * OdGeMatrix3d::translation(m_position - view.target()) * toDevice.inverse();
  // The 2D part about the z axis at elevation 0: rows and columns x and y,
  // with the translation column.
  return QTransform(moved[0][0], moved[0][1], moved[1][0], moved[1][1], moved[0][3], moved[1][3]);
}

bool CWyEntityPreviewTracker::TakesLargeImagePath(int outputWidth, int outputHeight, int imageWidth,
                                                   int imageHeight)
{
  // Both conditions must hold. On an 800 x 600 output a 1200 x 500 image qualifies, but 1000 x 700
  // does not because neither side exceeds 1024. A 1200 x 900 image on a 1920 x 1080 output does
  // not either, because it fits.
  return (outputWidth < imageWidth || outputHeight < imageHeight) &&
         (imageWidth > kLargeImageSide || imageHeight > kLargeImageSide);
}

void CWyEntityPreviewTracker::Paint(QPainter& painter, const CWyView& view, const QImage& image) const
{
  const int outputWidth = int(view.GetOutputWidth()), outputHeight = int(view.GetOutputHeight());
  const QTransform centring = CentringTransform(view, image.width(), image.height());
  const QTransform drag = DragTransform(view);
  const OdGsDCRectDouble rect = view.GetDeviceRect();
  const QPoint corner(int(std::trunc(rect.m_min.x)), int(std::trunc(rect.m_max.y)));
  if (!TakesLargeImagePath(outputWidth, outputHeight, image.width(), image.height()))
  {
    painter.save();
    // Qt applies the transform combined last to the points first, so the image is centred and then
    // dragged; swapping the two calls would reverse that.
    painter.setTransform(drag, true);
    painter.setTransform(centring, true);
    painter.drawImage(corner, image);
    painter.restore();
    return;
  }
  QImage& large = largeImage();
  // Reallocated only when the output size changes, so the steps of a drag reuse the same memory.
  if (large.size() != QSize(outputWidth, outputHeight))
    large = QImage(outputWidth, outputHeight, QImage::Format_ARGB32_Premultiplied);
  // An output that cannot be allocated shows no image.
  if (large.isNull())
    return;
  // The reused image still holds the pixels of the previous painting, which would otherwise show
  // as a trail.
  large.fill(0);
  {
    // The block ends this painter before the image it draws on is itself drawn below.
    QPainter onLarge(&large);
    // Over the transparent fill, blending gives the source itself.
    onLarge.setCompositionMode(QPainter::CompositionMode_Source);
    onLarge.setTransform(drag, true);
    onLarge.setTransform(centring, true);
    onLarge.drawImage(QPoint(0, 0), image);
  }
  painter.drawImage(corner, large);
}
