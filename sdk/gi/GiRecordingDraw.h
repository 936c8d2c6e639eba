// Draw contexts without a device: a world draw that draws nothing (for
// callers that only need a drawable's side effects), and world and viewport
// draws that record every primitive with the traits and the model transform
// in force, for code that reads what drawables draw.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeCurve3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiWorldDraw.h"

// Every primitive accepted and dropped.
template <class Base>
class OdGiEmptyGeometryImpl : public Base
{
public:
  void circle(const OdGePoint3d&, double, const OdGeVector3d&) override {}
  void circle(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&) override {}
  void circularArc(const OdGePoint3d&, double, const OdGeVector3d&, const OdGeVector3d&, double,
                   OdGiArcType) override
  {
  }
  void circularArc(const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, OdGiArcType) override {}
  void polyline(OdInt32, const OdGePoint3d*, const OdGeVector3d*, OdInt64) override {}
  void polygon(OdInt32, const OdGePoint3d*) override {}
  void pline(const OdGiPolyline&, OdUInt32, OdUInt32) override {}
  void nurbs(const OdGeNurbCurve3d&) override {}
  void ellipArc(const OdGeEllipArc3d&, const OdGePoint3d*, OdGiArcType) override {}
  void mesh(OdInt32, OdInt32, const OdGePoint3d*) override {}
  void shell(OdInt32, const OdGePoint3d*, OdInt32, const OdInt32*) override {}
  void pushModelTransform(const OdGeMatrix3d&) override {}
  void popModelTransform() override {}
};

// Traits that keep what is set; the defaults are those of the base.
class SDK_EXPORT OdGiRecordingTraits : public OdGiSubEntityTraits
{
public:
  // A plain set of values, so that make can copy it whole into a primitive; traits set afterwards
  // leave primitives already recorded as they were.
  struct Values
  {
    OdCmEntityColor trueColor;
    OdUInt16 color = 256;
    OdGiFillType fillType = kOdGiFillNever;
    OdCmTransparency transparency;
    OdDb::LineWeight lineWeight = OdDb::LineWeight(-1);
    OdDbStub* material = nullptr;
    OdInt64 marker = 0;
    bool selectionGeom = false;
    OdUInt32 drawFlags = 0;
    OdUInt32 selectionFlags = 0;
  };
  const Values& values() const { return m_values; }

  void setTrueColor(const OdCmEntityColor& color) override { m_values.trueColor = color; }
  OdCmEntityColor trueColor() const override { return m_values.trueColor; }
  void setColor(OdUInt16 colorIndex) override { m_values.color = colorIndex; }
  OdUInt16 color() const override { return m_values.color; }
  void setFillType(OdGiFillType fillType) override { m_values.fillType = fillType; }
  OdGiFillType fillType() const override { return m_values.fillType; }
  void setTransparency(const OdCmTransparency& transparency) override { m_values.transparency = transparency; }
  OdCmTransparency transparency() const override { return m_values.transparency; }
  void setLineWeight(OdDb::LineWeight lineWeight) override { m_values.lineWeight = lineWeight; }
  OdDb::LineWeight lineWeight() const override { return m_values.lineWeight; }
  void setMaterial(OdDbStub* materialId) override { m_values.material = materialId; }
  OdDbStub* material() const override { return m_values.material; }
  void setSelectionMarker(OdInt64 marker) override { m_values.marker = marker; }
  OdInt64 selectionMarker() const override { return m_values.marker; }
  void setSelectionGeom(bool selectionFlag) override { m_values.selectionGeom = selectionFlag; }
  bool selectionGeom() const override { return m_values.selectionGeom; }
  void setDrawFlags(OdUInt32 drawFlags) override { m_values.drawFlags = drawFlags; }
  OdUInt32 drawFlags() const override { return m_values.drawFlags; }
  void setSelectionFlags(OdUInt32 selectionFlags) override { m_values.selectionFlags = selectionFlags; }
  OdUInt32 selectionFlags() const override { return m_values.selectionFlags; }

private:
  Values m_values;
};

// One recorded primitive. Points are as given, in the coordinates of the
// model transform recorded with them; circles and arcs keep their centre,
// radius, normal, start vector and sweep (the three-point forms their
// points), plines their vertices in world coordinates with the bulges,
// NURBS and elliptical arcs a copy of the curve.
struct SDK_EXPORT OdGiRecordedPrimitive
{
  // Tells a reader which fields were filled; the others keep their defaults. points is empty for
  // kCircle, kCircularArc, kNurbs and kEllipArc.
  enum Kind
  {
    kCircle,
    kCircle3Points,
    kCircularArc,
    kCircularArc3Points,
    kPolyline,
    kPolygon,
    kPline,
    kNurbs,
    kEllipArc,
    kMesh,
    kShell,
    kPolylineEye,
    kPolygonEye
  };
  Kind kind = kPolyline;
  OdGePoint3dArray points;
  // Filled for kPline alone: bulges[i] belongs to the segment from points[i] to points[i + 1], so
  // there is one fewer than the points.
  OdGeDoubleArray bulges;
  bool closed = false;
  OdGePoint3d center;
  double radius = 0.0;
  OdGeVector3d normal;
  OdGeVector3d startVector;
  double sweep = 0.0;
  OdGiArcType arcType = kOdGiArcSimple;
  // Null for kinds other than kNurbs and kEllipArc. Copying the primitive copies the pointer and
  // not the curve, so a change made through one copy shows in the others.
  std::shared_ptr<OdGeCurve3d> pCurve;
  // For kMesh two entries, rows then columns; for kShell the face list as it was given.
  OdIntArray faces;
  // Not applied to points by the recorder; a reader who wants them outside the pushed transforms
  // must multiply by it.
  OdGeMatrix3d transform;
  OdGiRecordingTraits::Values traits;
};

// Records into a list shared with its draw context, or hands each primitive
// to record as it is drawn.
template <class Base>
class OdGiRecordingGeometryImpl : public Base
{
public:
  // Keeps the address of the list and a reference to the traits, copying neither, so both must
  // outlive this object.
  OdGiRecordingGeometryImpl(std::vector<OdGiRecordedPrimitive>& primitives, const OdGiRecordingTraits& traits)
    : m_pPrimitives(&primitives), m_traits(traits)
  {
  }

  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
  {
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kCircle);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    record(p);
  }
  void circle(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c) override
  {
    // The circle through the points is not worked out: center, radius and normal keep their
    // defaults.
    record(make(OdGiRecordedPrimitive::kCircle3Points, {a, b, c}));
  }
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override
  {
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kCircularArc);
    p.center = center;
    p.radius = radius;
    p.normal = normal;
    p.startVector = startVector;
    p.sweep = sweepAngle;
    p.arcType = arcType;
    record(p);
  }
  void circularArc(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, OdGiArcType arcType) override
  {
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kCircularArc3Points, {a, b, c});
    p.arcType = arcType;
    record(p);
  }
  void polyline(OdInt32 n, const OdGePoint3d* vertices, const OdGeVector3d* pNormal, OdInt64) override
  {
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kPolyline, vertices, n);
    if (pNormal)
      p.normal = *pNormal;
    record(p);
  }
  void polygon(OdInt32 n, const OdGePoint3d* vertices) override
  {
    record(make(OdGiRecordedPrimitive::kPolygon, vertices, n));
  }
  void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override
  {
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kPline);
    // The polyline gives its vertices as 2D points in its own plane; this matrix, with the
    // elevation as z, takes them to the world. With normal Z and elevation 5, vertex (1, 2)
    // becomes (1, 2, 5).
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(polyline.normal());
    const unsigned int n = polyline.numVerts();
    // An open polyline of n vertices has n - 1 segments; a closed one has n, the last running back
    // to vertex 0. The test for 0 keeps the unsigned n - 1 from wrapping.
    const unsigned int segments = n == 0 ? 0 : (polyline.isClosed() ? n : n - 1);
    // A numSegs of 0 means every segment from fromIndex on; too large a count is cut at the last
    // segment. With 5 open vertices, fromIndex 1 and numSegs 2, end is min(4, 3) = 3, so vertices
    // 1, 2 and 3 are recorded with the bulges of 1 and 2.
    const unsigned int end = numSegs ? std::min(segments, fromIndex + numSegs) : segments;
    // Runs through end itself, since a run of segments has one more point than segments. On a
    // closed polyline i can reach n, which i % n takes back to vertex 0; n is tested because a
    // remainder by 0 is undefined. A fromIndex beyond end gives a pline without points, which is
    // still recorded.
    for (unsigned int i = fromIndex; n && i <= end; ++i)
    {
      OdGePoint2d q;
      polyline.getPointAt(i % n, q);
      p.points.append(toWorld * OdGePoint3d(q.x, q.y, polyline.elevation()));
      if (i < end)
        p.bulges.append(polyline.getBulgeAt(i % n));
    }
    p.normal = polyline.normal();
    // True only when the whole loop was asked for. A closed square drawn whole gives 5 points, the
    // first repeated as the last, and 4 bulges; drawn from index 1 it gives vertices 1, 2, 3 and 0
    // and counts as open.
    p.closed = polyline.isClosed() && fromIndex == 0 && end == segments;
    record(p);
  }
  void nurbs(const OdGeNurbCurve3d& curve) override { record(makeCurve(OdGiRecordedPrimitive::kNurbs, curve)); }
  void ellipArc(const OdGeEllipArc3d& arc, const OdGePoint3d*, OdGiArcType arcType) override
  {
    OdGiRecordedPrimitive p = makeCurve(OdGiRecordedPrimitive::kEllipArc, arc);
    p.arcType = arcType;
    record(p);
  }
  void mesh(OdInt32 rows, OdInt32 columns, const OdGePoint3d* vertices) override
  {
    // A mesh of 3 rows and 4 columns records 12 points and faces {3, 4}.
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kMesh, vertices, rows * columns);
    p.faces.append(rows);
    p.faces.append(columns);
    record(p);
  }
  void shell(OdInt32 n, const OdGePoint3d* vertices, OdInt32 faceListSize, const OdInt32* faceList) override
  {
    OdGiRecordedPrimitive p = make(OdGiRecordedPrimitive::kShell, vertices, n);
    // Copied flat, counts and indices mixed as given: one triangle is {3, 0, 1, 2}, and a negative
    // count starts a hole.
    for (OdInt32 i = 0; i < faceListSize; ++i)
      p.faces.append(faceList[i]);
    record(p);
  }
  void pushModelTransform(const OdGeMatrix3d& xMat) override
  {
    // The stack holds products and not the single matrices, so a pop restores the outer transform
    // without an inverse. Pushing A, then B, leaves {A, A * B}; B, the inner one, acts on a point
    // first.
    m_transforms.push_back(currentTransform() * xMat);
  }
  void popModelTransform() override
  {
    if (!m_transforms.empty())
      m_transforms.pop_back();
  }

  // The product of the transforms pushed and not popped.
  OdGeMatrix3d currentTransform() const
  {
    return m_transforms.empty() ? OdGeMatrix3d::kIdentity : m_transforms.back();
  }

protected:
  // Hands every primitive to record.
  explicit OdGiRecordingGeometryImpl(const OdGiRecordingTraits& traits) : m_traits(traits) {}

  // A primitive with the traits and the transform in force.
  OdGiRecordedPrimitive make(OdGiRecordedPrimitive::Kind kind, const OdGePoint3d* vertices = nullptr,
                             OdInt32 n = 0) const
  {
    // The vertices are copied, so the caller's array may go once the call returns. Null vertices
    // or a count of 0 or less give a primitive without points.
    OdGiRecordedPrimitive p;
    p.kind = kind;
    p.transform = currentTransform();
    p.traits = m_traits.values();
    for (OdInt32 i = 0; vertices && i < n; ++i)
      p.points.append(vertices[i]);
    return p;
  }
  OdGiRecordedPrimitive make(OdGiRecordedPrimitive::Kind kind, std::initializer_list<OdGePoint3d> points) const
  {
    return make(kind, points.begin(), OdInt32(points.size()));
  }
  // Appends the primitive to the list.
  virtual void record(const OdGiRecordedPrimitive& primitive) { m_pPrimitives->push_back(primitive); }

private:
  OdGiRecordedPrimitive makeCurve(OdGiRecordedPrimitive::Kind kind, const OdGeCurve3d& curve) const
  {
    OdGiRecordedPrimitive p = make(kind);
    // The shared pointer takes over the new curve and deletes it with the last copy of the
    // primitive; the caller's curve may change or go after the call.
    p.pCurve.reset(static_cast<OdGeCurve3d*>(curve.copy()));
    return p;
  }

  // Null after the constructor that takes only traits. This class's record writes through it, so a
  // class using that constructor must override record.
  std::vector<OdGiRecordedPrimitive>* m_pPrimitives = nullptr;
  const OdGiRecordingTraits& m_traits;
  std::vector<OdGeMatrix3d> m_transforms;
};

// What the draw contexts below share: traits, regeneration type, dragging
// flag, context and deviation.
template <class Base>
class OdGiDrawContextImpl : public Base
{
public:
  OdGiSubEntityTraits& subEntityTraits() const override { return m_traits; }
  OdGiRegenType regenType() const override { return m_regenType; }
  bool regenAbort() const override { return false; }
  bool isDragging() const override { return m_dragging; }
  OdGiContext* context() const override { return m_pContext; }
  double deviation(OdGiDeviationType deviationType, const OdGePoint3d&) const override
  {
    // The point plays no part: a type has one deviation everywhere. The type serves directly as
    // the index, so it must lie between 0 and kOdGiMaxDevForFacet.
    return m_deviations[deviationType];
  }
  OdUInt32 numberOfIsolines() const override { return 4; }

  void setRegenType(OdGiRegenType regenType) { m_regenType = regenType; }
  void setDragging(bool dragging) { m_dragging = dragging; }
  // Not owned.
  void setContext(OdGiContext* pContext) { m_pContext = pContext; }
  // Every type's deviation, or one type's.
  void setDeviation(double deviation) { std::fill(std::begin(m_deviations), std::end(m_deviations), deviation); }
  void setDeviation(OdGiDeviationType deviationType, double deviation) { m_deviations[deviationType] = deviation; }

  // Counting does nothing, so a smart pointer to the context does not delete it; its owner must
  // keep it alive longer than such pointers.
  void addRef() override {}
  void release() override {}

protected:
  // Mutable because subEntityTraits() is const but answers a reference through which drawables set
  // traits. Nothing here resets them between one drawable and the next.
  mutable OdStaticRxObject<OdGiRecordingTraits> m_traits;

private:
  OdGiRegenType m_regenType = kOdGiStandardDisplay;
  bool m_dragging = false;
  OdGiContext* m_pContext = nullptr;
  // Five values are listed; a type added to the enumeration past them would start at 0 here, not
  // at 1e-3.
  double m_deviations[kOdGiMaxDevForFacet + 1] = {1e-3, 1e-3, 1e-3, 1e-3, 1e-3};
};

// The draw context of a world draw, as vectorizers derive from it.
typedef OdGiDrawContextImpl<OdGiWorldDraw> OdGiWorldDrawImpl;

// Draws nothing; its traits keep what is set.
class SDK_EXPORT OdGiEmptyWorldDraw : public OdGiDrawContextImpl<OdGiWorldDraw>
{
public:
  OdGiGeometry& rawGeometry() const override { return geometry(); }
  OdGiWorldGeometry& geometry() const override { return m_geometry; }
  // Draws the drawable into this context, and so every drawable it nests.
  bool draw(const OdGiDrawable* pDrawable) { return pDrawable && pDrawable->worldDraw(this); }

private:
  mutable OdStaticRxObject<OdGiEmptyGeometryImpl<OdGiWorldGeometry>> m_geometry;
};

// Passed to a drawable's worldDraw, which sets traits through subEntityTraits() and draws through
// geometry(); primitives() then gives the results in drawing order. Drawings add up until clear().
class SDK_EXPORT OdGiRecordingWorldDraw : public OdGiDrawContextImpl<OdGiWorldDraw>
{
public:
  OdGiGeometry& rawGeometry() const override { return geometry(); }
  OdGiWorldGeometry& geometry() const override { return m_geometry; }
  const std::vector<OdGiRecordedPrimitive>& primitives() const { return m_primitives; }
  // Empties the list alone: traits and deviations stay, and a transform pushed but not popped
  // carries into the next drawing.
  void clear() { m_primitives.clear(); }

private:
  std::vector<OdGiRecordedPrimitive> m_primitives;
  mutable OdStaticRxObject<OdGiRecordingGeometryImpl<OdGiWorldGeometry>> m_geometry{m_primitives, m_traits};
};

// A viewport whose matrices and pixel density are set by hand; the world
// and the model coincide.
class SDK_EXPORT OdGiFixedViewport : public OdGiViewport
{
public:
  OdGeMatrix3d getModelToEyeTransform() const override { return m_worldToEye; }
  // Inverted anew at each call; the matrix set must have an inverse.
  OdGeMatrix3d getEyeToModelTransform() const override { return m_worldToEye.inverse(); }
  OdGeMatrix3d getWorldToEyeTransform() const override { return m_worldToEye; }
  OdGeMatrix3d getEyeToWorldTransform() const override { return m_worldToEye.inverse(); }
  bool isPerspective() const override { return false; }
  void getNumPixelsInUnitSquare(const OdGePoint3d&, OdGePoint2d& pixelArea, bool) const override
  {
    pixelArea = m_pixels;
  }
  // The view direction points from the target to the camera, and its length is their distance:
  // target (0, 0, 0) and direction (0, 0, 10) put the camera at (0, 0, 10).
  OdGePoint3d getCameraLocation() const override { return m_target + m_viewDir; }
  OdGePoint3d getCameraTarget() const override { return m_target; }
  OdGeVector3d getCameraUpVector() const override { return m_up; }
  OdGeVector3d viewDir() const override { return m_viewDir; }

  void addRef() override {}
  void release() override {}

  void setWorldToEye(const OdGeMatrix3d& worldToEye) { m_worldToEye = worldToEye; }
  void setPixelsInUnitSquare(const OdGePoint2d& pixels) { m_pixels = pixels; }
  // Stores the vectors as given and leaves the world-to-eye matrix alone, so a caller who needs
  // the two to agree must set the matrix as well.
  void setCamera(const OdGePoint3d& target, const OdGeVector3d& viewDir, const OdGeVector3d& up)
  {
    m_target = target;
    m_viewDir = viewDir;
    m_up = up;
  }

private:
  OdGeMatrix3d m_worldToEye;
  OdGePoint2d m_pixels{1.0, 1.0};
  OdGePoint3d m_target;
  OdGeVector3d m_viewDir = OdGeVector3d::kZAxis;
  OdGeVector3d m_up = OdGeVector3d::kYAxis;
};

// Records as the world draw does, for code that draws per viewport; the caller sets the viewport
// up through fixedViewport() before drawing.
class SDK_EXPORT OdGiRecordingViewportDraw : public OdGiDrawContextImpl<OdGiViewportDraw>
{
public:
  OdGiGeometry& rawGeometry() const override { return geometry(); }
  OdGiViewportGeometry& geometry() const override { return m_geometry; }
  OdGiViewport& viewport() const override { return m_viewport; }
  OdUInt32 sequenceNumber() const override { return 0; }
  OdGiFixedViewport& fixedViewport() { return m_viewport; }
  const std::vector<OdGiRecordedPrimitive>& primitives() const { return m_primitives; }
  void clear() { m_primitives.clear(); }

private:
  // Eye-coordinate primitives are recorded as given.
  class Geometry : public OdGiRecordingGeometryImpl<OdGiViewportGeometry>
  {
  public:
    using OdGiRecordingGeometryImpl::OdGiRecordingGeometryImpl;
    void polylineEye(OdUInt32 n, const OdGePoint3d* vertices) override
    {
      // The model transform in force is stamped on eye primitives too, so a reader must go by the
      // kind before applying it to the points.
      record(make(OdGiRecordedPrimitive::kPolylineEye, vertices, OdInt32(n)));
    }
    void polygonEye(OdUInt32 n, const OdGePoint3d* vertices) override
    {
      record(make(OdGiRecordedPrimitive::kPolygonEye, vertices, OdInt32(n)));
    }
  };

  std::vector<OdGiRecordedPrimitive> m_primitives;
  mutable OdStaticRxObject<Geometry> m_geometry{m_primitives, m_traits};
  mutable OdStaticRxObject<OdGiFixedViewport> m_viewport;
};
