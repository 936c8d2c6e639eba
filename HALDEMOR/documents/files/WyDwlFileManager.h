// CWyDwlFileManager: the two lock files beside an open drawing that tell
// other users and programs who has it open: "<name>.dwl", three lines (user,
// machine, time of opening), and "<name>.dwl2", the same as XML. This process
// keeps the files it wrote open until the drawing closes, deletes only those,
// and reads the user and machine back from another instance's files.
//
// The path of either operation may be the drawing's or one of its lock
// files': the folder and the name without its last suffix make the pair.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyDwlFileManager
{
public:
  // Writes both files (replacing any) and keeps them open; true when the
  // ".dwl" file could be created. A write error throws eFileWriteError.
  static bool WriteDwlFile(QString drawingPath);
  // Closes and deletes the lock files of the drawing that this process
  // holds; those of other instances stay.
  static void DeleteDwlFile(QString path);
  // The user and machine from the ".dwl2" file, else from the ".dwl" file;
  // each out-parameter is assigned only with a value found.
  static void ReadDwlFile(QString path, QString& userName, QString& machineName);
};
