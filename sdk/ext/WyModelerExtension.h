// CWyModelerExtension: what this system's edition of the SDK adds for the
// entities with a modeler body (3D solids, surfaces, bodies, regions): the
// sub-entity paths, the flat shot, and the faces, edges and silhouettes
// drawn into a viewport draw. The operations that answer an int answer 0
// on success, else an OdResult: eInvalidInput for an argument they cannot
// use, eNotApplicable for an entity without a body, eGeneralModelingFailure
// when the modeler fails, eUserBreakTiling when the thread's abort hook
// stops them.
#pragma once
#include "SdkExport.h"
#include "db/core/OdDb.h"
#include "db/entities/Db3dSolid.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbSurface.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbSubentId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"

class OdGiViewportDraw;

// Asked before each silhouette is drawn, which it is only on true. The
// flags tell whether the silhouette is visible, whether it lies behind
// the body's own faces, and whether it merely grazes a face; the modeler
// extension leaves visibility to its caller and asks (true, false, false).
class SDK_EXPORT CWySilhouetteVisiblityCallback
{
public:
  virtual ~CWySilhouetteVisiblityCallback();
  virtual bool NeedDraw(bool visible, bool backFacing, bool grazing) = 0;
};

class SDK_EXPORT CWyModelerExtension
{
public:
  // One curve of a flat shot.
  struct HLData
  {
    // Where a curve comes from: the entity and the piece of it.
    struct HLOriginal
    {
      OdDbEntityPtr entity;
      OdDbSubentId subEntity;
    };
    // A new curve entity in the plane of the shot.
    OdDbEntityPtr entity;
    // kHidden for a curve behind the bodies, kOutline for a silhouette
    // (else an edge); or-ed.
    OdInt32 flags = 0;
    OdArray<HLOriginal> sources;
  };
  enum HLFlags
  {
    kHidden = 1,
    kOutline = 2
  };

  // Appends a path (the solid's id, then the piece) for every face, edge or
  // vertex of the solid, numbered from 1 in the B-rep traversers' order.
  // False, and nothing appended, for a null solid, one without a
  // body or another type.
  bool GetSubentPaths(const OdDb3dSolidPtr& pSolid, OdDb::SubentType type,
                      OdArray<OdDbFullSubentPath>& paths) const;
  // The same for a surface's pieces.
  bool GetSubentPaths(const OdDbSurfacePtr& pSurface, OdDb::SubentType type,
                      OdArray<OdDbFullSubentPath>& paths) const;

  // One new region a face of the region, its holes kept, appended in the
  // B-rep's face order (a region of one face gives a copy); none for a
  // region of no faces. False, nothing appended, for a null region or one
  // without a body.
  bool GetSingleLoopRegions(const OdDbRegionPtr& pRegion, OdArray<OdDbRegionPtr>& parts) const;
  // The centroid of the region's area in the frame of its plane
  // (OdDbRegion::getPlane's origin and axes). eInvalidInput for a null
  // region, eNotApplicable for one without a body or area; centroid is
  // untouched then.
  int GetRegionCentroid(const OdDbRegionPtr& pRegion, OdGePoint2d& centroid) const;

  // The bodies of the entities seen from eye towards target, each hiding
  // the others, flattened onto the plane through target square to the view:
  // their visible edges and silhouettes, and with withHidden the hidden
  // ones too. Each record names the one entity it comes from. Entities
  // without a body are left out; none at all is an empty answer. results
  // is filled only on success. eInvalidInput for points that are not
  // finite or coincide.
  int ComputeFlatShot(const OdArray<OdDbEntityPtr>& entities, const OdGePoint3d& target, const OdGePoint3d& eye,
                      bool withHidden, OdArray<HLData>& results) const;

  // The faces as shells, one a face with its number as the selection
  // marker, no point farther from its face than the draw's facet deviation
  // at the body's centre.
  int DrawFaces(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity) const;
  // The edges as curves (segments as polylines of two points, circular
  // arcs, elliptical arcs, NURBS), the edge's number as the marker. Seams
  // and collapsed edges are not drawn.
  int DrawEdges(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity) const;
  // The silhouettes of the curved faces along the viewport's view
  // direction, as polylines of two points on the faces, no farther than the
  // draw's curve deviation from the true silhouette. For each face with a
  // silhouette the callback (when given) is asked first.
  int DrawSilhouettes(OdGiViewportDraw* pDraw, const OdDbEntityPtr& pEntity,
                      CWySilhouetteVisiblityCallback* pCallback) const;
};

// The process's one extension object; null while it is not available.
SDK_EXPORT CWyModelerExtension* GetWyModelerExtension();
// For tests: whether the extension is available, as in an edition that
// ships it or not (initially it is). Answers the state it replaces.
SDK_EXPORT bool odSdkSetModelerExtensionAvailable(bool available);
