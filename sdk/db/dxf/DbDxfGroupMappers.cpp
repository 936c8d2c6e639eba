// The mappers of groups and of plot-style placeholders.
#include <iterator>
#include <string>

#include "db/dxf/DbDxfMapperParts.h"
#include "db/objects/DbDictionaryWithDefault.h"
#include "db/objects/DbGroup.h"

namespace
{
using namespace OdDbDxfParts;

void readGroup(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbGroup& group = static_cast<OdDbGroup&>(object);
  // The switch goes by code alone, so the groups may come in any order and other codes are passed
  // over. A missing 70 or 71 leaves the group's setting as it was.
  for (const OdDxfGroupView& value : groups)
    switch (value.code)
    {
    case 300: group.setDescription(format.decode(value.value)); break;
    case 70: group.setAnonymous(odDbDxfToInt(value) != 0); break;
    case 71: group.setSelectable(odDbDxfToInt(value) != 0); break;
    case 340:
      // The entities are linked in file order once every object is in.
      format.links.push_back({object.objectId(), odDbDxfToHandle(value.value),
                              [](OdDbObject& from, const OdDbObjectId& to) {
                                odDbGroupAppendAsRead(static_cast<OdDbGroup&>(from), to);
                              }});
      break;
    }
}

void writeGroup(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbGroup& group = static_cast<const OdDbGroup&>(object);
  putMarker(groups, format, "AcDbGroup");
  put(groups, 300, format.encode(group.description()));
  put(groups, 70, group.isAnonymous() ? "1" : "0");
  put(groups, 71, group.isSelectable() ? "1" : "0");
  OdDbObjectIdArray entityIds;
  group.allEntityIds(entityIds);
  // Erased members are dropped: of three ids with one erased, two 340 groups are written. The
  // others keep their order, in which readGroup queues them again.
  for (const OdDbObjectId& id : entityIds)
    if (!id.isErased())
      put(groups, 340, odDbDxfHandle(id.getHandle()));
}

// A placeholder has no groups of its own to read or write; the two empty functions fill the
// function places of its table row.
void readNothing(OdDbObject&, const OdDxfRecord&, const OdDbDxfFormat&) {}
void writeNothing(const OdDbObject&, Groups&, const OdDbDxfFormat&) {}

const OdDbDxfMapper kMappers[] = {
  {"GROUP", &OdDbGroup::desc, false, {300, 70, 71, 340}, &readGroup, &writeGroup},
  {"ACDBPLACEHOLDER", &OdDbPlaceHolder::desc, false, {}, &readNothing, &writeNothing},
};
} // namespace

const OdDbDxfMapper* odDbDxfGroupMappers(std::size_t& count)
{
  // The table is static, so the caller gets a pointer that stays good and must not be freed.
  count = std::size(kMappers);
  return kMappers;
}
