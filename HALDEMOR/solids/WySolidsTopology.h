// Counts and lists of a solid's topology, and the record of touching faces.
// Lumps, shells, spline faces and vertex positions come from the solid
// modeler; faces, edges and the vertex count from the SDK's own sub-entity
// paths. A null solid gives 0 and empty lists without asking either.
#pragma once
#include <list>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/Db3dSolid.h"
#include "db/ids/DbSubentId.h"

namespace WySolids
{
// That a face of one solid touches faces of another.
struct HALDEMOR_EXPORT FacesTouching
{
  FacesTouching();

  OdSmartPtr<OdDb3dSolid> m_pSolid;
  OdDbSubentId m_faceId;
  OdSmartPtr<OdDb3dSolid> m_pOtherSolid;
  // The other solid's faces that lie against m_faceId, in its face order.
  std::vector<OdDbSubentId> m_otherFaces;
};

// -1 without a solid modeler.
HALDEMOR_EXPORT int numLumbs(OdSmartPtr<OdDb3dSolid> solid);
HALDEMOR_EXPORT int numShells(OdSmartPtr<OdDb3dSolid> solid);
HALDEMOR_EXPORT int numSplineFaces(OdSmartPtr<OdDb3dSolid> solid);
// A modeler error while the faces are gathered leaves the count as gathered.
HALDEMOR_EXPORT int numFaces(OdSmartPtr<OdDb3dSolid> solid);
HALDEMOR_EXPORT int numEdges(OdSmartPtr<OdDb3dSolid> solid);
HALDEMOR_EXPORT int numVertices(OdSmartPtr<OdDb3dSolid> solid);
// A solid with at least one face.
HALDEMOR_EXPORT bool isValidSolid(OdSmartPtr<OdDb3dSolid> solid);
// The lists are emptied first; a modeler error keeps what was appended.
HALDEMOR_EXPORT void getFaces(OdSmartPtr<OdDb3dSolid> solid, std::vector<OdDbSubentId>& faces);
HALDEMOR_EXPORT void getFaces(OdSmartPtr<OdDb3dSolid> solid, std::list<OdDbSubentId>& faces);
HALDEMOR_EXPORT void getEdges(OdSmartPtr<OdDb3dSolid> solid, std::vector<OdDbSubentId>& edges);
HALDEMOR_EXPORT void getVertices(OdSmartPtr<OdDb3dSolid> solid, std::vector<OdGePoint3d>& points);
} // namespace WySolids
