// CWyDwlFileManager: the two lock files beside an open drawing that tell
// other users and programs who has it open: "<name>.dwl", three lines (user,
// machine, time of opening), and "<name>.dwl2", the same as XML. This process
// keeps the files it wrote open until the drawing closes, deletes only those
// (the very files, not whatever was put at their names since), and reads the
// user and machine back from another instance's files.
//
// Drawing folders may be shared: a lock file is always created anew, never
// through a link, and a link, FIFO or another user's file at its name is
// left alone and not written. Only the first 64 KiB of another instance's
// files are read, and only from regular files.
//
// The path of either operation may be the drawing's or one of its lock
// files': the folder and the name without its last suffix make the pair.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyDwlFileManager
{
public:
  // Writes both files (replacing those this user's instances left) and keeps
  // them open; true when the ".dwl" file could be created. A write error
  // removes the files and throws eFileWriteError.
  static bool WriteDwlFile(QString drawingPath);
  // Closes and deletes the lock files of the drawing that this process
  // holds; those of other instances stay.
  static void DeleteDwlFile(QString path);
  // The user and machine from the ".dwl2" file, else from the ".dwl" file;
  // each out-parameter is assigned only with a value found.
  static void ReadDwlFile(QString path, QString& userName, QString& machineName);
};
