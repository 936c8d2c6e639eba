// The devices the application draws through: CWyVectorizeDevice over the
// SDK's graphics device, its bitmap and display kinds, the display context
// and the draw context a device hands out for drawing a view. The
// application implements them; the library holds their class glue and the
// few concrete operations. ReservedNN keeps the place of an operation only
// the application uses.
#pragma once
#include "HaldemorExport.h"
#include "cm/CmAcadPalette.h"
#include "core/WyReservedSlots.h"
#include "db/ids/DbObjectId.h"
#include "ge/GeArrays.h"
#include "gs/GsDevice.h"
#include "root/OdArray.h"
#include "root/OdTypes.h"

class CWyDatabase;
class CWyViewDrawContext;
class OdDbDatabase;

class HALDEMOR_EXPORT CWyVectorizeDevice : public OdGsDevice
{
  OD_RX_DECLARE_MEMBERS(CWyVectorizeDevice);

  CWyVectorizeDevice();
  ~CWyVectorizeDevice() override;

  // Deletes a context this device handed out; null is ignored.
  virtual void DestroyDrawContext(CWyViewDrawContext* pContext);
  // The device's size in pixels.
  virtual double GetWidth() const = 0;
  virtual double GetHeight() const = 0;
  virtual OdDbDatabase* GetDatabase() const = 0;
  virtual CWyDatabase* GetWyDatabase() const = 0;
  virtual OdDbObjectId GetLayoutObjectId() const = 0;
  // 256 colours by index.
  virtual const ODCOLORREF* GetLogicalPalette() const = 0;
  virtual void ApplyPaletteSetting(OdUInt32 setting, bool plotBelowShaded) = 0;
  virtual OdUInt32 GetPaletteSetting() const = 0;
  virtual bool GetDeviceFlag() const = 0;
  // True makes the active-area search skip drawables without a node.
  virtual bool UsesCachedExtentsOnly() const = 0;
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)

  // The pixel widths of the 24 standard lineweights at the scale, rounded
  // half up and held at 255.
  static void GetModelLineWeights(OdArray<OdUInt8>& weights, double scale);
};

class HALDEMOR_EXPORT CWyBitmapDevice : public CWyVectorizeDevice
{
  OD_RX_DECLARE_MEMBERS(CWyBitmapDevice);

  CWyBitmapDevice();
  ~CWyBitmapDevice() override;

  WY_RESERVED_SLOT(B1)
  WY_RESERVED_SLOT(B2)
};

// Reports the run-time class of CWyVectorizeDevice.
class HALDEMOR_EXPORT CWyDisplayDevice : public CWyVectorizeDevice
{
public:
  CWyDisplayDevice();
  ~CWyDisplayDevice() override;

  WY_RESERVED_SLOT(D01)
  WY_RESERVED_SLOT(D02)
  WY_RESERVED_SLOT(D03)
  WY_RESERVED_SLOT(D04)
  WY_RESERVED_SLOT(D05)
  WY_RESERVED_SLOT(D06)
  WY_RESERVED_SLOT(D07)
  WY_RESERVED_SLOT(D08)
  WY_RESERVED_SLOT(D09)
  WY_RESERVED_SLOT(D10)
  WY_RESERVED_SLOT(D11)
  WY_RESERVED_SLOT(D12)
  WY_RESERVED_SLOT(D13)
  WY_RESERVED_SLOT(D14)
  WY_RESERVED_SLOT(D15)
  WY_RESERVED_SLOT(D16)
};

class HALDEMOR_EXPORT CWyDisplayContext
{
public:
  CWyDisplayContext();
  virtual ~CWyDisplayContext();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  WY_RESERVED_SLOT(12)
  WY_RESERVED_SLOT(13)
};

class HALDEMOR_EXPORT CWyViewDrawContext
{
public:
  CWyViewDrawContext();
  virtual ~CWyViewDrawContext();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  virtual void ClearBackground(OdUInt32 colour);
  virtual void SetClipPath(const OdGePoint2dArray& path);
  WY_RESERVED_SLOT(09)
};

// The application's version-manager utilities; the library only stores them.
class CWyVersionManagerUtils;

HALDEMOR_EXPORT CWyVersionManagerUtils* GetVersionManagerUtils();
HALDEMOR_EXPORT void SetVersionManagerUtils(CWyVersionManagerUtils* pUtils);
