/*
 * Gives callers one way to read and set the view of two unrelated classes, viewport entities and
 * viewport table records. The base class derives the eye matrices from the virtual camera getters,
 * and DbViewPE supplies those from a record's view data. Coordinate systems work for both kinds
 * through visit, while the camera getters and setView go through record, which throws for anything
 * but a viewport record. One shared instance is attached to both classes when the database's
 * classes are registered.
 */
#include "db/views/AbstractViewPE.h"

#include <type_traits>

#include "db/views/DbAbstractViewportData.h"
#include "db/core/DbClasses.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdAbstractViewPE, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbAbstractViewportData, OdAbstractViewPE)

OdGeMatrix3d OdAbstractViewPE::eyeToWorld(const OdRxObject* pViewport) const
{
  const OdGeVector3d zAxis = direction(pViewport).normal();
  const OdGeVector3d yAxis = upVector(pViewport).normal();
  OdGeMatrix3d result;
  // Up cross direction gives the x axis: up (0,1,0) and direction (0,0,1) give (1,0,0), a
  // right-handed frame. Up is used as stored, so it has to be perpendicular to the direction for
  // the axes to be square.
  result.setCoordSystem(target(pViewport), yAxis.crossProduct(zAxis).normal(), yAxis, zAxis);
  return result;
}

OdGeMatrix3d OdAbstractViewPE::worldToEye(const OdRxObject* pViewport) const
{
  return eyeToWorld(pViewport).inverse();
}

namespace
{
// The extension of the database's two kinds of view, which keep their UCS
// under the same member names. The camera is the viewport records' alone for
// now: viewport entities do not keep one yet.
class DbViewPE : public OdDbAbstractViewportData
{
public:
  bool getUcs(const OdRxObject* pViewport, OdGePoint3d& origin, OdGeVector3d& xAxis,
              OdGeVector3d& yAxis) const override
  {
    // The lambda takes auto& because visit passes either view class, const here; both have a
    // getUcs with these arguments.
    return visit(pViewport, [&](auto& view) { view.getUcs(origin, xAxis, yAxis); });
  }

  void setUcs(OdRxObject* pViewport, const OdGePoint3d& origin, const OdGeVector3d& xAxis,
              const OdGeVector3d& yAxis) const override
  {
    if (!visit(pViewport, [&](auto& view) { view.setUcs(origin, xAxis, yAxis); }))
      throw OdError(eNotApplicable);
  }

  // A viewport entity's eye frame is the arbitrary-axis frame of its view
  // direction turned by the twist, with the view target as origin.
  OdGeMatrix3d worldToEye(const OdRxObject* pViewport) const override
  {
    // Only entities are handled here. The base version would call target(), which throws for them;
    // records, null and other objects go to it.
    if (!pViewport || !pViewport->isKindOf(OdDbViewport::desc()))
      return OdAbstractViewPE::worldToEye(pViewport);
    const OdDbViewport& view = static_cast<const OdDbViewport&>(*pViewport);
    const OdGeVector3d direction = view.viewDirection();
    // Applied from right to left: the twist about the eye's z axis, the turn into the plane across
    // the view direction, then the move to the target. With no twist, direction (0,0,1) and target
    // (5,0,0), world point (5,0,0) becomes the eye origin.
    const OdGeMatrix3d eyeToWorld = OdGeMatrix3d::translation(view.viewTarget() - OdGePoint3d::kOrigin) *
                                    OdGeMatrix3d::planeToWorld(direction) *
                                    OdGeMatrix3d::rotation(view.twistAngle(), OdGeVector3d::kZAxis);
    return eyeToWorld.inverse();
  }

  OdGePoint3d target(const OdRxObject* p) const override { return data(p).target; }
  OdGeVector3d direction(const OdRxObject* p) const override { return data(p).direction; }
  OdGeVector3d upVector(const OdRxObject* p) const override { return data(p).upVector; }
  double fieldWidth(const OdRxObject* p) const override { return data(p).fieldWidth; }
  double fieldHeight(const OdRxObject* p) const override { return data(p).fieldHeight; }
  bool isPerspective(const OdRxObject* p) const override { return data(p).perspective; }
  double lensLength(const OdRxObject* p) const override { return data(p).lensLength; }
  bool isFrontClipOn(const OdRxObject* p) const override { return data(p).frontClipOn; }
  double frontClipDistance(const OdRxObject* p) const override { return data(p).frontClipDistance; }
  bool isBackClipOn(const OdRxObject* p) const override { return data(p).backClipOn; }
  double backClipDistance(const OdRxObject* p) const override { return data(p).backClipDistance; }
  OdUInt16 circleSides(const OdRxObject* p) const override { return data(p).circleSides; }
  void frozenLayers(const OdRxObject* p, OdDbObjectIdArray& layerIds) const override
  {
    layerIds = data(p).frozenLayers;
  }
  OdDb::RenderMode renderMode(const OdRxObject* p) const override
  {
    return record(p).renderMode();
  }

  void setView(OdRxObject* pViewport, const OdGePoint3d& target, const OdGeVector3d& direction,
               const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
               bool isPerspective, const OdGeVector2d& viewOffset) const override
  {
    // The cast only restores what record() took away for its shared check; pViewport itself came
    // in as non-const.
    OdDbViewportTableRecord& view = const_cast<OdDbViewportTableRecord&>(record(pViewport));
    // Starts from the stored view, so that lens length, clipping and circle sides, which are not
    // parameters here, keep their values.
    OdDbViewData data = view.viewData();
    const OdGeVector3d xAxis = upVector.crossProduct(direction).normalize();
    // With up (0,1,0), direction (0,0,1) and offset (2,3), the target moves by (2,3,0). Only the
    // target needs moving, as the direction is relative to it. Up is copied first because
    // normalize changes the vector it is called on.
    data.target = target + xAxis * viewOffset.x + OdGeVector3d(upVector).normalize() * viewOffset.y;
    data.direction = direction;
    data.upVector = upVector;
    data.fieldWidth = fieldWidth;
    data.fieldHeight = fieldHeight;
    data.perspective = isPerspective;
    view.setViewData(data);
  }

private:
  // Calls f on the object as the view kind it is; false for another kind.
  template <class Object, class F>
  static bool visit(Object* pObject, F f)
  {
    // isKindOf is what makes each static_cast valid, and it also accepts derived classes. Null
    // falls through to false.
    if (pObject && pObject->isKindOf(OdDbViewport::desc()))
      f(static_cast<CopyConst<Object, OdDbViewport>&>(*pObject));
    else if (pObject && pObject->isKindOf(OdDbViewportTableRecord::desc()))
      f(static_cast<CopyConst<Object, OdDbViewportTableRecord>&>(*pObject));
    else
      return false;
    return true;
  }

  // The gate for all camera access: null and viewport entities both end in eNotApplicable.
  static const OdDbViewportTableRecord& record(const OdRxObject* pObject)
  {
    if (!pObject || !pObject->isKindOf(OdDbViewportTableRecord::desc()))
      throw OdError(eNotApplicable);
    return static_cast<const OdDbViewportTableRecord&>(*pObject);
  }

  // The reference points into the record itself, so it lasts only until the record changes or
  // goes.
  static const OdDbViewData& data(const OdRxObject* pObject) { return record(pObject).viewData(); }

  // Carries the constness of the object over to the view class, so one visit serves both getUcs
  // and setUcs.
  template <class From, class To>
  using CopyConst = std::conditional_t<std::is_const<From>::value, const To, To>;
};

// Registered with the database's classes, on both kinds of view and for both
// extension classes.
OdRxClass* registerDbViewPE()
{
  // One object is enough for both classes, since the extension has no data members.
  static OdStaticRxObject<DbViewPE> s_pe;
  for (OdRxClass* pClass : {OdDbViewport::desc(), OdDbViewportTableRecord::desc()})
  {
    // Entered under both extension classes, so that a query for either one finds it.
    pClass->addX(OdAbstractViewPE::desc(), &s_pe);
    pClass->addX(OdDbAbstractViewportData::desc(), &s_pe);
  }
  return OdAbstractViewPE::desc();
}

// Constructed during static initialisation, which hands the function over without a call from
// elsewhere.
const OdDbClassRegistrar s_dbViewPERegistrar(&registerDbViewPE);
} // namespace
