// Whether two circular or elliptical arcs are the two parts of one whole
// curve (type 1: the second runs from the first's end back to its start on
// the other side), the two arcs between the same ends (type 2), or the same
// arc (type 3). Any other type relates nothing. The arcs must share their
// centre in every relation.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeTol.h"
#include "ge/GeX.h"

class OdDbArc;
class OdDbCircle;
class OdDbEllipse;
class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;

namespace WyCurvesHelper
{
HALDEMOR_EXPORT bool CompareArcs(const OdDbArc* pFirst, const OdDbArc* pSecond, OdGeX::ArcComparisonType type, const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdDbEllipse* pFirst, const OdDbEllipse* pSecond, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdDbArc* pFirst, const OdDbEllipse* pSecond, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdDbCircle* pFirst, const OdDbEllipse* pSecond, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdGeCircArc2d& first, const OdGeCircArc2d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdGeCircArc3d& first, const OdGeCircArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdGeEllipArc2d& first, const OdGeEllipArc2d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdGeEllipArc3d& first, const OdGeEllipArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdDbArc* pFirst, const OdGeCircArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
HALDEMOR_EXPORT bool CompareArcs(const OdDbEllipse* pFirst, const OdGeEllipArc3d& second, OdGeX::ArcComparisonType type,
                 const OdGeTol& tol);
} // namespace WyCurvesHelper
