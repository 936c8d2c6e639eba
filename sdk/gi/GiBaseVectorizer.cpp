/*
 * Turns the drawing calls of drawables into primitives in world coordinates for a conveyor
 * destination. A drawable passes from draw through setAttributes and doDraw into its own world
 * draw, whose geometry calls come back as recorded primitives and leave through processPrimitive
 * and passOn. There the model transform recorded with the primitive is applied, and its shape
 * decides whether circles and arcs stay circular or go out as ellipses. The nested viewport draw
 * feeds the same members, so both interfaces share one set of traits, one transform stack and one
 * output.
 */
#include "gi/GiBaseVectorizer.h"

#include <cmath>
#include <utility>

#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiDrawableOverrule.h"

namespace
{
// Whether the matrix takes circles to circles: its axes are perpendicular
// and of one length, which scale receives.
bool keepsCircles(const OdGeMatrix3d& m, double& scale)
{
  // The images of the axes are compared with each other, so a uniform scale of 2 passes with scale
  // 2, while a stretch of 2 along Z alone fails even for a circle in the XY plane. The scale is
  // written in both cases and means something only when the answer is true.
  const OdGeVector3d x = m * OdGeVector3d::kXAxis, y = m * OdGeVector3d::kYAxis, z = m * OdGeVector3d::kZAxis;
  scale = x.length();
  constexpr double kTolerance = 1e-12;
  // Dot products grow with the square of the scale, so their bound does too, which keeps the test
  // independent of the size of the transform.
  const double bound = kTolerance * scale * scale;
  return scale > 0.0 && std::fabs(y.length() - scale) <= kTolerance * scale &&
         std::fabs(z.length() - scale) <= kTolerance * scale && std::fabs(x.dotProduct(y)) <= bound &&
         std::fabs(y.dotProduct(z)) <= bound && std::fabs(z.dotProduct(x)) <= bound;
}

// The normal about which the image of an arc about the normal runs
// counter-clockwise: a mirror turns it over.
OdGeVector3d imageNormal(const OdGeMatrix3d& m, const OdGeVector3d& normal, const OdGeVector3d& startVector)
{
  // The start vector and its quarter turn are mapped separately and crossed again. Mirroring X
  // with normal Z and start X gives -X and Y, whose product is -Z, so the sweep can be passed on
  // with its sign unchanged.
  return (m * startVector).crossProduct(m * normal.crossProduct(startVector)).normal();
}

OdGePoint3dArray transformed(const OdGeMatrix3d& m, const OdGePoint3dArray& points)
{
  OdGePoint3dArray out;
  out.reserve(points.size());
  for (const OdGePoint3d& p : points)
    out.append(m * p);
  return out;
}

// A pline's recorded vertices, already in world coordinates, as the
// procedures read a pline.
class WorldPline : public OdGiPolyline
{
public:
  WorldPline(OdGePoint3dArray points, const OdGeDoubleArray& bulges, bool closed, const OdGeVector3d& normal,
             double bulgeSign)
    : m_points(std::move(points)), m_closed(closed), m_normal(normal),
      m_toPlane(OdGeMatrix3d::worldToPlane(normal))
  {
    // The caller passes -1 for a mirroring transform: the normal is mapped as a plain vector
    // there, so the change of turning sense has to be carried by the bulges.
    for (const double bulge : bulges)
      m_bulges.append(bulge * bulgeSign);
  }
  // Counting does nothing because the object lives in the frame of passOnPline; a pointer kept
  // after plineProc returns would dangle.
  void addRef() override {}
  void release() override {}
  // A closed pline's last point repeats its first.
  unsigned int numVerts() const override { return m_points.size() - (m_closed ? 1 : 0); }
  bool isClosed() const override { return m_closed; }
  OdGeVector3d normal() const override { return m_normal; }
  // The first vertex stands for all of them: getPointAt drops the plane Z, so the vertices have to
  // lie in one plane across the normal.
  double elevation() const override { return m_points.isEmpty() ? 0.0 : (m_toPlane * m_points[0]).z; }
  void getPointAt(unsigned int index, OdGePoint2d& point) const override
  {
    const OdGePoint3d q = m_toPlane * m_points[index];
    point.set(q.x, q.y);
  }
  double getBulgeAt(unsigned int index) const override
  {
    // A segment beyond the recorded bulges counts as straight.
    return index < m_bulges.size() ? m_bulges[index] : 0.0;
  }

private:
  OdGePoint3dArray m_points;
  OdGeDoubleArray m_bulges;
  bool m_closed;
  OdGeVector3d m_normal;
  OdGeMatrix3d m_toPlane;
};

void passOnEllipse(OdGiConveyorGeometry& dest, const OdGeCircArc3d& arc, const OdGeMatrix3d& m,
                   OdGiArcType arcType)
{
  // The arc becomes an ellipse before the transform is applied, since a circular arc cannot
  // represent a stretched image.
  OdGeEllipArc3d ellipse(arc);
  ellipse.transformBy(m);
  dest.ellipArcProc(ellipse, nullptr, arcType);
}

// A pline under a matrix that does not keep circles: its straight segments
// as polylines, its arcs as the elliptical arcs they become.
void passOnDistortedPline(OdGiConveyorGeometry& dest, const OdGiRecordedPrimitive& p, const OdGeMatrix3d& m)
{
  // Writing the test as i + 1 < size keeps an empty list from wrapping the unsigned count. The
  // repeated last point of a closed pline supplies its closing segment, and bulges needs an entry
  // for each segment.
  for (unsigned int i = 0; i + 1 < p.points.size(); ++i)
  {
    const OdGePoint3d& from = p.points[i];
    const OdGePoint3d& to = p.points[i + 1];
    OdGe::ErrorCondition status = OdGe::kOk;
    // The arc is built in model coordinates, where it is still circular. A zero bulge puts the
    // middle point on the chord, and such a segment, like one whose arc fails, is drawn straight
    // below.
    const OdGeCircArc3d arc(from, odGiBulgeMidPoint(from, to, p.bulges[i], p.normal), to, status);
    if (p.bulges[i] != 0.0 && status == OdGe::kOk)
      passOnEllipse(dest, arc, m, kOdGiArcSimple);
    else
    {
      const OdGePoint3d ends[2] = {m * from, m * to};
      dest.polylineProc(2, ends, nullptr, -1);
    }
  }
}

void passOnPline(OdGiConveyorGeometry& dest, const OdGiRecordedPrimitive& p, const OdGeMatrix3d& m)
{
  double scale = 1.0;
  if (!keepsCircles(m, scale))
    return passOnDistortedPline(dest, p, m);
  // This normal is not turned over for a mirror, unlike the one from imageNormal; the negative
  // determinant flips the bulges instead. Doing both would cancel out and bend the arcs to the
  // wrong side.
  const OdGeVector3d normal = (m * p.normal).normal();
  OdStaticRxObject<WorldPline> pline(transformed(m, p.points), p.bulges, p.closed, normal, m.det() < 0.0 ? -1.0 : 1.0);
  dest.plineProc(pline, 0, 0);
}

// The recorded primitive under its model transform.
void passOn(OdGiConveyorGeometry& dest, const OdGiRecordedPrimitive& p)
{
  const OdGeMatrix3d& m = p.transform;
  // The scale is used only in the circular branches, where it multiplies the radius.
  double scale = 1.0;
  const bool circular = keepsCircles(m, scale);
  const OdGePoint3dArray points = transformed(m, p.points);
  switch (p.kind)
  {
  case OdGiRecordedPrimitive::kCircle:
    if (circular)
      dest.circleProc(m * p.center, p.radius * scale, (m * p.normal).normal());
    else
      passOnEllipse(dest, OdGeCircArc3d(p.center, p.normal, p.radius), m, kOdGiArcSimple);
    break;
  // Three mapped points still fix the circle when circles are kept. Otherwise the circle has to be
  // found from the model points first, because three points do not determine an ellipse.
  case OdGiRecordedPrimitive::kCircle3Points:
    if (circular)
      dest.circleProc(points[0], points[1], points[2]);
    else
    {
      OdGe::ErrorCondition status = OdGe::kOk;
      OdGeCircArc3d arc(p.points[0], p.points[1], p.points[2], status);
      // The arc through the points ends at the third one, so its range is widened to a full turn.
      // Points that give no arc draw nothing.
      if (status == OdGe::kOk)
        passOnEllipse(dest, arc.setAngles(arc.startAng(), arc.startAng() + 2.0 * M_PI), m, kOdGiArcSimple);
    }
    break;
  // The sweep goes out unchanged in the circular case because imageNormal already accounts for a
  // mirror.
  case OdGiRecordedPrimitive::kCircularArc:
    if (circular)
      dest.circularArcProc(m * p.center, p.radius * scale, imageNormal(m, p.normal, p.startVector),
                           m * p.startVector, p.sweep, p.arcType);
    else
      passOnEllipse(dest, odGiArcOfSweep(p.center, p.radius, p.normal, p.startVector, p.sweep), m, p.arcType);
    break;
  // The middle point tells which way round the arc runs, so a mirror needs no correction here.
  case OdGiRecordedPrimitive::kCircularArc3Points:
    if (circular)
      dest.circularArcProc(points[0], points[1], points[2], p.arcType);
    else
    {
      OdGe::ErrorCondition status = OdGe::kOk;
      const OdGeCircArc3d arc(p.points[0], p.points[1], p.points[2], status);
      if (status == OdGe::kOk)
        passOnEllipse(dest, arc, m, p.arcType);
    }
    break;
  case OdGiRecordedPrimitive::kPolyline:
  {
    // A zero normal stands for none given. It must not reach normal(), which throws on a zero
    // length, and the destination gets null for it.
    const OdGeVector3d normal = p.normal.isZeroLength() ? p.normal : (m * p.normal).normal();
    dest.polylineProc(OdInt32(points.size()), points.getPtr(), p.normal.isZeroLength() ? nullptr : &normal, -1);
    break;
  }
  case OdGiRecordedPrimitive::kPolygon: dest.polygonProc(OdInt32(points.size()), points.getPtr()); break;
  case OdGiRecordedPrimitive::kPline: passOnPline(dest, p, m); break;
  case OdGiRecordedPrimitive::kNurbs:
  case OdGiRecordedPrimitive::kEllipArc:
  {
    // The recorded curve is const and transformBy changes its object, so a copy is transformed and
    // freed after the call. The casts below rely on the kind matching the class of the curve.
    std::unique_ptr<OdGeCurve3d> pCurve(static_cast<OdGeCurve3d*>(p.pCurve->copy()));
    pCurve->transformBy(m);
    if (p.kind == OdGiRecordedPrimitive::kNurbs)
      dest.nurbsProc(static_cast<const OdGeNurbCurve3d&>(*pCurve));
    else
      dest.ellipArcProc(static_cast<const OdGeEllipArc3d&>(*pCurve), nullptr, p.arcType);
    break;
  }
  // The first two entries of faces hold the rows and columns of the mesh.
  case OdGiRecordedPrimitive::kMesh: dest.meshProc(p.faces[0], p.faces[1], points.getPtr()); break;
  case OdGiRecordedPrimitive::kShell:
    dest.shellProc(OdInt32(points.size()), points.getPtr(), OdInt32(p.faces.size()), p.faces.getPtr());
    break;
  // Nothing is passed on for the eye kinds; ViewportDraw converts its eye primitives to ordinary
  // polylines and polygons before they are recorded.
  case OdGiRecordedPrimitive::kPolylineEye:
  case OdGiRecordedPrimitive::kPolygonEye: break;
  }
}
} // namespace

// Answers through the vectorizer: its traits and queries, its viewport, and
// its primitives, eye coordinates taken to the world first.
class OdGiBaseVectorizer::ViewportDraw : public OdGiViewportDraw, public OdGiViewportGeometry
{
public:
  // Only the reference is stored, so the vectorizer may pass itself while it is still being
  // constructed.
  explicit ViewportDraw(OdGiBaseVectorizer& vectorizer) : m_v(vectorizer) {}

  void addRef() override {}
  void release() override {}

  OdGiGeometry& rawGeometry() const override { return geometry(); }
  OdGiSubEntityTraits& subEntityTraits() const override { return m_v.subEntityTraits(); }
  OdGiRegenType regenType() const override { return m_v.regenType(); }
  bool regenAbort() const override { return m_v.regenAbort(); }
  bool isDragging() const override { return m_v.isDragging(); }
  OdGiContext* context() const override { return m_v.context(); }
  double deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const override
  {
    return m_v.deviation(deviationType, point);
  }
  OdUInt32 numberOfIsolines() const override { return m_v.numberOfIsolines(); }
  OdGiViewport& viewport() const override { return m_v.viewport(); }
  // The object is its own geometry; the cast is needed because the interface asks for it through a
  // const method.
  OdGiViewportGeometry& geometry() const override { return const_cast<ViewportDraw&>(*this); }
  OdUInt32 sequenceNumber() const override { return 0; }

  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
  {
    m_v.circle(center, radius, normal);
  }
  void circle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) override { m_v.circle(a, b, c); }
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override
  {
    m_v.circularArc(center, radius, normal, startVector, sweepAngle, arcType);
  }
  void circularArc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType arcType) override
  {
    m_v.circularArc(a, b, c, arcType);
  }
  void polyline(OdInt32 n, const OdGePoint3d* vertices, const OdGeVector3d* pNormal, OdInt64 marker) override
  {
    m_v.polyline(n, vertices, pNormal, marker);
  }
  void polygon(OdInt32 n, const OdGePoint3d* vertices) override { m_v.polygon(n, vertices); }
  void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override
  {
    m_v.pline(polyline, fromIndex, numSegs);
  }
  void nurbs(const OdGeNurbCurve3d& curve) override { m_v.nurbs(curve); }
  void ellipArc(const OdGeEllipArc3d& arc, const OdGePoint3d* endPointsOverrides, OdGiArcType arcType) override
  {
    m_v.ellipArc(arc, endPointsOverrides, arcType);
  }
  void mesh(OdInt32 rows, OdInt32 columns, const OdGePoint3d* vertices) override
  {
    m_v.mesh(rows, columns, vertices);
  }
  void shell(OdInt32 n, const OdGePoint3d* vertices, OdInt32 faceListSize, const OdInt32* faceList) override
  {
    m_v.shell(n, vertices, faceListSize, faceList);
  }
  // Transforms pushed here land on the vectorizer's own stack and also affect primitives drawn
  // through the world geometry until popped.
  void pushModelTransform(const OdGeMatrix3d& xMat) override { m_v.pushModelTransform(xMat); }
  void popModelTransform() override { m_v.popModelTransform(); }
  void polylineEye(OdUInt32 n, const OdGePoint3d* vertices) override
  {
    const OdGePoint3dArray world = eyeToModel(n, vertices);
    m_v.polyline(OdInt32(n), world.getPtr(), nullptr, -1);
  }
  void polygonEye(OdUInt32 n, const OdGePoint3d* vertices) override
  {
    const OdGePoint3dArray world = eyeToModel(n, vertices);
    m_v.polygon(OdInt32(n), world.getPtr());
  }

private:
  // Eye points in the model coordinates of the transforms in force.
  OdGePoint3dArray eyeToModel(OdUInt32 n, const OdGePoint3d* vertices) const
  {
    // The inverse model transform is applied because passOn applies the model transform again
    // later. With a model shift of 10 along X and eye equal to world, an eye X of 3 is recorded as
    // -7 and leaves as 3.
    const OdGeMatrix3d m = m_v.getWorldToModelTransform() * m_v.viewport().getEyeToWorldTransform();
    OdGePoint3dArray points;
    for (OdUInt32 i = 0; i < n; ++i)
      points.append(m * vertices[i]);
    return points;
  }

  OdGiBaseVectorizer& m_v;
};

// The recording base receives the traits of the world draw base, which therefore has to come first
// in the list of bases.
OdGiBaseVectorizer::OdGiBaseVectorizer()
  : OdGiRecordingGeometryImpl<OdGiWorldGeometry>(OdGiWorldDrawImpl::m_traits), m_pViewportDraw(new ViewportDraw(*this))
{
}

// Defined here because the unique_ptr needs the complete ViewportDraw to delete it.
OdGiBaseVectorizer::~OdGiBaseVectorizer() = default;

OdGiWorldGeometry& OdGiBaseVectorizer::geometry() const
{
  return const_cast<OdGiBaseVectorizer&>(*this);
}

OdUInt32 OdGiBaseVectorizer::setAttributes(const OdGiDrawable* pDrawable)
{
  return OdGiDrawableOverrule::drawableSetAttributes(pDrawable, &subEntityTraits());
}

void OdGiBaseVectorizer::draw(const OdGiDrawable* pDrawable)
{
  if (!pDrawable)
    return;
  // The attributes come first since their flags tell whether the drawable is invisible; the traits
  // have been set even when it is then skipped.
  const OdUInt32 drawableFlags = setAttributes(pDrawable);
  if ((drawableFlags & OdGiDrawable::kDrawableIsInvisible) && !(m_flags & kDrawInvisibleEnts))
    return;
  doDraw(drawableFlags, pDrawable);
}

// The base ignores the flags; they are there for overriding classes.
bool OdGiBaseVectorizer::doDraw(OdUInt32, const OdGiDrawable* pDrawable)
{
  return OdGiDrawableOverrule::drawableWorldDraw(pDrawable, this);
}

OdGiViewportDraw& OdGiBaseVectorizer::viewportDraw() const
{
  return *m_pViewportDraw;
}

OdGiViewport& OdGiBaseVectorizer::viewport() const
{
  return m_viewport;
}

void OdGiBaseVectorizer::processPrimitive(const OdGiRecordedPrimitive& primitive)
{
  passOn(m_output.destGeometry(), primitive);
}

void odGiDrawNested(OdGiWorldDraw& draw, const OdGiDrawable& drawable)
{
  // The vectorizer's draw is virtual, so a derived class sees nested drawables as well. The other
  // branch calls the drawable directly, without setting attributes or consulting overrules.
  if (auto* pVectorizer = dynamic_cast<OdGiBaseVectorizer*>(&draw))
    pVectorizer->draw(&drawable);
  else
    drawable.worldDraw(&draw);
}
