// Curves, modelers and B-rep edges the planar curve utility tests share.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrTraversers.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbXline.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "root/RxDynamicLinker.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "support/DbTestUtil.h"
#include "support/MessageCapture.h"

namespace CurvesTest
{
using DbTest::expectNear;
typedef OdSmartPtr<OdDbCurve> CurvePtr;

constexpr double kPi = 3.141592653589793;
// What the tests expect back for a length without a finite value and for a distance that could not
// be found.
constexpr double kLargest = std::numeric_limits<double>::max();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Like the other builders here, this makes a new object on each call, so two calls with the same
// numbers give equal geometry behind different pointers. The curve lies in the plane z = 0.
inline CurvePtr line(double x0, double y0, double x1, double y1)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(OdGePoint3d(x0, y0, 0));
  p->setEndPoint(OdGePoint3d(x1, y1, 0));
  return CurvePtr(p);
}

inline CurvePtr circle(double cx, double cy, double r, const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(OdGePoint3d(cx, cy, 0));
  p->setRadius(r);
  p->setNormal(normal);
  return CurvePtr(p);
}

// Angles are in radians; the tests pass values such as kPi / 2 for a quarter turn.
inline CurvePtr arc(double cx, double cy, double r, double start, double end,
                    const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbArcPtr p = OdDbArc::createObject();
  p->setCenter(OdGePoint3d(cx, cy, 0));
  p->setRadius(r);
  p->setNormal(normal);
  p->setStartAngle(start);
  p->setEndAngle(end);
  return CurvePtr(p);
}

// The major axis along X; parameters are parametric angles.
inline CurvePtr ellipse(double cx, double cy, double a, double b, double start = 0.0, double end = 2 * kPi,
                        const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbEllipsePtr p = OdDbEllipse::createObject();
  // The last argument is the ratio of minor to major radius, so a must not be zero: a = 4 and b =
  // 2 give 0.5. The parameters are set after the carrier, so the range asked for is the one that
  // stays. EXPECT is used because a fatal ASSERT cannot return from a function that yields a
  // value.
  EXPECT_EQ(p->set(OdGePoint3d(cx, cy, 0), normal, OdGeVector3d(a, 0, 0), b / a), eOk);
  p->setStartParam(start);
  p->setEndParam(end);
  return CurvePtr(p);
}

inline CurvePtr xline()
{
  const OdDbXlinePtr p = OdDbXline::createObject();
  p->setBasePoint(OdGePoint3d(0, 0, 0));
  p->setUnitDir(OdGeVector3d(1, 0, 0));
  return CurvePtr(p);
}

inline CurvePtr ray()
{
  const OdDbRayPtr p = OdDbRay::createObject();
  p->setBasePoint(OdGePoint3d(0, 0, 0));
  p->setUnitDir(OdGeVector3d(1, 0, 0));
  return CurvePtr(p);
}

// No modeler can be had while it lives: both modules are unavailable and
// none is installed; the loader's warnings are kept from the output.
class NoModeler
{
public:
  // The message capture is a member, so it is already at work when this body runs.
  NoModeler()
  {
    odSdkSetModuleAvailable(L"WyDummy3DSolid", false);
    odSdkSetModuleAvailable(L"Wy3DSolid", false);
    SetWyOstrelModelerExtension(nullptr);
  }
  // Leaves both modules available but no extension installed, whatever was installed before. The
  // capture ends only after this body.
  ~NoModeler()
  {
    odSdkSetModuleAvailable(L"WyDummy3DSolid", true);
    odSdkSetModuleAvailable(L"Wy3DSolid", true);
    SetWyOstrelModelerExtension(nullptr);
  }

private:
  MessageCapture m_capture;
};

// The region modeler installed while it lives.
class WithModeler
{
public:
  // Only the address is handed over, so the modeler must outlive this object.
  explicit WithModeler(CWyOstrelModelerExtension& modeler) { SetWyOstrelModelerExtension(&modeler); }
  // Clears the extension instead of bringing back an earlier one, so two of these objects must not
  // be nested.
  ~WithModeler() { SetWyOstrelModelerExtension(nullptr); }
};

// A modeler whose curve meetings are what the test says.
class ScriptedModeler : public CWyOstrelRegionModeler
{
public:
  bool CurveIntersections(OdSmartPtr<OdDbCurve>, OdSmartPtr<OdDbCurve>, std::vector<OdGePoint3d>& points,
                          std::vector<CWyCurveIntersection>& records) override
  {
    // The hook runs before anything is appended, so a throwing script leaves both output lists as
    // they were. An empty hook is skipped.
    if (m_throw)
      m_throw();
    // Results are added behind what the caller's lists already hold, and the call reports success
    // even when the script has no points.
    points.insert(points.end(), m_points.begin(), m_points.end());
    records.insert(records.end(), m_records.begin(), m_records.end());
    return true;
  }

  std::vector<OdGePoint3d> m_points;
  std::vector<CWyCurveIntersection> m_records;
  std::function<void()> m_throw;
};

// The edges of a B-rep in the traverser's order.
inline std::vector<OdBrEdge> edgesOf(const OdBrBrep& brep)
{
  std::vector<OdBrEdge> edges;
  OdBrBrepEdgeTraverser traverser;
  EXPECT_EQ(traverser.setBrep(brep), odbrOK);
  for (; !traverser.done(); traverser.next())
    edges.push_back(traverser.getEdge());
  return edges;
}

// The region of one closed loop of curves.
inline OdDbRegionPtr regionOf(const std::vector<CurvePtr>& loop)
{
  OdRxObjectPtrArray curves, regions;
  for (const CurvePtr& c : loop)
    curves.append(OdRxObjectPtr(c));
  // Failures are reported without stopping, which is why the empty array has to be caught before
  // its first element is read.
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  EXPECT_EQ(regions.size(), 1u);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegion::cast(regions[0].get());
}
// The numbers of an oracle row's text.
inline std::vector<double> numbersOf(const std::string& text)
{
  std::istringstream in(text);
  std::vector<double> out;
  // Reading stops at the first word that is no number: "1 2.5 x 3" gives 1 and 2.5, and empty text
  // gives an empty list.
  for (double v; in >> v;)
    out.push_back(v);
  return out;
}

// A curve of the oracle's kinds from its data.
inline CurvePtr curveOf(const std::string& kind, const std::vector<double>& d)
{
  // The caller must supply enough values, as no size is checked: four for a line, three for a
  // circle, five for an arc, six for an ellipse.
  if (kind == "line")
    return line(d[0], d[1], d[2], d[3]);
  if (kind == "circle")
    return circle(d[0], d[1], d[2]);
  if (kind == "arc")
    return arc(d[0], d[1], d[2], d[3], d[4]);
  // Any kind not matched above is built as an ellipse.
  return ellipse(d[0], d[1], d[2], d[3], d[4], d[5]);
}

} // namespace CurvesTest
