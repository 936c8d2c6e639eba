// The contexts of ellipses, polylines and splines: besides the common
// records they keep explosions into database curves and into geometry
// pieces, converted geometry curves and a flag word of their own for them.
#pragma once
#include "HaldemorExport.h"
#include "core/WyCurvesCore.h"
#include "curves/explode/WyCurvesExplodeCtx.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/cache/WyObjectCtx.h"
#include "db/entities/DbSpline.h"
#include "db/core/OdDb.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve2d.h"
#include "ge/GeNurbCurve3d.h"
#include "ge/GePlane.h"
#include "ge/GePolyline2d.h"
#include "ge/GePolyline3d.h"

// What the three classes share: the object flags, the sub-objects and the
// two explosions into geometry pieces.
class HALDEMOR_EXPORT CWyCurveCtxCommon : public CWyObjectCtxCommon
{
public:
  // The explosion into database curves. Each entry holds a reference to its
  // curve, which carries a context of its own one level deeper.
  struct ExplodedToSubObjects
  {
    OdArray<WyCurvesHelper::DbPolylineSegment> m_segments;
    WyCurvesHelper::DbExplodeCtx m_ctx;
    OdDb::Planarity m_planarity = OdDb::kNonPlanar;
    OdGePlane m_plane;
    bool m_valid = false;
  };

  template <class Segment, class ExplodeCtx>
  struct ExplodedObj
  {
    // Back to the state of a new record; plane and planarity stay, as they
    // mean nothing while the record is not valid.
    void Reset()
    {
      m_segments.clear();
      m_ctx = ExplodeCtx();
      m_options = 0;
      m_valid = false;
    }

    OdArray<Segment> m_segments;
    ExplodeCtx m_ctx;
    int m_options = 0;
    OdDb::Planarity m_planarity = OdDb::kNonPlanar;
    OdGePlane m_plane;
    bool m_valid = false;
  };
  typedef ExplodedObj<WyCurvesHelper::GePolylineSegment2d, WyCurvesHelper::GeExplodeCtx> ExplodedObj2d;
  typedef ExplodedObj<WyCurvesHelper::GePolylineSegment3d, WyCurvesHelper::GeExplodeCtx3d> ExplodedObj3d;

  // Object flags, the presence bits of the class's own records.
  enum
  {
    kObjFlagExploded2d = 1,
    kObjFlagExploded3d = 2,
    // The converted database spline of a polyline, the area of a spline.
    kObjFlagOwnRecord = 4
  };

  bool IsEmpty() const override { return GetCtxFlags() == 0 && m_objFlags == 0; }
  // The common part, the sub-objects, the explosions, then the class's own
  // record (ResetOwn).
  bool Reset(int flags, int* pDone) override;

  int GetObjFlags() const { return m_objFlags; }
  void SetObjFlags(int flags) { m_objFlags = flags; }
  void ResetObjFlags(int bits) { m_objFlags &= ~bits; }
  ExplodedToSubObjects* GetExplodedToSubObjects() { return &m_subObjects; }
  const ExplodedToSubObjects* GetExplodedToSubObjects() const { return &m_subObjects; }
  ExplodedObj2d* GetExplodedObj2d() { return &m_exploded2d; }
  const ExplodedObj2d* GetExplodedObj2d() const { return &m_exploded2d; }
  ExplodedObj3d* GetExplodedObj3d() { return &m_exploded3d; }
  const ExplodedObj3d* GetExplodedObj3d() const { return &m_exploded3d; }

protected:
  explicit CWyCurveCtxCommon(OdUInt64 nestLevel) : CWyObjectCtxCommon(nestLevel) {}

  // Whether a reset of the 3D explosion needs its object flag; a spline
  // context resets it whatever its flags say.
  virtual bool Exploded3dNeedsFlag() const { return true; }
  // The class's own record; true when it went, and *pDone has its bit.
  virtual bool ResetOwn(int flags, int* pDone) = 0;

private:
  bool ResetSubObjects(int* pDone);
  // Resets the record when asked to; true when it did.
  template <class Record>
  bool ResetExploded(Record& record, bool asked, int objFlag, int resetBit, int* pDone);

  int m_objFlags = 0;
  ExplodedToSubObjects m_subObjects;
  ExplodedObj2d m_exploded2d;
  ExplodedObj3d m_exploded3d;
};

// The geometry curves that a query converts the object into, as scratch.
template <class Ge2d, class Ge3d>
class TWyConvertedCurveCtx : public CWyCurveCtxCommon
{
public:
  Ge2d* GetConvertedGeObj2d() { return &m_converted2d; }
  const Ge2d* GetConvertedGeObj2d() const { return &m_converted2d; }
  Ge3d* GetConvertedGeObj3d() { return &m_converted3d; }
  const Ge3d* GetConvertedGeObj3d() const { return &m_converted3d; }

protected:
  explicit TWyConvertedCurveCtx(OdUInt64 nestLevel) : CWyCurveCtxCommon(nestLevel) {}

private:
  Ge2d m_converted2d;
  Ge3d m_converted3d;
  OdGePlane m_convertedPlane;
  bool m_convertedFlag = false;
};

class HALDEMOR_EXPORT CWyEllipseCtx : public TWyConvertedCurveCtx<OdGeEllipArc2d, OdGeEllipArc3d>
{
public:
  explicit CWyEllipseCtx(OdUInt64 nestLevel) : TWyConvertedCurveCtx(nestLevel) {}
  int GetCtxType() const override { return kCtxEllipse; }
  ObjType GetObjType() const override { return kObjEllipse; }

protected:
  bool ResetOwn(int, int*) override { return false; }
};

class HALDEMOR_EXPORT CWyPolylineCtx : public TWyConvertedCurveCtx<OdGePolyline2d, OdGePolyline3d>
{
public:
  // The database spline made from the polyline, with four values of its
  // users; no operation here fills them.
  struct ConvertedDbSpline
  {
    OdDbSplinePtr m_pSpline;
    OdUInt64 m_values[4] = {0, 0, 0, 0};
  };

  // The object type is that of the polyline's class (4, 5 or 6).
  CWyPolylineCtx(ObjType objType, OdUInt64 nestLevel) : TWyConvertedCurveCtx(nestLevel), m_objType(objType) {}
  int GetCtxType() const override { return kCtxPolyline; }
  ObjType GetObjType() const override { return m_objType; }

  ConvertedDbSpline* GetConvertedDbSpline() { return &m_convertedDbSpline; }
  const ConvertedDbSpline* GetConvertedDbSpline() const { return &m_convertedDbSpline; }

protected:
  bool ResetOwn(int flags, int* pDone) override;

private:
  ObjType m_objType;
  ConvertedDbSpline m_convertedDbSpline;
};

class HALDEMOR_EXPORT CWySplineCtx : public TWyConvertedCurveCtx<OdGeNurbCurve2d, OdGeNurbCurve3d>
{
public:
  explicit CWySplineCtx(OdUInt64 nestLevel) : TWyConvertedCurveCtx(nestLevel) {}
  int GetCtxType() const override { return kCtxSpline; }
  ObjType GetObjType() const override { return kObjSpline; }

  double* GetCurveArea2d() { return &m_curveArea2d; }
  const double* GetCurveArea2d() const { return &m_curveArea2d; }

protected:
  bool Exploded3dNeedsFlag() const override { return false; }
  bool ResetOwn(int flags, int* pDone) override;

private:
  double m_curveArea2d = 0.0;
};
