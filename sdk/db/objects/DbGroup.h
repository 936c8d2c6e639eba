// A group: a named, ordered set of entities of one drawing. Its name is the
// key under which its dictionary (the named objects' "ACAD_GROUP") holds it.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "root/OdString.h"

class SDK_EXPORT OdDbGroup : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbGroup);

public:
  // Empty while no dictionary holds the group.
  OdString name() const;
  OdString description() const { return m_description; }
  void setDescription(const OdString& description) { m_description = description; }
  // Selectable until set; anonymous groups are those of names "*A<n>".
  bool isSelectable() const { return m_selectable; }
  void setSelectable(bool selectable) { m_selectable = selectable; }
  bool isAnonymous() const { return m_anonymous; }
  void setAnonymous(bool anonymous) { m_anonymous = anonymous; }

  OdUInt32 numEntities() const { return OdUInt32(m_entityIds.size()); }
  // The entities in the order they were appended.
  void allEntityIds(OdDbObjectIdArray& entityIds) const;
  bool has(const OdDbObjectId& entityId) const;
  // Appends the entity and becomes one of its persistent reactors
  // while both are in the database. Throws eNullObjectId for a null id and
  // eDuplicateKey for an entity the group has.
  void append(const OdDbObjectId& entityId);
  // Removing an entity the group does not have changes nothing.
  void remove(const OdDbObjectId& entityId);

private:
  // The reader's: the entities as the file lists them, reactors as it has them.
  friend void odDbGroupAppendAsRead(OdDbGroup& group, const OdDbObjectId& entityId);

  OdString m_description;
  bool m_selectable = true;
  bool m_anonymous = false;
  OdDbObjectIdArray m_entityIds;
};

typedef OdSmartPtr<OdDbGroup> OdDbGroupPtr;
