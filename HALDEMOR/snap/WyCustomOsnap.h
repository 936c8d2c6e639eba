// Snap modes of plug-ins (the custom mode 16). A plug-in describes each mode
// by a CWyCustomOsnapMode, registers it with the process-wide registry and
// switches it on and off by name; for each entity class that delivers points
// of the mode it attaches an extension of the mode's own protocol class,
// which answers a query for CWyCustomOsnapInfo with the points. CWyGiGlyph is
// the base of the mode's marker.
#pragma once
#include <map>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "ge/GeArrays.h"
#include "ge/GeCurve3d.h"
#include "gi/GiDrawableImpl.h"
#include "root/OdArray.h"
#include "root/OdResult.h"
#include "root/OdString.h"
#include "root/RxClass.h"
#include "root/SharedPtr.h"

class CWyGiGlyph;
class OdDbEntity;
class OdGeMatrix3d;
class QIcon;

// Implemented by plug-ins; neither counted nor owned by the registry.
class HALDEMOR_EXPORT CWyCustomOsnapMode
{
public:
  virtual ~CWyCustomOsnapMode() = default;
  // The name in the user's language.
  virtual CWyString GetLocalName() const = 0;
  // The language-independent name; the mode's key when not empty.
  virtual CWyString GetGlobalName() const = 0;
  // The protocol class whose extensions deliver the mode's points.
  virtual OdRxClass* GetEntityOsnapClass() const = 0;
  // The marker the application draws at the mode's points.
  virtual CWyGiGlyph* GetGlyph() const = 0;
  // The snap tip's text; the tip shows the local name when it is empty.
  virtual CWyString GetToolTip() const = 0;
  // The mode's icon in a size of the application's; left as it is here.
  virtual void GetIcon(int size, QIcon& icon) const;
};

typedef OdArray<OdSharedPtr<OdGeCurve3d>> OdGeCurve3dPtrArray;

// What an entity class delivers for a custom mode.
class HALDEMOR_EXPORT CWyCustomOsnapInfo : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyCustomOsnapInfo);

  // The snap points and curves of the picked sub-entity (known by its
  // graphics marker), each with an identifier of the plug-in's.
  virtual OdResult GetOsnapGeometry(OdDbEntity* pEntity, OdInt64 gsSelectionMark, const OdGePoint3d& pickPoint,
                                    const OdGePoint3d& lastPoint, const OdGeMatrix3d& viewTransform,
                                    OdGePoint3dArray& snapPoints, OdIntArray& snapPointIds,
                                    OdGeCurve3dPtrArray& snapCurves, OdIntArray& snapCurveIds) = 0;
};

// The marker of a custom mode: transient, drawn in the snap-marker colour,
// all of it in the viewport draw.
class HALDEMOR_EXPORT CWyGiGlyph : public OdGiDrawableImpl<OdGiDrawable>
{
public:
  // Where the marker stands, in world coordinates.
  virtual void SetLocation(const OdGePoint3d& point) = 0;

protected:
  OdUInt32 subSetAttributes(OdGiDrawableTraits* pTraits) const override;
  bool subWorldDraw(OdGiWorldDraw* pWorldDraw) const override;
  void subViewportDraw(OdGiViewportDraw* pViewportDraw) const override = 0;
};

class HALDEMOR_EXPORT CWyCustomOsnapManager
{
public:
  virtual ~CWyCustomOsnapManager();
  virtual OdResult addCustomOsnapMode(CWyCustomOsnapMode* pMode) = 0;
  virtual OdResult removeCustomOsnapMode(CWyCustomOsnapMode* pMode) = 0;
  virtual OdResult activateOsnapMode(const OdString& name) = 0;
  virtual OdResult deactivateOsnapMode(const OdString& name) = 0;
  virtual bool modeIsActive(const OdString& name) = 0;
  virtual int osnapGlyphSize() const = 0;
};

// A mode's key is its global name, else its local name, in upper case; its
// registered name is its local name, else its global name, as it is. Names
// given to the operations are first looked up among the registered names
// exactly, else taken as keys in any letter case.
class HALDEMOR_EXPORT CWyCustomOsnapManagerImpl : public CWyCustomOsnapManager
{
public:
  // The one registry, made on first use.
  static CWyCustomOsnapManagerImpl* GetInstance();

  // eInvalidKey for no mode or no name, eNotApplicable without an entity
  // snap class, eDuplicateKey for a key that is registered. A new mode is
  // inactive.
  OdResult addCustomOsnapMode(CWyCustomOsnapMode* pMode) override;
  // Deactivates the mode first; eInvalidKey for no mode, eKeyNotFound for
  // one that is not registered (another mode of its key included). The
  // mode itself stays its plug-in's.
  OdResult removeCustomOsnapMode(CWyCustomOsnapMode* pMode) override;
  // eKeyNotFound for no registered mode; eAlreadyActive, eAlreadyInactive.
  OdResult activateOsnapMode(const OdString& name) override;
  OdResult deactivateOsnapMode(const OdString& name) override;
  bool modeIsActive(const OdString& name) override;
  // The snap-marker size.
  int osnapGlyphSize() const override;

  // Null for an empty or unregistered name.
  CWyCustomOsnapMode* getCustomOsnapMode(const OdString& name) const;
  // The keys of the active modes in activation order.
  const OdArray<OdString>& getActivatedOsnapModes() const { return m_activeKeys; }
  // The registered names in registration order, a name as often as it was
  // registered.
  const OdArray<OdString>& getAllModes() const { return m_allNames; }

private:
  CWyCustomOsnapManagerImpl() = default;
  // The registered key of a name; empty when it names no registered mode.
  OdString resolve(const OdString& name) const;

  std::map<OdString, CWyCustomOsnapMode*> m_modes;
  OdArray<OdString> m_activeKeys;
  OdArray<OdString> m_allNames;
  std::map<OdString, OdString> m_keysOfNames;
};

HALDEMOR_EXPORT CWyCustomOsnapManager* GetWyCustomOsnapManager();
// The registry as its own class; null if it is of another one.
HALDEMOR_EXPORT CWyCustomOsnapManagerImpl* GetWyCustomOsnapManagerImpl();
