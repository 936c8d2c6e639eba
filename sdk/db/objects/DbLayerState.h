// Named layer states: the settings of every layer, saved and restored as a
// whole, one record each in the dictionary "ACAD_LAYERSTATES" of the
// named-objects dictionary.
#pragma once
#include <map>

#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "root/OdString.h"

class OdDbDatabase;

// One saved state: the mask it was saved with and each layer's settings, as
// mask bits, by the layer's id.
class SDK_EXPORT OdDbLayerStateRecord : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbLayerStateRecord);

public:
  int mask() const { return m_mask; }
  void setMask(int mask) { m_mask = mask; }
  const std::map<OdDbObjectId, int>& layers() const { return m_layers; }
  void setLayer(const OdDbObjectId& layerId, int settings) { m_layers[layerId] = settings; }

private:
  int m_mask = 0;
  std::map<OdDbObjectId, int> m_layers;
};

class SDK_EXPORT OdDbLayerState
{
public:
  // What a state records and restores. The SDK's layers have only the
  // frozen and locked settings; the other bits are kept with the state.
  enum Mask
  {
    kNone = 0x0000,
    kOn = 0x0001,
    kFrozen = 0x0002,
    kLocked = 0x0004,
    kPlot = 0x0008,
    kNewViewport = 0x0010,
    kColor = 0x0020,
    kLineType = 0x0040,
    kLineWeight = 0x0080,
    kPlotStyle = 0x0100,
    kCurrentViewport = 0x0200,
    kTransparency = 0x0400,
    kAll = 0x07FF,
    // Left out of the user's lists of states.
    kStateIsHidden = 0x8000
  };
  enum RestoreFlags
  {
    kUndefDoNothing = 0
  };

  // The dictionary of the states; null when there is none and none is made.
  static OdDbObjectId dictionaryId(OdDbDatabase* pDb, bool createIfNotFound = false);
  static bool has(OdDbDatabase* pDb, const OdString& name);
  // Saves the layers' settings under the name, replacing a state of that
  // name. Throws eInvalidInput for an empty name; the viewport is not used.
  static void save(OdDbDatabase* pDb, const OdString& name, int mask,
                   const OdDbObjectId& viewportId = OdDbObjectId::kNull);
  // Sets every layer the state knows to its settings, those of the mask that
  // the state recorded. Throws eKeyNotFound for a name of no state.
  static void restore(OdDbDatabase* pDb, const OdString& name, int flags = kUndefDoNothing, int mask = kAll,
                      const OdDbObjectId& viewportId = OdDbObjectId::kNull);
  // Throws eKeyNotFound for a name of no state.
  static void remove(OdDbDatabase* pDb, const OdString& name);
  // The mask a state was saved with; throws eKeyNotFound for no state.
  static int mask(OdDbDatabase* pDb, const OdString& name);
};
