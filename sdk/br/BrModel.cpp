/*
 * Turns Open CASCADE shapes into checked bodies, and measures and transforms them. A build runs
 * under the thread's abort hook, then its shape goes to the solid or the surface check, and a
 * shape that passes becomes a shared, constant OdBrBody. Open CASCADE's failures while building or
 * checking come back as a status without a body. The area, box and similarity helpers work on bare
 * shapes; the functions at the end wrap them with the test for a null body.
 */
#include "br/BrModelPrivate.h"

#include <cmath>

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Shell.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/sisl/SislAbort.h"

namespace
{
// Hands the thread's abort hook to Open CASCADE's algorithms.
class AbortIndicator : public Message_ProgressIndicator
{
public:
  Standard_Boolean UserBreak() override { return odRegenAborted(); }
  void Show(const Message_ProgressScope&, const Standard_Boolean) override {}
};

// Open CASCADE's checker over each face, then each shell closed and
// oriented. The checker over the whole body would also search the whole
// body for the edges of every vertex, which grows with the square of its
// size.
bool accepted(const TopoDS_Shape& shape)
{
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
    if (!BRepCheck_Analyzer(it.Current()).IsValid())
      return false;
  for (TopExp_Explorer it(shape, TopAbs_SHELL); it.More(); it.Next())
  {
    // Closed finds edges that do not join two faces; Orientation finds neighbouring faces that
    // disagree on which side is out. A shape without faces or shells passes both loops and is left
    // to boundsVolume.
    BRepCheck_Shell shell(TopoDS::Shell(it.Current()));
    if (shell.Closed() != BRepCheck_NoError || shell.Orientation() != BRepCheck_NoError)
      return false;
  }
  return true;
}

bool boundsVolume(const TopoDS_Shape& shape)
{
  // The solid is asked for first because the integration below gives a number for open faces too.
  if (TopExp_Explorer(shape, TopAbs_SOLID).More() == Standard_False)
    return false;
  GProp_GProps props;
  BRepGProp::VolumeProperties(shape, props);
  // The volume is signed, so a solid turned inside out comes out negative and fails. The limit is
  // 1e-7: a cube of side 0.01 (1e-6) passes, one of side 0.001 (1e-9) does not.
  return props.Mass() > Precision::Confusion();
}
} // namespace

bool odBrAborted()
{
  return odRegenAborted();
}

OdBrBuilt odBrSolidBody(const TopoDS_Shape& shape)
{
  try
  {
    if (shape.IsNull() || !accepted(shape) || !boundsVolume(shape))
      return {eGeneralModelingFailure, nullptr};
    return {eOk, std::make_shared<const OdBrBody>(shape)};
  }
  catch (const Standard_Failure&)
  {
    return {eGeneralModelingFailure, nullptr};
  }
}

OdBrBuilt odBrSurfaceBody(const TopoDS_Shape& shape)
{
  try
  {
    if (shape.IsNull() || !TopExp_Explorer(shape, TopAbs_FACE).More())
      return {eGeneralModelingFailure, nullptr};
    // Unlike odBrSolidBody this does not look at shells, so open sheets and loose faces are
    // accepted.
    for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
      if (!BRepCheck_Analyzer(it.Current()).IsValid())
        return {eGeneralModelingFailure, nullptr};
    // Faces of no area: a line swept along itself.
    if (odBrAreaOf(shape) <= Precision::Confusion())
      return {eGeneralModelingFailure, nullptr};
    return {eOk, std::make_shared<const OdBrBody>(shape)};
  }
  catch (const Standard_Failure&)
  {
    return {eGeneralModelingFailure, nullptr};
  }
}

namespace
{
OdBrBuilt buildChecked(const std::function<TopoDS_Shape(const Message_ProgressRange&)>& build,
                       OdBrBuilt (*check)(const TopoDS_Shape&))
{
  if (odBrAborted())
    return {eUserBreakTiling, nullptr};
  // The handle has to outlive the build, since the range passed to it reports back to this
  // indicator.
  const Handle(AbortIndicator) indicator = new AbortIndicator;
  TopoDS_Shape shape;
  try
  {
    shape = build(indicator->Start());
  }
  catch (const Standard_Failure&)
  {
    return {eGeneralModelingFailure, nullptr};
  }
  // Asked again before the shape is looked at: a stopped algorithm may leave a null or partial
  // shape, which the check would report as a modelling failure instead of a break.
  if (indicator->UserBreak())
    return {eUserBreakTiling, nullptr};
  // Both checks catch Standard_Failure themselves, so this call needs no try of its own.
  return check(shape);
}
} // namespace

OdBrBuilt odBrBuildSolid(const std::function<TopoDS_Shape(const Message_ProgressRange&)>& build)
{
  return buildChecked(build, &odBrSolidBody);
}

OdBrBuilt odBrBuildSurface(const std::function<TopoDS_Shape(const Message_ProgressRange&)>& build)
{
  return buildChecked(build, &odBrSurfaceBody);
}

OdBrBuilt odBrBuildSolid(BRepBuilderAPI_MakeShape& maker)
{
  return odBrBuildSolid([&maker](const Message_ProgressRange& range) {
    maker.Build(range);
    // Shape() throws on a maker that is not done; the null shape reaches odBrSolidBody instead,
    // which turns it into eGeneralModelingFailure.
    return maker.IsDone() ? maker.Shape() : TopoDS_Shape();
  });
}

TopoDS_Shape odBrUncrossed(const TopoDS_Shape& shape)
{
  if (shape.IsNull())
    return shape;
  BOPAlgo_ArgumentAnalyzer analyzer;
  analyzer.SetShape1(shape);
  // The analyzer's tests are off until set, so self-interference is the one that runs, and the
  // first fault is enough for the answer.
  analyzer.SelfInterMode() = Standard_True;
  analyzer.StopOnFirstFaulty() = Standard_True;
  analyzer.Perform();
  return analyzer.HasFaulty() ? TopoDS_Shape() : shape;
}

bool odBrSimilarityOf(const OdGeMatrix3d& m, gp_Trsf& trsf)
{
  OdGeVector3d axes[3];
  for (int c = 0; c < 3; ++c)
    axes[c] = OdGeVector3d(m(0, c), m(1, c), m(2, c));
  const double scale = axes[0].length();
  // Tolerances grow with the matrix: lengths by scale, dot products by its square. For scale 2
  // lengths may differ by 2e-9 and dot products may reach 4e-9. Signs are not tested, so a mirror
  // passes.
  const double tol = 1e-9 * scale;
  for (int c = 0; c < 3; ++c)
    if (std::fabs(axes[c].length() - scale) > tol || std::fabs(axes[c].dotProduct(axes[(c + 1) % 3])) > tol * scale)
      return false;
  // An all-zero 3x3 part gets through the loop, as its lengths agree, and is stopped here. The
  // last row must be exactly 0 0 0 1, because gp_Trsf holds no projection.
  if (scale == 0.0 || m(3, 0) != 0.0 || m(3, 1) != 0.0 || m(3, 2) != 0.0 || m(3, 3) != 1.0)
    return false;
  try
  {
    trsf.SetValues(m(0, 0), m(0, 1), m(0, 2), m(0, 3), m(1, 0), m(1, 1), m(1, 2), m(1, 3), m(2, 0), m(2, 1), m(2, 2),
                   m(2, 3));
  }
  catch (const Standard_Failure&)
  {
    return false;
  }
  return true;
}

bool odBrOnlyLines(const TopoDS_Shape& shape, bool circles)
{
  // One edge of another type settles it; a shape without edges gives true.
  for (TopExp_Explorer it(shape, TopAbs_EDGE); it.More(); it.Next())
  {
    const GeomAbs_CurveType type = BRepAdaptor_Curve(TopoDS::Edge(it.Current())).GetType();
    if (type != GeomAbs_Line && (!circles || type != GeomAbs_Circle))
      return false;
  }
  return true;
}

double odBrAreaOf(const TopoDS_Shape& shape)
{
  double area = 0.0;
  for (TopExp_Explorer it(shape, TopAbs_FACE); it.More(); it.Next())
  {
    // The adaptive integration: the fixed rule is off by 1e-4 for splines.
    // On straight edges the fixed rule is exact, and far quicker on long
    // outlines.
    GProp_GProps props;
    if (odBrOnlyLines(it.Current(), false))
      BRepGProp::SurfaceProperties(it.Current(), props);
    else
      BRepGProp::SurfaceProperties(it.Current(), props, 1e-12);
    // The absolute value is taken face by face, so that areas of opposite sign could not cancel in
    // the sum.
    area += std::fabs(props.Mass());
  }
  return area;
}

bool odBrBoxOf(const TopoDS_Shape& shape, OdGeExtents3d& extents)
{
  Bnd_Box box;
  // The two flags leave out any triangulation and the shape's tolerances.
  BRepBndLib::AddOptimal(shape, box, false, false);
  if (box.IsVoid())
    return false;
  double x0 = 0.0, y0 = 0.0, z0 = 0.0, x1 = 0.0, y1 = 0.0, z1 = 0.0;
  box.Get(x0, y0, z0, x1, y1, z1);
  extents.set(OdGePoint3d(x0, y0, z0), OdGePoint3d(x1, y1, z1));
  return true;
}

OdResult odBrAreaOfBody(const std::shared_ptr<const OdBrBody>& pBody, double& area)
{
  if (!pBody)
    return eNotApplicable;
  area = odBrAreaOf(pBody->shape());
  return eOk;
}

OdResult odBrExtentsOfBody(const std::shared_ptr<const OdBrBody>& pBody, OdGeExtents3d& extents)
{
  return pBody && odBrBoxOf(pBody->shape(), extents) ? eOk : eInvalidExtents;
}

OdResult odBrTransformBody(std::shared_ptr<const OdBrBody>& pBody, const OdGeMatrix3d& xform)
{
  if (!pBody)
    return eNotApplicable;
  gp_Trsf trsf;
  if (!odBrSimilarityOf(xform, trsf))
    return eCannotScaleNonUniformly;
  // The last argument copies the geometry, so the old body is not touched and other holders of it
  // keep it unchanged. On the error returns above pBody stays as it was.
  pBody = std::make_shared<const OdBrBody>(BRepBuilderAPI_Transform(pBody->shape(), trsf, true).Shape());
  return eOk;
}
