// WyHLR::CurvesAndShellsCollector: the geometry sink of a hidden-line
// remover. Every primitive a worker's conveyor draws arrives here and goes
// into the tree of parent entities that mirrors the drawable nesting: shells
// of triangles, curves made of polylines and parent curves with their exact
// geometry, each tagged with a shared traits record. Solids, surfaces,
// bodies and regions are drawn by the modeler extension in pushEntity.
#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeExtents3d.h"
#include "gi/GiGeometrySimplifier.h"
#include "gi/GiHlrResults.h"

class OdGeCurve3d;
class OdGiViewportDraw;

namespace WyHLR
{
class ParentEntity;
class Shell;

// The box of the first n points; empty (1e20 … −1e20) for n < 1. Points
// that are not finite add nothing.
HALDEMOR_EXPORT OdGeExtents3d GetMeshExtents(int n, const OdGePoint3d* points);
// The box of the vertices used by the loops of positive count of a shell
// face list (count, then |count| indices); holes and empty loops add
// nothing, nor do indices outside the vertices or points that are not
// finite. Empty when nVertices is 0 or faceListSize < 1.
HALDEMOR_EXPORT OdGeExtents3d GetShellExtents(int nVertices, const OdGePoint3d* vertices, int faceListSize,
                                              const int* faceList);

class HALDEMOR_EXPORT CurvesAndShellsCollector : public OdGiGeometrySimplifier
{
public:
  // Orders traits by marker, then colour as an unsigned value, then
  // lineweight.
  typedef bool (*TraitsLess)(const OdGiHlrResults::Traits&, const OdGiHlrResults::Traits&);
  typedef std::set<OdGiHlrResults::Traits, TraitsLess> TraitsSet;

  // Flat shaded with wireframe: faces as triangles and their edges.
  static constexpr OdInt32 kCollectRenderMode = 5;

  CurvesAndShellsCollector();
  // Deletes the top-level parent entities, then the traits.
  ~CurvesAndShellsCollector() override;
  CurvesAndShellsCollector(const CurvesAndShellsCollector&) = delete;
  CurvesAndShellsCollector& operator=(const CurvesAndShellsCollector&) = delete;

  std::vector<ParentEntity*>& parentEntities() { return m_entities; }
  const std::vector<ParentEntity*>& parentEntities() const { return m_entities; }
  // Takes over the other's top-level entities (appended); the traits stay
  // in the other, which must outlive the moved curves.
  void MergeFrom(CurvesAndShellsCollector& other);

  void SetIsZInverted(bool inverted);
  bool IsZInverted() const { return (m_simplifierFlags & kZInvertedFlag) != 0; }
  // Whether the last traits looked up had draw flag 4 set.
  bool IsDrawFlag4Set() const { return (m_simplifierFlags & kDrawFlag4) != 0; }

  // The shared record of the traits in force; stays valid as long as the
  // collector.
  OdGiHlrResults::Traits* getTraits();
  const TraitsSet& traits() const { return m_traits; }
  // The number the last curve took; the first curve takes 1.
  OdUInt32 curveCount() const { return m_curveCounter; }
  ParentEntity* currentEntity() const { return m_pCurrent; }

  // Opens the drawable's parent entity; true when the drawable needs no
  // further drawing (the modeler drew all of a solid).
  virtual bool pushEntity(const OdGiDrawable* pDrawable, OdGiViewportDraw* pViewportDraw);
  virtual void popEntity(const OdGiDrawable* pDrawable);

  void meshProc(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList) override;
  void shellProc(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                 const OdInt32* faceList) override;
  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circleProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                  const OdGePoint3d& thirdPoint) override;
  void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void circularArcProc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                       const OdGePoint3d& thirdPoint, OdGiArcType arcType) override;
  void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                    OdGiArcType arcType) override;
  void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) override;

protected:
  using OdGiGeometrySimplifier::polylineOut;
  void polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList) override;
  void polylineOut(OdInt32 numPoints, const OdInt32* vertexIndices) override;
  void shellFaceOut(OdInt32 faceListSize, const OdInt32* faceList) override;
  void meshFaceOut(const OdInt32* faceList) override;
  void triangleOut(const OdInt32* vertexIndices, const OdGeVector3d* pNormal) override;
  void onSetDrawContext() override;

private:
  static constexpr OdUInt32 kZInvertedFlag = 1u << 30;
  static constexpr OdUInt32 kDrawFlag4 = 1u << 31;

  // The active object of the current entity when it is a shell.
  Shell* currentShell() const;
  // A new shell of the current entity, pushed, with its vertices and box.
  Shell* pushShell(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeExtents3d& extents);
  // The curve pushed on the current entity around the simplifier's drawing
  // of it; the drawing runs only when the entity asks for simplification.
  template <class Draw> void pushCurve(const OdGeCurve3d& curve, Draw draw);
  // The modeler's drawing of a solid; true when all three parts drew.
  bool drawByModeler(OdGiViewportDraw* pViewportDraw, const OdDbEntityPtr& pEntity);

  ParentEntity* m_pCurrent = nullptr;
  std::vector<ParentEntity*> m_entities;
  TraitsSet m_traits;
  OdUInt32 m_curveCounter = 0;
};
} // namespace WyHLR
