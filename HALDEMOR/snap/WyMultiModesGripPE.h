// The protocol extension through which an entity class tells which editing
// modes a grip of it offers and which one is current. Implementations
// answer getGripModes; the current mode and the mode test are built on it.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

class OdDbEntity;
class OdDbGripData;

class HALDEMOR_EXPORT CWyMultiModesGripPE : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyMultiModesGripPE);

  // One mode of a grip. Only the identifier is read here; the texts and
  // kinds travel between an implementation and its callers.
  struct HALDEMOR_EXPORT GripMode
  {
    OdUInt32 Mode = 1;
    CWyString DisplayString;
    CWyString ToolTip;
    CWyString CLIDisplayString;
    CWyString CLIPromptString;
    CWyString CLIKeywordList;
    OdInt32 CursorType = 0;
    OdInt32 ActionType = 0;
    CWyString CommandString;
  };
  typedef OdArray<GripMode> GripModeArray;

  // The modes the grip offers and the identifier of the current one; false
  // when the implementation has no mode list.
  virtual bool getGripModes(OdDbEntity* pEntity, OdDbGripData* pGrip, GripModeArray& modes,
                            unsigned int& curMode) const = 0;
  virtual unsigned int mode(OdDbEntity* pEntity, OdDbGripData* pGrip) const;
  // The first record of the current mode, a default record (mode 1) when
  // there is none.
  virtual GripMode modeEx(OdDbEntity* pEntity, OdDbGripData* pGrip) const;
  virtual bool setMode(OdDbEntity* pEntity, OdDbGripData* pGrip, unsigned int newMode) = 0;
  virtual OdUInt32 gripType(OdDbEntity* pEntity, OdDbGripData* pGrip) const = 0;
  virtual void reset(OdDbEntity* pEntity) = 0;
  // Whether the grip offers the mode; a grip without a mode list offers
  // exactly its current one.
  virtual bool hasMode(OdDbEntity* pEntity, OdDbGripData* pGrip, unsigned int m);
};

typedef OdSmartPtr<CWyMultiModesGripPE> CWyMultiModesGripPEPtr;
