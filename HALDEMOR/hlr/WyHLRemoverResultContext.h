// The output through which the hidden-line model's parent entities draw
// their results: the destination and the chain of source entities, the
// outermost (for example a block reference) first.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbObjectId.h"
#include "gi/GiConveyorGeometry.h"
#include "root/OdArray.h"

class HALDEMOR_EXPORT CWyHLRemoverResultContext
{
public:
  explicit CWyHLRemoverResultContext(OdGiConveyorGeometry& dest) : m_dest(dest) {}
  virtual ~CWyHLRemoverResultContext() = default;
  CWyHLRemoverResultContext(const CWyHLRemoverResultContext&) = delete;
  CWyHLRemoverResultContext& operator=(const CWyHLRemoverResultContext&) = delete;

  OdGiConveyorGeometry& GetDestGeom() const { return m_dest; }
  bool GetVisibility() const { return m_visible; }
  void SetVisibility(bool visible) { m_visible = visible; }
  const OdArray<OdDbObjectId>& GetIds() const { return m_ids; }
  // The entity may be null; both stacks grow together.
  void PushObject(const OdDbObjectId& id, OdDbEntityPtr pEntity);
  void PopObject();
  // The innermost entity of the chain that is not null, or null.
  OdDbEntityPtr GetEntity() const;

private:
  OdGiConveyorGeometry& m_dest;
  bool m_visible = false;
  OdArray<OdDbObjectId> m_ids;
  OdArray<OdDbEntityPtr> m_entities;
};
