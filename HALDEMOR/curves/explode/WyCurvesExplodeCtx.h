// Explode contexts: what an explosion found out about its chain of pieces as
// a whole (the rays beyond both ends, the first and last usable pieces and
// the piece count, its tolerance, the vertex after the last piece), kept
// next to the array of pieces. Readers look at m_nParts only; the fields of
// a part whose bit is clear are stale.
#pragma once
#include "HaldemorExport.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbRay.h"
#include "ge/GeArrays.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "ge/GeTol.h"

namespace WyCurvesHelper
{
// Explode flags, and the same bits as the parts of a context.
enum ExplodeFlags : int
{
  kExplodeStartRay = 1,
  kExplodeEndRay = 2,
  // First and last usable positions and the piece count.
  kExplodeSegments = 4,
  // The parameters of a spline's sample points.
  kExplodeValues = 8,
  // The tolerance and the two numeric parameters.
  kExplodeTolerance = 16,
  // Bulge and widths of the vertex after the last piece.
  kExplodeVertex = 32,
  // As a flag: drop degenerate pieces. As a part: a mark that Assign
  // always carries over.
  kExplodeDropDegenerate = 64,
  // What the cached explosions use when their caller names no flags.
  kExplodeDefault = kExplodeStartRay | kExplodeEndRay | kExplodeSegments | kExplodeTolerance | kExplodeVertex
};

struct DbExplodeCtx;

// The fields every context has; Ray is the form its rays take.
template <class Ray>
struct ExplodeCtxFields
{
  int m_nParts = 0;
  Ray m_startRay;
  Ray m_endRay;
  int m_nFirstSegment = -1;
  int m_nLastSegment = -1;
  unsigned int m_nSegments = 0;
  OdGeDoubleArray m_values;
  double m_dBulge = 0.0;
  double m_dStartWidth = 0.0;
  double m_dEndWidth = 0.0;
  OdGeTol m_tol{0.0, 0.0};
  double m_dValue1 = 0.0;
  double m_dValue2 = 0.0;
};

// The side results of an explosion into planar pieces.
struct HALDEMOR_EXPORT GeExplodeCtx : ExplodeCtxFields<OdGeRay2d>
{
  GeExplodeCtx();

  // Takes the parts that both the argument and the source's mask have.
  void Assign(const GeExplodeCtx& source, int parts);
};

// The side results of an explosion into pieces in space.
struct HALDEMOR_EXPORT GeExplodeCtx3d : ExplodeCtxFields<OdGeRay3d>
{
  GeExplodeCtx3d();

  void Assign(const GeExplodeCtx3d& source, int parts);
  // The rays from the ray entities' base points and unit directions.
  void Assign(const DbExplodeCtx& source, int parts);
};

// The side results of an explosion into database lines and arcs; its rays
// are ray entities of no database, null until a ray is carried in.
struct HALDEMOR_EXPORT DbExplodeCtx : ExplodeCtxFields<OdDbRayPtr>
{
  // Moves the target's ray entities in place (making them when null), so
  // that a context sharing them sees the new rays too.
  void Assign(const GeExplodeCtx3d& source, int parts);
  // The target shares the source's ray entities.
  void Assign(const DbExplodeCtx& source, int parts);
};

// Resets the context and fills the parts asked for from the explosion's
// records (pRecords may be null; a position of -1 names no record). A ray
// that cannot be made leaves its bit clear and turns its position into -1.
// The list always ends empty.
HALDEMOR_EXPORT void _InitExplodeContext(GeExplodeCtx& ctx, int parts, const GePolylineSegment2d* pRecords, int firstSegment,
                         int lastSegment, unsigned int segments, double bulge, double startWidth, double endWidth,
                         const OdGeTol& tol, double value1, double value2);
HALDEMOR_EXPORT void _InitExplodeContext(GeExplodeCtx3d& ctx, int parts, const GePolylineSegment3d* pRecords, int firstSegment,
                         int lastSegment, unsigned int segments, double bulge, double startWidth, double endWidth,
                         const OdGeTol& tol, double value1, double value2);
} // namespace WyCurvesHelper
