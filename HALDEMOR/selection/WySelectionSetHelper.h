// Selection's services around picked paths: the selection a command asks
// the user for, with the points it gives on the picked objects; the
// decomposition of a picked object into the paths of its pieces, narrowed by
// the aperture around the pick point; the transform of a compound entity's
// inner geometry; and the main selection set kept around commands.
#pragma once
#include <boost/array.hpp>

#include <memory>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "core/WySubentId.h"
#include "ed/EdCommand.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeX.h"
#include "root/OdError.h"
#include "selection/WySelectionSet.h"

class CWyCommandContext;
class CWyDocument;
class CWyKeywordArray;
class CWyView;
class OdGeMatrix3d;

// A point of a selection on a picked object, in world coordinates, with the
// database path of the object it lies on (not of the piece).
struct CWySelectionPoint
{
  OdGePoint3d point;
  CWySubentPathPtr path;
};

class HALDEMOR_EXPORT WySelectionSetHelper
{
public:
  // How the selection was made.
  enum SelectionMode
  {
    kNoMode = -1,
    kSinglePick = 0, // nearest points to the pick
    kWindow = 1,     // the edges of the window of two picked corners
    kOutline = 2     // the edges of an entered or recorded outline
  };
  // The result of a selection.
  enum SelectionResult
  {
    kNothingToWorkWith = -1, // no user input, no usable view, pick or outline
    kFinished = 0,           // also when nothing was selected
    kInputError = 1,         // an OdError came out of the user input
    kRefused = 2             // the filter refused the selection as a whole
  };

  // What the filter callback is shown: at stage 0 the mode alone (code may
  // be set to say why it refuses); at stage 1 also a candidate entity and
  // its path.
  struct SelectionFilterInfo
  {
    OdInt32 mode = kSinglePick;
    OdInt32 code = 0;
    CWySubentPathPtr path;
    OdDbEntityPtr entity;
  };
  // False refuses.
  typedef bool (*SelectionFilter)(int stage, SelectionFilterInfo* pInfo, void* pUserData);
  // Element 0 goes to stage 0, element 1 to stage 1; nothing: null.
  typedef OdGeX::optional_value<boost::array<void*, 2>> SelectionUserData;

  // What happened in a selection. selectionSet names the set used, which is
  // gone when Select returns; error is written only with kInputError.
  struct SelectionStatus
  {
    OdInt32 result = kNothingToWorkWith;
    OdInt32 mode = kNoMode;
    OdInt32 filterStage = -1;
    OdInt32 filterCode = -1;
    OdInt32 inputStatus = 0;
    const CWySelectionSet* selectionSet = nullptr;
    OdError error{eOk};
  };

  // Asks the user for objects by the method's prompt and gives the points
  // of a single pick nearest to it, one per entity, or the points where the
  // edges of the window or outline cross the picked objects as seen in the
  // view, edge by edge in their order along it. False without user input or
  // after an OdError of the user input; true otherwise, also when nothing
  // was selected. The set filter is lent to the temporary set.
  static bool Select(const CWyView* pView, CWyCommandContext* pContext, CWySelectionData::SelectionMethod method,
                     int option, const CWyString& prompt, const CWyKeywordArray& keywords,
                     std::vector<CWySelectionPoint>& points, SelectionFilter filter, SelectionUserData userData,
                     SelectionStatus* pStatus, std::unique_ptr<CWySelectionSetFilter> setFilter);

  // Whether an object of the paths (from each database path's start index
  // on, then each run-time piece) has an extension of the class.
  static bool HasRxObjects(const OdArray<CWyDetailedSubentPath>& paths, const OdRxClass* pClass);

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
