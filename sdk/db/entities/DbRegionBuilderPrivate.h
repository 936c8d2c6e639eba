// Faces from database curves: each curve becomes pieces of Open CASCADE
// curves, the pieces join end to end into closed loops, each planar loop
// bounds a face.
#pragma once
#include <vector>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Ellipse.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

class OdRxObject;
class OdDbChainCurve;
class OdDbEllipse;
class OdDbSpline;

// The spline's definition with distinct knots and their multiplicities.
Handle(Geom_BSplineCurve) odDbBsplineOf(const OdDbSpline& spline);
// Whether the normal points up: the first of z, y, x that is not zero is
// positive.
bool odDbPointsUp(const gp_Dir& normal);
// The ellipse's full curve; its parameters are the entity's.
Handle(Geom_Ellipse) odDbGeomEllipseOf(const OdDbEllipse& ellipse);

class OdDbRegionBuilder
{
public:
  // False for an object that is no curve of a kind regions take.
  bool add(const OdRxObject* pObject);
  // One face per closed planar loop: the closed curves first, in their
  // order, then the loops the other pieces make.
  std::vector<TopoDS_Face> faces() const;
  // The wire of the pieces in the order they came, each starting where the
  // one before ends; false for no pieces or pieces that do not join.
  bool path(TopoDS_Wire& wire) const;

private:
  struct Piece
  {
    Handle(Geom_Curve) curve;
    double first, last;
    gp_Pnt end(bool atLast) const { return curve->Value(atLast ? last : first); }
  };
  // A piece of a loop, run forwards or backwards.
  struct Use
  {
    const Piece* pPiece;
    bool reversed;
    gp_Pnt start() const { return pPiece->end(reversed); }
    gp_Pnt end() const { return pPiece->end(!reversed); }
  };

  void addPiece(const Handle(Geom_Curve)& curve, double first, double last);
  bool addChain(const OdDbChainCurve& curve);
  bool addSpline(const OdRxObject* pObject);
  std::vector<std::vector<Use>> loops() const;
  // The pieces' edges, the ends of neighbours joined; closed joins the
  // last to the first.
  static bool wireOf(const std::vector<Use>& uses, bool closed, TopoDS_Wire& wire);
  static bool faceOf(const std::vector<Use>& loop, TopoDS_Face& face);

  std::vector<Piece> m_closed, m_open;
};
