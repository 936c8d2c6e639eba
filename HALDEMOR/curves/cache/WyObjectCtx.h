// Curve contexts of the object cache: what the cache keeps for one database
// curve, with a flag word that says which records hold data and a reset by
// the same bits. This header has the abstract context, the records every
// context has and the contexts of arcs and circles; those of ellipses,
// polylines and splines are in curves/cache/WyObjectCtxCurves.h.
#pragma once
#include "HaldemorExport.h"
#include "fm/FMContour2D.h"
#include "fm/FMSegment2D.h"
#include "ge/GeArrays.h"
#include "ge/GeExtents3d.h"
#include "ge/GeInterval.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"
#include "root/OdTypes.h"

class CWyObjectManager;
class OdDbObject;

class HALDEMOR_EXPORT CWyObjectCtx
{
public:
  enum ObjType : int
  {
    kObjNone = -1,
    kObjArc = 1,
    kObjCircle = 2,
    kObjEllipse = 3,
    kObjPolyline = 4,
    kObj2dPolyline = 5,
    kObj3dPolyline = 6,
    kObjSpline = 7
  };

  // Context types; they pick the context class.
  enum
  {
    kCtxNone = -1,
    kCtxArc = 1,
    kCtxEllipse = 2,
    kCtxPolyline = 3,
    kCtxSpline = 4
  };

  // Reset bits; the same values are the presence bits of the context flags.
  enum
  {
    kResetExtents = 1,
    kResetSubObjects = 2,
    kResetSamplePoints = 4,
    kResetAecGeometry = 8,
    kResetExploded2d = 16,
    kResetExploded3d = 32,
    kResetConvertedDbSpline = 64,
    kResetCurveArea2d = 128,
    kResetAll = -1
  };

  struct Extents
  {
    void Reset();

    OdGeExtents3d m_extents;
    OdGeExtents3d m_extents2;
    int m_value = 0;
  };

  struct SamplePoints
  {
    // Empties the arrays in place, so that refilling them allocates nothing.
    void Reset();

    OdGePoint3dArray m_points;
    OdGeDoubleArray m_params;
    OdGeInterval m_interval{0.0, 0.0, 1e-12};
    OdGeTol m_tol{0.0, 0.0};
    double m_dist1 = 0.0;
    double m_dist2 = 0.0;
  };

  struct AecGeometry
  {
    void Reset();

    OdArray<FacetModeler::Segment2D> m_segments;
    OdArray<FacetModeler::Contour2D> m_contours;
  };

  CWyObjectCtx() = default;
  CWyObjectCtx(const CWyObjectCtx&) = delete;
  CWyObjectCtx& operator=(const CWyObjectCtx&) = delete;
  virtual ~CWyObjectCtx() = 0;

  virtual bool IsEmpty() const = 0;
  virtual OdUInt64 GetCtxNestLevel() const = 0;
  // True when something was reset; *pDone (when given) gets the reset bits
  // of the data that went. Derived resets run this common part first.
  virtual bool Reset(int flags, int* pDone) = 0;
  virtual int GetCtxType() const = 0;
  virtual ObjType GetObjType() const = 0;
  virtual int GetCtxFlags() const = 0;
  virtual void SetCtxFlags(int flags) = 0;
  virtual void ResetCtxFlags(int bits) = 0;
  virtual Extents* GetExtents() = 0;
  virtual const Extents* GetExtents() const = 0;
  virtual SamplePoints* GetSamplePoints() = 0;
  virtual const SamplePoints* GetSamplePoints() const = 0;
  virtual AecGeometry* GetAecGeometry() = 0;
  virtual const AecGeometry* GetAecGeometry() const = 0;

  // The context type of the object's class (arc, circle, ellipse, the three
  // polylines, spline, tested in that order by kind), kCtxNone for others;
  // *pObjType, when given, gets the object type.
  static int GetCtxType(const OdDbObject* pObject, ObjType* pObjType);
  static CWyObjectManager* GetObjectManager();
};

// The data that every context has, and the accessors over it.
class HALDEMOR_EXPORT CWyObjectCtxCommon : public CWyObjectCtx
{
public:
  bool IsEmpty() const override { return m_ctxFlags == 0; }
  OdUInt64 GetCtxNestLevel() const override { return m_nestLevel; }
  bool Reset(int flags, int* pDone) override { return CWyObjectCtx::Reset(flags, pDone); }
  int GetCtxFlags() const override { return m_ctxFlags; }
  void SetCtxFlags(int flags) override { m_ctxFlags = flags; }
  void ResetCtxFlags(int bits) override { m_ctxFlags &= ~bits; }
  Extents* GetExtents() override { return &m_extents; }
  const Extents* GetExtents() const override { return &m_extents; }
  SamplePoints* GetSamplePoints() override { return &m_samplePoints; }
  const SamplePoints* GetSamplePoints() const override { return &m_samplePoints; }
  AecGeometry* GetAecGeometry() override { return &m_aecGeometry; }
  const AecGeometry* GetAecGeometry() const override { return &m_aecGeometry; }

protected:
  explicit CWyObjectCtxCommon(OdUInt64 nestLevel) : m_nestLevel(nestLevel) {}

private:
  OdUInt64 m_nestLevel;
  int m_ctxFlags = 0;
  Extents m_extents;
  SamplePoints m_samplePoints;
  AecGeometry m_aecGeometry;
};

class HALDEMOR_EXPORT CWyArcCtx : public CWyObjectCtxCommon
{
public:
  explicit CWyArcCtx(OdUInt64 nestLevel) : CWyObjectCtxCommon(nestLevel) {}
  int GetCtxType() const override { return kCtxArc; }
  ObjType GetObjType() const override { return kObjArc; }
};

class HALDEMOR_EXPORT CWyCircleCtx : public CWyObjectCtxCommon
{
public:
  explicit CWyCircleCtx(OdUInt64 nestLevel) : CWyObjectCtxCommon(nestLevel) {}
  int GetCtxType() const override { return kCtxArc; }
  ObjType GetObjType() const override { return kObjCircle; }
};
