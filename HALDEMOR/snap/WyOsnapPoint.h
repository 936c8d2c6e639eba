// CWyOsnapPoint: a snap point as the application draws it. The library
// reads its snap mode; the modes are numbered as the object-snap mode word
// counts its bits (mode m is bit m - 1, mode 15's bit switches running snaps
// off), and the negative values and 0 stand for no mode.
#pragma once

class CWyOsnapPoint
{
public:
  enum OsnapMode
  {
    // The counterpart of the SDK's start-point snap.
    kOsnapStart = -2,
    // The mode of an empty snap-point record.
    kOsnapEmpty = -1,
    kOsnapNone = 0,
    kOsnapEnd = 1,
    kOsnapMid = 2,
    kOsnapCenter = 3,
    kOsnapNode = 4,
    kOsnapQuadrant = 5,
    kOsnapIntersection = 6,
    kOsnapInsertion = 7,
    kOsnapPerpendicular = 8,
    kOsnapTangent = 9,
    kOsnapNearest = 10,
    kOsnapGeometricCenter = 11,
    kOsnapApparentIntersection = 12,
    kOsnapExtension = 13,
    kOsnapParallel = 14,
    // The plug-in modes; there is no mode 15.
    kOsnapCustom = 16
  };

  virtual ~CWyOsnapPoint() = default;
};
