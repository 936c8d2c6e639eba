// What a device tells the drawables it draws: the database they come from and
// whether the drawing is made for a plot.
#pragma once
#include "SdkExport.h"
#include "gi/GiDrawable.h"
#include "root/RxObject.h"

class OdDbDatabase;
class OdDbStub;

class SDK_EXPORT OdGiContext : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiContext);

public:
  virtual bool isPlotGeneration() const;
  // The drawing the drawables come from; null for a device of none.
  virtual OdDbDatabase* database() const { return nullptr; }
  // The drawable of an object id; null for a device that opens nothing.
  virtual OdGiDrawablePtr openDrawable(OdDbStub* drawableId);

protected:
  OdGiContext() = default;
};

// The context of a device that draws one database.
class SDK_EXPORT OdGiContextForDbDatabase : public OdGiContext
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiContextForDbDatabase);

public:
  OdDbDatabase* getDatabase() const { return m_pDatabase; }
  OdDbDatabase* database() const override { return m_pDatabase; }
  // The object of the id opened for read, erased ones too, as a drawable;
  // null when it does not open. Defined with the database.
  OdGiDrawablePtr openDrawable(OdDbStub* drawableId) override;
  // The database is not owned; the flag tells whether its drawables are
  // opened through it, which the SDK always does.
  void setDatabase(OdDbDatabase* pDatabase, bool bTakeOwnership = true);

  bool isPlotGeneration() const override { return m_bPlotGeneration; }
  void setPlotGeneration(bool plotGeneration) { m_bPlotGeneration = plotGeneration; }

private:
  OdDbDatabase* m_pDatabase = nullptr;
  bool m_bPlotGeneration = false;
};
