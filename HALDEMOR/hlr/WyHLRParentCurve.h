// One exact source curve of the hidden-line model (a circle or arc, an
// ellipse or elliptical arc, a line segment or a spline) with the polylines
// it was tessellated into as its children. After the visibility test the
// visible point pairs of the children, and of the parent curves found to lie
// on the same carrier, are mapped onto the curve's parameter and joined, so
// that the results are pieces of the exact curve, not polylines.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeCurve3d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "gi/GiHlrResults.h"
#include "hlr/WyHLREntityChild.h"
#include "hlr/WyHLRIntervalJoiner.h"
#include "root/OdArray.h"
#include "root/SharedPtr.h"

class OdDbDatabase;

namespace WyHLR
{
class Curve;

typedef OdArray<OdSharedPtr<OdGeCurve3d>, OdObjectsAllocator<OdSharedPtr<OdGeCurve3d>>> GeCurvePtrArray;

// The angle tolerance, in radians, of a facet resolution (clamped to
// [0.01, 10]): about 30 degrees at 0.01, 12.342 at 1, 3.5131 at 10.
HALDEMOR_EXPORT double GetAngleToleranceFromFacetRes(double facetRes);

class HALDEMOR_EXPORT ParentCurve : public ParentObject
{
public:
  // Joining state.
  enum State
  {
    kNew = 0,
    kDbCurveMade = 1,
    kJoined = 2
  };

  // Keeps its own geometry made from the curve (none for kinds it does not
  // know, or a null curve); a circular elliptical arc becomes a circular
  // arc that starts at angle 0 at the ellipse's start point.
  ParentCurve(OdGiHlrResults::Traits* pTraits, const OdGeCurve3d* pCurve);
  // Deletes the children and the geometry; references are not touched.
  ~ParentCurve() override;
  ParentCurve(const ParentCurve&) = delete;
  ParentCurve& operator=(const ParentCurve&) = delete;

  void AppendCurve(Curve* pCurve) override;
  // Fills the joiner from the visible point pairs of the children of this
  // curve and of its references; once. The database (may be null) gives the
  // drawing's facet resolution. True in every case.
  virtual bool Join(OdDbDatabase* pDb) const;
  // Appends the visible (or hidden) pieces as new geometry curves, joining
  // first when that has not happened; straight segments of the children's
  // pairs when there is no exact geometry. True in every case.
  virtual bool GetResultCurves(OdDbDatabase* pDb, GeCurvePtrArray& curves, bool visible) const;
  // Whether the two lie on one carrier: arcs as their circles or ellipses,
  // splines never. The tolerance bounds the distance of centres and radii.
  virtual bool IsEqualTo(const ParentCurve* pOther, const OdGeTol& tol) const;

  const OdGeCurve3d* GetCurve() const { return m_pCurve; }
  // The database copy of the geometry, made on the first call (not locked:
  // the first call for one curve comes from one thread); null without it.
  OdDbCurvePtr GetDbCurve() const;
  // The extents of the database copy; empty until it is made.
  const OdGeExtents3d& GetExtents() const { return m_extents; }
  OdArray<Curve*>& GetChildren() { return m_children; }
  const OdArray<Curve*>& GetChildren() const { return m_children; }
  OdGiHlrResults::Traits* GetTraits() const { return m_pTraits; }

  // Null is not appended; duplicates are not looked for.
  void AppendReference(ParentCurve* pCurve);
  // The first occurrence only.
  void RemoveReference(ParentCurve* pCurve);
  void ClearReferences() { m_references.clear(); }
  const OdArray<ParentCurve*>& GetReferences() const { return m_references; }

  // Links every two curves of the list that are equal within the tolerance,
  // each into the other's references, comparing each curve only with those
  // whose boxes meet its own, on the threads of the thread-pool service.
  // Makes the database copy of every curve with geometry on the calling
  // thread first.
  static void FindReferences(const std::vector<ParentCurve*>& curves, const OdGeTol& tolerance);

  int GetState() const { return m_state; }
  const IntervalJoiner& GetJoiner() const { return m_joiner; }

private:
  // The visible parameter pairs of one parent curve's children.
  void collectPairs(const ParentCurve& from, bool isReference, const OdDbCurve& dbCurve, double s, double e,
                    GeIntervalArray& pairs) const;
  // The minimum length of a piece: an angle for circles and ellipses.
  double minimumPieceLength(OdDbDatabase* pDb, double pointTol) const;
  // The database pieces of the joiner's intervals (or their gaps).
  void pieces(const OdDbCurvePtr& pDbCurve, bool visible, OdArray<OdDbCurvePtr>& out) const;

  OdGeCurve3d* m_pCurve = nullptr;
  mutable OdDbCurvePtr m_pDbCurve;
  mutable OdGeExtents3d m_extents;
  OdArray<Curve*> m_children;
  OdGiHlrResults::Traits* m_pTraits;
  OdArray<ParentCurve*> m_references;
  mutable IntervalJoiner m_joiner;
  mutable int m_state = kNew;
};

// The parent curve of merged silhouette pieces: its children lie at one
// elevation, which it stamps onto their points before joining.
class HALDEMOR_EXPORT ProjectedParentCurve : public ParentCurve
{
public:
  ProjectedParentCurve(OdGiHlrResults::Traits* pTraits, double elevation, const OdGeCurve3d* pCurve);
  ~ProjectedParentCurve() override;

  bool Join(OdDbDatabase* pDb) const override;
  double GetElevation() const { return m_elevation; }

private:
  double m_elevation;
};
} // namespace WyHLR
