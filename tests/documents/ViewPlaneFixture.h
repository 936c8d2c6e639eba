// Views for the view-plane and aperture tests: a top view at one drawing unit
// per pixel (100 x 50 pixels over a 100 x 50 field, camera 10 above the
// target at the origin), in parallel or with the focus 20 above the target,
// and a view that counts its device mappings and can refuse one.
#pragma once
#include <cmath>

#include "host/FakeView.h"

class CWyCountingView : public CWyFakeView
{
public:
  CWyCountingView()
  {
    m_position.set(0.0, 0.0, 10.0);
    for (const OdGePoint3d& corner : {OdGePoint3d(-50, -25, 0), OdGePoint3d(50, -25, 0), OdGePoint3d(50, 25, 0),
                                      OdGePoint3d(-50, 25, 0)})
      m_boundary.append(corner);
  }

  // Perspective rays meet 20 above the target.
  void MakePerspective()
  {
    m_bPerspective = true;
    m_dLensLength = 20.0 * std::hypot(m_dFieldWidth, m_dFieldHeight);
  }

  using CWyFakeView::DeviceToWorld;
  int DeviceToWorld(const OdGsDCPoint& point, const OdGePlane& plane, OdGePoint3d& world) const override
  {
    return Counted() ? CWyFakeView::DeviceToWorld(point, plane, world) : 0;
  }
  int DeviceToWorld(const OdGePoint2d& point, const OdGePlane& plane, OdGePoint3d& world) const override
  {
    return Counted() ? CWyFakeView::DeviceToWorld(point, plane, world) : 0;
  }

  // The mapping with this number (1 the first) and every later one fail;
  // 0 fails none.
  int m_nFailFrom = 0;
  mutable int m_nMappings = 0;

private:
  CWyViewClassRegistration m_registration;

  bool Counted() const
  {
    ++m_nMappings;
    return m_nFailFrom == 0 || m_nMappings < m_nFailFrom;
  }
};
