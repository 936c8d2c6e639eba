// One node of the hidden-line model's tree of drawables: what one entity
// drew (shells of triangles and parent curves) and the entities it drew in
// turn (the entities of a block reference, at any depth) as children.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbObjectId.h"
#include "gi/GiConveyorGeometry.h"
#include "gi/GiHlrResults.h"
#include "root/OdArray.h"

class CWyHLRemoverResultContext;
class OdGeCurve3d;

namespace WyHLR
{
class Curve;
class ParentCurve;
class ParentObject;
class Shell;

class HALDEMOR_EXPORT ParentEntity
{
public:
  // Keeps the entity only when the id is null (an entity outside a
  // database). Not linked into the parent: see AppendChildEntity.
  ParentEntity(ParentEntity* pParent, const OdDbObjectId& id, OdDbEntityPtr pEntity);
  // Deletes the children, the parent curves and the shells.
  virtual ~ParentEntity();
  ParentEntity(const ParentEntity&) = delete;
  ParentEntity& operator=(const ParentEntity&) = delete;

  // Draws the pieces of one visibility, children first, with this node on
  // the context's chain of entities.
  virtual void DrawCurves(CWyHLRemoverResultContext* pContext, bool visible);
  // Whether curves are made from the edges of the node's shells.
  virtual bool NeedDrawFacetEdges() const { return true; }
  // Whether the node's own shells must not hide its curves.
  virtual bool NeedSkipSelfVisibilityChecking() const { return false; }
  // Whether its arcs, ellipses and splines are tessellated.
  virtual bool NeedCurveSimplification() const { return true; }
  // The shell or curve becomes the active object, which is returned.
  virtual ParentObject* PushShell(Shell* pShell);
  virtual ParentObject* PushCurve(OdGiHlrResults::Traits* pTraits, const OdGeCurve3d* pCurve);
  virtual void Pop();
  // The active object, or else a new parent curve without geometry that is
  // not made active: each polyline outside a pushed object gets its own.
  virtual ParentObject* GetActiveParentObject(OdGiHlrResults::Traits* pTraits);
  virtual void PreProcess();
  // Joins the parent curves with the database of the node's id, then the
  // children's.
  virtual void PostProcess();
  // The children's curves, then those of the node's parent curves.
  virtual void CollectCurves(std::vector<Curve*>& curves);
  // Sends one result curve by its kind; other kinds are not drawn.
  virtual void DrawCurve(OdGiConveyorGeometry& geometry, const OdGeCurve3d* pCurve);

  static void CollectCurves(std::vector<ParentEntity*>& nodes, std::vector<Curve*>& curves);
  // Each node's subtree children first, then its own shells.
  static void CollectShells(std::vector<ParentEntity*>& nodes, std::vector<Shell*>& shells);
  // Each node's own parent curves first, then its subtree's.
  static void CollectParentCurves(std::vector<ParentEntity*>& nodes, std::vector<ParentCurve*>& curves);

  ParentEntity* GetParentEntity() const { return m_pParent; }
  void AppendChildEntity(ParentEntity* pChild);
  const std::vector<ParentEntity*>& GetChildren() const { return m_children; }
  const OdDbObjectId& GetId() const { return m_id; }
  // The object of the id when it is an entity, else the kept entity.
  OdDbEntityPtr GetEntity() const;
  ParentObject* GetActiveObject() const { return m_pActive; }
  OdArray<ParentCurve*>& GetParentCurves() { return m_parentCurves; }
  OdArray<Shell*>& GetShells() { return m_shells; }

protected:
  void SetActiveObject(ParentObject* pObject) { m_pActive = pObject; }

private:
  void collectShells(std::vector<Shell*>& shells) const;
  void collectParentCurves(std::vector<ParentCurve*>& curves) const;

  ParentEntity* m_pParent;
  std::vector<ParentEntity*> m_children;
  OdDbObjectId m_id;
  OdDbEntityPtr m_pEntity;
  ParentObject* m_pActive = nullptr;
  OdArray<ParentCurve*> m_parentCurves;
  OdArray<Shell*> m_shells;
};
} // namespace WyHLR
