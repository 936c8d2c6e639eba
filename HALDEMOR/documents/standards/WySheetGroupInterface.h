// CWySheetGroupInterface: the application's sheet-set manager, installed
// through its accessor pair (not owned), with the helpers that the manager
// and the rest of the application share: the startup switches, the test for
// a running publish job, and the names used while packing a sheet set into
// one archive (pack and go).
//
// ReservedNN keeps slot NN of an operation that only the application uses.
#pragma once
#include <QtCore/QDir>
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "db/filer/ResBuf.h"
#include "root/SmartPtr.h"

class OdDbViewport;

class HALDEMOR_EXPORT CWySheetGroupInterface
{
public:
  virtual ~CWySheetGroupInterface();
  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_DECADE(1)
  WY_RESERVED_DECADE(2)
  WY_RESERVED_DECADE(3)
  WY_RESERVED_SLOT(40)
  WY_RESERVED_SLOT(41)
  WY_RESERVED_SLOT(42)
  WY_RESERVED_SLOT(43)
  WY_RESERVED_SLOT(44)

  // How a packed file is named in the archive.
  enum ZipPathMode
  {
    kRelativeToBase = 0,
    kFullPath = 2
    // any other value: the file name alone
  };

  static void GetSheetGroupStartupSwitches(bool& noSSM, bool& hiddenMode, QString& startup);
  static void SetSheetGroupStartupSwitches(bool noSSM, bool hiddenMode, const QString& startup);

  // "batchPrintLock.scr" in the profile's working-files folder.
  static QString GetPublishLockPath();
  // Whether a background publish job holds its lock file (an advisory lock,
  // flock or a record lock, that the job keeps while it runs); then warns
  // the user once. A lock file that nobody holds is stale and removed.
  static bool IsPublishAlreadyRunning();

  // The profile's working-files folder followed by "PackAndGoTemp", made
  // when missing.
  static QString GetTempLocationForPnG();
  // A copy of the drawing at the source path, written by the drawing's
  // database into the working folder under the name (sub-folders kept,
  // never leaving the folder) in the version of the code: 0 the source's
  // own, 1 to 6 R2018, R2013, R2010, R2007, R2004, R2000, others the new
  // record's default. The copy's path, or empty when the source is missing,
  // does not load, the name leaves nothing or no copy was written.
  static QString GetTempDrawingFileNameForPnG(const QString& source, const QString& name, const int& versionCode);
  // The name under which the file is stored in the archive, by the mode:
  // relative to the base folder, the full path (a drive becomes "Drive_X/"),
  // or the file name alone. Always a relative name inside the archive: no
  // ".." or "." part, no root, no empty part; empty when none is left.
  static QString GetZipFileNameForPnG(const QString& path, const int& mode, QDir baseDir,
                                      const QString& basePath);

  static bool m_bIsNoSSM;
  static bool m_bIsHiddenMode;
  static QString m_sheetGroupStartup;
};

HALDEMOR_EXPORT CWySheetGroupInterface* GetWySheetSetInterface();
HALDEMOR_EXPORT void SetWySheetGroupInterface(CWySheetGroupInterface* pInterface);

namespace ssm
{
// The first buffer of the chain, from pStart on, of the code; null when the
// chain ends first.
HALDEMOR_EXPORT OdResBufPtr findViewsResBufGC(OdResBuf* pStart, int code);
// Erases the view a sheet set attached to the viewport: the view named by
// the first 330 buffer of the xrecord "ASDK_XREC_VIEWS" in the viewport's
// extension dictionary. Nothing happens when a link is missing or of
// another class.
HALDEMOR_EXPORT void removeAttachedVTR(OdSmartPtr<OdDbViewport> viewport);
} // namespace ssm
