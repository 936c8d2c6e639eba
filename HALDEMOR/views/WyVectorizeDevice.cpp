/*
 * Holds the class registration and destructors of the drawing devices and contexts, the conversion
 * of lineweights to pixel widths, and one process-wide pointer to the application's
 * version-manager utilities.
 */
#include "views/WyVectorizeDevice.h"

#include <algorithm>
#include <cmath>

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyVectorizeDevice, OdGsDevice)
// Registered with a creation function that makes nothing: the class is
// abstract.
OD_RX_DEFINE_MEMBERS(CWyBitmapDevice, CWyVectorizeDevice, OdRxObjectPtr())

CWyVectorizeDevice::CWyVectorizeDevice() = default;
CWyVectorizeDevice::~CWyVectorizeDevice() = default;

void CWyVectorizeDevice::DestroyDrawContext(CWyViewDrawContext* pContext)
{
  // The virtual destructor lets a derived context be deleted through this base pointer.
  delete pContext;
}

void CWyVectorizeDevice::GetModelLineWeights(OdArray<OdUInt8>& weights, double scale)
{
  // Pixels of the standard lineweights 0.00 to 2.11 mm.
  static const int kPixels[24] = {2, 2, 2, 2, 2, 2, 2, 2, 6, 6, 8, 10,
                                  10, 12, 14, 16, 18, 20, 20, 24, 26, 28, 30, 30};
  weights.clear();
  weights.resize(24);
  for (unsigned int i = 0; i < 24; ++i)
  {
    // At scale 0.25 a width of 10 gives 2.5 and rounds to 3; at scale 10 a width of 30 gives 300
    // and is stored as 255.
    const double value = kPixels[i] * scale;
    const double whole = std::floor(value);
    const double rounded = value - whole >= 0.5 ? whole + 1.0 : whole;
    // Held at the widest a byte takes: wrapping would make wide lines thin.
    weights[i] = OdUInt8(std::min(std::max(rounded, 0.0), 255.0));
  }
}

CWyBitmapDevice::CWyBitmapDevice() = default;
CWyBitmapDevice::~CWyBitmapDevice() = default;

CWyDisplayDevice::CWyDisplayDevice() = default;
CWyDisplayDevice::~CWyDisplayDevice() = default;

CWyDisplayContext::CWyDisplayContext() = default;
CWyDisplayContext::~CWyDisplayContext() = default;

CWyViewDrawContext::CWyViewDrawContext() = default;
CWyViewDrawContext::~CWyViewDrawContext() = default;

// Does nothing unless a derived context overrides it, as with SetClipPath.
void CWyViewDrawContext::ClearBackground(OdUInt32) {}

void CWyViewDrawContext::SetClipPath(const OdGePoint2dArray&) {}

namespace
{
CWyVersionManagerUtils* g_pVersionManagerUtils = nullptr;
} // namespace

CWyVersionManagerUtils* GetVersionManagerUtils()
{
  return g_pVersionManagerUtils;
}

void SetVersionManagerUtils(CWyVersionManagerUtils* pUtils)
{
  // Ownership stays with the caller: the previous object is not deleted, and null unregisters.
  g_pVersionManagerUtils = pUtils;
}
