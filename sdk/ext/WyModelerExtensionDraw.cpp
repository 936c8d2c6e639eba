// The faces, edges and silhouettes of a body drawn into a viewport draw.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

// Before any header of Open CASCADE that reaches the B-rep tool.
#include "br/BrOcctPrivate.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRepTools.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>

#include "br/BrModelPrivate.h"
#include "br/BrModelerQueries.h"
#include "db/entities/DbBody.h"
#include "db/entities/DbRegion.h"
#include "ext/WyModelerExtension.h"
#include "ext/WyModelerExtensionPrivate.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiWorldDraw.h"

namespace
{
const double kPi = 3.14159265358979323846;

// The body's centre, where the draw's deviations are asked.
OdGePoint3d centreOf(const OdBrBody& body)
{
  OdGeExtents3d box;
  return odBrBoxOf(body.shape(), box) ? box.minPoint() + (box.maxPoint() - box.minPoint()) * 0.5
                                      : OdGePoint3d::kOrigin;
}

bool usableDeviation(double deviation)
{
  return std::isfinite(deviation) && deviation > 0.0;
}

// A curve as the primitive of its kind.
void drawCurve(OdGiGeometry& geometry, const OdGeCurve3d& curve)
{
  switch (curve.type())
  {
  case OdGe::kLineSeg3d:
  {
    const OdGeLineSeg3d& seg = static_cast<const OdGeLineSeg3d&>(curve);
    const OdGePoint3d points[2] = {seg.startPoint(), seg.endPoint()};
    geometry.polyline(2, points, nullptr, -1);
    return;
  }
  case OdGe::kCircArc3d:
  {
    const OdGeCircArc3d& arc = static_cast<const OdGeCircArc3d&>(curve);
    if (arc.isClosed())
      geometry.circle(arc.center(), arc.radius(), arc.normal());
    else
      geometry.circularArc(arc.center(), arc.radius(), arc.normal(),
                           OdGeVector3d(arc.refVec()).rotateBy(arc.startAng(), arc.normal()), arc.endAng() - arc.startAng(),
                           kOdGiArcSimple);
    return;
  }
  case OdGe::kEllipArc3d:
    geometry.ellipArc(static_cast<const OdGeEllipArc3d&>(curve), nullptr, kOdGiArcSimple);
    return;
  case OdGe::kNurbCurve3d:
    geometry.nurbs(static_cast<const OdGeNurbCurve3d&>(curve));
    return;
  default:
  {
    OdGePoint3dArray points;
    curve.getSamplePoints(64, points);
    geometry.polyline(OdInt32(points.size()), points.asArrayPtr(), nullptr, -1);
  }
  }
}

// Edges that close a periodic face on itself, and collapsed ones: no
// boundary a viewer sees.
bool isSeamOrCollapsed(const OdBrBody& body, int e, const TopoDS_Edge& edge)
{
  if (BRep_Tool::Degenerated(edge))
    return true;
  const OdBrIndexRange loops = body.loopsOfEdge(e);
  for (std::size_t k = 0; k < loops.count; ++k)
    if (const int face = body.faceOfLoop(loops.first[k]); face && BRep_Tool::IsClosed(edge, body.face(face)))
      return true;
  return false;
}

// Planes have no silhouette: their outline is their edges.
bool isPlanar(const TopoDS_Face& face)
{
  return BRepAdaptor_Surface(face, false).GetType() == GeomAbs_Plane;
}

// The silhouette of one face along a direction: where the surface's normal
// turns square to it. The face's parameter box is cut into a grid fine
// enough for the deviation; the silhouette's crossings of the grid lines
// are found by bisection, so every point lies on it, and each cell it
// passes gives one chord.
class FaceSilhouette
{
public:
  FaceSilhouette(const TopoDS_Face& face, const gp_Dir& direction, double deviation)
    : m_face(face), m_surface(face), m_direction(direction), m_classifier(face, 1e-9)
  {
    BRepTools::UVBounds(face, m_u0, m_u1, m_v0, m_v1);
    sizeGrid(deviation);
  }

  // The chords, each two points; false when the abort hook stopped it.
  bool chords(std::vector<OdGePoint3d>& ends)
  {
    std::vector<double> values((m_nu + 1) * (m_nv + 1));
    for (int j = 0; j <= m_nv; ++j)
      for (int i = 0; i <= m_nu; ++i)
        values[j * (m_nu + 1) + i] = turn(u(i), v(j));
    for (int j = 0; j < m_nv; ++j)
    {
      if (odBrAborted())
        return false;
      for (int i = 0; i < m_nu; ++i)
        cellChords(i, j, values, ends);
    }
    return true;
  }

private:
  double u(int i) const { return i == m_nu ? m_u1 : m_u0 + (m_u1 - m_u0) * i / m_nu; }
  double v(int j) const { return j == m_nv ? m_v1 : m_v0 + (m_v1 - m_v0) * j / m_nv; }

  // The normal's component along the direction, not normalised: its sign
  // tells the two sides of the silhouette apart.
  // Where the parameters collapse (a sphere's poles, a cone's apex) the
  // normal is taken a little way towards the middle of the face.
  double turn(double uu, double vv) const
  {
    gp_Pnt p;
    gp_Vec du, dv;
    m_surface.D1(uu, vv, p, du, dv);
    gp_Vec normal = du.Crossed(dv);
    if (normal.SquareMagnitude() <= 1e-24 * (du.SquareMagnitude() + dv.SquareMagnitude()))
    {
      constexpr double kInwards = 1e-7;
      m_surface.D1(uu + ((m_u0 + m_u1) / 2.0 - uu) * kInwards, vv + ((m_v0 + m_v1) / 2.0 - vv) * kInwards, p, du,
                   dv);
      normal = du.Crossed(dv);
    }
    return normal.Dot(gp_Vec(m_direction));
  }

  // Cells no wider than half the chord whose sagitta is the deviation at
  // the surface's tightest sampled radius, so that a chord across a cell
  // stays within it.
  void sizeGrid(double deviation)
  {
    constexpr int kSamples = 8;
    const auto at = [this](double ru, double rv) {
      return m_surface.Value(m_u0 + (m_u1 - m_u0) * ru, m_v0 + (m_v1 - m_v0) * rv);
    };
    double curvature = 0.0, lengthU = 0.0, lengthV = 0.0;
    BRepLProp_SLProps props(m_surface, 2, 1e-9);
    for (int a = 0; a <= kSamples; ++a)
    {
      const double ra = double(a) / kSamples;
      double runU = 0.0, runV = 0.0;
      for (int b = 0; b <= kSamples; ++b)
      {
        const double rb = double(b) / kSamples;
        props.SetParameters(m_u0 + (m_u1 - m_u0) * rb, m_v0 + (m_v1 - m_v0) * ra);
        if (props.IsCurvatureDefined())
          curvature = std::max({curvature, std::abs(props.MaxCurvature()), std::abs(props.MinCurvature())});
        if (b == 0)
          continue;
        const double rp = double(b - 1) / kSamples;
        runU += at(rb, ra).Distance(at(rp, ra));
        runV += at(ra, rb).Distance(at(ra, rp));
      }
      lengthU = std::max(lengthU, runU);
      lengthV = std::max(lengthV, runV);
    }
    double chord = lengthU + lengthV;
    if (curvature > 0.0)
    {
      const double radius = 1.0 / curvature;
      const double step = deviation < radius ? 2.0 * std::acos(1.0 - deviation / radius) : kPi;
      chord = 2.0 * radius * std::sin(step / 2.0);
    }
    constexpr int kMost = 2048;
    m_nu = std::clamp(int(std::ceil(2.0 * lengthU / chord)), 4, kMost);
    m_nv = std::clamp(int(std::ceil(2.0 * lengthV / chord)), 4, kMost);
  }

  // The crossing on the grid line from (ua, va) to (ub, vb), whose ends
  // lie on the two sides.
  gp_Pnt2d crossing(double ua, double va, double ub, double vb) const
  {
    const bool startPositive = turn(ua, va) > 0.0;
    double lo = 0.0, hi = 1.0;
    for (int k = 0; k < 60; ++k)
    {
      const double mid = 0.5 * (lo + hi);
      ((turn(ua + (ub - ua) * mid, va + (vb - va) * mid) > 0.0) == startPositive ? lo : hi) = mid;
    }
    const double t = 0.5 * (lo + hi);
    return gp_Pnt2d(ua + (ub - ua) * t, va + (vb - va) * t);
  }

  void cellChords(int i, int j, const std::vector<double>& values, std::vector<OdGePoint3d>& ends) const
  {
    const int w = m_nu + 1;
    // The corners counter-clockwise from (i, j).
    const double cu[4] = {u(i), u(i + 1), u(i + 1), u(i)};
    const double cv[4] = {v(j), v(j), v(j + 1), v(j + 1)};
    const double g[4] = {values[j * w + i], values[j * w + i + 1], values[(j + 1) * w + i + 1],
                         values[(j + 1) * w + i]};
    std::vector<gp_Pnt2d> found;
    for (int k = 0; k < 4; ++k)
    {
      const int n = (k + 1) % 4;
      if ((g[k] > 0.0) != (g[n] > 0.0))
        found.push_back(crossing(cu[k], cv[k], cu[n], cv[n]));
    }
    if (found.size() == 4)
    {
      // A saddle: the centre's side pairs the crossings around it.
      const bool centrePositive = turn(0.5 * (cu[0] + cu[2]), 0.5 * (cv[0] + cv[2])) > 0.0;
      if (centrePositive == (g[0] > 0.0))
        std::rotate(found.begin(), found.begin() + 1, found.end());
    }
    for (std::size_t k = 0; k + 1 < found.size(); k += 2)
      chordOut(found[k], found[k + 1], ends);
  }

  // Kept where the chord's middle lies on the face, not in a hole or
  // beyond its trimming.
  void chordOut(const gp_Pnt2d& a, const gp_Pnt2d& b, std::vector<OdGePoint3d>& ends) const
  {
    const gp_Pnt2d middle((a.X() + b.X()) / 2.0, (a.Y() + b.Y()) / 2.0);
    if (m_classifier.Perform(middle) == TopAbs_OUT)
      return;
    const gp_Pnt pa = m_surface.Value(a.X(), a.Y()), pb = m_surface.Value(b.X(), b.Y());
    if (pa.Distance(pb) <= 1e-12 * std::max(1.0, pa.XYZ().Modulus()))
      return;
    ends.push_back(odBrPointOf(pa));
    ends.push_back(odBrPointOf(pb));
  }

  TopoDS_Face m_face;
  BRepAdaptor_Surface m_surface;
  gp_Dir m_direction;
  BRepTopAdaptor_FClass2d m_classifier;
  double m_u0 = 0.0, m_u1 = 0.0, m_v0 = 0.0, m_v1 = 0.0;
  int m_nu = 4, m_nv = 4;
};

// Runs a drawing on the body of the entity, mapping Open CASCADE's
// failures to the modeler's code.
template <class Draw>
int drawBody(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity, Draw draw)
{
  if (!pDraw)
    return eInvalidInput;
  OdBrBrep brep;
  const OdResult found = odWyBrepOf(pEntity.get(), brep);
  if (found != eOk)
    return found;
  if (odBrAborted())
    return eUserBreakTiling;
  try
  {
    return draw(brep, *OdBrAccess::body(brep));
  }
  catch (const Standard_Failure&)
  {
    return eGeneralModelingFailure;
  }
}
} // namespace

CWySilhouetteVisiblityCallback::~CWySilhouetteVisiblityCallback() = default;

OdResult odWyBrepOf(const OdDbEntity* pEntity, OdBrBrep& brep)
{
  OdResult result = eNotApplicable;
  if (!pEntity)
    return result;
  if (pEntity->isKindOf(OdDb3dSolid::desc()))
    result = static_cast<const OdDb3dSolid*>(pEntity)->brep(brep);
  else if (pEntity->isKindOf(OdDbSurface::desc()))
    result = static_cast<const OdDbSurface*>(pEntity)->brep(brep);
  else if (pEntity->isKindOf(OdDbBody::desc()))
    result = static_cast<const OdDbBody*>(pEntity)->brep(brep);
  else if (pEntity->isKindOf(OdDbRegion::desc()))
    result = static_cast<const OdDbRegion*>(pEntity)->brep(brep);
  return result == eOk && OdBrAccess::body(brep) ? eOk : eNotApplicable;
}

int CWyModelerExtension::DrawFaces(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity) const
{
  return drawBody(pDraw, pEntity, [pDraw](const OdBrBrep& brep, const OdBrBody& body) -> int {
    const double deviation = pDraw->deviation(kOdGiMaxDevForFacet, centreOf(body));
    if (!usableDeviation(deviation))
      return eInvalidInput;
    std::vector<OdBrFaceTriangles> faces;
    const OdResult facetted = odBrFacetBody(brep, deviation, faces);
    if (facetted != eOk)
      return facetted;
    OdInt32Array faceList;
    for (std::size_t f = 0; f < faces.size(); ++f)
    {
      if (odBrAborted())
        return eUserBreakTiling;
      const OdBrFaceTriangles& face = faces[f];
      faceList.clear();
      for (std::size_t t = 0; t + 2 < face.triangles.size(); t += 3)
      {
        faceList.append(3);
        for (std::size_t k = 0; k < 3; ++k)
          faceList.append(face.triangles[t + k]);
      }
      pDraw->subEntityTraits().setSelectionMarker(OdInt64(f + 1));
      pDraw->geometry().shell(OdInt32(face.points.size()), face.points.data(), OdInt32(faceList.size()),
                              faceList.asArrayPtr());
    }
    return eOk;
  });
}

int CWyModelerExtension::DrawEdges(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity) const
{
  return drawBody(pDraw, pEntity, [pDraw](const OdBrBrep&, const OdBrBody& body) -> int {
    for (int e = 1; e <= body.count(TopAbs_EDGE); ++e)
    {
      if (odBrAborted())
        return eUserBreakTiling;
      const TopoDS_Edge edge = body.edge(e);
      if (isSeamOrCollapsed(body, e, edge))
        continue;
      const std::unique_ptr<OdGeCurve3d> pCurve(odBrCurveOfEdge(edge));
      if (!pCurve)
        continue;
      pDraw->subEntityTraits().setSelectionMarker(e);
      drawCurve(pDraw->geometry(), *pCurve);
    }
    return eOk;
  });
}

int CWyModelerExtension::DrawSilhouettes(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity,
                                         CWySilhouetteVisiblityCallback* pCallback) const
{
  return drawBody(pDraw, pEntity, [pDraw, pCallback](const OdBrBrep&, const OdBrBody& body) -> int {
    const OdGeVector3d view = pDraw->viewport().viewDir();
    const double deviation = pDraw->deviation(kOdGiMaxDevForCurve, centreOf(body));
    if (!usableDeviation(deviation) || !std::isfinite(view.length()) || view.isZeroLength())
      return eInvalidInput;
    const gp_Dir direction(view.x, view.y, view.z);
    std::vector<OdGePoint3d> ends;
    for (int f = 1; f <= body.count(TopAbs_FACE); ++f)
    {
      if (isPlanar(body.face(f)))
        continue;
      FaceSilhouette silhouette(body.face(f), direction, deviation);
      ends.clear();
      if (!silhouette.chords(ends))
        return eUserBreakTiling;
      if (ends.empty() || (pCallback && !pCallback->NeedDraw(true, false, false)))
        continue;
      pDraw->subEntityTraits().setSelectionMarker(f);
      for (std::size_t k = 0; k < ends.size(); k += 2)
        pDraw->geometry().polyline(2, &ends[k], nullptr, -1);
    }
    return eOk;
  });
}
