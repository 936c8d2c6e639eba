// CWyEntityPreviewTracker: paints the image of an image preview over the
// active view, centred and shifted by the drag, until the view changes; a
// changed view makes the preview render again first.
#pragma once
#include <QTransform>

#include "HaldemorExport.h"
#include "ge/GePoint3d.h"
#include "snap/WyTracker.h"
#include "views/WyViewportSnapShot.h"

class CWyEntityPreview;
class QImage;
class QPainter;

class HALDEMOR_EXPORT CWyEntityPreviewTracker : public CWyTracker
{
public:
  explicit CWyEntityPreviewTracker(CWyEntityPreview* pPreview);

  // Nothing.
  void Update(CWyTrackerContext* pContext, CWyHitTestInfo* pInfo) override;
  void DrawTracker(CWyTrackerContext* pContext, const CWyHitTestInfo* pInfo) const override;
  // Null: no position.
  void SetPreviewPosition(const OdGePoint3d* pPosition);
  void SetViewUpdated(const CWyView* pView) const;

  // Where an image of iw x ih pixels goes in the view: the centring (moved
  // first) and the drag (second).
  QTransform CentringTransform(const CWyView& view, int imageWidth, int imageHeight) const;
  QTransform DragTransform(const CWyView& view) const;
  // The image is wider or higher than the output and one side exceeds 1024
  // pixels: it goes through an output-sized image of its own.
  static bool TakesLargeImagePath(int outputWidth, int outputHeight, int imageWidth, int imageHeight);

private:
  bool IsSnapShotOf(const CWyView* pView) const;
  void Paint(QPainter& painter, const CWyView& view, const QImage& image) const;

  CWyEntityPreview* m_pPreview;
  bool m_bHasPosition = false;
  OdGePoint3d m_position;
  mutable CWyViewportSnapShot m_snapShot;
};
