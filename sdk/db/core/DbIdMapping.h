// The map a cloning operation fills: for each source object the id of what
// stands for it in the destination, and whether that is a new clone.
#pragma once
#include <map>

#include "SdkExport.h"
#include "db/core/OdDb.h"
#include "db/ids/DbObjectId.h"
#include "root/RxObject.h"

class OdDbDatabase;

class SDK_EXPORT OdDbIdPair
{
public:
  OdDbIdPair() = default;
  explicit OdDbIdPair(const OdDbObjectId& key) : m_key(key) {}
  OdDbIdPair(const OdDbObjectId& key, const OdDbObjectId& value, bool isCloned, bool isPrimary = false,
             bool isOwnerXlated = true)
    : m_key(key), m_value(value), m_cloned(isCloned), m_primary(isPrimary), m_ownerXlated(isOwnerXlated)
  {
  }

  OdDbObjectId key() const { return m_key; }
  OdDbObjectId value() const { return m_value; }
  // A new object made for the key, not one the destination had.
  bool isCloned() const { return m_cloned; }
  // Named in the list given to the cloning, not reached through a reference.
  bool isPrimary() const { return m_primary; }
  bool isOwnerXlated() const { return m_ownerXlated; }
  void setKey(const OdDbObjectId& key) { m_key = key; }
  void setValue(const OdDbObjectId& value) { m_value = value; }
  void setIsCloned(bool isCloned) { m_cloned = isCloned; }
  void setIsPrimary(bool isPrimary) { m_primary = isPrimary; }
  void setIsOwnerXlated(bool isOwnerXlated) { m_ownerXlated = isOwnerXlated; }

private:
  OdDbObjectId m_key;
  OdDbObjectId m_value;
  bool m_cloned = false;
  bool m_primary = false;
  bool m_ownerXlated = true;
};

class OdDbIdMappingIter;
typedef OdSmartPtr<OdDbIdMappingIter> OdDbIdMappingIterPtr;

class SDK_EXPORT OdDbIdMapping : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbIdMapping);

public:
  static OdSmartPtr<OdDbIdMapping> createObject();

  // Enters or replaces the pair of its key.
  virtual void assign(const OdDbIdPair& idPair);
  // Fills the pair of idPair's key; false when the key has none.
  virtual bool compute(OdDbIdPair& idPair) const;
  virtual bool del(const OdDbObjectId& key);
  // The pairs in the order of their keys.
  virtual OdDbIdMappingIterPtr newIterator() const;
  // Set by the cloning operation that fills the map.
  OdDbDatabase* origDb() const { return m_pOrigDb; }
  OdDbDatabase* destDb() const { return m_pDestDb; }
  OdDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_drc; }
  OdDb::DeepCloneType deepCloneContext() const { return m_context; }
  void setDestDb(OdDbDatabase* pDb) { m_pDestDb = pDb; }
  // Undoes the filling: no pairs and no databases.
  void clear();

protected:
  OdDbIdMapping() = default;

private:
  friend class OdDbDatabase;
  friend class OdDbIdMappingIter;
  std::map<OdDbObjectId, OdDbIdPair> m_pairs;
  OdDbDatabase* m_pOrigDb = nullptr;
  OdDbDatabase* m_pDestDb = nullptr;
  OdDb::DuplicateRecordCloning m_drc = OdDb::kDrcNotApplicable;
  OdDb::DeepCloneType m_context = OdDb::kDcWblkObjects;
};

typedef OdSmartPtr<OdDbIdMapping> OdDbIdMappingPtr;

// Walks a map's pairs; the map must outlive it and not change meanwhile.
class SDK_EXPORT OdDbIdMappingIter : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbIdMappingIter);

public:
  virtual void start();
  virtual bool done() const;
  virtual void next();
  // The current pair; false when done.
  virtual bool getMap(OdDbIdPair& idPair) const;

protected:
  explicit OdDbIdMappingIter(const OdDbIdMapping& mapping) : m_pMapping(&mapping), m_it(mapping.m_pairs.begin()) {}

private:
  friend class OdDbIdMapping;
  const OdDbIdMapping* m_pMapping;
  std::map<OdDbObjectId, OdDbIdPair>::const_iterator m_it;
};
