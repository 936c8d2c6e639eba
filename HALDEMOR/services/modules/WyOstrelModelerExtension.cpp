#include "services/modules/WyOstrelModelerExtension.h"

#include "services/utils/WyUtilsServices.h"

CWyOstrelModelerExtension::~CWyOstrelModelerExtension() = default;

bool CWyOstrelModelerExtension::IsPlanarSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsCylinderSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsConeSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsSplineSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsTorusSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsSphereSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsAnalyticSolidFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsPlanarSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsCylinderSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsConeSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsSplineSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsTorusSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsSphereSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

bool CWyOstrelModelerExtension::IsAnalyticSurfaceFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

int CWyOstrelModelerExtension::GetFaceType(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return 0;
}

int CWyOstrelModelerExtension::GetFaceTypeOfFace(OdSmartPtr<OdDbEntity>, FACE*)
{
  return 0;
}

bool CWyOstrelModelerExtension::GetFacePointAndNormal(OdSmartPtr<OdDbEntity>, const OdDbSubentId&, int&, OdGePoint3d&,
                                                      OdGeVector3d&)
{
  return false;
}

bool CWyOstrelModelerExtension::FacetFace(OdSmartPtr<OdDbEntity>, const OdDbSubentId&, FACE*, WySolids::CFaceTriangles&)
{
  return false;
}

bool CWyOstrelModelerExtension::FacetSolid(OdSmartPtr<OdDbEntity>, std::vector<WySolids::CFaceTriangles>&)
{
  return false;
}

double CWyOstrelModelerExtension::GetVolume(OdSmartPtr<OdDbEntity>)
{
  return 0.0;
}

OdGePoint3d CWyOstrelModelerExtension::GetCentroid(OdSmartPtr<OdDbEntity>, bool& ok)
{
  ok = false;
  return OdGePoint3d::kOrigin;
}

bool CWyOstrelModelerExtension::GetFaces(OdSmartPtr<OdDbEntity>, std::vector<OdDbSubentId>&, std::vector<FACE*>&)
{
  return false;
}

bool CWyOstrelModelerExtension::GetFacesOfEdge(OdSmartPtr<OdDbEntity>, const OdDbSubentId&,
                                               OdArray<OdDbFullSubentPath>&)
{
  return false;
}

bool CWyOstrelModelerExtension::GetFacesOfVertex(OdSmartPtr<OdDbEntity>, const OdDbSubentId&,
                                                 OdArray<OdDbFullSubentPath>&)
{
  return false;
}

bool CWyOstrelModelerExtension::GetEdgesOfVertex(OdSmartPtr<OdDbEntity>, const OdDbSubentId&,
                                                 OdArray<OdDbFullSubentPath>&)
{
  return false;
}

bool CWyOstrelModelerExtension::GetEdgeEndpoints(OdSmartPtr<OdDbEntity>, const OdDbSubentId&, OdGePoint3d&,
                                                 OdGePoint3d&)
{
  return false;
}

bool CWyOstrelModelerExtension::GetClosestFacePoint(OdSmartPtr<OdDbEntity>, const OdGePoint3d&, const OdDbSubentId&,
                                                    OdGePoint3d&, OdGeVector3d&, OdGeVector3d&)
{
  return false;
}

bool CWyOstrelModelerExtension::GetVertexPoints(OdSmartPtr<OdDbEntity>, std::vector<OdGePoint3d>&)
{
  return false;
}

int CWyOstrelModelerExtension::CountLumps(OdSmartPtr<OdDb3dSolid>)
{
  return 0;
}

int CWyOstrelModelerExtension::CountShells(OdSmartPtr<OdDb3dSolid>)
{
  return 0;
}

bool CWyOstrelModelerExtension::IsSnappableSubentity(OdSmartPtr<OdDbEntity>, const OdDbSubentId&)
{
  return false;
}

CWyOstrelModelerExtension* g_pWyACISModelerExtension = nullptr;

CWyOstrelModelerExtension* GetWyOstrelModelerExtension()
{
  if (!g_pWyACISModelerExtension)
    CWyUtilsServices::LoadModeler();
  return g_pWyACISModelerExtension;
}

void SetWyOstrelModelerExtension(CWyOstrelModelerExtension* pExtension)
{
  g_pWyACISModelerExtension = pExtension;
}
