// CWyFileData: the file record of an open drawing, and its file types.
#pragma once

class CWyFileData
{
public:
  // By the upper-case suffix of the file name. 2, 5 and 6 are the
  // application's own types.
  enum FileType : int
  {
    kNoFile = -1,
    kDwg = 0,
    kDxf = 1,
    kZor = 3,
    kDwf = 4,
    kDws = 7,
    kDae = 8
  };

  virtual ~CWyFileData();
};
