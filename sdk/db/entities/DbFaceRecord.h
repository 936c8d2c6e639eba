// The vertices of a polyface mesh: the points, and the face records that
// name up to four of them by number. Only the kinds exist so far.
#pragma once
#include "db/entities/DbVertex.h"

class OdDbPolyFaceMeshVertex : public OdDbVertex
{
  ODDB_DECLARE_MEMBERS(OdDbPolyFaceMeshVertex);
};

typedef OdSmartPtr<OdDbPolyFaceMeshVertex> OdDbPolyFaceMeshVertexPtr;

class OdDbFaceRecord : public OdDbVertex
{
  ODDB_DECLARE_MEMBERS(OdDbFaceRecord);
};

typedef OdSmartPtr<OdDbFaceRecord> OdDbFaceRecordPtr;
