// CWyEdInputTracker: the base of the drawable trackers that commands hand to
// the SDK's input prompts. It names the tracker, carries a preview switch
// that starts from the drag mode, and reaches the active document's working
// plane. Whoever makes a tracker owns it: reference counting does nothing.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "ed/EdInputTracker.h"
#include "ge/GePlane.h"
#include "ge/GePoint3d.h"
#include "gi/GiDrawableImpl.h"

class CWyDocument;
class CWyView;
class OdGiDrawableTraits;
class OdGiWorldDraw;

class HALDEMOR_EXPORT CWyEdInputTracker : public OdEdInputTracker, public OdGiDrawableImpl<OdGiDrawable>
{
public:
  // Named "noname"; the preview is on when the drag mode is automatic (2).
  CWyEdInputTracker();

  void addRef() override {}
  void release() override {}

  // Adds nothing: 0.
  int addDrawables(OdGsView* pView) override;
  void removeDrawables(OdGsView* pView) override;
  virtual bool IsDrawInAllViewports() const;
  // kDrawableUsesNesting.
  OdUInt32 subSetAttributes(OdGiDrawableTraits* pTraits) const override;
  // Draws nothing and answers false, so that each viewport is asked.
  bool subWorldDraw(OdGiWorldDraw* pWorldDraw) const override;
  virtual const OdGiDrawable* drawable() const;
  // The current point.
  virtual void SetValue(const OdGePoint3d& point) = 0;
  // Passes the point to SetValue.
  virtual void setValueFinal(const OdGePoint3d& point);
  // Whether the tracker's drawable belongs to the view's space.
  virtual bool IsSuitableForContext(const CWyView* pView) const;
  // The active document.
  virtual CWyDocument* GetWyDocument() const;
  // A copy of the active document's working plane; the XY plane without a
  // document or input point manager.
  virtual OdGePlane GetWorkingPlane() const;
  // The same of the document's.
  static OdGePlane WorkingPlaneOf(CWyDocument* pDocument);
  virtual void EnablePreview(bool bEnable);
  virtual bool IsPreviewEnabled() const;
  virtual CWyString GetName() const;
  virtual bool GetDrawDecoration() const;

private:
  bool m_bPreview = false;
  CWyString m_name;
};
