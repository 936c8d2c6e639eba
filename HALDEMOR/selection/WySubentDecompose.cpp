#include "selection/WySubentDecomposePrivate.h"

#include <algorithm>
#include <cmath>

#include "curves/classify/WyCurvesClassify.h"
#include "curves/explode/WyCurvesExplode.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbDgnReference.h"
#include "db/entities/DbDwfReference.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPdfReference.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSolid.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbBlockTableRecord.h"
#include "documents/utils/WyApertureScreen.h"
#include "documents/utils/WyCalculationAbort.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeTol.h"
#include "selection/WySelectionSetHelper.h"
#include "selection/WyUnderlayPE.h"

using namespace WySubentDecompose;

namespace
{
// Appends the input leaf when the step leaves while armed, also by an
// exception.
class AutoInserter
{
public:
  AutoInserter(const CWyDetailedSubentPath& path, CWySubentPaths& out) : m_path(path), m_out(out) {}
  ~AutoInserter()
  {
    if (!m_armed)
      return;
    CWySubentPaths::Value value;
    if (!m_path.m_pDetail.isNull())
      value.append(m_path.m_pDetail);
    m_out.insert({m_path.m_pPath, value});
  }
  AutoInserter(const AutoInserter&) = delete;
  AutoInserter& operator=(const AutoInserter&) = delete;

  void Disarm() { m_armed = false; }

private:
  const CWyDetailedSubentPath& m_path;
  CWySubentPaths& m_out;
  bool m_armed = true;
};

// The prefix followed by one element, made in one buffer of the exact size.
template <class Array>
Array extendedBy(const Array& prefix, const typename Array::value_type& last)
{
  const unsigned int size = prefix.size();
  Array array;
  array.reserve(size + 1);
  array.resize(size + 1);
  typename Array::value_type* pData = array.asArrayPtr();
  std::copy(prefix.begin(), prefix.end(), pData);
  pData[size] = last;
  return array;
}

// What the handlers of one step share: the input, the children made and
// whether an abort was seen.
class Step
{
public:
  Step(int level, const CWyDetailedSubentPath& path, int flags, const OdGeTol& tol, bool abortable,
       AutoInserter& inserter, CWySubentPaths& out, CWyDetailedObjectParams* pParams, CWyPieceScreen* pScreen,
       CWyKnownLeaves* pKnown, const OdGePoint3d& pick, double aperture)
    : m_level(level), m_path(path), m_flags(unsigned(flags)), m_tol(tol), m_abortable(abortable),
      m_inserter(inserter), m_out(out), m_pParams(pParams), m_pScreen(pScreen), m_pKnown(pKnown), m_pick(pick),
      m_aperture(aperture)
  {
  }

  bool Splits() const { return m_level > 0; }
  int Level() const { return m_level; }
  const OdGeTol& Tol() const { return m_tol; }
  bool Abortable() const { return m_abortable; }
  void SetAborted() { m_aborted = true; }
  bool Aborted() const { return m_aborted; }
  const CWySubentPaths::Value& Children() const { return m_children; }
  void Reserve(unsigned int count) { m_children.reserve(count); }
  const CWyDetailedSubentPath& Path() const { return m_path; }
  CWyPieceScreen* Screen() const { return m_pScreen; }
  const OdGePoint3d& Pick() const { return m_pick; }
  double Aperture() const { return m_aperture; }
  void LeaveOut(unsigned int count)
  {
    m_leftOut = m_leftOut || count != 0;
    m_pScreen->m_leftOut += count;
  }
  // Whether the step split the input: children made or pieces left out.
  bool Decomposed() const { return !m_children.isEmpty() || m_databaseChildren != 0 || m_leftOut; }
  // A block entity that got no child: the input leaf follows the children.
  void KeepInput() { ++m_keepCount; }
  bool KeepsInput() const { return m_keepCount != 0; }
  void ReportThickness(double thickness)
  {
    if (m_pParams)
      m_pParams->m_dThickness = thickness;
  }

  // Children of a block are in-memory pieces below level 2 only when the
  // input is a piece already.
  bool InMemoryChildren() const
  {
    return m_level >= 2 || (!m_path.m_pDetail.isNull() && !m_path.m_pDetail->objects().isEmpty());
  }

  // The transform of an in-memory child whose entity lies in the
  // coordinates that own places in its container's.
  OdGeMatrix3d ChildTransform(const OdGeMatrix3d& own) const
  {
    const OdGeMatrix3d* pInput = InputTransform();
    return pInput ? *pInput * own : own;
  }

  // What the database children of one container share: the input's ids
  // and indices, and the transform after the container's own.
  struct DatabaseParent
  {
    OdDbObjectIdArray ids;
    OdIntArray indices;
    OdGeMatrix3d transform;
    bool transformed = false;
  };
  DatabaseParent DatabaseChildrenOf(const OdGeMatrix3d& own) const
  {
    DatabaseParent parent;
    const CWySubentPathPtr& pInput = m_path.m_pPath;
    if (!pInput.isNull())
    {
      parent.ids = pInput->path().objectIds();
      parent.indices = pInput->indices();
      parent.transform = pInput->transform() ? *pInput->transform() * own : own;
      parent.transformed = true;
    }
    if (parent.indices.isEmpty())
      parent.indices.resize(parent.ids.size(), -1);
    return parent;
  }

  // A database path one level deeper than the input's, to the entity of the
  // id, appended at once.
  void AddDatabaseChild(const DatabaseParent& parent, const OdDbObjectId& id, const OdDbEntity* pEntity, int index)
  {
    OdDbFullSubentPath full;
    full.objectIds() = extendedBy(parent.ids, id);
    const OdIntArray indices = extendedBy(parent.indices, index);
    CWySubentPathPtr pChild = OdRxObjectImpl<CWySubentPath>::createObject();
    pChild->set(full, &indices, parent.transformed ? &parent.transform : nullptr);
    m_out.insert({pChild, CWySubentPaths::Value()});
    ++m_databaseChildren;
    if (m_pKnown && full.objectIds().size() <= unsigned(WySelectionSetHelper::kMaxNesting) &&
        WyCurvesHelper::GetDbObjectType(pEntity, WyCurvesHelper::kDbObjectTypeGroupCompound, nullptr, false) ==
          WyCurvesHelper::kDbObjectTypeCurve)
      m_pKnown->Mark(m_out.size() - 1);
  }

  bool PollAbort()
  {
    if (m_abortable && Wy::IsCalculationAbortEvent())
      m_aborted = true;
    return m_aborted;
  }

  // Kept whole by the option bit; bit 31 then leaves it out.
  bool KeptBy(unsigned int bit)
  {
    if (!(m_flags & bit))
      return false;
    if (m_flags & kLeaveOutKept)
      m_inserter.Disarm();
    return true;
  }

  // The transform the input's rx path carries, or null.
  const OdGeMatrix3d* InputTransform() const
  {
    return m_path.m_pDetail.isNull() ? nullptr : m_path.m_pDetail->transform();
  }

  // An in-memory child below the input's own chain, with its transform.
  void AddChild(const OdRxObjectPtr& pObject, int index) { AddChild(pObject, index, InputTransform()); }

  // The same with a transform of the child's own (an identity is not
  // stored).
  void AddChild(const OdRxObjectPtr& pObject, int index, const OdGeMatrix3d* pTransform)
  {
    OdRxObjectPtrArray objects;
    OdIntArray indices;
    if (!m_path.m_pDetail.isNull() && !m_path.m_pDetail->objects().isEmpty())
    {
      objects = m_path.m_pDetail->objects();
      indices = m_path.m_pDetail->indices();
    }
    objects.append(pObject);
    indices.append(index);
    CWySubentRxPathPtr pChild = OdRxObjectImpl<CWySubentRxPath>::createObject();
    pChild->set(objects, &indices, pTransform);
    m_children.append(pChild);
  }

  // The exploded elements of the class, each indexed by its position.
  void AddExploded(const OdRxObjectPtrArray& parts, const OdRxClass* pClass)
  {
    Reserve(parts.size());
    for (unsigned int i = 0; i < parts.size(); ++i)
    {
      if (PollAbort())
        return;
      if (!parts[i].isNull() && parts[i]->isKindOf(pClass))
        AddChild(parts[i], int(i));
    }
  }

private:
  int m_level;
  const CWyDetailedSubentPath& m_path;
  unsigned int m_flags;
  const OdGeTol& m_tol;
  bool m_abortable;
  AutoInserter& m_inserter;
  CWySubentPaths& m_out;
  CWyDetailedObjectParams* m_pParams;
  CWyPieceScreen* m_pScreen;
  CWyKnownLeaves* m_pKnown;
  const OdGePoint3d& m_pick;
  double m_aperture;
  CWySubentPaths::Value m_children;
  unsigned int m_databaseChildren = 0;
  unsigned int m_keepCount = 0;
  bool m_leftOut = false;
  bool m_aborted = false;
};

// Whether the children of the path lie in the world as they are: the
// aperture filter tests them untransformed then.
bool childrenUntransformed(const CWyDetailedSubentPath& path)
{
  const OdGeMatrix3d* pOuter = path.m_pPath.isNull() ? nullptr : path.m_pPath->transform();
  const OdGeMatrix3d* pInner = path.m_pDetail.isNull() ? nullptr : path.m_pDetail->transform();
  OdGeMatrix3d transform = OdGeMatrix3d::kIdentity;
  if (pOuter)
    transform = *pOuter;
  if (pInner)
    transform = transform * *pInner;
  return transform.isEqualTo(OdGeMatrix3d::kIdentity, OdGeContext::gTol);
}

unsigned int curveCount(const WyCurvesHelper::GePolylineSegment3dArray& pieces)
{
  unsigned int count = 0;
  for (const WyCurvesHelper::GePolylineSegment3d& piece : pieces)
    count += piece.m_kind == WyCurvesHelper::kSegmentLine || piece.m_kind == WyCurvesHelper::kSegmentArc;
  return count;
}

// A line by its ends; an arc within the ball about its chord's middle
// through its ends, or through its middle point when it bulges further.
bool mayTouch(const CWyApertureScreen& screen, const WyCurvesHelper::GePolylineSegment3d& piece)
{
  if (piece.m_kind == WyCurvesHelper::kSegmentLine)
    return screen.MayTouch(piece.m_line.startPoint(), piece.m_line.endPoint());
  const OdGeCircArc3d& arc = piece.m_arc;
  const OdGePoint3d start = arc.startPoint();
  const OdGePoint3d chordMiddle = start + 0.5 * (arc.endPoint() - start);
  const OdGePoint3d arcMiddle = arc.evalPoint(0.5 * (arc.startAng() + arc.endAng()));
  return screen.MayTouch(chordMiddle, std::max(start.distanceTo(chordMiddle), arcMiddle.distanceTo(chordMiddle)));
}

// A piece from its ends and bulge, before it is built: a segment, or an arc
// within the ball about its chord's middle through its ends, or through its
// middle point when it bulges further (the bulge is the sagitta over half
// the chord).
bool mayTouch(const CWyApertureScreen& screen, const OdGePoint3d& start, const OdGePoint3d& end, double bulge)
{
  if (bulge == 0.0)
    return screen.MayTouch(start, end);
  const double halfChord = 0.5 * start.distanceTo(end);
  const double reach = std::fabs(bulge) > 1.0 ? std::fabs(bulge) : 1.0;
  return !std::isfinite(bulge) || screen.MayTouch(start + 0.5 * (end - start), halfChord * reach);
}

// The screen to leave pieces out by, or null: for a polyline of two pieces
// or more whose pieces lie in the world as they are.
const CWyApertureScreen* screenFor(const Step& step, unsigned int pieces)
{
  CWyPieceScreen* pScreen = step.Screen();
  if (!pScreen || !pScreen->m_pScreen || !pScreen->m_pScreen->IsReady())
    return nullptr;
  return pieces >= 2 && childrenUntransformed(step.Path()) ? pScreen->m_pScreen : nullptr;
}

// A lightweight polyline's pieces are screened from its vertices; others
// once their records are made.
int explodeScreened(Step& step, const OdDbEntity* pEntity, WyCurvesHelper::GePolylineSegment3dArray& pieces,
                    const CWyApertureScreen*& pScreen)
{
  const OdDbPolyline* pLightweight = OdDbPolyline::cast(pEntity).get();
  if (pLightweight)
  {
    const unsigned int vertices = pLightweight->numVerts();
    pScreen = screenFor(step, vertices < 2 ? 0 : pLightweight->isClosed() ? vertices : vertices - 1);
    if (pScreen)
    {
      unsigned int leftOut = 0;
      const CWyApertureScreen& screen = *pScreen;
      const int exploded = WyCurvesHelper::ExplodePolylinePiecesToGeCurves(
        pLightweight, pieces, step.Tol(), step.Abortable(),
        [&screen](const OdGePoint3d& start, const OdGePoint3d& end, double bulge) {
          return mayTouch(screen, start, end, bulge);
        },
        leftOut);
      step.LeaveOut(leftOut);
      pScreen = nullptr; // what is left is kept
      return exploded;
    }
  }
  const int exploded = WyCurvesHelper::ExplodePolylineToGeCurves(pEntity, pieces, step.Tol(), step.Abortable());
  if (!pLightweight && exploded == 0)
    pScreen = screenFor(step, curveCount(pieces));
  return exploded;
}

// Degenerate pieces are kept, so that segment indices stay those of the
// polyline.
int polylineChildren(Step& step, const OdDbEntity* pEntity, unsigned int keepBit)
{
  if (!step.Splits())
    return kLeaf;
  if (step.KeptBy(keepBit))
    return kKept;
  WyCurvesHelper::GePolylineSegment3dArray pieces;
  const CWyApertureScreen* pScreen = nullptr;
  const int exploded = explodeScreened(step, pEntity, pieces, pScreen);
  if (exploded == 1)
    step.SetAborted();
  if (exploded != 0)
    return kNoChild;
  if (!pScreen)
    step.Reserve(pieces.size());
  for (const WyCurvesHelper::GePolylineSegment3d& piece : pieces)
  {
    if (step.PollAbort())
      break;
    if (pScreen && !mayTouch(*pScreen, piece))
    {
      step.LeaveOut(1);
      continue;
    }
    const OdSmartPtr<OdDbCurve> pCurve = WyCurvesHelper::NewDbCurve(piece, step.Tol());
    if (!pCurve.isNull())
      step.AddChild(OdRxObjectPtr(pCurve.get()), piece.m_index);
  }
  return kSplit;
}

void addStraightLeader(Step& step, const OdGePoint3dArray& vertices)
{
  step.Reserve(vertices.size() - 1);
  for (unsigned int k = 0; k + 1 < vertices.size(); ++k)
  {
    if (k > 0 && step.PollAbort())
      return;
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(vertices[k]);
    pLine->setEndPoint(vertices[k + 1]);
    step.AddChild(OdRxObjectPtr(pLine.get()), int(k));
  }
}

// The spline through the vertices; with an arrowhead no longer than the
// first leg it also passes the arrowhead's end and leaves the tip along the
// first leg, towards vertex 1, so that it does not hook back at the tip.
// No spline when the vertices are gathered only in part.
int addSplinedLeader(Step& step, const OdGePoint3dArray& vertices, double arrowSize)
{
  const double equalVector = OdGeContext::gTol.equalVector();
  const bool trim = arrowSize != 0.0 && (vertices[1] - vertices[0]).length() >= arrowSize;
  OdGePoint3dArray fit;
  fit.reserve(vertices.size() + (trim ? 1 : 0));
  fit.append(vertices[0]);
  OdGeVector3d startTangent = OdGeVector3d::kIdentity;
  if (trim)
  {
    startTangent = (vertices[1] - vertices[0]).normalize(OdGeContext::gTol);
    fit.append(vertices[0] + startTangent * arrowSize);
  }
  for (unsigned int k = 1; k < vertices.size(); ++k)
  {
    if (step.PollAbort())
      return kSplit;
    fit.append(vertices[k]);
  }
  OdDbSplinePtr pSpline = OdDbSpline::createObject();
  try
  {
    pSpline->setFitData(fit, 3, equalVector, startTangent, OdGeVector3d::kIdentity);
  }
  catch (const OdError&)
  {
    return kFailed; // the vertices do not give a curve
  }
  step.AddChild(OdRxObjectPtr(pSpline.get()), 0);
  return kSplit;
}

int leaderChildren(Step& step, const OdDbLeader* pLeader)
{
  if (!step.Splits())
    return kLeaf;
  const bool splined = pLeader->isSplined();
  OdRxObjectPtrArray parts;
  if (pLeader->explode(parts) == eOk)
  {
    step.AddExploded(parts, OdDbEntity::desc());
    return kSplit;
  }
  const double arrowSize = pLeader->hasArrowHead() ? pLeader->dimasz() : 0.0;
  const int n = pLeader->numVertices();
  if (n < 2)
    return kFailed;
  OdGePoint3dArray vertices;
  vertices.reserve(unsigned(n));
  for (int k = 0; k < n; ++k)
    vertices.append(pLeader->vertexAt(k));
  if (!splined)
  {
    addStraightLeader(step, vertices);
    return kSplit;
  }
  return addSplinedLeader(step, vertices, arrowSize);
}

int explodedChildren(Step& step, const OdDbEntity* pEntity, const OdRxClass* pClass)
{
  if (!step.Splits())
    return kLeaf;
  OdRxObjectPtrArray parts;
  if (pEntity->explode(parts) != eOk)
    return kFailed;
  step.AddExploded(parts, pClass);
  return kSplit;
}

// Up to this many pattern lines a hatch is split into them; with more, or
// none, into its polyline loops, which bounds the work per pick.
constexpr int kMaxSplitHatchLines = 19999;

void addPatternLines(Step& step, const OdDbHatch* pHatch, const OdGeMatrix3d& toWorld, int lines)
{
  const double elevation = pHatch->elevation();
  step.Reserve(unsigned(lines));
  for (int i = 0; i < lines; ++i)
  {
    if (step.PollAbort())
      return;
    OdGePoint2d start, end;
    pHatch->getHatchLineDataAt(i, start, end);
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(start.x, start.y, elevation));
    pLine->setEndPoint(OdGePoint3d(end.x, end.y, elevation));
    pLine->transformBy(toWorld);
    step.AddChild(OdRxObjectPtr(pLine.get()), i);
  }
}

// A closed polyline in the hatch's plane; vertices after an abort are left
// out.
OdDbPolylinePtr loopPolyline(Step& step, const OdDbHatch* pHatch, int loop)
{
  OdGePoint2dArray vertices;
  OdGeDoubleArray bulges;
  pHatch->getLoopAt(loop, vertices, bulges);
  OdDbPolylinePtr pPolyline = OdDbPolyline::createObject();
  for (unsigned int j = 0; j < vertices.size(); ++j)
  {
    if (step.PollAbort())
      break;
    pPolyline->addVertexAt(j, vertices[j], bulges.isEmpty() ? 0.0 : bulges[j], -1.0, -1.0);
  }
  pPolyline->setClosed(true);
  pPolyline->setNormal(pHatch->normal());
  pPolyline->setElevation(pHatch->elevation());
  return pPolyline;
}

void addLoops(Step& step, const OdDbHatch* pHatch)
{
  const int loops = pHatch->numLoops();
  step.Reserve(unsigned(loops));
  for (int i = 0; i < loops; ++i)
  {
    if (step.PollAbort())
      return;
    if (!(pHatch->loopTypeAt(i) & OdDbHatch::kPolyline))
      continue;
    const OdDbPolylinePtr pPolyline = loopPolyline(step, pHatch, i);
    if (pPolyline->numVerts() >= 2)
      step.AddChild(OdRxObjectPtr(pPolyline.get()), i);
    if (step.Aborted())
      return;
  }
}

int hatchChildren(Step& step, const OdDbHatch* pHatch)
{
  if (!step.Splits())
    return kLeaf;
  if (step.KeptBy(kKeepHatch))
    return kKept;
  const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pHatch->normal());
  const int lines = pHatch->isSolidFill() ? 0 : pHatch->numHatchLines();
  if (lines >= 1 && lines <= kMaxSplitHatchLines)
    addPatternLines(step, pHatch, toWorld, lines);
  else
    addLoops(step, pHatch);
  return kSplit;
}

// Texts are never split; with bit 31 their own bit leaves them out.
int textChildren(Step& step, unsigned int leaveOutBit)
{
  if (!step.Splits())
    return kLeaf;
  step.KeptBy(leaveOutBit);
  return kKept;
}

bool keptUnderlay(Step& step, const OdDbUnderlayReference* pUnderlay)
{
  return (pUnderlay->isKindOf(OdDbPdfReference::desc()) && step.KeptBy(kKeepPdfUnderlay)) ||
         (pUnderlay->isKindOf(OdDbDgnReference::desc()) && step.KeptBy(kKeepDgnUnderlay)) ||
         (pUnderlay->isKindOf(OdDbDwfReference::desc()) && step.KeptBy(kKeepDwfUnderlay));
}

// The pieces the application offers at the pick, or false when it failed
// (the abort is noted); no extension registered offers none.
bool underlayPieces(Step& step, const OdDbUnderlayReference* pUnderlay, std::vector<OdRxObjectPtr>& pieces)
{
  const OdRxClass* pClass = CWyUnderlayPE::desc();
  const OdSmartPtr<CWyUnderlayPE> pExtension =
    pClass ? CWyUnderlayPE::cast(pUnderlay) : OdSmartPtr<CWyUnderlayPE>();
  if (pExtension.isNull())
    return true;
  const int answer =
    pExtension->GetEntitiesAtPoint(OdDbUnderlayReferencePtr(pUnderlay), step.Pick(), pieces, step.Aperture());
  if (answer == CWyUnderlayPE::kSucceeded)
    return true;
  if (answer == CWyUnderlayPE::kInterrupted)
    step.SetAborted();
  pieces.clear();
  return false;
}

// The pieces are placed by the underlay's transform after the input's own.
int underlayChildren(Step& step, const OdDbUnderlayReference* pUnderlay)
{
  if (!step.Splits())
    return kLeaf;
  if (keptUnderlay(step, pUnderlay))
    return kKept;
  std::vector<OdRxObjectPtr> pieces;
  if (!underlayPieces(step, pUnderlay, pieces))
    return kNoChild;
  const OdGeMatrix3d* pInput = step.InputTransform();
  const OdGeMatrix3d transform = pInput ? *pInput * pUnderlay->transform() : pUnderlay->transform();
  step.Reserve(unsigned(pieces.size()));
  for (std::size_t i = 0; i < pieces.size(); ++i)
  {
    if (step.PollAbort())
      break;
    if (!pieces[i].isNull())
      step.AddChild(pieces[i], int(i), &transform);
  }
  return kSplit;
}

// Whether the reference or dimension draws the block.
bool drawsBlock(const OdRxObject* pObject, const OdDbObjectId& blockId)
{
  if (const OdDbBlockReference* pReference = OdDbBlockReference::cast(pObject).get())
    return pReference->blockTableRecord() == blockId;
  if (const OdDbDimension* pDimension = OdDbDimension::cast(pObject).get())
    return pDimension->dimBlockId() == blockId;
  return false;
}

// Whether a container above the leaf draws the block already: a damaged
// drawing's block that holds itself, which would nest without end and grow
// with every pass.
bool blockAbove(const CWyDetailedSubentPath& path, const OdDbObjectId& blockId)
{
  const bool inPiece = !path.m_pDetail.isNull() && !path.m_pDetail->objects().isEmpty();
  if (!path.m_pPath.isNull())
  {
    const OdDbObjectIdArray& ids = path.m_pPath->path().objectIds();
    const unsigned int above = inPiece ? ids.size() : ids.size() - 1;
    for (unsigned int i = 0; i < above; ++i)
      if (drawsBlock(ids[i].openObject(OdDb::kForRead).get(), blockId))
        return true;
  }
  if (!inPiece)
    return false;
  const OdRxObjectPtrArray& objects = path.m_pDetail->objects();
  for (unsigned int i = 0; i + 1 < objects.size(); ++i)
    if (drawsBlock(objects[i].get(), blockId))
      return true;
  return false;
}

// One child per entity of the block, numbered by its place in the block
// (also entities that fail to open). In-memory children carry the block's
// transform after the input's.
void walkBlock(Step& step, const OdDbBlockTableRecord* pBlock, const OdGeMatrix3d& blockTransform)
{
  const bool inMemory = step.InMemoryChildren();
  const OdGeMatrix3d childTransform = step.ChildTransform(blockTransform);
  const Step::DatabaseParent parent = step.DatabaseChildrenOf(blockTransform);
  int counter = 0;
  for (OdDbObjectIteratorPtr pIterator = pBlock->newIterator(true, true, false); !pIterator->done();
       pIterator->step(true, true), ++counter)
  {
    if (step.PollAbort())
      return;
    const OdDbEntityPtr pEntity = pIterator->entity(OdDb::kForRead);
    if (pEntity.isNull())
      continue;
    if (!inMemory && pEntity->objectId().isValid())
      step.AddDatabaseChild(parent, pEntity->objectId(), pEntity.get(), counter);
    else if (step.Splits())
      step.AddChild(OdRxObjectPtr(pEntity.get()), counter, &childTransform);
    else
      step.KeepInput();
  }
}

// A block already drawn above the leaf is not walked again: the leaf stays
// whole.
int blockChildren(Step& step, const OdDbEntity* pEntity, const OdDbObjectId& blockId)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(blockId.openObject(OdDb::kForRead));
  if (pBlock.isNull())
    return kFailed;
  OdGeMatrix3d blockTransform;
  if (!WySelectionSetHelper::GetObjectTranform(pEntity, blockTransform))
    return kFailed;
  if (blockAbove(step.Path(), blockId))
    return kKept;
  walkBlock(step, pBlock.get(), blockTransform);
  return kSplit;
}

// From level 2 a dimension is exploded where it can be; a dynamic one is
// kept whole (left out with bit 31).
int dimensionChildren(Step& step, const OdDbDimension* pDimension)
{
  if (step.Level() >= 2)
  {
    OdRxObjectPtrArray parts;
    if (pDimension->explode(parts) == eOk)
    {
      step.AddExploded(parts, OdDbEntity::desc());
      return kSplit;
    }
  }
  if (pDimension->isConstraintDynamic())
  {
    step.KeptBy(kLeaveOutKept);
    return kKept;
  }
  step.Reserve(16);
  return blockChildren(step, pDimension, pDimension->dimBlockId());
}

// The closed outline through the corners, edge i from corner i to the next;
// coincident corners give edges of zero length, which stay, so that edge
// numbers keep their meaning.
void addOutline(Step& step, const OdGePoint3d (&corners)[4], bool polled)
{
  step.Reserve(4);
  for (int i = 0; i < 4; ++i)
  {
    if (polled && step.PollAbort())
      return;
    OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(corners[i]);
    pLine->setEndPoint(corners[(i + 1) % 4]);
    step.AddChild(OdRxObjectPtr(pLine.get()), i);
  }
}

// The corners as a 2D solid fills them: 0, 2, 3, 1 around its outline.
constexpr OdUInt16 kSolidPointOrder[4] = {0, 2, 3, 1};

int solidChildren(Step& step, const OdDbSolid* pSolid)
{
  if (!step.Splits())
    return kLeaf;
  OdRxObjectPtrArray parts;
  if (pSolid->explode(parts) == eOk)
  {
    step.AddExploded(parts, OdDbEntity::desc());
    if (!step.Aborted())
      step.ReportThickness(pSolid->thickness());
    return kSplit;
  }
  OdGePoint3d corners[4];
  for (int k = 0; k < 4; ++k)
    pSolid->getPointAt(kSolidPointOrder[k], corners[k]);
  addOutline(step, corners, false);
  step.ReportThickness(pSolid->thickness());
  return kSplit;
}

int faceChildren(Step& step, const OdDbFace* pFace)
{
  if (!step.Splits())
    return kLeaf;
  OdRxObjectPtrArray parts;
  if (pFace->explode(parts) == eOk)
  {
    step.AddExploded(parts, OdDbEntity::desc());
    return kSplit;
  }
  OdGePoint3d corners[4];
  for (OdUInt16 k = 0; k < 4; ++k)
    pFace->getVertexAt(k, corners[k]);
  addOutline(step, corners, false);
  return kSplit;
}

// A boundary without a transform of its own lies where the viewport is.
int clipBoundaryChild(Step& step, const OdDbObjectId& boundaryId)
{
  if (!boundaryId.isValid())
    return kFailed;
  const OdDbEntityPtr pBoundary = OdDbEntity::cast(boundaryId.openObject(OdDb::kForRead));
  if (pBoundary.isNull())
    return kFailed;
  OdGeMatrix3d transform = OdGeMatrix3d::kIdentity;
  WySelectionSetHelper::GetObjectTranform(pBoundary.get(), transform);
  if (step.Level() < 2)
  {
    step.AddDatabaseChild(step.DatabaseChildrenOf(transform), boundaryId, pBoundary.get(), 0);
    return kSplit;
  }
  const OdGeMatrix3d childTransform = step.ChildTransform(transform);
  step.AddChild(OdRxObjectPtr(pBoundary.get()), 0, &childTransform);
  return kSplit;
}

// The rectangle in the viewport's plane, or in the world's XY plane when it
// has none; a viewport of zero size gives edges of zero length.
int viewportChildren(Step& step, const OdDbViewport* pViewport)
{
  if (pViewport->isNonRectClipOn())
    return clipBoundaryChild(step, pViewport->nonRectClipEntityId());
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  OdGePoint3d origin;
  OdGeVector3d u = OdGeVector3d::kXAxis, v = OdGeVector3d::kYAxis;
  if (pViewport->getPlane(plane, planarity) == eOk)
    plane.getCoordSystem(origin, u, v);
  const OdGePoint3d c = pViewport->centerPoint();
  const OdGeVector3d hu = u * (pViewport->width() * 0.5), hv = v * (pViewport->height() * 0.5);
  const OdGePoint3d corners[4] = {c - hu - hv, c + hu - hv, c + hu + hv, c - hu + hv};
  addOutline(step, corners, true);
  return kSplit;
}

int dispatch(Step& step, const OdDbEntity* pEntity)
{
  switch (WyCurvesHelper::GetDbObjectType(pEntity, WyCurvesHelper::kDbObjectTypeGroupCompound, nullptr, false))
  {
  case WyCurvesHelper::kDbObjectTypeCurve:
    return kLeaf;
  case WyCurvesHelper::kDbObjectTypePolyline:
    return polylineChildren(step, pEntity, kKeepPolyline);
  case WyCurvesHelper::kDbObjectType2dPolyline:
    return polylineChildren(step, pEntity, kKeep2dPolyline);
  case WyCurvesHelper::kDbObjectType3dPolyline:
    return polylineChildren(step, pEntity, kKeep3dPolyline);
  case WyCurvesHelper::kDbObjectTypeLeader:
    return leaderChildren(step, static_cast<const OdDbLeader*>(pEntity));
  case WyCurvesHelper::kDbObjectTypeMline:
    return explodedChildren(step, pEntity, OdDb2dPolyline::desc());
  case WyCurvesHelper::kDbObjectTypeHatch:
    return hatchChildren(step, static_cast<const OdDbHatch*>(pEntity));
  case WyCurvesHelper::kDbObjectTypeText:
    return textChildren(step, kDropText);
  case WyCurvesHelper::kDbObjectTypeMText:
    return textChildren(step, kDropMText);
  case WyCurvesHelper::kDbObjectTypeUnderlayReference:
    return underlayChildren(step, static_cast<const OdDbUnderlayReference*>(pEntity));
  case WyCurvesHelper::kDbObjectTypeMLeader:
  case WyCurvesHelper::kDbObjectTypeRegion:
  case WyCurvesHelper::kDbObjectTypeWipeout:
    return explodedChildren(step, pEntity, OdDbEntity::desc());
  case WyCurvesHelper::kDbObjectTypeBlockReference:
  {
    const OdDbBlockReference* pReference = static_cast<const OdDbBlockReference*>(pEntity);
    return blockChildren(step, pReference, pReference->blockTableRecord());
  }
  case WyCurvesHelper::kDbObjectTypeDimension:
    return dimensionChildren(step, static_cast<const OdDbDimension*>(pEntity));
  case WyCurvesHelper::kDbObjectTypeSolid:
    return solidChildren(step, static_cast<const OdDbSolid*>(pEntity));
  case WyCurvesHelper::kDbObjectTypeFace:
    return faceChildren(step, static_cast<const OdDbFace*>(pEntity));
  case WyCurvesHelper::kDbObjectTypeViewport:
    return viewportChildren(step, static_cast<const OdDbViewport*>(pEntity));
  default:
    return kKept;
  }
}

bool namesNothing(const CWyDetailedSubentPath& path)
{
  const bool noIds = path.m_pPath.isNull() || path.m_pPath->path().objectIds().isEmpty();
  const bool noObjects = path.m_pDetail.isNull() || path.m_pDetail->objects().isEmpty();
  return noIds && noObjects;
}

// A piece that is no entity cannot be split: reopening the database entity
// behind it would split that again in every pass.
bool isForeignPiece(const CWyDetailedSubentPath& path)
{
  if (path.m_pDetail.isNull() || path.m_pDetail->objects().isEmpty())
    return false;
  const OdRxObjectPtr& pLast = path.m_pDetail->objects().last();
  return pLast.isNull() || !pLast->isKindOf(OdDbEntity::desc());
}

bool deeperThanCap(const CWyDetailedSubentPath& path)
{
  const unsigned int cap = unsigned(WySelectionSetHelper::kMaxNesting);
  return (!path.m_pPath.isNull() && path.m_pPath->path().objectIds().size() > cap) ||
         (!path.m_pDetail.isNull() && path.m_pDetail->objects().size() > cap);
}

void reportPlane(const OdDbEntity* pEntity, CWyDetailedObjectParams* pParams)
{
  if (pParams && pEntity->getPlane(pParams->m_plane, pParams->m_planarity) == eOk)
    pParams->m_bPlaneValid = true;
}

// The in-memory children go out as one entry; the input leaf follows only
// while the guard stays armed: when nothing was made and nothing left out,
// or a block entity got no child.
int settle(Step& step, int result, const CWyDetailedSubentPath& path, CWySubentPaths& out, AutoInserter& inserter)
{
  if (!step.Children().isEmpty())
    out.insert({path.m_pPath, step.Children()});
  if (step.Decomposed() && !step.KeepsInput())
    inserter.Disarm();
  if (step.Aborted())
    return kAborted;
  if (!step.Decomposed())
    return result == kSplit ? kNoChild : result;
  return result;
}
} // namespace

int _DetailSubentPathToSubentPaths(int level, const CWyDetailedSubentPath& path, int flags, CWySubentPaths& out,
                                   const OdGeTol& tol, bool abortable, bool, CWyDetailedObjectParams* pParams,
                                   const OdGePoint3d& pick, double aperture, CWyPieceScreen* pScreen,
                                   CWyKnownLeaves* pKnown)
{
  if (pParams)
  {
    pParams->m_dThickness = 0.0;
    pParams->m_bPlaneValid = false;
  }
  if (namesNothing(path))
    return kFailed;
  AutoInserter inserter(path, out);
  if (isForeignPiece(path))
    return kLeaf;
  if (deeperThanCap(path))
    return kCapped;
  OdGeMatrix3d nested;
  bool transformed = false;
  const OdDbEntityPtr pEntity =
    path.subentPtr(CWyDetailedSubentPath::kPiece, &nested, nullptr, false, nullptr, &transformed);
  if (pEntity.isNull())
    return kFailed;
  Step step(level, path, flags, tol, abortable, inserter, out, pParams, pScreen, pKnown, pick, aperture);
  const int result = dispatch(step, pEntity.get());
  reportPlane(pEntity.get(), pParams);
  return settle(step, result, path, out, inserter);
}
