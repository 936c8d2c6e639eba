// The history of the layer-previous command: before the application changes
// layer settings it saves them as a hidden layer state of the drawing, and
// the command restores and deletes the newest one. Saved files hold none of
// these states, and closing the document removes them.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyDocument;
class OdDbDatabase;

class HALDEMOR_EXPORT CWyLayErpHandler
{
public:
  // Entries of the drawing's layer-states dictionary, of any name.
  static int GetRecordCount(OdDbDatabase* db);
  // The first layer-previous state in the dictionary's order; empty for none.
  static CWyString GetFirstItemName(OdDbDatabase* db);
  // The newest layer-previous state; empty for none.
  static CWyString GetLastItemName(OdDbDatabase* db);
  // Saves the current layer settings as the next layer-previous state.
  static void SaveCurrentLayerState(CWyDocument* document);
  // Restores the newest state and deletes it; false when there is none.
  static bool DoLayerp(CWyDocument* document);
  static bool HasNoLayerStates(CWyDocument* document);
  // Deletes every layer-previous state numbered up to the newest's number.
  static void RemoveLayerStates(OdDbDatabase* db);
  static void OnDocumentClose(CWyDocument* document);
  static void OnRemoveLayer(CWyDocument* document, CWyString& name);
  // Around a save: the states are removed inside an undo record, and
  // undoing that record afterwards brings them back.
  static void onBeginSave(OdDbDatabase* db);
  static void onEndSave(OdDbDatabase* db);

  // "OSTREL_LAYERP_": the prefix of the layer-previous states' names.
  static const wchar_t* const kPrefix;
};
