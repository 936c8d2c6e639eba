// Selection's services around picked paths: the decomposition of a picked
// object into the paths of its pieces, narrowed by the aperture around the
// pick point; the transform of a compound entity's inner geometry; and the
// main selection set kept around commands.
#pragma once
#include "HaldemorExport.h"
#include "core/WySubentId.h"
#include "ed/EdCommand.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"

class CWyDocument;
class CWySelectionSet;
class CWyView;
class OdGeMatrix3d;

class HALDEMOR_EXPORT WySelectionSetHelper
{
public:
  // Answers of the aperture filters.
  enum FilterResult
  {
    kFilterNothing = 0, // taken whole, not split, or no leaf kept
    kFilterLeaves = 1,  // split into leaves (that passed the aperture)
    kFilterAborted = 2, // an abort was seen; what was appended stays
    kFilterCapped = 3   // nesting deeper than kMaxNesting: the deepest pieces stay whole
  };
  // Pieces of pieces deeper than this are kept whole, so that a drawing
  // whose content nests without end cannot keep the passes running.
  static constexpr int kMaxNesting = 64;

  // Splits the path, pass after pass, until nothing splits further, and
  // appends the leaves; with a view and a finite non-zero aperture (in
  // pixels) only the lines, rays, arcs, circles and ellipses that touch the
  // pick square are kept. A negative level appends the path itself. A piece
  // that cannot be split stays whole.
  static int FilterObjectByAperture(int level, const CWyView* pView, const CWyDetailedSubentPath& path, int flags,
                                    CWySubentPaths& paths, const OdGePoint3d& point, const OdGeTol& tol,
                                    double aperture, bool abortable, bool append);
  // The same for every object of the set and of its viewport selections,
  // into an emptied output; 1 when a path gave leaves.
  static int FilterObjectsByAperture(int level, const CWyView* pView, const CWySelectionSet* pSet, int flags,
                                     CWySubentPaths& paths, const OdGePoint3d& point, const OdGeTol& tol,
                                     double aperture, bool abortable);

  // Block coordinates to world of a compound entity; false, with the
  // matrix untouched, for any other.
  static bool GetObjectTranform(const OdDbEntity* pEntity, OdGeMatrix3d& transform);

  // The main selection set around commands, kept by the command layer that
  // runs them (commands/WyMainSelectionSet.cpp).

  // The command of the document's running command token; null for no
  // document, context, token or command.
  static OdEdCommandPtr GetActiveCommand(CWyDocument* pDocument);
  // Save and Restore of the document's main selection set while the active
  // command carries kSavesMainSelectionSet; otherwise nothing.
  static void SaveMainSelectionSet(CWyDocument* pDocument);
  static void RestoreMainSelectionSet(CWyDocument* pDocument);
};
