// Solids from regions and closed curves by extrusion, sweep and revolution.
// Each solid is new and in no database, and is returned also when the
// modeler refused the shape: result holds its code. NaN heights and angles
// give result 5 and no solid.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "db/entities/DbSweepOptions.h"
#include "ge/GePlane.h"

namespace WySolids
{
// The region along its normal by height, the other way when direction
// points against the normal; tapered by angle, or with sweep swept with that
// draft. A null region gives null and leaves result.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeSolidExtrude(OdSmartPtr<OdDbRegion> region, const OdGePlane& plane,
                                                        double height, const OdGeVector3d& direction, double angle,
                                                        OdResult& result, bool sweep);
// A closed curve: its region facing Z by height, or with sweep along
// height times direction. A null or open curve gives null and leaves result.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeSolidExtrude(OdSmartPtr<OdDbCurve> curve, const OdGePlane& plane,
                                                        double height, const OdGeVector3d& direction, double angle,
                                                        OdResult& result, bool sweep);
// The profile (a curve or a region) along the path; without a path an empty
// solid and result 5.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeSolidSwept(OdSmartPtr<OdDbEntity> profile, OdSmartPtr<OdDbCurve>& path,
                                                      OdDbSweepOptions& options, OdResult& result);
// The region, holes and separate parts included, turned about the axis;
// result 4 and null without a solid modeler.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeSolidRevolve(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& axisPoint,
                                                        const OdGeVector3d& axisDirection, double revolutionAngle,
                                                        double startAngle, OdDbRevolveOptions& options,
                                                        OdResult& result);
// A closed curve turned about the axis; null for a null or open curve.
HALDEMOR_EXPORT OdSmartPtr<OdDb3dSolid> MakeSolidRevolve(OdSmartPtr<OdDbCurve> curve, const OdGePoint3d& axisPoint,
                                                        const OdGeVector3d& axisDirection, double revolutionAngle,
                                                        double startAngle, OdDbRevolveOptions& options,
                                                        OdResult& result);
} // namespace WySolids
