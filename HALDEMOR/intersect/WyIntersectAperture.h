// The part of selection's aperture filter that the intersection engine
// walks: an entity's path decomposed into the paths of its pieces. Selection
// proper, above the engine, narrows them by the aperture around a point.
#pragma once
#include "HaldemorExport.h"
#include "core/WySubentId.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

class CWyCommand;
class CWyDocument;
class CWyView;

class HALDEMOR_EXPORT WySelectionSetHelper
{
public:
  // A negative level adds the path itself. Otherwise a polyline gives one
  // piece path per segment (its cached database lines and arcs) and any
  // other entity its own path; every piece is kept whatever the view and
  // aperture. 2 when abortable and an abort is asked for, else 0 (1 when
  // the path names no entity). The flags are handed on unread.
  static int FilterObjectByAperture(int level, const CWyView* pView, const CWyDetailedSubentPath& path, int flags,
                                    CWySubentPaths& paths, const OdGePoint3d& point, const OdGeTol& tol,
                                    double aperture, bool abortable, bool append);

  // The main selection set around commands, kept by the command layer that
  // runs them (commands/WyMainSelectionSet.cpp).

  // The command of the document's running command token; null for no
  // document, context, token or command.
  static OdSmartPtr<CWyCommand> GetActiveCommand(CWyDocument* pDocument);
  // Save and Restore of the document's main selection set while the active
  // command carries kSavesMainSelectionSet; otherwise nothing.
  static void SaveMainSelectionSet(CWyDocument* pDocument);
  static void RestoreMainSelectionSet(CWyDocument* pDocument);
};
