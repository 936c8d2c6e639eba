// CWyDatabase: the drawing database of one open drawing, the SDK's database
// extended by operations that the application implements. The library adds
// what must behave the same for every application: opening a drawing with
// the decision on its code page, recovering a damaged one with an audit
// report, writing, and the active space, block and viewport.
//
// The application is built against the order of its operations (one list
// below, counted after the SDK's); ReservedNN keeps place NN of an operation
// only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "core/WyString.h"
#include "db/core/DbDatabase.h"
#include "db/core/DbDatabaseReactor.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "root/OdCodePage.h"
#include "root/OdString.h"

class CWyFileData;
class CWyGsModel;
class CWyUnitsFormatter;
class OdStreamBuf;

// The document variables that the application keeps beside the drawing, with
// the type of their accessors, in the order of the accessors (getter first).
// The names are those that end the database reactor's variables.
#define WY_DOCUMENT_VARIABLES(VAR)                                                 \
  VAR(CIRCLERAD, double) VAR(CMDECHO, OdUInt16) VAR(HPANG, double)                 \
  VAR(HPBOUND, OdInt16) VAR(HPDOUBLE, bool) VAR(HPDRAWORDER, OdInt16)              \
  VAR(HPNAME, OdString) VAR(HPSCALE, double) VAR(HPSPACE, double)                  \
  VAR(INSNAME, OdString) VAR(LSPALOAD, OdInt16) VAR(LASTPOINT, OdGePoint3d)        \
  VAR(OFFSETDIST, double) VAR(DONUTID, double) VAR(DONUTOD, double)                \
  VAR(FILLETRAD3D, double) VAR(DIMRAILFIRSTOFFSET, double)                         \
  VAR(DIMRAILOFFSET, double) VAR(DIMRAILANGLE, double) VAR(DIMRAILSENABLED, bool)  \
  VAR(CLEXTENSION, double) VAR(NUDGEOFFSET, double)                                \
  VAR(NUDGECONSTMULTIPLIER, double) VAR(NUDGEFACTOR, double)                       \
  VAR(COMPARECOLORCLOUD, OdInt16) VAR(COMPAREFRONT, OdInt16)                       \
  VAR(COMPAREHATCH, bool) VAR(COMPARERCMARGIN, double) VAR(COMPARERCSHAPE, OdInt16) \
  VAR(COMPARESHOW1, bool) VAR(COMPARESHOW2, bool) VAR(COMPARESHOWCOMMON, bool)     \
  VAR(COMPARETEXT, bool) VAR(COMPARETOLERANCE, OdInt16) VAR(UNDOCTL, OdInt16)      \
  VAR(AREA, double) VAR(CMDACTIVE, OdInt16) VAR(CMDNAMES, OdString)                \
  VAR(DIASTAT, bool) VAR(DISTANCE, double) VAR(ERRNO, OdInt16) VAR(HANDLES, bool)  \
  VAR(LASTANGLE, double) VAR(LOGFILENAME, OdString)                                \
  VAR(OPENFORMATVERSION, OdInt16) VAR(PERIMETER, double) VAR(PREVCMD, OdString)    \
  VAR(VSMAX, OdGePoint3d) VAR(VSMIN, OdGePoint3d) VAR(WRITESTAT, OdInt16)          \
  VAR(DBMOD, OdUInt16)

// VARIABLES(175) stands for the accessors of the document variables, which
// begin there. Callers rely on getCMDECHO at 177 (command echo; 0 keeps
// command output quiet), getLASTPOINT at 197 (the base of relative point
// input), setDIASTAT at 252 (how a dialog closed), getDBMOD and setDBMOD at
// 275 and 276 (the modification status).
#define WY_DATABASE_OPERATIONS(OP, SLOT, DECADE, CENTURY, VARIABLES)               \
  /* Writes the drawing to the file the record names; callers pass true. */        \
  OP(1, virtual void SaveToFile(CWyFileData& fileData, bool flag) = 0;)            \
  SLOT(2)                                                                          \
  /* The drawing's units formatter. */                                             \
  OP(3, virtual const CWyUnitsFormatter* GetUnitsFormatter() const = 0;)           \
  /* The drawing's file record. */                                                 \
  OP(4, virtual CWyFileData* GetFileData() = 0;)                                   \
  SLOT(5)                                                                          \
  /* The graphics model, and the one asked for the cached static scene. */         \
  OP(6, virtual CWyGsModel* GetGsModel() = 0;)                                     \
  OP(7, virtual CWyGsModel* GetCacheGsModel() = 0;)                                \
  SLOT(8) SLOT(9) DECADE(1) DECADE(2) DECADE(3) DECADE(4) DECADE(5) DECADE(6)      \
  DECADE(7) DECADE(8) DECADE(9) DECADE(10) DECADE(11) DECADE(12) DECADE(13)        \
  DECADE(14) DECADE(15) DECADE(16)                                                 \
  /* The snap settings: isometric style on, its plane (0, 1 or 2), the snap */      \
  /* angle in radians and the snap base in the UCS. */                              \
  OP(170, virtual bool IsIsometricSnap() const = 0;)                               \
  OP(171, virtual OdUInt16 GetSnapIsoPair() const = 0;)                            \
  OP(172, virtual double GetSnapAngle() const = 0;)                                \
  OP(173, virtual OdGePoint2d GetSnapBase() const = 0;)                            \
  SLOT(174)                                                                        \
  VARIABLES(175)                                                                   \
  SLOT(277)

#define WY_DOCUMENT_VARIABLE_ACCESSORS(NAME, TYPE)                                 \
  virtual TYPE get##NAME() const = 0;                                              \
  virtual void set##NAME(TYPE value) = 0;
#define WY_DOCUMENT_VARIABLE_COUNT(NAME, TYPE) +1
#define WY_DATABASE_VARIABLES_DECLARATION(position)                                \
  WY_DOCUMENT_VARIABLES(WY_DOCUMENT_VARIABLE_ACCESSORS)
#define WY_DATABASE_VARIABLES_SPAN(position)                                       \
  WyOperationSpan{position, 2 * (0 WY_DOCUMENT_VARIABLES(WY_DOCUMENT_VARIABLE_COUNT))},

class HALDEMOR_EXPORT CWyDatabase : public OdDbDatabase
{
  OD_RX_DECLARE_MEMBERS(CWyDatabase);

  explicit CWyDatabase(bool defaultDrawing = true);
  ~CWyDatabase() override;

  // The drawing in the file, null when it cannot be loaded (the reason goes
  // to the command line). A given code page is the system code page while
  // the file is read and becomes the drawing's; without one the user
  // profile's code-page mode decides, which may ask the user.
  static OdSmartPtr<CWyDatabase> LoadFile(const CWyString& fileName, OdCodePageId* pCodePage,
                                          const OdString& password);
  // The damaged drawing in the file, repaired as far as it can be, or null.
  // The audit lines go to the command line and, when the host application
  // services ask for a report, into "<name>.adt" beside the drawing.
  static OdSmartPtr<CWyDatabase> RecoverFile(const CWyString& fileName, OdCodePageId* pCodePage,
                                             const OdString& password);
  // The SDK's writeFile, every argument passed on unchanged.
  void writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType, OdDb::DwgVersion fileVersion,
                 bool saveThumbnailImage, int dxfPrecision);

  // The forced code page while LoadFile or RecoverFile reads a file with one,
  // else the drawing's own.
  OdCodePageId getDWGCODEPAGE() const override;

  // True while model space is the active space: when the host application
  // services say so, else when the current layout is the model layout.
  bool IsModelLayoutActive() const;
  // The block new entities go to: model space, or the current layout's block
  // while its paper (not a floating viewport) is active.
  OdDbObjectId GetActiveBlockId() const;
  // The active viewport of the layout, or of the current layout for a null
  // id: the active tiled viewport record for the model layout, the layout's
  // active viewport otherwise; null for an id that is no layout.
  OdDbObjectId GetActiveViewportId(OdDbObjectId layoutId) const;

#define WY_DATABASE_DECLARE(LIST)                                                  \
  LIST(WY_OPERATION_DECLARATION, WY_RESERVED_SLOT, WY_RESERVED_DECADE, WY_RESERVED_CENTURY, \
       WY_DATABASE_VARIABLES_DECLARATION)
  WY_DATABASE_DECLARE(WY_DATABASE_OPERATIONS)
#undef WY_DATABASE_DECLARE
};

typedef OdSmartPtr<CWyDatabase> CWyDatabasePtr;

// Set only while LoadFile or RecoverFile runs with a forced code page.
HALDEMOR_EXPORT extern OdCodePageId* g_pCodepageOverride;

namespace WyOperationTables
{
inline constexpr WyOperationSpan kCWyDatabase[] = {WY_DATABASE_OPERATIONS(
  WY_OPERATION_SPAN, WY_SLOT_SPAN, WY_DECADE_SPAN, WY_CENTURY_SPAN, WY_DATABASE_VARIABLES_SPAN)};
static_assert(WyOperationsInPlace(kCWyDatabase, 277),
              "CWyDatabase: an operation is not at the position written beside it");

constexpr bool WySameText(const char* a, const char* b)
{
  while (*a && *a == *b)
    ++a, ++b;
  return *a == *b;
}

#define WY_DOCUMENT_VARIABLE_NAME(NAME, TYPE) #NAME,
#define WY_REACTOR_VARIABLE_NAME(NAME) #NAME,
inline constexpr const char* kDocumentVariables[] = {WY_DOCUMENT_VARIABLES(WY_DOCUMENT_VARIABLE_NAME)};
inline constexpr const char* kReactorDocumentVariables[] = {
  ODDB_REACTOR_DOCUMENT_SYSVARS(WY_REACTOR_VARIABLE_NAME)};
#undef WY_DOCUMENT_VARIABLE_NAME
#undef WY_REACTOR_VARIABLE_NAME

template <std::size_t N, std::size_t M>
constexpr bool WySameNames(const char* const (&a)[N], const char* const (&b)[M])
{
  if (N != M)
    return false;
  for (std::size_t i = 0; i < N; ++i)
    if (!WySameText(a[i], b[i]))
      return false;
  return true;
}
static_assert(WySameNames(kDocumentVariables, kReactorDocumentVariables),
              "the document variables are those that end the database reactor's list");
} // namespace WyOperationTables
