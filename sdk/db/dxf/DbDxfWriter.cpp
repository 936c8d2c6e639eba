// Writes a database as DXF. Objects read from a file give back the groups
// their model leaves out: the writer walks the kept record and puts the
// object's present values in the places of the groups it models.
#include <algorithm>
#include <bitset>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_set>
#include <utility>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryWithDefault.h"
#include "db/dxf/DbDxfExtras.h"
#include "db/dxf/DbDxfIo.h"
#include "db/dxf/DbDxfKeep.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/dxf/DbDxfMappers.h"
#include "db/dxf/DbDxfProxy.h"
#include "db/dxf/DbDxfReferenceMappers.h"
#include "db/dxf/DbDxfTablesPrivate.h"
#include "db/dxf/DbDxfVersion.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymbolTableRecord.h"
#include "root/OdCharMapper.h"

namespace
{
using OdDbDxfParts::sameValue;

// Dictionary entries may be soft (350) or hard (360) owned; one slot.
int slotOf(int code)
{
  return code == 360 ? 350 : code;
}

// The codes a mapper models, by slot; those of an entity include the style
// groups that every entity's part reads and writes. A table, as the merge
// asks it of every group several times.
class Modelled
{
public:
  Modelled() = default;
  Modelled(std::initializer_list<int> codes, bool entity)
  {
    for (const int code : codes)
      mark(slotOf(code));
    if (entity)
      for (const int code : OdDbDxfParts::kEntityStyleCodes)
        mark(code);
  }
  bool has(int code) const
  {
    const int slot = slotOf(code);
    return slot >= 0 && slot < kCodes && m_slots[std::size_t(slot)];
  }

private:
  // Group codes run from 0 to 1071.
  static constexpr int kCodes = 1072;
  void mark(int slot) { m_slots.set(std::size_t(slot)); }
  std::bitset<kCodes> m_slots;
};

// The codes of the subclass values (odDbDxfSubclassValues) among groups.
std::vector<int> subclassValueCodes(const OdDxfGroups& groups)
{
  const std::vector<bool> values = odDbDxfSubclassValues(groups);
  std::vector<int> codes;
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (values[i])
      codes.push_back(groups[i].code);
  return codes;
}

// A linetype name the file spells in another case names the same record;
// the file's spelling is kept.
bool sameLinetypeName(const OdDxfGroup& kept, const OdDxfGroup& present)
{
  const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
  return kept.code == 6 && std::equal(kept.value.begin(), kept.value.end(), present.value.begin(),
                                      present.value.end(), [&](char a, char b) { return lower(a) == lower(b); });
}

// Where the merge puts a kept group: in the head (0, handle, owner), as it
// was, or as the place of a modelled group.
enum class KeptPlace
{
  kType,
  kHandle,
  kAsRead,
  kOwner,
  kModelled
};

// ownerWritten: the version gives records an owner group (R12 has none of
// its own; a group at the owner's place that the object models, a layout's
// block record, is then the object's).
// A subclass's value of a style code (odDbDxfSubclassValues) is the
// object's only where the object writes such a value (writtenValues, by
// code); else it is kept as read.
std::vector<KeptPlace> placesOf(const OdDxfGroups& kept, const Modelled& modelled,
                                const std::vector<int>& writtenValues, bool handleGiven, bool readByMapper,
                                bool ownerWritten)
{
  std::vector<KeptPlace> places;
  places.reserve(kept.size());
  const std::vector<bool> inside = odDbDxfInsideBlocks(kept);
  const std::size_t ownerAt = odDbDxfOwnerAt(kept);
  const std::vector<bool> subclassValues = odDbDxfSubclassValues(kept);
  const auto isObjects = [&](int code) {
    return modelled.has(code) && (!subclassValues[places.size()] ||
                                  std::find(writtenValues.begin(), writtenValues.end(), code) != writtenValues.end());
  };
  // The extended data as the reader takes it.
  const std::size_t xdataAt = odDbDxfXDataStart(kept);
  bool handleDone = false;
  // A mapper reads the groups before the first of code 1000 or more only;
  // those after it are written as read.
  bool pastHigh = false;
  for (const OdDxfGroup& group : kept)
  {
    // The handle is one of the two groups after the 0, as the reader takes it.
    const bool handlePlace = places.size() < 3;
    const bool inBlock = inside[places.size()];
    const bool xdata = places.size() >= xdataAt;
    KeptPlace place = KeptPlace::kAsRead;
    if (group.code == 0)
      place = KeptPlace::kType;
    else if ((group.code == 5 || group.code == 105) && handlePlace && !handleDone && handleGiven)
      handleDone = true, place = KeptPlace::kHandle;
    else if (group.code == 102 || inBlock || xdata || pastHigh || group.code == 5 || group.code == 105 ||
             group.code == 100)
      place = KeptPlace::kAsRead;
    else if (places.size() == ownerAt && (ownerWritten || !modelled.has(group.code)))
      place = KeptPlace::kOwner;
    else if (isObjects(group.code))
      place = KeptPlace::kModelled;
    places.push_back(place);
    pastHigh = pastHigh || (readByMapper && group.code >= 1000);
  }
  return places;
}

// Which groups start a subclass: the 100s before `end` outside the {...}
// blocks, whose groups a reader takes for no object's.
std::vector<bool> markersOf(const OdDxfGroups& groups, std::size_t end)
{
  const std::vector<bool> inside = odDbDxfInsideBlocks(groups);
  std::vector<bool> markers(groups.size(), false);
  for (std::size_t i = 0; i < end && i < groups.size(); ++i)
    markers[i] = groups[i].code == 100 && !inside[i];
  return markers;
}

bool repeatsAny(std::vector<int> codes)
{
  std::sort(codes.begin(), codes.end());
  return std::adjacent_find(codes.begin(), codes.end()) != codes.end();
}

// The run of groups between subclass markers each group is in.
template <class Pick>
std::vector<int> runsOf(const OdDxfGroups& groups, const std::vector<bool>& markers, Pick isPicked,
                        std::vector<std::vector<int>>& codes)
{
  std::vector<int> runs;
  int run = 0;
  codes.assign(1, {});
  for (std::size_t i = 0; i < groups.size(); ++i)
  {
    if (markers[i])
      codes.resize(std::size_t(++run) + 1);
    runs.push_back(run);
    if (isPicked(i))
      codes[std::size_t(run)].push_back(slotOf(groups[i].code));
  }
  return runs;
}

// Each run's marker and how many runs of the same marker came before it;
// the run before the first marker has none.
std::vector<std::pair<std::string_view, int>> runMarkers(const OdDxfGroups& groups, const std::vector<bool>& isMarker)
{
  std::vector<std::pair<std::string_view, int>> markers{{std::string_view(), 0}};
  std::map<std::string_view, int> seen;
  for (std::size_t i = 0; i < groups.size(); ++i)
    if (isMarker[i])
      markers.emplace_back(groups[i].value, seen[groups[i].value]++);
  return markers;
}

// For each kept run the present run of the same subclass, -1 for none: a
// record may lack a subclass the object writes or carry one it does not.
std::vector<int> matchingRuns(const OdDxfGroups& kept, const std::vector<bool>& keptMarks, const OdDxfGroups& present,
                              const std::vector<bool>& presentMarks)
{
  const std::vector<std::pair<std::string_view, int>> keptMarkers = runMarkers(kept, keptMarks);
  const std::vector<std::pair<std::string_view, int>> presentMarkers = runMarkers(present, presentMarks);
  std::map<std::pair<std::string_view, int>, int> presentRun;
  for (std::size_t r = 0; r < presentMarkers.size(); ++r)
    presentRun.emplace(presentMarkers[r], int(r));
  std::vector<int> matches;
  for (const auto& marker : keptMarkers)
  {
    const auto match = presentRun.find(marker);
    matches.push_back(match == presentRun.end() ? -1 : match->second);
  }
  return matches;
}

// Indices of present groups by key, each key's in order, read past those
// taken since: one sorted array for all keys, not a container per key.
template <class Key>
struct PresentQueues
{
  std::vector<std::pair<Key, std::size_t>> entries;
  // For the first entry of each key, where its untaken ones begin.
  std::vector<std::size_t> cursors;

  void add(const Key& key, std::size_t index) { entries.emplace_back(key, index); }
  void seal()
  {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    cursors.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
      cursors[i] = i;
  }
  // The first untaken index of the key; the size of `taken` when none is left.
  std::size_t next(const Key& key, const std::vector<bool>& taken)
  {
    const auto first = std::lower_bound(entries.begin(), entries.end(), key,
                                        [](const auto& entry, const Key& k) { return entry.first < k; });
    if (first == entries.end() || first->first != key)
      return taken.size();
    std::size_t& at = cursors[std::size_t(first - entries.begin())];
    while (at < entries.size() && entries[at].first == key && taken[entries[at].second])
      ++at;
    return at < entries.size() && entries[at].first == key ? entries[at].second : taken.size();
  }
};

// A kept group in a place of its own (all but kModelled): its 0 group with
// the type given, its handle and owner with those given (the kept owner for
// an empty one).
void putKept(OdDxfGroups& out, const OdDxfGroup& group, KeptPlace place, const char* type,
             const std::string& handle, const std::string& owner)
{
  switch (place)
  {
  case KeptPlace::kType: out.push_back(type ? OdDxfGroup{0, type} : group); break;
  case KeptPlace::kHandle:
    if (!odDbDxfIsUnwrittenHandle(odDbDxfToHandle(handle)))
      out.push_back({group.code, handle});
    break;
  case KeptPlace::kAsRead: out.push_back(group); break;
  case KeptPlace::kOwner: out.push_back({330, owner.empty() ? group.value : owner}); break;
  case KeptPlace::kModelled: break;
  }
}

// The kept record with the present values of the modelled groups; present
// groups without a kept place go before the xdata. Within a subclass whose
// modelled codes come in another order or number than the kept ones (a
// vertex added to a polyline), the present groups are written as one block
// at the first kept place, so that no value lands beside another vertex.
// readByMapper: the record's object was read by its mapper; ownerWritten as
// for placesOf.
OdDxfGroups merged(const OdDxfGroups& kept, const OdDxfGroups& present,
                   const Modelled& modelled, const char* type, const std::string& handle,
                   const std::string& owner, bool readByMapper, bool ownerWritten)
{
  const std::vector<KeptPlace> places =
    placesOf(kept, modelled, subclassValueCodes(present), !handle.empty(), readByMapper, ownerWritten);
  // A record without present groups (a proxy's) is its kept groups with
  // their head replaced.
  if (present.empty())
  {
    OdDxfGroups out;
    out.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i)
      putKept(out, kept[i], places[i], type, handle, owner);
    return out;
  }
  // The subclasses of the groups a mapper never read (from the first of code
  // 1000 or more on, written as read) are none of the object's.
  const auto high = std::find_if(kept.begin(), kept.end(), [](const OdDxfGroup& group) { return group.code >= 1000; });
  const std::size_t keptEnd = readByMapper ? std::size_t(high - kept.begin()) : kept.size();
  // The present groups left go before that first high group, or before the
  // {...} block it is in, whose groups a reader takes for no object's.
  std::size_t flushAt = std::size_t(high - kept.begin());
  if (flushAt < kept.size())
  {
    const std::vector<bool> inside = odDbDxfInsideBlocks(kept);
    while (flushAt > 0 && inside[flushAt])
      --flushAt;
  }
  std::vector<std::vector<int>> keptCodes, presentCodes;
  const std::vector<bool> keptMarks = markersOf(kept, keptEnd), presentMarks = markersOf(present, present.size());
  const std::vector<int> keptRuns =
    runsOf(kept, keptMarks, [&](std::size_t i) { return places[i] == KeptPlace::kModelled; }, keptCodes);
  const std::vector<int> presentRuns =
    runsOf(present, presentMarks, [&](std::size_t i) { return modelled.has(present[i].code); }, presentCodes);
  // Codes in the same order overall put each value in its own place.
  const auto flat = [](const std::vector<std::vector<int>>& runs) {
    std::vector<int> all;
    for (const std::vector<int>& run : runs)
      all.insert(all.end(), run.begin(), run.end());
    return all;
  };
  const bool sameOrder = flat(keptCodes) == flat(presentCodes);
  // Present groups without markers (R12) take their places by code alone;
  // where a code repeats (the points of a spline) in another order or number
  // than kept, that would move values onto other points: they go as one block
  // at the first modelled place instead.
  const bool oneBlock = !sameOrder && presentCodes.size() == 1 && repeatsAny(presentCodes.front());
  // Whether each run's codes differ from those of the present run of its
  // subclass, decided once per run.
  // Present groups without markers (R12) take their places by code alone.
  const std::vector<int> presentRunOf = matchingRuns(kept, keptMarks, present, presentMarks);
  std::vector<bool> runReordered(keptCodes.size(), false);
  for (std::size_t r = 0; r < keptCodes.size() && !sameOrder && presentCodes.size() > 1; ++r)
    runReordered[r] = presentRunOf[r] < 0 || keptCodes[r] != presentCodes[std::size_t(presentRunOf[r])];
  // A mapped record that gains the handle it lacked (or whose handle group
  // named none, as the reader takes it) is read back without its kept
  // groups where they are the object's: its values are written as the
  // object's, as they will be then.
  const auto handlePlace = std::find(places.begin(), places.end(), KeptPlace::kHandle);
  const bool hadHandle =
    handlePlace != places.end() && odDbDxfToHandle(kept[std::size_t(handlePlace - places.begin())].value) != 0;
  const bool valuesAnew =
    readByMapper && !handle.empty() && !odDbDxfIsUnwrittenHandle(odDbDxfToHandle(handle)) && !hadHandle;
  std::vector<bool> taken(present.size(), false);
  OdDxfGroups out;
  out.reserve(kept.size() + 4);
  // A code two subclasses use (a layout's 1 and 70) takes the present group
  // of the same subclass, else one of a subclass the kept record lacks; one
  // under no marker or a marker the object has not (mangled) takes the first
  // of its code in any subclass.
  std::unordered_set<std::string_view> keptMarkers, presentMarkers;
  for (std::size_t i = 0; i < keptEnd; ++i)
    if (keptMarks[i])
      keptMarkers.insert(kept[i].value);
  // The present modelled groups by run, and by slot: those of a kept
  // subclass under its marker, the others under none, and all, each in order.
  std::vector<std::vector<std::size_t>> byRun(presentCodes.size());
  // Where each present run's marker is.
  std::vector<std::size_t> presentMarkerAt(presentCodes.size(), 0);
  PresentQueues<std::pair<int, std::string_view>> bySubclass;
  PresentQueues<int> byAnySubclass, byAll;
  const std::string* pMarker = nullptr;
  for (std::size_t i = 0; i < present.size(); ++i)
  {
    pMarker = present[i].code == 100 ? &present[i].value : pMarker;
    if (present[i].code == 100)
    {
      presentMarkerAt[std::size_t(presentRuns[i])] = i;
      presentMarkers.insert(present[i].value);
    }
    if (presentRuns[i] >= 0 && modelled.has(present[i].code))
      byRun[std::size_t(presentRuns[i])].push_back(i);
    const int slot = slotOf(present[i].code);
    byAll.add(slot, i);
    if (pMarker && keptMarkers.count(*pMarker))
      bySubclass.add({slot, *pMarker}, i);
    else
      byAnySubclass.add(slot, i);
  }
  bySubclass.seal();
  byAnySubclass.seal();
  byAll.seal();
  const std::string* pKeptMarker = nullptr;
  const auto takePresent = [&](int code) -> const OdDxfGroup* {
    const int slot = slotOf(code);
    std::size_t first = present.size();
    if (pKeptMarker && presentMarkers.count(*pKeptMarker))
    {
      first = bySubclass.next({slot, std::string_view(*pKeptMarker)}, taken);
      if (first == present.size())
        first = byAnySubclass.next(slot, taken);
    }
    else
      first = byAll.next(slot, taken);
    if (first == present.size())
      return nullptr;
    taken[first] = true;
    return &present[first];
  };
  // The present groups of a kept run not yet taken, as a block at its first
  // modelled place when reordered.
  const auto takeRun = [&](int keptRun) {
    const int run = presentRunOf[std::size_t(keptRun)];
    if (run >= 0)
      for (const std::size_t i : byRun[std::size_t(run)])
        if (!taken[i])
        {
          taken[i] = true;
          out.push_back(present[i]);
        }
  };
  // Those of a subclass the kept record has that it lacks a place for end
  // its run, so that a reader takes them for that subclass's; groups under
  // no marker take their places by code alone, in the flush.
  const auto endRun = [&](int keptRun) {
    if (presentRunOf[std::size_t(keptRun)] > 0)
      takeRun(keptRun);
  };
  bool flushed = false;
  // The groups of a subclass the kept record lacks go with their marker, so
  // that a reader does not take them for the last kept subclass's.
  std::vector<bool> runKept(presentCodes.size(), false);
  for (const int run : presentRunOf)
    if (run >= 0)
      runKept[std::size_t(run)] = true;
  const auto flush = [&] {
    int markedRun = -1;
    for (std::size_t i = 0; i < present.size(); ++i)
      if (!taken[i] && modelled.has(present[i].code))
      {
        const int run = presentRuns[i];
        if (!runKept[std::size_t(run)] && run != markedRun && run > 0)
          out.push_back(present[std::size_t(presentMarkerAt[std::size_t(run)])]);
        markedRun = run;
        // Written once: a kept place after a stray group of code 1000 or
        // more (a table head, a dictionary) does not repeat it.
        taken[i] = true;
        out.push_back(present[i]);
      }
    flushed = true;
  };
  int blockRun = -1;
  for (std::size_t i = 0; i < kept.size(); ++i)
  {
    const OdDxfGroup& group = kept[i];
    if (keptMarks[i] && !flushed)
      endRun(keptRuns[i] - 1);
    if (i == flushAt && !flushed)
    {
      endRun(keptRuns[i]);
      flush();
    }
    if (keptMarks[i])
      pKeptMarker = &group.value;
    if (places[i] != KeptPlace::kModelled)
      putKept(out, group, places[i], type, handle, owner);
    else if (oneBlock)
    {
      if (!flushed)
        flush();
    }
    else if (runReordered[std::size_t(keptRuns[i])])
    {
      if (blockRun != keptRuns[i])
        takeRun(blockRun = keptRuns[i]);
    }
    else if (const OdDxfGroup* pPresent = takePresent(group.code))
      out.push_back({group.code, !valuesAnew && (sameValue(group, *pPresent) || sameLinetypeName(group, *pPresent))
                                   ? group.value
                                   : pPresent->value});
  }
  if (!flushed)
  {
    endRun(keptRuns.empty() ? 0 : keptRuns.back());
    flush();
  }
  return out;
}
} // namespace

class OdDbDxfWriter
{
public:
  OdDbDxfWriter(const OdDbDatabase& db, OdDb::DwgVersion version, int precision)
    : m_db(db), m_source(formatOf(db, db.originalFileVersion(), 16)), m_format(formatOf(db, version, precision)),
      m_transcode(db.dxfKeep().fromFile && !sameEncoding(m_source, m_format)),
      m_pConverted(m_transcode ? new OdDbDxfKeep(transcoded(db.dxfKeep())) : nullptr),
      m_keep(m_pConverted ? *m_pConverted : db.dxfKeep()), m_handles(!m_keep.fromFile || m_keep.handles),
      m_seed(db.handseed())
  {
  }

  std::string write();

private:
  void put(int code, std::string_view value);
  void put(const OdDxfGroups& groups);
  static void putHandle(OdDxfGroups& groups, const std::string& handle);
  void beginSection(std::string_view name);
  void endSection() { put(0, "ENDSEC"); }

  std::string headerText();
  void writeTables();
  void writeTable(const OdDbDxfTable& kind);
  void writeBlocks();
  void writeEntitiesOf(const OdDbObjectId& blockId);
  void writeEntities();
  void writeObjects();
  void writeObject(const OdDbObject& object);
  // A record of the object with the given handle and owner texts: those of
  // a vertex outside the database are made up.
  void writeObjectAs(const OdDbObject& object, const std::string& handle, const std::string& owner);
  // The vertices and the SEQEND that follow a 2D or 3D polyline.
  void writeSequence(const OdDbEntity& polyline);
  // Of the OBJECTS section: dictionaries, mapped objects and proxies.
  static bool isObjectsRecord(const OdDbObject& object);
  void putProxy(const OdDbObject& object, const OdDxfGroups& groups);
  // A record written without a handle whose own data leads with a handle
  // group (a dropped reactor block stood before it) would be read as having
  // that handle: such a record is written with a handle of its own. A kept
  // record without a handle of an object with one gets the object's.
  void giveHandleIfOneLeads(OdDxfGroups& groups, const std::string& handle);
  // In a file without handles a handle group among the two after the 0
  // would make a handle of a group the reader took for none (it stood after
  // a name): it goes after the first two groups that are none, or, where the
  // record has no two, is dropped.
  static void moveStrayHandles(OdDxfGroups& groups);
  // Whether the next read takes the record for one the object's groups
  // write group for group (and so keeps none of its texts): its handle
  // first, the object's owner (R13 on) anywhere, the present codes, and the
  // present text where the mapper does not model a group (an entity's
  // linetype included). Such a record is written as the object's, as the
  // save after would write it.
  bool readsAsWritten(const OdDxfGroups& groups, const OdDxfGroups& present, const Modelled& modelled,
                      const std::string& owner) const;
  // Where the handle group among the two after the 0 is, as the reader
  // takes it; the size for none.
  static std::size_t leadingHandleAt(const OdDxfGroups& groups);
  // A kept entity record without an owner is read into the space its 67
  // names: one of the other space is written with its owner, or in R12 one
  // of the paper space with its 67.
  void giveOwnerIfSpaceDiffers(const OdDbObject& object, OdDxfGroups& groups) const;
  // What replaces the owner of a kept record: nothing where it is kept
  // (keepsOwner), else the object's owner.
  std::string ownerText(const OdDbObject& object, const OdDxfGroups& kept) const;
  // Whether the kept record's owner is written as read: it names none or an
  // object of the database, but for an entity of a block neither itself nor
  // an object other than an entity of the same block (an INSERT of an
  // ATTRIB), which the reader would put it into or beside.
  bool keepsOwner(const OdDbObject& object, const OdDxfGroups& kept) const;
  // Whether the record's owner is an object other than the given block and
  // its entities.
  bool namesOtherOwner(const OdDxfGroups& kept, const OdDbObjectId& blockId) const;

  std::string handleText(const OdDbObjectId& id) const { return odDbDxfHandleOf(id); }
  // The handle text a record of the object is written with; empty for none.
  std::string ownHandle(const OdDbObject& object) const
  {
    return m_handles ? odDbDxfHandle(object.getDbHandle()) : std::string();
  }
  // A handle for a record the database has no object of.
  std::string newHandle() { return m_handles ? odDbDxfHandle(m_seed++) : std::string(); }
  bool writesHandle(const std::string& handle) const
  {
    return !handle.empty() && !odDbDxfIsUnwrittenHandle(odDbDxfToHandle(handle));
  }
  OdDxfGroups headOf(const OdDbObject& object, const char* dxfName, const std::string& handle,
                     const std::string& owner) const;
  OdDxfGroups blockEnd(const OdDbBlockTableRecord& block, bool begin);
  OdDxfGroups renamed(const OdDxfGroups& begin, const OdDbBlockTableRecord& block) const;
  OdDxfGroups ownedBy(const OdDxfGroups& kept, const OdDbBlockTableRecord& block) const;
  // Whether the record's owner (odDbDxfOwnerAt) is none or an object of the
  // database.
  bool namesObject(const OdDxfGroups& kept) const;
  bool isSpace(const OdDbObjectId& id) const
  {
    return id == m_db.getModelSpaceId() || id == m_db.getPaperSpaceId();
  }

  static OdDbDxfFormat formatOf(const OdDbDatabase& db, OdDb::DwgVersion version, int precision)
  {
    OdDbDxfFormat format;
    format.version = version;
    format.codePage = db.getDWGCODEPAGE();
    format.precision = precision;
    return format;
  }
  // Text is in the code page before R2007, in UTF-8 from it on.
  static bool sameEncoding(const OdDbDxfFormat& a, const OdDbDxfFormat& b)
  {
    return (a.version >= OdDb::vAC21) == (b.version >= OdDb::vAC21);
  }
  // The groups as read, in the encoding of the version written.
  void transcode(OdDxfGroups& groups) const;
  OdDbDxfKeep transcoded(const OdDbDxfKeep& keep) const;

  const OdDbDatabase& m_db;
  // How the file read looked, and how the file written looks.
  const OdDbDxfFormat m_source;
  OdDbDxfFormat m_format;
  const bool m_transcode;
  const std::unique_ptr<const OdDbDxfKeep> m_pConverted;
  const OdDbDxfKeep& m_keep;
  // Every record gets a handle, or (an R12 file without them) none does.
  const bool m_handles;
  OdUInt64 m_seed;
  // The largest handle written: the seed goes just above it, so that what
  // the file holds decides it and a second save gives the same.
  OdUInt64 m_topHandle = 0;
  std::string m_out;
};

void OdDbDxfWriter::transcode(OdDxfGroups& groups) const
{
  // ASCII text is the same in both but for the \U+XXXX escapes of code
  // pages.
  const bool escapes = m_source.version < OdDb::vAC21;
  for (OdDxfGroup& group : groups)
    if (std::any_of(group.value.begin(), group.value.end(), [](char c) { return (c & 0x80) != 0; }) ||
        (escapes && group.value.find("\\U+") != std::string::npos))
      group.value = m_format.encode(m_source.decode(group.value));
}

OdDbDxfKeep OdDbDxfWriter::transcoded(const OdDbDxfKeep& keep) const
{
  OdDbDxfKeep copy = keep;
  for (OdDbDxfKeep::Section& section : copy.sections)
    transcode(section.groups);
  for (OdDbDxfKeep::HeaderVariable& variable : copy.header)
    transcode(variable.groups);
  for (auto& table : copy.foreignTables)
    transcode(table.second);
  for (auto& original : copy.originals)
    transcode(original.second);
  for (auto& ends : copy.blockEnds)
  {
    transcode(ends.second.begin);
    transcode(ends.second.end);
  }
  return copy;
}

void OdDbDxfWriter::put(int code, std::string_view value)
{
  if (code == 5 || code == 105)
    m_topHandle = std::max(m_topHandle, odDbDxfToHandle(value));
  // Codes right-aligned in three columns, as every program writes them.
  char text[8];
  const auto result = std::to_chars(text, text + sizeof text, code);
  for (std::ptrdiff_t width = result.ptr - text; width < 3; ++width)
    m_out += ' ';
  m_out.append(text, result.ptr);
  m_out += '\n';
  m_out.append(value);
  m_out += '\n';
}

void OdDbDxfWriter::put(const OdDxfGroups& groups)
{
  for (const OdDxfGroup& group : groups)
    put(group.code, group.value);
}

void OdDbDxfWriter::beginSection(std::string_view name)
{
  put(0, "SECTION");
  put(2, name);
}

OdDxfGroups OdDbDxfWriter::headOf(const OdDbObject& object, const char* dxfName, const std::string& handle,
                                  const std::string& owner) const
{
  OdDxfGroups head{{0, dxfName}};
  const bool dimStyle = object.isKindOf(OdDbDimStyleTableRecord::desc());
  if (writesHandle(handle))
    head.push_back({dimStyle ? 105 : 5, handle});
  if (!m_format.hasSubclasses())
    return head;
  odDbDxfPutHeadExtras(object, head, m_format);
  head.push_back({330, owner});
  return head;
}

void OdDbDxfWriter::putHandle(OdDxfGroups& groups, const std::string& handle)
{
  if (!handle.empty())
    groups.push_back({5, handle});
}

void OdDbDxfWriter::writeObject(const OdDbObject& object)
{
  writeObjectAs(object, ownHandle(object), handleText(object.ownerId()));
}

void OdDbDxfWriter::writeObjectAs(const OdDbObject& object, const std::string& handle, const std::string& owner)
{
  if (object.isErased())
    return;
  if (object.isKindOf(OdDbDxfProxyEntity::desc()))
    return putProxy(object, static_cast<const OdDbDxfProxyEntity&>(object).dxfGroups());
  if (object.isKindOf(OdDbDxfProxyObject::desc()))
    return putProxy(object, static_cast<const OdDbDxfProxyObject&>(object).dxfGroups());
  OdDxfGroups present;
  Modelled modelled;
  // The codes the reader takes as the mapper's, whose texts it does not compare.
  Modelled readModelled;
  const char* dxfName = nullptr;
  bool readByMapper = false;
  static const std::initializer_list<int> kDictionaryCodes = {3, 350, 360};
  static const std::initializer_list<int> kDictionaryWithDefaultCodes = {3, 350, 360, 340};
  const OdDbDictionaryWithDefault* pWithDefault =
    object.isKindOf(OdDbDictionaryWithDefault::desc()) ? static_cast<const OdDbDictionaryWithDefault*>(&object)
                                                       : nullptr;
  if (object.isKindOf(OdDbDictionary::desc()))
  {
    dxfName = pWithDefault ? "ACDBDICTIONARYWDFLT" : "DICTIONARY";
    modelled = Modelled(pWithDefault ? kDictionaryWithDefaultCodes : kDictionaryCodes, false);
    present.push_back({100, "AcDbDictionary"});
    const OdDbDictionaryIteratorPtr pEntries =
      static_cast<const OdDbDictionary&>(object).newIterator(OdRx::kDictCollated);
    for (; !pEntries->done(); pEntries->next())
    {
      present.push_back({3, m_format.encode(pEntries->name())});
      present.push_back({350, handleText(pEntries->objectId())});
    }
    if (pWithDefault)
    {
      present.push_back({100, "AcDbDictionaryWithDefault"});
      present.push_back({340, handleText(pWithDefault->defaultId())});
    }
  }
  else if (const OdDbDxfMapper* pMapper = odDbDxfMapperOfClass(object.isA()))
  {
    readByMapper = true;
    dxfName = pMapper->dxfName;
    modelled = {pMapper->modelled, pMapper->isEntity};
    readModelled = {pMapper->modelled, false};
    pMapper->write(object, present, m_format);
  }
  else
    return;
  const auto kept = m_keep.originals.find(static_cast<OdDbStub*>(object.objectId()));
  if (kept == m_keep.originals.end())
  {
    put(headOf(object, dxfName, handle, owner));
    put(present);
    present.clear();
    odDbDxfPutXData(object, present, m_format);
    return put(present);
  }
  // R12 records keep an owner they named, unless it is missing.
  const bool ownerAsRead = !m_format.hasSubclasses() && keepsOwner(object, kept->second);
  OdDxfGroups groups =
    merged(kept->second, present, modelled, dxfName, handle, ownerAsRead ? "" : owner, readByMapper,
           m_format.hasSubclasses());
  odDbDxfReplaceExtras(object, groups, m_format);
  giveHandleIfOneLeads(groups, handle);
  giveOwnerIfSpaceDiffers(object, groups);
  const std::string objectsOwner = owner.empty() ? handleText(object.ownerId()) : owner;
  if (!readByMapper || !readsAsWritten(groups, present, readModelled, objectsOwner))
    return put(groups);
  put(headOf(object, dxfName, handle, objectsOwner));
  put(present);
  present.clear();
  odDbDxfPutXData(object, present, m_format);
  put(present);
}

bool OdDbDxfWriter::readsAsWritten(const OdDxfGroups& groups, const OdDxfGroups& present,
                                   const Modelled& modelled, const std::string& owner) const
{
  const std::size_t handleAt = leadingHandleAt(groups);
  if (handleAt != 1 || odDbDxfToHandle(groups[1].value) == 0)
    return false;
  const bool owners = m_format.hasSubclasses();
  bool ownerSeen = false;
  std::size_t next = 0;
  for (std::size_t i = 2; i < groups.size(); ++i)
  {
    const int code = groups[i].code;
    if (code == 330 && owners && !ownerSeen)
    {
      if (groups[i].value != owner)
        return false;
      ownerSeen = true;
      continue;
    }
    if (next == present.size() || present[next].code != code ||
        (!modelled.has(code) && present[next].value != groups[i].value))
      return false;
    ++next;
  }
  return next == present.size() && (ownerSeen || !owners);
}

void OdDbDxfWriter::giveOwnerIfSpaceDiffers(const OdDbObject& object, OdDxfGroups& groups) const
{
  // An owner group that is no handle names none; one that names an entity
  // (read later, or not at all) leaves the reader its 67 too.
  const OdDbObjectId owner = object.ownerId();
  const std::size_t ownerAt = odDbDxfOwnerAt(groups);
  const OdDbObjectId named =
    ownerAt < groups.size() ? m_db.getOdDbObjectId(odDbDxfToHandle(groups[ownerAt].value)) : OdDbObjectId::kNull;
  const bool namesEntity = !named.isNull() && named.openObject()->isKindOf(OdDbEntity::desc());
  if (!isSpace(owner) || (ownerAt < groups.size() && odDbDxfToHandle(groups[ownerAt].value) != 0 && !namesEntity))
    return;
  // The reader takes the space from the first 67.
  const auto space =
    std::find_if(groups.begin(), groups.end(), [](const OdDxfGroup& group) { return group.code == 67; });
  const bool inPaper = owner == m_db.getPaperSpaceId();
  if (inPaper == (space != groups.end() && odDbDxfToHandle(space->value) == 1))
    return;
  // R12 has no owners of the writer's, and handles may be none: its paper
  // space records say so by 67, after the handle, which stays in its place;
  // so do those that name an entity as their owner.
  // The owner goes after a handle the reader takes from the third group,
  // which it would push out of its place.
  const std::size_t handleAt = leadingHandleAt(groups);
  const std::size_t ownerPlace =
    std::max(odDbDxfHeadExtrasAt(groups), handleAt < groups.size() ? handleAt + 1 : std::size_t(0));
  if (m_format.hasSubclasses() && !namesEntity)
    groups.insert(groups.begin() + std::ptrdiff_t(ownerPlace), {330, handleText(owner)});
  else if (inPaper)
  {
    groups.insert(groups.begin() + std::ptrdiff_t(handleAt < groups.size() ? handleAt + 1 : 1), {67, "1"});
  }
  else
  {
    // A paper-space 67 of a record read into the model space's block.
    space->value = "0";
  }
}

std::size_t OdDbDxfWriter::leadingHandleAt(const OdDxfGroups& groups)
{
  for (std::size_t i = 1; i < groups.size() && i < 3; ++i)
    if (groups[i].code == 5 || groups[i].code == 105)
      return i;
  return groups.size();
}

void OdDbDxfWriter::giveHandleIfOneLeads(OdDxfGroups& groups, const std::string& handle)
{
  const std::size_t at = leadingHandleAt(groups);
  const OdDxfGroup* pLeading = at < groups.size() ? &groups[at] : nullptr;
  if (pLeading && pLeading->value == handle)
    return;
  // A kept record without the object's handle in its place gets it.
  if (writesHandle(handle))
    groups.insert(groups.begin() + 1, {5, handle});
  else if (pLeading && m_handles)
    groups.insert(groups.begin() + 1, {5, newHandle()});
  else if (pLeading)
    moveStrayHandles(groups);
}

void OdDbDxfWriter::moveStrayHandles(OdDxfGroups& groups)
{
  const auto isHandle = [](const OdDxfGroup& group) { return group.code == 5 || group.code == 105; };
  for (std::size_t at = leadingHandleAt(groups); at < groups.size(); at = leadingHandleAt(groups))
  {
    const OdDxfGroup stray = groups[at];
    groups.erase(groups.begin() + std::ptrdiff_t(at));
    // After the first two groups that are no handle's.
    std::size_t place = 1;
    int others = 0;
    while (place < groups.size() && others < 2)
      others += isHandle(groups[place++]) ? 0 : 1;
    if (others == 2)
      groups.insert(groups.begin() + std::ptrdiff_t(place), stray);
  }
}

bool OdDbDxfWriter::namesObject(const OdDxfGroups& kept) const
{
  const std::size_t at = odDbDxfOwnerAt(kept);
  const OdUInt64 owner = at < kept.size() ? odDbDxfToHandle(kept[at].value) : 0;
  return !owner || !m_db.getOdDbObjectId(owner).isNull();
}

std::string OdDbDxfWriter::ownerText(const OdDbObject& object, const OdDxfGroups& kept) const
{
  return keepsOwner(object, kept) ? std::string() : handleText(object.ownerId());
}

bool OdDbDxfWriter::keepsOwner(const OdDbObject& object, const OdDxfGroups& kept) const
{
  // An object without an owner (the root dictionary) names none, whatever
  // its record named: a record made for a name, which R12 may not write,
  // has another handle when read again.
  if (object.ownerId().isNull() || !namesObject(kept))
    return false;
  const OdDbObjectPtr pOwner = object.ownerId().openObject();
  const bool inBlock =
    object.isKindOf(OdDbEntity::desc()) && !pOwner.isNull() && pOwner->isKindOf(OdDbBlockTableRecord::desc());
  const std::size_t at = odDbDxfOwnerAt(kept);
  const bool namesItself = at < kept.size() && odDbDxfToHandle(kept[at].value) == OdUInt64(object.getDbHandle());
  return !inBlock || (!namesItself && !namesOtherOwner(kept, object.ownerId()));
}

bool OdDbDxfWriter::namesOtherOwner(const OdDxfGroups& kept, const OdDbObjectId& blockId) const
{
  const std::size_t at = odDbDxfOwnerAt(kept);
  const OdDbObjectId ownerId =
    at < kept.size() ? m_db.getOdDbObjectId(odDbDxfToHandle(kept[at].value)) : OdDbObjectId::kNull;
  if (ownerId.isNull() || ownerId == blockId)
    return false;
  const OdDbObjectPtr pOwner = ownerId.openObject();
  return !pOwner->isKindOf(OdDbEntity::desc()) || pOwner->ownerId() != blockId;
}

void OdDbDxfWriter::writeSequence(const OdDbEntity& polyline)
{
  OdDbObjectIteratorPtr pVertices;
  const std::vector<OdDbObjectId>* pKeptVertices = nullptr;
  if (const OdDb2dPolylinePtr p2d = OdDb2dPolyline::cast(&polyline); !p2d.isNull())
    pVertices = p2d->vertexIterator();
  else if (const OdDb3dPolylinePtr p3d = OdDb3dPolyline::cast(&polyline); !p3d.isNull())
    pVertices = p3d->vertexIterator();
  else if (const auto mesh = m_keep.proxyVertices.find(static_cast<OdDbStub*>(polyline.objectId()));
           mesh != m_keep.proxyVertices.end())
    pKeptVertices = &mesh->second;
  else
    return;
  const std::string owner = handleText(polyline.objectId());
  // A mesh kept as read has its vertices kept so too.
  if (pKeptVertices)
    for (const OdDbObjectId& id : *pKeptVertices)
      writeObject(*id.safeOpenObject());
  for (; !pVertices.isNull() && !pVertices->done(); pVertices->step())
  {
    const OdDbEntityPtr pVertex = pVertices->entity();
    const bool resident = !pVertex->objectId().isNull();
    // A file's vertices keep an owner they named that exists (ezdxf names
    // the block); the loader keeps the records of those that name another.
    const auto kept = m_keep.originals.find(static_cast<OdDbStub*>(pVertex->objectId()));
    const bool ownerAsRead = resident && kept != m_keep.originals.end() && namesObject(kept->second);
    writeObjectAs(*pVertex, resident ? ownHandle(*pVertex) : newHandle(), ownerAsRead ? std::string() : owner);
  }
  const auto kept = m_keep.sequenceEnds.find(static_cast<OdDbStub*>(polyline.objectId()));
  if (kept != m_keep.sequenceEnds.end())
    return writeObject(*kept->second.safeOpenObject());
  OdDxfGroups end{{0, "SEQEND"}};
  putHandle(end, newHandle());
  if (m_format.hasSubclasses())
    end.insert(end.end(), {{330, owner}, {100, "AcDbEntity"}});
  end.push_back({8, m_format.encode(polyline.layer())});
  put(end);
}

void OdDbDxfWriter::putProxy(const OdDbObject& object, const OdDxfGroups& groups)
{
  // The groups as read, but for a handle a lenient read had to change and
  // an owner it could not find.
  const std::string handle = ownHandle(object);
  OdDxfGroups written =
    merged(groups, {}, {}, nullptr, handle, ownerText(object, groups), false, m_format.hasSubclasses());
  if (m_transcode)
    transcode(written);
  odDbDxfReplaceExtras(object, written, m_format);
  giveHandleIfOneLeads(written, handle);
  giveOwnerIfSpaceDiffers(object, written);
  put(written);
}

std::string OdDbDxfWriter::write()
{
  if (m_keep.fromFile && m_format.hasSubclasses() != m_source.hasSubclasses())
    throw OdError(eNotSupported, L"DXF: a drawing read from R12 is written as R12 only, and one read from a "
                                 L"later version in a later version only");
  if (odDbDxfVersionName(m_format.version).empty())
    throw OdError(eNotSupported, L"DXF: no such version");
  // Each section once, in the file's order: a kept one with its own groups.
  std::vector<std::pair<std::string_view, const OdDbDxfKeep::Section*>> order;
  if (m_keep.fromFile)
    for (const OdDbDxfKeep::Section& section : m_keep.sections)
      order.emplace_back(section.name, &section);
  else
    for (const char* name : kOdDbDxfSections)
      if (m_format.hasSubclasses() || std::strcmp(name, "OBJECTS") != 0)
        order.emplace_back(name, nullptr);
  // The header tells the seed of the handles.
  if (m_handles && std::none_of(order.begin(), order.end(), [](const auto& entry) { return entry.first == "HEADER"; }))
    order.emplace(order.begin(), "HEADER", nullptr);
  std::size_t headerAt = std::string::npos;
  for (const auto& [name, pSection] : order)
  {
    if (name == "HEADER")
    {
      headerAt = m_out.size();
      continue;
    }
    // The whole name: a kept section's may hold any byte.
    beginSection(name);
    if (name == "TABLES")
      writeTables();
    else if (name == "BLOCKS")
      writeBlocks();
    else if (name == "ENTITIES")
      writeEntities();
    else if (name == "OBJECTS")
      writeObjects();
    else if (pSection)
      put(pSection->groups);
    endSection();
  }
  put(0, "EOF");
  // The header last: it tells the seed, which blocks written new raise.
  if (headerAt != std::string::npos)
    m_out.insert(headerAt, headerText());
  return std::move(m_out);
}

namespace
{
struct ModelledVariable
{
  const char* name;
  int code;
  std::string (*value)(const OdDbDatabase& db);
  bool (*isDefault)(const OdDbDatabase& db);
};

template <class T>
std::string variableText(T value)
{
  return std::is_floating_point<T>::value ? odDbDxfNumber(double(value)) : std::to_string(int(value));
}

#define ODDB_DXF_HEADER_VAR(NAME, TYPE, DEFAULT, CHECK)                                    \
  {"$" #NAME, std::is_floating_point<TYPE>::value ? (std::strcmp(#NAME, "ANGBASE") ? 40 : 50) : 70, \
   [](const OdDbDatabase& db) { return variableText(db.get##NAME()); },                       \
   [](const OdDbDatabase& db) { return db.get##NAME() == TYPE(DEFAULT); }},
const ModelledVariable kVariables[] = {ODDB_SYSVARS(ODDB_DXF_HEADER_VAR)};
#undef ODDB_DXF_HEADER_VAR
} // namespace

std::string OdDbDxfWriter::headerText()
{
  const std::string version(odDbDxfVersionName(m_format.version));
  const unsigned int ansi = OdCharMapper::acadCpToAnsiCp(m_format.codePage);
  const std::string codePage = "ANSI_" + std::to_string(ansi ? ansi : 1252);
  const std::string seed = odDbDxfHandle(m_topHandle + 1);
  std::vector<OdDbDxfKeep::HeaderVariable> variables = m_keep.header;
  // A file's own variables get their present values; variables it lacks are
  // added when they are not at their defaults.
  // A variable a file repeats gets the value in every place.
  const auto setVariable = [&variables](const char* name, int code, const std::string& value,
                                        bool needed) {
    bool found = false;
    for (OdDbDxfKeep::HeaderVariable& variable : variables)
      if (variable.name == name)
      {
        found = true;
        if (variable.groups.empty() || !sameValue(variable.groups.front(), {code, value}))
          variable.groups = {{code, value}};
      }
    if (!found && needed)
      variables.push_back({name, {{code, value}}});
  };
  setVariable("$ACADVER", 1, version, true);
  setVariable("$DWGCODEPAGE", 3, codePage, !m_keep.fromFile);
  for (const ModelledVariable& variable : kVariables)
    setVariable(variable.name, variable.code, variable.value(m_db), !m_keep.fromFile || !variable.isDefault(m_db));
  setVariable("$HANDSEED", 5, seed, m_handles);
  // R12 tells whether its records have handles.
  if (!m_format.hasSubclasses())
    setVariable("$HANDLING", 70, m_handles ? "1" : "0", m_handles);
  std::string text;
  std::swap(text, m_out);
  beginSection("HEADER");
  for (const OdDbDxfKeep::HeaderVariable& variable : variables)
  {
    put(9, variable.name);
    put(variable.groups);
  }
  endSection();
  std::swap(text, m_out);
  return text;
}

void OdDbDxfWriter::writeTables()
{
  // The file's tables, then those it lacked: all for a new drawing, those
  // that have records (layers its entities named) for a file's.
  std::vector<std::string> order = m_keep.tableOrder;
  for (const OdDbDxfTable& kind : kOdDbDxfTables)
    if (std::find(order.begin(), order.end(), kind.name) == order.end() &&
        (m_format.hasSubclasses() || std::strcmp(kind.name, "BLOCK_RECORD") != 0) &&
        (!m_keep.fromFile || !OdDbSymbolTablePtr((m_db.*(kind.tableId))().safeOpenObject())->newIterator()->done()))
      order.push_back(kind.name);
  for (const std::string& name : order)
  {
    const auto foreign = m_keep.foreignTables.find(name);
    if (foreign != m_keep.foreignTables.end())
    {
      put(foreign->second);
      put(0, "ENDTAB");
      continue;
    }
    if (const OdDbDxfTable* pKind = odDbDxfTableNamed(name))
      writeTable(*pKind);
  }
}

void OdDbDxfWriter::writeTable(const OdDbDxfTable& kind)
{
  const OdDbObjectId tableId = (m_db.*(kind.tableId))();
  const OdDbSymbolTablePtr pTable = tableId.safeOpenObject();
  OdDxfGroups present;
  int count = 0;
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    ++count;
  present.push_back({70, std::to_string(count)});
  const auto kept = m_keep.originals.find(static_cast<OdDbStub*>(tableId));
  if (kept != m_keep.originals.end())
  {
    // A kept head without a handle gets the table's, which its records name.
    const std::string handle = m_handles ? odDbDxfHandle(tableId.getHandle()) : "";
    OdDxfGroups head =
      merged(kept->second, present, Modelled({70}, false), "TABLE", handle, "", false, m_format.hasSubclasses());
    giveHandleIfOneLeads(head, handle);
    put(head);
  }
  else
  {
    put(0, "TABLE");
    put(2, kind.name);
    if (m_handles && !odDbDxfIsUnwrittenHandle(tableId.getHandle()))
      put(5, odDbDxfHandle(tableId.getHandle()));
    if (m_format.hasSubclasses())
    {
      put(330, "0");
      put(100, "AcDbSymbolTable");
    }
    put(present);
  }
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    writeObject(*pIt->getRecord());
  put(0, "ENDTAB");
}

OdDxfGroups OdDbDxfWriter::blockEnd(const OdDbBlockTableRecord& block, bool begin)
{
  OdDxfGroups groups{{0, begin ? "BLOCK" : "ENDBLK"}};
  putHandle(groups, newHandle());
  if (m_format.hasSubclasses())
    groups.insert(groups.end(), {{330, handleText(block.objectId())}, {100, "AcDbEntity"}});
  groups.push_back({8, "0"});
  if (m_format.hasSubclasses())
    groups.push_back({100, begin ? "AcDbBlockBegin" : "AcDbBlockEnd"});
  if (begin)
  {
    const std::string name = m_format.encode(block.getName());
    const OdGePoint3d origin = block.origin();
    groups.insert(groups.end(), {{2, name}, {70, std::to_string(odDbDxfBlockFlags(block))},
                                 {10, odDbDxfNumber(origin.x)}, {20, odDbDxfNumber(origin.y)},
                                 {30, odDbDxfNumber(origin.z)}, {3, name}, {1, m_format.encode(block.pathName())}});
  }
  return groups;
}

OdDxfGroups OdDbDxfWriter::renamed(const OdDxfGroups& begin, const OdDbBlockTableRecord& block) const
{
  // A block renamed since (a paper space that traded names) gets its name;
  // a space keeps its R12 name. A BLOCK that names another block record
  // (its BLOCK_RECORD came after it) would be read as that block's.
  OdDxfGroups groups = ownedBy(begin, block);
  const std::size_t ownerAt = odDbDxfOwnerAt(groups);
  if (ownerAt < groups.size() && namesOtherOwner(groups, block.objectId()))
    groups[ownerAt].value = handleText(block.objectId());
  const OdString name = block.getName();
  for (OdDxfGroup& group : groups)
    if ((group.code == 2 || group.code == 3) && odDbDxfBlockName(m_format.decode(group.value)) != name)
      group.value = m_format.encode(name);
  return groups;
}

OdDxfGroups OdDbDxfWriter::ownedBy(const OdDxfGroups& kept, const OdDbBlockTableRecord& block) const
{
  // The record of a block the file had no BLOCK_RECORD of names its own.
  OdDxfGroups groups = kept;
  const std::size_t at = odDbDxfOwnerAt(groups);
  if (m_format.hasSubclasses() && at < groups.size() && !namesObject(groups))
    groups[at].value = handleText(block.objectId());
  return groups;
}

void OdDbDxfWriter::writeBlocks()
{
  const OdDbSymbolTablePtr pBlocks = m_db.getBlockTableId().safeOpenObject();
  for (OdDbSymbolTableIteratorPtr pIt = pBlocks->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbBlockTableRecordPtr pBlock = pIt->getRecord();
    const auto kept = m_keep.blockEnds.find(static_cast<OdDbStub*>(pBlock->objectId()));
    if (kept != m_keep.blockEnds.end())
      put(renamed(kept->second.begin, *pBlock));
    else
      put(blockEnd(*pBlock, true));
    if (!isSpace(pBlock->objectId()))
      writeEntitiesOf(pBlock->objectId());
    // A block the file did not end has no ENDBLK kept.
    if (kept != m_keep.blockEnds.end() && !kept->second.end.empty())
      put(ownedBy(kept->second.end, *pBlock));
    else
      put(blockEnd(*pBlock, false));
  }
}

void OdDbDxfWriter::writeEntitiesOf(const OdDbObjectId& blockId)
{
  if (blockId.isNull())
    return;
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject();
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
  {
    const OdDbEntityPtr pEntity = pIt->entity();
    writeObject(*pEntity);
    if (!pEntity->isErased())
      writeSequence(*pEntity);
  }
}

void OdDbDxfWriter::writeEntities()
{
  writeEntitiesOf(m_db.getModelSpaceId());
  writeEntitiesOf(m_db.getPaperSpaceId());
}

void OdDbDxfWriter::writeObjects()
{
  std::vector<OdDbObjectId> order = m_keep.objectOrder;
  const OdDbObjectId namedObjects = m_db.getNamedObjectsDictionaryId();
  if (std::find(order.begin(), order.end(), namedObjects) == order.end())
    order.insert(order.begin(), namedObjects);
  std::unordered_set<const OdDbStub*> written(order.begin(), order.end());
  for (const OdDbObjectId& id : m_db.allObjectIds())
  {
    const OdDbObjectPtr pObject = id.openObject();
    if (!pObject.isNull() && !written.count(id) && isObjectsRecord(*pObject))
      order.push_back(id);
  }
  for (const OdDbObjectId& id : order)
  {
    const OdDbObjectPtr pObject = id.openObject();
    if (!pObject.isNull())
      writeObject(*pObject);
  }
}

bool OdDbDxfWriter::isObjectsRecord(const OdDbObject& object)
{
  // Most objects are entities, told apart first.
  if (object.isKindOf(OdDbEntity::desc()))
    return false;
  if (object.isKindOf(OdDbDictionary::desc()) || object.isKindOf(OdDbDxfProxyObject::desc()))
    return true;
  const OdDbDxfMapper* pMapper = odDbDxfMapperOfClass(object.isA());
  return pMapper && !pMapper->isEntity && !object.isKindOf(OdDbSymbolTableRecord::desc());
}

std::string odDbWriteDxf(const OdDbDatabase& db, OdDb::DwgVersion version, int precision)
{
  if (precision < 1)
    throw OdError(eInvalidInput, L"DXF: reals need at least one digit");
  return OdDbDxfWriter(db, version, precision).write();
}
