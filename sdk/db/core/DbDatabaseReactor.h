// The reactor to a database: told of changes of its objects and of the
// drawing's header variables, each listed variable with a pair of its own,
// then with the generic pair that names it. Every notification is empty here.
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbDatabase;
class OdDbObject;

// The variables with a pair of notifications of their own, in the order of
// the reactor's operations: those of the drawing, then the document
// variables that a host keeps beside the database.
#define ODDB_REACTOR_DRAWING_SYSVARS(VAR)                                          \
  VAR(BACKZ) VAR(CTAB) VAR(CPLOTSTYLE) VAR(CVPORT) VAR(DWGNAME) VAR(DWGPREFIX)      \
  VAR(DWGTITLED) VAR(ELEVATION) VAR(EXTMAX) VAR(EXTMIN) VAR(FRONTZ) VAR(GRIDMODE)   \
  VAR(GRIDUNIT) VAR(INSBASE) VAR(LENSLENGTH) VAR(LIMCHECK) VAR(LIMMAX) VAR(LIMMIN)  \
  VAR(SNAPANG) VAR(SNAPBASE) VAR(SNAPISOPAIR) VAR(SNAPMODE) VAR(SNAPSTYL)           \
  VAR(SNAPUNIT) VAR(SYSCODEPAGE) VAR(TARGET) VAR(UCSFOLLOW) VAR(UCSICON) VAR(UCSVP) \
  VAR(UCSNAME) VAR(UCSORG) VAR(UCSXDIR) VAR(UCSYDIR) VAR(VIEWCTR) VAR(VIEWDIR)      \
  VAR(VIEWMODE) VAR(VIEWSIZE) VAR(VIEWTWIST) VAR(WORLDUCS) VAR(LOGINNAME) VAR(DATE) \
  VAR(CDATE) VAR(CANNOSCALEVALUE) VAR(DIMANNO) VAR(PERSPECTIVE) VAR(DIMUNIT)        \
  VAR(IMAGEFRAME) VAR(FRAME) VAR(PDFFRAME) VAR(XCLIPFRAME) VAR(DWFFRAME)            \
  VAR(DGNFRAME) VAR(OLEFRAME) VAR(WIPEOUTFRAME) VAR(POINTCLOUDCLIPFRAME)            \
  VAR(TEXTSTYLE) VAR(TEXTSIZE) VAR(GRIDDISPLAY) VAR(GRIDMAJOR) VAR(VSBACKGROUNDS)   \
  VAR(VSEDGECOLOR) VAR(VSEDGEJITTER) VAR(VSEDGELEX) VAR(VSEDGEOVERHANG)             \
  VAR(VSEDGES) VAR(VSEDGESMOOTH) VAR(VSFACECOLORMODE) VAR(VSFACEHIGHLIGHT)          \
  VAR(VSFACEOPACITY) VAR(VSFACESTYLE) VAR(VSHALOGAP) VAR(VSINTERSECTIONCOLOR)       \
  VAR(VSINTERSECTIONEDGES) VAR(VSINTERSECTIONLTYPE) VAR(VSISOONTOP)                 \
  VAR(VSLIGHTINGQUALITY) VAR(VSMATERIALMODE) VAR(VSMONOCOLOR) VAR(VSOBSCUREDCOLOR)  \
  VAR(VSOBSCUREDEDGES) VAR(VSOBSCUREDLTYPE) VAR(VSOCCLUDEDCOLOR)                    \
  VAR(VSOCCLUDEDEDGES) VAR(VSOCCLUDEDLTYPE) VAR(VSSHADOWS) VAR(VSSILHEDGES)         \
  VAR(VSSILHWIDTH) VAR(NAVVCUBEDISPLAY) VAR(DEFAULTLIGHTING)                        \
  VAR(DEFAULTLIGHTINGTYPE)

#define ODDB_REACTOR_DOCUMENT_SYSVARS(VAR)                                         \
  VAR(CIRCLERAD) VAR(CMDECHO) VAR(HPANG) VAR(HPBOUND) VAR(HPDOUBLE)                 \
  VAR(HPDRAWORDER) VAR(HPNAME) VAR(HPSCALE) VAR(HPSPACE) VAR(INSNAME) VAR(LSPALOAD) \
  VAR(LASTPOINT) VAR(OFFSETDIST) VAR(DONUTID) VAR(DONUTOD) VAR(FILLETRAD3D)         \
  VAR(DIMRAILFIRSTOFFSET) VAR(DIMRAILOFFSET) VAR(DIMRAILANGLE) VAR(DIMRAILSENABLED) \
  VAR(CLEXTENSION) VAR(NUDGEOFFSET) VAR(NUDGECONSTMULTIPLIER) VAR(NUDGEFACTOR)      \
  VAR(COMPARECOLORCLOUD) VAR(COMPAREFRONT) VAR(COMPAREHATCH) VAR(COMPARERCMARGIN)   \
  VAR(COMPARERCSHAPE) VAR(COMPARESHOW1) VAR(COMPARESHOW2) VAR(COMPARESHOWCOMMON)    \
  VAR(COMPARETEXT) VAR(COMPARETOLERANCE) VAR(UNDOCTL) VAR(AREA) VAR(CMDACTIVE)      \
  VAR(CMDNAMES) VAR(DIASTAT) VAR(DISTANCE) VAR(ERRNO) VAR(HANDLES) VAR(LASTANGLE)   \
  VAR(LOGFILENAME) VAR(OPENFORMATVERSION) VAR(PERIMETER) VAR(PREVCMD) VAR(VSMAX)    \
  VAR(VSMIN) VAR(WRITESTAT) VAR(DBMOD)

#define ODDB_REACTOR_SYSVARS(VAR)                                                  \
  ODDB_REACTOR_DRAWING_SYSVARS(VAR)                                                \
  ODDB_REACTOR_DOCUMENT_SYSVARS(VAR)

class SDK_EXPORT OdDbDatabaseReactor : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDatabaseReactor);

public:
  ~OdDbDatabaseReactor() override;

  // A property of a resident object was set.
  virtual void objectModified(const OdDbDatabase* pDb, const OdDbObject* pObject);

  virtual void headerSysVarWillChange(const OdDbDatabase* pDb, const OdString& name);
  virtual void headerSysVarChanged(const OdDbDatabase* pDb, const OdString& name);

#define ODDB_DECLARE_SYSVAR_REACTIONS(NAME)                                        \
  virtual void headerSysVar_##NAME##_WillChange(const OdDbDatabase* pDb);          \
  virtual void headerSysVar_##NAME##_Changed(const OdDbDatabase* pDb);
  ODDB_REACTOR_SYSVARS(ODDB_DECLARE_SYSVAR_REACTIONS)
#undef ODDB_DECLARE_SYSVAR_REACTIONS

protected:
  OdDbDatabaseReactor() = default;
};

typedef OdSmartPtr<OdDbDatabaseReactor> OdDbDatabaseReactorPtr;
