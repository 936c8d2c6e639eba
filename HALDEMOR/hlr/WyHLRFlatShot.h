// The second way to a hidden-line drawing: the modeler extension's flat shot
// of a set of entities, each of its curves wrapped in a shared, read-only
// result object.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbSubentId.h"
#include "ext/WyModelerExtension.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"
#include "root/SharedPtr.h"

namespace WyHLR
{
class HALDEMOR_EXPORT IHLData
{
public:
  // One source of a result: the entity and the piece of it.
  class HALDEMOR_EXPORT IHLOriginal
  {
  public:
    virtual ~IHLOriginal();
    virtual OdSmartPtr<OdDbEntity> GetEntity() const = 0;
    virtual OdDbSubentId GetSubEntity() const = 0;
  };

  virtual ~IHLData();
  virtual OdSmartPtr<OdDbEntity> GetEntity() const = 0;
  virtual OdInt32 GetFlags() const = 0;
  virtual const OdArray<OdSharedPtr<IHLOriginal>>& GetOriginalEntities() const = 0;
};

class HALDEMOR_EXPORT IHLOriginalImpl : public IHLData::IHLOriginal
{
public:
  explicit IHLOriginalImpl(const CWyModelerExtension::HLData::HLOriginal& source);
  OdSmartPtr<OdDbEntity> GetEntity() const override { return m_pEntity; }
  OdDbSubentId GetSubEntity() const override { return m_subEntity; }

private:
  OdSmartPtr<OdDbEntity> m_pEntity;
  OdDbSubentId m_subEntity;
};

class HALDEMOR_EXPORT IHLDataImpl : public IHLData
{
public:
  explicit IHLDataImpl(const CWyModelerExtension::HLData& record);
  OdSmartPtr<OdDbEntity> GetEntity() const override { return m_pEntity; }
  OdInt32 GetFlags() const override { return m_flags; }
  const OdArray<OdSharedPtr<IHLOriginal>>& GetOriginalEntities() const override { return m_originals; }

private:
  OdSmartPtr<OdDbEntity> m_pEntity;
  OdInt32 m_flags;
  OdArray<CWyModelerExtension::HLData::HLOriginal> m_sources;
  OdArray<OdSharedPtr<IHLOriginal>> m_originals;
};

// What FlatShotHL answers.
enum FlatShotResult : int
{
  kFlatShotDone = 0,
  // The modeler extension failed; the results were emptied.
  kFlatShotFailed = 1,
  // No modeler extension; the results are untouched.
  kFlatShotNoExtension = 4
};

// The flat shot of the entities, the two points and the flag passed to the
// extension unchanged; on success the results are the extension's records
// in order.
HALDEMOR_EXPORT int FlatShotHL(const OdArray<OdSmartPtr<OdDbEntity>>& entities, const OdGePoint3d& first,
                               const OdGePoint3d& second, bool flag, OdArray<OdSharedPtr<IHLData>>& results);
} // namespace WyHLR
