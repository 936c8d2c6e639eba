// Extension of database curves: a line into a ray or a construction line, a
// ray into a construction line, an arc into its circle and an elliptical arc
// into its full ellipse, each optionally with the new entity that shows the
// part the extension adds; and that added part alone. New entities are in no
// database and carry only geometry.
//
// forward: past the end, keeping the curve's sense; false: past the start.
// For the construction lines the flag says whether they keep the curve's
// direction. An added-part pointer, where given, drops what it held.
#pragma once
#include "HaldemorExport.h"
#include "curves/closest/WyCurvesExtendMask.h"
#include "ge/GeTol.h"
#include "root/SmartPtr.h"

class OdDbArc;
class OdDbCircle;
class OdDbCurve;
class OdDbEllipse;
class OdDbLine;
class OdDbObject;
class OdDbRay;
class OdDbSpline;
class OdDbXline;

namespace WyCurvesHelper
{
// False for a line of zero length within tol.
HALDEMOR_EXPORT bool ExtendDbObject(const OdDbLine* pLine, OdDbRay& ray, const OdGeTol& tol, OdSmartPtr<OdDbRay>* pAdded,
                    bool forward);
HALDEMOR_EXPORT bool ExtendDbObject(const OdDbLine* pLine, OdDbXline& xline, const OdGeTol& tol, OdSmartPtr<OdDbRay>* pAhead,
                    OdSmartPtr<OdDbRay>* pBehind, bool keepDirection);
// The added part is the ray behind the base point whatever the flag.
HALDEMOR_EXPORT bool ExtendDbObject(const OdDbRay* pRay, OdDbXline& xline, OdSmartPtr<OdDbRay>* pAdded, bool keepDirection);
// Backward, the circle and the added arc run about the reversed normal, the
// added arc from the arc's start point back to its end point. False for a
// closed arc or ellipse.
HALDEMOR_EXPORT bool ExtendDbObject(const OdDbArc* pArc, OdDbCircle& circle, OdSmartPtr<OdDbArc>* pAdded, bool forward);
HALDEMOR_EXPORT bool ExtendDbObject(const OdDbEllipse* pEllipse, OdDbEllipse& full, OdSmartPtr<OdDbEllipse>* pAdded,
                    bool forward);
// By class, under the mask's end bit (both bits turn a line into a
// construction line whose added part is only the ray past the end). A
// construction line or circle with the end bit comes back as the object
// itself unless copy is set, without it reversed. The result is replaced
// only on success, the added part always (empty after a failure). False for
// other classes.
HALDEMOR_EXPORT bool ExtendDbObject(const OdDbObject* pObject, OdSmartPtr<OdDbObject>& result, const OdGeTol& tol,
                    OdSmartPtr<OdDbObject>* pAdded, WyIntersect::ExtendPoint mask, bool copy);

// The added part alone, into the entity the pointer holds (a new one when it
// is empty).
HALDEMOR_EXPORT bool CreateDbObjectExtensionDiff(const OdDbLine* pLine, OdSmartPtr<OdDbRay>& ray, const OdGeTol& tol, bool forward);
HALDEMOR_EXPORT bool CreateDbObjectExtensionDiff(const OdDbRay* pRay, OdSmartPtr<OdDbRay>& ray, const OdGeTol& tol);
HALDEMOR_EXPORT bool CreateDbObjectExtensionDiff(const OdDbArc* pArc, OdSmartPtr<OdDbArc>& arc, bool forward);
HALDEMOR_EXPORT bool CreateDbObjectExtensionDiff(const OdDbEllipse* pEllipse, OdSmartPtr<OdDbEllipse>& ellipse, bool forward);
// The ray from the end (or start) along the tangent, pointing away from the
// curve; false when the spline cannot give its end data or its tangent
// there vanishes.
HALDEMOR_EXPORT bool CreateDbObjectExtensionDiff(const OdDbSpline* pSpline, OdSmartPtr<OdDbRay>& ray, bool atEnd);
// By class (lines, rays, arcs, ellipses, splines), always into a new entity;
// the caller's pointer is replaced only on success.
HALDEMOR_EXPORT bool CreateDbObjectExtensionDiff(const OdDbCurve* pCurve, OdSmartPtr<OdDbCurve>& added, const OdGeTol& tol,
                                 bool forward);
} // namespace WyCurvesHelper
