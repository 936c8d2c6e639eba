// The vertices of a polyface mesh: the points, and the face records that
// name up to four of them by number. Only the kinds exist so far.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbVertex.h"

class SDK_EXPORT OdDbPolyFaceMeshVertex : public OdDbVertex
{
  ODDB_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);
};

typedef OdSmartPtr<OdDbPolyFaceMeshVertex> OdDbPolyFaceMeshVertexPtr;

class SDK_EXPORT OdDbFaceRecord : public OdDbVertex
{
  ODDB_DECLARE_MEMBERS(OdDbFaceRecord);
};

typedef OdSmartPtr<OdDbFaceRecord> OdDbFaceRecordPtr;
