// The tracker marks the application draws: the snap marker (CWyOsnapPoint),
// the orthogonal-tracking point, object-tracking alignment paths and tracked
// points. The application implements them; the library never makes one, it
// reads a snap point's mode, name and object path, converts modes and hands
// out the sizes and colours the user's settings give the marks.
//
// Snap modes are numbered as the object-snap mode word counts its bits (mode
// m is bit m - 1, mode 15's bit switches running snaps off), and the negative
// values and 0 stand for no mode.
//
// Each mark has a virtual destructor, a virtual assignment that copies
// nothing, and then its operations in a fixed order; ReservedNN keeps the
// place of the NN-th of them where only the application calls it.
// Colours are 32-bit words with red in the low byte, then green and blue.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "core/WyString.h"
#include "db/ids/DbObjectId.h"
#include "db/core/OdDb.h"
#include "root/OdTypes.h"

class CWyTrackerContext;

class HALDEMOR_EXPORT CWyOsnapPoint
{
public:
  // A fixed type: modes from callers and tables may lie outside the names.
  enum OsnapMode : int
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

  CWyOsnapPoint() = default;
  CWyOsnapPoint(const CWyOsnapPoint&) = default;
  virtual ~CWyOsnapPoint() = default;
  virtual CWyOsnapPoint& operator=(const CWyOsnapPoint&) { return *this; }

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  virtual OsnapMode GetOsnapMode() const = 0;
  // The name of the point's mode as the snap tip shows it.
  virtual CWyString GetModeName() const = 0;
  WY_RESERVED_SLOT(06)
  // The object ids from the outermost to the innermost object under the
  // point; kObjectUnderPoint asks for the object the point lies on.
  virtual const OdDbObjectIdArray& GetObjectIdPath(int which) const = 0;
  WY_RESERVED_SLOT(08)

  enum
  {
    kObjectUnderPoint = 1
  };

  // The SDK's mode of one of ours: 0 where the SDK has none, 13 (start) for
  // kOsnapStart; the other direction gives kOsnapEmpty for anything outside
  // the SDK's 0 to 12, its start mode included.
  static OdDb::OsnapMode ConvertOsnapMode(const OsnapMode& mode);
  static OsnapMode ConvertOsnapMode(const OdDb::OsnapMode& mode);

  // The snap-marker size of the host application services; the snap
  // distance is the same setting.
  static int GetOsnapSize();
  static int GetOsnapDistance();
  // The snap-marker colour of the current user profile.
  static OdUInt32 GetOsnapColor();
  // Centre marks are three blips wide.
  static int GetCenterSize();
  // The context's mark colour; the context must be given.
  static OdUInt32 GetCenterColor(CWyTrackerContext* pContext);
};

class HALDEMOR_EXPORT CWyOrthoPoint
{
public:
  CWyOrthoPoint() = default;
  CWyOrthoPoint(const CWyOrthoPoint&) = default;
  virtual ~CWyOrthoPoint() = default;
  virtual CWyOrthoPoint& operator=(const CWyOrthoPoint&) { return *this; }

  WY_RESERVED_SLOT(01)
};

class HALDEMOR_EXPORT CWyOtrackCurve
{
public:
  CWyOtrackCurve() = default;
  CWyOtrackCurve(const CWyOtrackCurve&) = default;
  virtual ~CWyOtrackCurve() = default;
  virtual CWyOtrackCurve& operator=(const CWyOtrackCurve&) { return *this; }

  WY_RESERVED_FIRST_DECADE

  // The profile's tracking colour of model space while the active document
  // shows the model layout, else its tracking colour of layouts.
  static OdUInt32 GetLineColor();
};

class HALDEMOR_EXPORT CWyOtrackPoint
{
public:
  CWyOtrackPoint() = default;
  CWyOtrackPoint(const CWyOtrackPoint&) = default;
  virtual ~CWyOtrackPoint() = default;
  virtual CWyOtrackPoint& operator=(const CWyOtrackPoint&) { return *this; }

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)

  static int GetOtrackBasePointCrossSize();
  // The snap-marker colour with red and blue exchanged and the top byte
  // cleared.
  static OdUInt32 GetOtrackBasePointCrossColor();
  // The same whether or not the lines are highlighted.
  static int GetOtrackLinesCrossSize(bool highlighted);
  static OdUInt32 GetOtrackLinesCrossColor(bool highlighted);
};
