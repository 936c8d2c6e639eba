// The other interfaces of the property system, which the application
// implements and the library never calls (ReservedNN keeps the place of
// operation NN), and the 40 property-type identifiers.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "core/WyString.h"

// An interface without data members of its own: a virtual destructor, two slots and a set of
// shared identifiers. The identifiers belong to the class, so code reads them as
// CWyPropertyType::kLayerGUID without having an object.
class HALDEMOR_EXPORT CWyPropertyType
{
public:
  virtual ~CWyPropertyType();

  // The slot numbers follow declaration order. A slot that is removed, inserted or moved would
  // shift the place of those after it.
  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)

  static const CWyString kBackgroundColorGUID;
  // These are declarations only. Each constant needs exactly one definition in a source file, so a
  // new name here also needs its value there, or code that uses it fails to link.
  static const CWyString kLayerGUID;
  static const CWyString kLinetypeGUID;
  static const CWyString kLineweightGUID;
  static const CWyString kHyperlinkGUID;
  static const CWyString kVertexGUID;
  static const CWyString kVertexXGUID;
  static const CWyString kVertexYGUID;
  static const CWyString kVertexZGUID;
  static const CWyString kVertexStartWidthGUID;
  static const CWyString kVertexEndWidthGUID;
  static const CWyString kCoordinateXGUID;
  static const CWyString kCoordinateYGUID;
  static const CWyString kCoordinateZGUID;
  static const CWyString kSplineControlPointGUID;
  static const CWyString kSplineControlPointXGUID;
  static const CWyString kSplineControlPointYGUID;
  static const CWyString kSplineControlPointZGUID;
  static const CWyString kSplineCvWeightGUID;
  static const CWyString kSplineFitPointGUID;
  static const CWyString kSplineFitPointXGUID;
  static const CWyString kSplineFitPointYGUID;
  static const CWyString kSplineFitPointZGUID;
  static const CWyString kAttributeGUID;
  static const CWyString kAngleGUID;
  static const CWyString kOrientGUID;
  static const CWyString kAngleTotalGUID;
  static const CWyString kPlotStyleGUID;
  static const CWyString kWidthGUID;
  static const CWyString kHeightGUID;
  static const CWyString kTransparencyGUID;
  static const CWyString kHatchColorGUID;
  static const CWyString kLineEditToolButtonGUID;
  static const CWyString kDimStyleGUID;
  static const CWyString kTextStyleGUID;
  static const CWyString kMLeaderStyleGUID;
  static const CWyString kNoAdditionalTypesColorGUID;
  static const CWyString kBackgroundColorWithNoneGUID;
  static const CWyString kNoAdditionalTypesLineTypeGUID;
  static const CWyString kNoAdditionalTypesLineWeightGUID;

protected:
  // Protected, so that the interface can only be constructed as the base of a derived class.
  CWyPropertyType() = default;
};

class HALDEMOR_EXPORT CWyPropertyDescription
{
public:
  // Virtual, so that deleting through a pointer to this interface runs the derived destructor.
  virtual ~CWyPropertyDescription();

  // Stands ahead of slot 10, where the single slots take up the numbering; it has to stay first.
  WY_RESERVED_FIRST_DECADE
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
  WY_RESERVED_SLOT(13)
  WY_RESERVED_SLOT(14)

protected:
  CWyPropertyDescription() = default;
};

class HALDEMOR_EXPORT CWyPropertiesContainer
{
public:
  virtual ~CWyPropertiesContainer();

  // Eight slots numbered from 01; the numbering is separate in each interface.
  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)

protected:
  CWyPropertiesContainer() = default;
};
