// A vectorize device whose answers a test sets; the test owns it.
#pragma once
#include "gi/GiContext.h"
#include "views/WyVectorizeDevice.h"

// Size, palette and flags are plain members read at each call, so a change by the test shows at
// once. The database pointers are borrowed and start null.
class CWyFakeVectorizeDevice : public CWyVectorizeDevice
{
public:
  void addRef() override {}
  void release() override {}

  OdGiContext* userGiContext() const override { return m_pContext; }
  double GetWidth() const override { return m_dWidth; }
  double GetHeight() const override { return m_dHeight; }
  OdDbDatabase* GetDatabase() const override { return m_pDatabase; }
  CWyDatabase* GetWyDatabase() const override { return m_pWyDatabase; }
  OdDbObjectId GetLayoutObjectId() const override { return m_layoutId; }
  // Points into the device itself, so it is valid as long as the device lives and shows later
  // changes to the 256 entries.
  const ODCOLORREF* GetLogicalPalette() const override { return m_palette; }
  // Kept, so that a test sees what the draw information passed.
  void ApplyPaletteSetting(OdUInt32 setting, bool plotBelowShaded) override
  {
    // Kept apart from m_paletteSetting, so applying a setting does not change what
    // GetPaletteSetting answers.
    m_appliedSetting = setting;
    m_bAppliedPlotFlag = plotBelowShaded;
    ++m_nApplyCalls;
  }
  OdUInt32 GetPaletteSetting() const override { return m_paletteSetting; }
  bool GetDeviceFlag() const override { return m_bDeviceFlag; }
  bool UsesCachedExtentsOnly() const override { return m_bCachedExtentsOnly; }

  OdStaticRxObject<OdGiContextForDbDatabase> m_context;
  // Starts at the device's own context, so a test gets a working one without setup and may point
  // this at another or at null.
  OdGiContext* m_pContext = &m_context;
  double m_dWidth = 100.0;
  double m_dHeight = 50.0;
  OdDbDatabase* m_pDatabase = nullptr;
  CWyDatabase* m_pWyDatabase = nullptr;
  OdDbObjectId m_layoutId;
  ODCOLORREF m_palette[256] = {};
  OdUInt32 m_paletteSetting = 0;
  OdUInt32 m_appliedSetting = 0;
  bool m_bAppliedPlotFlag = false;
  int m_nApplyCalls = 0;
  bool m_bDeviceFlag = false;
  bool m_bCachedExtentsOnly = false;
};
