// The enumerations of the OdDb namespace that the database's classes share.
#pragma once
#include "root/OdTypes.h"

namespace OdDb
{
enum OpenMode
{
  kNotOpen = -1,
  kForRead = 0,
  kForWrite = 1,
  kForNotify = 2
};

enum SubentType
{
  kNullSubentType = 0,
  kFaceSubentType = 1,
  kEdgeSubentType = 2,
  kVertexSubentType = 3
};

// The versions of drawing files, as the SDK numbers them.
enum DwgVersion
{
  vAC09 = 16, // R12
  vAC12 = 19, // R13
  vAC14 = 21,
  vAC15 = 23, // R2000
  vAC18 = 25, // R2004
  vAC21 = 27, // R2007
  vAC24 = 29, // R2010
  vAC27 = 31, // R2013
  vAC32 = 33, // R2018
  kDHL_CURRENT = vAC32,
  kDHL_Unknown = 32766
};

// Drawing units (INSUNITS), as the SDK numbers them.
enum UnitsValue
{
  kUnitsUndefined = 0,
  kUnitsInches = 1,
  kUnitsFeet = 2,
  kUnitsMiles = 3,
  kUnitsMillimeters = 4,
  kUnitsCentimeters = 5,
  kUnitsMeters = 6,
  kUnitsKilometers = 7,
  kUnitsMicroinches = 8,
  kUnitsMils = 9,
  kUnitsYards = 10,
  kUnitsAngstroms = 11,
  kUnitsNanometers = 12,
  kUnitsMicrons = 13,
  kUnitsDecimeters = 14,
  kUnitsDekameters = 15,
  kUnitsHectometers = 16,
  kUnitsGigameters = 17,
  kUnitsAstronomical = 18,
  kUnitsLightYears = 19,
  kUnitsParsecs = 20,
  kUnitsMax = kUnitsParsecs
};

enum SaveType
{
  kDwg = 0,
  kDxf = 1
};

// The units a new drawing starts in.
enum MeasurementValue
{
  kEnglish = 0,
  kMetric = 1
};

enum MultiThreadedMode
{
  kSTMode = 0,
  kMTRendering = 1,
  kMTLoading = 2
};
} // namespace OdDb

namespace OdDb
{
// The shading of a viewport.
// Whether an entity is drawn at all.
enum Visibility
{
  kVisible = 0,
  kInvisible = 1
};

enum RenderMode
{
  k2DOptimized = 0,
  kWireframe = 1,
  kHiddenLine = 2,
  kFlatShaded = 3,
  kGouraudShaded = 4,
  kFlatShadedWithWireframe = 5,
  kGouraudShadedWithWireframe = 6
};
} // namespace OdDb

namespace OdDb
{
// Line ends and joins of wide polylines (ENDCAPS, JOINSTYLE).
enum EndCaps
{
  kEndCapNone = 0,
  kEndCapRound = 1,
  kEndCapAngle = 2,
  kEndCapSquare = 3
};

enum JoinStyle
{
  kJnStylNone = 0,
  kJnStylRound = 1,
  kJnStylAngle = 2,
  kJnStylFlat = 3
};

// How an object names its plot style (group code 380).
enum PlotStyleNameType
{
  kPlotStyleNameByLayer = 0,
  kPlotStyleNameByBlock = 1,
  kPlotStyleNameIsDictDefault = 2,
  kPlotStyleNameById = 3
};

// Hundredths of a millimetre (group code 370); the negative values defer to
// the layer, the block or the drawing's default.
enum LineWeight : int
{
  kLnWt000 = 0,
  kLnWt005 = 5,
  kLnWt009 = 9,
  kLnWt013 = 13,
  kLnWt015 = 15,
  kLnWt018 = 18,
  kLnWt020 = 20,
  kLnWt025 = 25,
  kLnWt030 = 30,
  kLnWt035 = 35,
  kLnWt040 = 40,
  kLnWt050 = 50,
  kLnWt053 = 53,
  kLnWt060 = 60,
  kLnWt070 = 70,
  kLnWt080 = 80,
  kLnWt090 = 90,
  kLnWt100 = 100,
  kLnWt106 = 106,
  kLnWt120 = 120,
  kLnWt140 = 140,
  kLnWt158 = 158,
  kLnWt200 = 200,
  kLnWt211 = 211,
  kLnWtByLayer = -1,
  kLnWtByBlock = -2,
  kLnWtByLwDefault = -3
};

// What proxy objects show (PROXYSHOW).
enum ProxyImage
{
  kProxyNotShow = 0,
  kProxyShow = 1,
  kProxyBoundingBox = 2
};

// The kinds of 2D and 3D polylines and of their vertices. The polyline
// kinds have a fixed type, so that a kind outside them is a value that the
// explosions can refuse.
enum Poly2dType : int
{
  k2dSimplePoly = 0,
  k2dFitCurvePoly = 1,
  k2dQuadSplinePoly = 2,
  k2dCubicSplinePoly = 3
};

enum Vertex2dType
{
  k2dVertex = 0,
  k2dSplineCtlVertex = 1,
  k2dSplineFitVertex = 2,
  k2dCurveFitVertex = 3
};

enum Poly3dType : int
{
  k3dSimplePoly = 0,
  k3dQuadSplinePoly = 1,
  k3dCubicSplinePoly = 2
};

enum Vertex3dType
{
  k3dSimpleVertex = 0,
  k3dControlVertex = 1,
  k3dFitVertex = 2
};

// Which operands of intersectWith run on past their ends.
enum Intersect : int
{
  kOnBothOperands = 0,
  kExtendThis = 1,
  kExtendArg = 2,
  kExtendBoth = 3
};
} // namespace OdDb

// A graphics marker of a sub-entity; 0 for the whole entity.
typedef OdInt64 OdGsMarker;
namespace OdDb
{
// How an entity lies in a plane (getPlane).
enum Planarity
{
  kNonPlanar = 0,
  kPlanar = 1,
  kLinear = 2
};
} // namespace OdDb

namespace OdDb
{
// What wblockCloneObjects does with a symbol-table record whose name the
// destination already has.
enum DuplicateRecordCloning
{
  kDrcNotApplicable = 0,
  kDrcIgnore = 1,
  kDrcReplace = 2,
  kDrcXrefMangleName = 3,
  kDrcMangleName = 4,
  kDrcUnmangleName = 5
};

// Why objects are cloned.
enum DeepCloneType
{
  kDcCopy = 0,
  kDcExplode = 1,
  kDcBlock = 2,
  kDcXrefBind = 3,
  kDcSymTableMerge = 4,
  kDcInsert = 6,
  kDcWblock = 7,
  kDcObjects = 8,
  kDcXrefInsert = 9,
  kDcInsertCopy = 10,
  kDcWblkObjects = 11
};

// The object snaps an entity answers points for (getOsnapPoints).
enum OsnapMode : int
{
  kOsModeEnd = 1,
  kOsModeMid = 2,
  kOsModeCen = 3,
  kOsModeNode = 4,
  kOsModeQuad = 5,
  kOsModeIntersec = 6,
  kOsModeIns = 7,
  kOsModePerp = 8,
  kOsModeTan = 9,
  kOsModeNear = 10,
  kOsModeApint = 11,
  kOsModePar = 12,
  kOsModeStart = 13
};

// The running snap modes as bits, end point lowest.
enum OsnapMask : OdUInt32
{
  kOsMaskNone = 0,
  kOsMaskEnd = 0x1,
  kOsMaskMid = 0x2,
  kOsMaskCen = 0x4,
  kOsMaskNode = 0x8,
  kOsMaskQuad = 0x10,
  kOsMaskInt = 0x20,
  kOsMaskIns = 0x40,
  kOsMaskPerp = 0x80,
  kOsMaskTan = 0x100,
  kOsMaskNear = 0x200,
  kOsMaskQuick = 0x400,
  kOsMaskApint = 0x800,
  kOsMaskImmediate = 0x10000,
  kOsMaskAllowTan = 0x20000,
  kOsMaskDisablePerp = 0x40000,
  kOsMaskRelCartesian = 0x80000,
  kOsMaskRelPolar = 0x100000,
  kOsMaskNoneOverride = 0x200000
};
} // namespace OdDb

namespace OdDb
{
// The Boolean operations of bodies.
enum BoolOperType
{
  kBoolUnite = 0,
  kBoolIntersect = 1,
  kBoolSubtract = 2
};
} // namespace OdDb
