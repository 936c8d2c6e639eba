// The base of everything a block holds: a layer, a colour, a linetype, a
// lineweight and a placement that a matrix can change. The property setters
// tell the database's reactors.
#pragma once
#include "SdkExport.h"
#include "cm/CmColor.h"
#include "cm/CmTransparency.h"
#include "db/core/DbObject.h"
#include "db/core/OdDb.h"
#include "ge/GeArrays.h"
#include "root/OdString.h"

class OdGeMatrix3d;
class OdGePlane;
class OdDbFullSubentPath;
class OdDbEntity;
typedef OdSmartPtr<OdDbEntity> OdDbEntityPtr;

// Whether the value is one of OdDb::LineWeight: a width or by layer, by
// block or the default.
SDK_EXPORT bool odDbIsLineWeight(int value);

class SDK_EXPORT OdDbEntity : public OdDbObject
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbEntity);

public:
  // Null until set; appending to a block gives layer "0" to an entity
  // without a layer.
  OdDbObjectId layerId() const;
  // The layer's name; empty without a layer.
  OdString layer() const;
  void setLayer(OdDbObjectId layerId);
  // Throws eNoDatabase outside a database, eKeyNotFound for a name that is
  // no layer of it.
  void setLayer(const OdString& layerName);

  // The block record that holds the entity, or the one that holds its
  // owning entity (a vertex's polyline); null outside a database.
  OdDbObjectId blockId() const;

  // By layer until set.
  OdCmColor color() const;
  void setColor(const OdCmColor& color);
  OdInt16 colorIndex() const;
  void setColorIndex(OdInt16 colorIndex);
  // Visible until set (DXF group 60 is kept in the file, not read).
  OdDb::Visibility visibility() const;
  void setVisibility(OdDb::Visibility visibility);

  // The linetype record; null, by layer, until set.
  OdDbObjectId linetypeId() const;
  // The record's name; "ByLayer" for the null id.
  OdString linetype() const;
  // The null id or a linetype record of the entity's database; eInvalidInput
  // for any other id, the linetype unchanged.
  OdResult setLinetype(const OdDbObjectId& linetypeId);
  // A record's name, without regard to case, or "ByLayer" where the table
  // has no record of that name; eKeyNotFound for any other, unchanged.
  OdResult setLinetype(const OdString& linetypeName);
  // 1 until set; eInvalidInput for a scale that is not positive and finite.
  double linetypeScale() const;
  OdResult setLinetypeScale(double linetypeScale);
  // By layer until set; eInvalidInput for a value of no OdDb::LineWeight.
  OdDb::LineWeight lineWeight() const;
  OdResult setLineWeight(OdDb::LineWeight lineWeight);

  // By layer until set.
  OdCmTransparency transparency() const;
  void setTransparency(const OdCmTransparency& transparency);
  // The kind of the plot-style name, by layer until set; the id is that of
  // the name's placeholder for kPlotStyleNameById, else null.
  OdDb::PlotStyleNameType getPlotStyleNameId(OdDbObjectId& id) const;
  // "ByLayer", "ByBlock", the default name of the plot-style dictionary, or
  // the name the dictionary holds the id under (empty when it holds none).
  OdString plotStyleName() const;
  // kPlotStyleNameById needs the id of an entry of the named objects'
  // "ACAD_PLOTSTYLENAME"; eInvalidInput otherwise, the name unchanged.
  OdResult setPlotStyleName(OdDb::PlotStyleNameType type, const OdDbObjectId& id = OdDbObjectId::kNull);
  // By the name, without regard to case: "ByLayer", "ByBlock" or an entry of
  // "ACAD_PLOTSTYLENAME"; eKeyNotFound for any other, the name unchanged.
  OdResult setPlotStyleName(const OdString& name);

  // The layer, colour, linetype and its scale, lineweight, visibility,
  // transparency and plot-style name of another entity, for a new entity
  // that replaces it; entities here have no sub-entities for doSubents to
  // reach.
  void setPropertiesFrom(const OdDbEntity* pEntity, bool doSubents = true);
  // The properties a new entity of the drawing starts with: its layer "0";
  // the other properties keep their by-layer defaults. Null changes nothing.
  void setDatabaseDefaults(OdDbDatabase* pDb);

  // eNotApplicable for kinds that a matrix cannot move.
  virtual OdResult transformBy(const OdGeMatrix3d& xform);
  // A new entity outside the database: this one with its properties,
  // transformed. A kind the matrix turns into another (a circle under a
  // non-uniform scale) answers the other kind. On failure pCopy is null.
  virtual OdResult getTransformedCopy(const OdGeMatrix3d& xform, OdDbEntityPtr& pCopy) const;
  // The plane the entity lies in and how: kLinear when a line holds it
  // (the plane is then one of those through the line). eNotApplicable,
  // kNonPlanar and the plane unchanged for kinds that do not say.
  virtual OdResult getPlane(OdGePlane& plane, OdDb::Planarity& planarity) const;

  // The transform under which a compound object (setAttributes answers
  // kDrawableIsCompoundObject) draws its contents; eNotApplicable and the
  // matrix untouched for other entities.
  virtual OdResult getCompoundObjectTransform(OdGeMatrix3d& xform) const;

  // Whether snaps may reach the entities this one contains: false
  // but for block references.
  virtual bool isContentSnappable() const;
  // The graphics-system markers that draw the sub-entity of the path,
  // appended: eNotApplicable and none for kinds without markers.
  virtual OdResult getGsMarkersAtSubentPath(const OdDbFullSubentPath& subPath, OdArray<OdGsMarker>& gsMarkers) const;

  // The simpler entities this one is made of, appended as new entities
  // outside the database; eNotApplicable for kinds that are not composites.
  virtual OdResult explode(OdRxObjectPtrArray& entitySet) const;
  // The same pieces and result as explode.
  OdResult explodeGeometry(OdRxObjectPtrArray& entitySet) const { return explode(entitySet); }

  // Appends the points where this entity meets the other, each once and on
  // this entity. Curves meet as their geometry, composites
  // through their explosion; kinds that are neither answer eOk without
  // points. eInvalidInput for a null entity or a request above 3.
  virtual OdResult intersectWith(const OdDbEntity* pEnt, OdDb::Intersect intType, OdGePoint3dArray& points,
                                 OdGsMarker thisGsMarker = 0, OdGsMarker otherGsMarker = 0) const;
  // The apparent meetings seen along the plane's normal: both are projected
  // onto the plane, and each meeting of the images is lifted back along the
  // normal onto this entity.
  virtual OdResult intersectWith(const OdDbEntity* pEnt, OdDb::Intersect intType, const OdGePlane& projPlane,
                                 OdGePoint3dArray& points, OdGsMarker thisGsMarker = 0,
                                 OdGsMarker otherGsMarker = 0) const;

  // The snap points of the mode, appended in the entity's coordinates: the
  // answer of the OdDbGripPointsPE registered for the entity's class or a
  // parent class, else subGetOsnapPoints. eInvalidInput and no points for a
  // point or a matrix with an entry that is not finite.
  OdResult getOsnapPoints(OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark, const OdGePoint3d& pickPoint,
                          const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                          OdGePoint3dArray& snapPoints) const;
  // The entity's own snaps: a mode the kind cannot answer
  // gives eOk and no points.
  virtual OdResult subGetOsnapPoints(OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                                     const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                     const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints) const;

  // The entity's geometry into the draw: curves as their primitives,
  // points as a one-point polyline, block references as their block's
  // entities under the reference's transform; other kinds draw nothing.
  // True: no viewport draw follows.
  bool worldDraw(OdGiWorldDraw* pWorldDraw) const override;
  // kDrawableIsInvisible for an invisible entity.
  OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const override;

  // Whether a drag may work on a copy of the entity; every kind of the
  // SDK answers true.
  virtual bool cloneMeForDragging();
  // Marks the graphics as changed for the graphics system, or clears the
  // mark; isGraphicsModified tells it.
  void recordGraphicsModified(bool setModifiedFlag = true);
  bool isGraphicsModified() const;

protected:
  OdDbEntity() = default;

private:
  OdDbObjectId m_layerId;
  OdCmColor m_color;
  OdDbObjectId m_linetypeId;
  double m_linetypeScale = 1.0;
  OdDb::LineWeight m_lineWeight = OdDb::kLnWtByLayer;
  OdDb::Visibility m_visibility = OdDb::kVisible;
  bool m_graphicsModified = false;
  // The reader's: the plot-style name as the file gives it.
  friend void odDbEntitySetPlotStyleAsRead(OdDbEntity& entity, OdDb::PlotStyleNameType type,
                                           const OdDbObjectId& id);

  OdCmTransparency m_transparency;
  OdDb::PlotStyleNameType m_plotStyleType = OdDb::kPlotStyleNameByLayer;
  OdDbObjectId m_plotStyleId;
};
