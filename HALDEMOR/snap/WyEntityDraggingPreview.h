// CWyEntityDraggingPreview: the dragging preview of commands that change
// each dragged entity through a modifier of their own. Small selections are
// modified on copies and drawn as usual; large ones switch to an image
// preview that the application renders once and a tracker paints shifted by
// the drag. The decision weighs the number of dragged objects against the
// device's size and the processor count.
#pragma once
#include <functional>
#include <memory>

#include "snap/WyDraggingPreview.h"
#include "snap/WyEntityPreview.h"

class CWyDocument;
class CWyEntityPreviewTracker;

class HALDEMOR_EXPORT CWyEntityDraggingPreview : public CWyDraggingPreview
{
  OD_RX_DECLARE_MEMBERS(CWyEntityDraggingPreview);

  typedef std::function<bool()> CancelTest;

  CWyEntityDraggingPreview();
  ~CWyEntityDraggingPreview() override;

  virtual void InitPreview(CWyDocument* pDocument, bool force);
  virtual bool IsPreviewActive() const;
  virtual void SetPreviewPosition(const OdGePoint3d* pPosition);
  virtual void UninitPreview();
  // One drag step: every dragged entity through the modifier, unless the
  // cancel test stops it (then nothing is drawn until the next step).
  virtual void ModifyImpl(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier& modifier,
                          const CancelTest& cancel, const OdGePoint3d* pPosition, double value);
  virtual void Activate(CWyDocument* pDocument, bool force);
  virtual void Deactivate();
  virtual void Init(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier& modifier,
                    const OdGePoint3d* pPosition, double value);
  virtual void Init(const OdArray<OdDbEntityPtr>& entities);
  virtual void Update();
  virtual void Terminate();
  virtual void SetPosition(const OdGePoint3d* pPosition);
  virtual bool IsActive() const;
  void RevertAllChanges() override;

  static CWyDraggingPreviewPtr Create(const OdDbObjectIdArray& ids, CWyDocument* pDocument,
                                      PreviewTransform transform, bool force);
  void Modify(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier::Single& single,
              const CancelTest& cancel, const OdGePoint3d* pPosition, double value);
  void ModifyMultiple(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier::Multiple& multiple,
                      const CancelTest& cancel, const OdGePoint3d* pPosition, double value);

  // Whether the image preview is used for this many dragged objects on a
  // device of w x h pixels, before the host's and the command's say.
  static int ImageThreshold(double deviceWidth, double deviceHeight);

  // Five times the ideal thread count, set when the library is loaded.
  static int s_iMinEntityCount;

private:
  bool UsesImagePreview(CWyDocument* pDocument, bool force) const;
  // False when the cancel test stopped it.
  bool ModifyEntities(const OdDbObjectIdArray& ids, const CWyEntityDraggingPreviewModifier& modifier,
                      const CancelTest& cancel);
  void RestoreMultiThreadedModes();

  CWyDocument* m_pDocument = nullptr;
  std::unique_ptr<CWyEntityPreviewTracker> m_pTracker;
  CWyEntityPreviewPtr m_pImagePreview;
  OdDb::MultiThreadedMode m_originalMode = OdDb::MultiThreadedMode(0);
  OdDb::MultiThreadedMode m_previewMode = OdDb::MultiThreadedMode(0);
};
