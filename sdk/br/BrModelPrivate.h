// Modelling on Open CASCADE for the entities with a body: a result is kept
// only when the checker accepts it, and long builds stop when the thread's
// abort hook asks.
#pragma once
#include <functional>
#include <memory>

#include <BRepBuilderAPI_MakeShape.hxx>
#include <Message_ProgressRange.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include "br/BrBodyPrivate.h"
#include "root/OdResult.h"

class OdGeExtents3d;
class OdGeMatrix3d;

// The result of a build: a body, or the code of why there is none.
struct OdBrBuilt
{
  OdResult status = eOk;
  std::shared_ptr<const OdBrBody> pBody;
};

// A body of the shape when the checker accepts it and it bounds some
// volume; eGeneralModelingFailure otherwise.
OdBrBuilt odBrSolidBody(const TopoDS_Shape& shape);
// Runs build under the thread's abort hook, then as odBrSolidBody:
// eUserBreakTiling when the hook asked, before or during the build; a null
// shape or an exception of Open CASCADE is eGeneralModelingFailure.
OdBrBuilt odBrBuildSolid(const std::function<TopoDS_Shape(const Message_ProgressRange&)>& build);
OdBrBuilt odBrBuildSolid(BRepBuilderAPI_MakeShape& maker);
// A body of the shape when it has faces of some area and the checker
// accepts each of them; eGeneralModelingFailure otherwise.
OdBrBuilt odBrSurfaceBody(const TopoDS_Shape& shape);
// As odBrBuildSolid, the shape checked as odBrSurfaceBody.
OdBrBuilt odBrBuildSurface(const std::function<TopoDS_Shape(const Message_ProgressRange&)>& build);
// The shape without a solid that crosses itself; a null shape otherwise.
TopoDS_Shape odBrUncrossed(const TopoDS_Shape& shape);
// Whether the thread's abort hook asks to stop now.
bool odBrAborted();

// The matrix as a similarity: equal, perpendicular images of the axes.
bool odBrSimilarityOf(const OdGeMatrix3d& m, gp_Trsf& trsf);
// Whether every edge of the shape is a line, or with circles also a circle.
bool odBrOnlyLines(const TopoDS_Shape& shape, bool circles);
// The sum of the faces' areas.
double odBrAreaOf(const TopoDS_Shape& shape);
// The tight box of the shape, not enlarged by its tolerances; false for a
// shape without geometry.
bool odBrBoxOf(const TopoDS_Shape& shape, OdGeExtents3d& extents);

// What the entities with a body answer alike: eNotApplicable (the box:
// eInvalidExtents) without a body; a transform other than a similarity is
// eCannotScaleNonUniformly. The transformed body copies the structure, so
// the sub-entity numbers stay.
OdResult odBrAreaOfBody(const std::shared_ptr<const OdBrBody>& pBody, double& area);
OdResult odBrExtentsOfBody(const std::shared_ptr<const OdBrBody>& pBody, OdGeExtents3d& extents);
OdResult odBrTransformBody(std::shared_ptr<const OdBrBody>& pBody, const OdGeMatrix3d& xform);
