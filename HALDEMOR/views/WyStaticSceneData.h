// CWyStaticSceneData: up to four scene extents, each stamped with the change
// counter of the graphics model they were computed for, handed back while
// the model keeps that counter and has its static-scene cache enabled; and
// the scoped switch of that cache. The application owns the objects and
// decides what each slot holds.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeBoundBlock3d.h"
#include "ge/GeExtents3d.h"
#include "root/OdTypes.h"

class CWyCommandContext;
class CWyGsModel;
class CWyView;

class HALDEMOR_EXPORT CWyStaticSceneData
{
public:
  struct State
  {
    void Clear();

    OdGeBoundBlock3d m_extents;
    bool m_bValid = false;
    OdUInt64 m_stamp = ~OdUInt64(0);
  };

  // Undoes a change of the static-scene cache when it goes.
  class FlagResetter
  {
  public:
    FlagResetter() = default;
    FlagResetter(OdUInt32 mask, bool restore, CWyGsModel* pModel);
    ~FlagResetter();
    FlagResetter(FlagResetter&& other) noexcept;
    FlagResetter& operator=(FlagResetter&& other) noexcept;
    FlagResetter(const FlagResetter&) = delete;
    FlagResetter& operator=(const FlagResetter&) = delete;

    OdUInt32 m_mask = 0;
    bool m_bRestore = false;
    CWyGsModel* m_pModel = nullptr;
  };

  CWyStaticSceneData() = default;
  // Both merge: a slot the target lacks is taken from the source.
  CWyStaticSceneData(const CWyStaticSceneData& other);
  CWyStaticSceneData& operator=(const CWyStaticSceneData& other);

  // Through the view's device and database, else the active document's.
  static CWyGsModel* GetGsModelFromView(const CWyView* pView);
  static bool IsStaticSceneCacheEnabled(const CWyView* pView, const CWyGsModel*& pModel);
  static FlagResetter EnableStaticSceneCache(CWyGsModel* pModel, bool enable);
  // An empty resetter when the context has no document or it no database.
  static FlagResetter EnableStaticSceneCache(CWyCommandContext* pContext, bool enable);

  // Stamped reads: true when the cache is on, the slot valid and its stamp
  // the model's counter, which goes to *pStamp whenever a model is found.
  // The non-const forms also empty a slot whose stamp is stale.
  bool HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, const CWyView* pView,
                        unsigned long* pStamp) const;
  bool HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents, const CWyView* pView,
                        unsigned long* pStamp) const;
  bool HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, const CWyGsModel* pModel,
                        unsigned long* pStamp) const;
  bool HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, const CWyView* pView,
                        unsigned long* pStamp);
  bool HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents, const CWyView* pView,
                        unsigned long* pStamp);
  bool HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, const CWyGsModel* pModel,
                        unsigned long* pStamp);
  bool HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents, const CWyGsModel* pModel,
                        unsigned long* pStamp);
  // Plain reads: the cache on and the slot valid; the counter is not looked at.
  bool HasCachedExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, const CWyView* pView) const;
  bool HasCachedExtents(OdUInt8 slot, OdGeExtents3d* pExtents, const CWyView* pView) const;

  // The slot's valid flag, with its box when asked; the stamp is not written.
  bool GetExtents(OdUInt8 slot, OdGeBoundBlock3d* pBox, unsigned long* pStamp) const;
  bool UpdateExtents(OdUInt8 slot, const OdGeBoundBlock3d* pBox, OdUInt64 stamp);
  bool UpdateExtents(OdUInt8 slot, const OdGeExtents3d* pExtents, OdUInt64 stamp);
  // Stamped with the counter of the view's model, 0 without one.
  bool UpdateExtents(OdUInt8 slot, const OdGeBoundBlock3d* pBox, const CWyView* pView);
  bool UpdateExtents(OdUInt8 slot, const OdGeExtents3d* pExtents, const CWyView* pView);
  void Clear();

private:
  bool StampedRead(OdUInt8 slot, OdGeBoundBlock3d* pBox, const CWyGsModel* pModel,
                   unsigned long* pStamp, bool clearStale) const;
  void Merge(const CWyStaticSceneData& other);

  mutable State m_states[4];
};
