// The mappers of LAYOUT objects and VIEWPORT entities. A record the writer
// makes for a layout or viewport of its own carries the groups every
// program expects beside the modelled ones; a file's record that lacks them
// or gives them other values is kept, so that its own are written back.
#include <algorithm>
#include <string>
#include <utility>

#include "db/dxf/DbDxfExtras.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbViewport.h"

using namespace OdDbDxfParts;

namespace
{
// A group the model does not hold, written with the value every new record
// has; the reader keeps a record whose value differs, or that lacks it.
void putDefault(Groups& groups, const OdDbDxfFormat&, int code, const char* value)
{
  // The format is not consulted here, so the group is there while only the codes are asked for as
  // well; its value is a constant and costs no number formatting.
  put(groups, code, value);
}

// The second value's code is the first's plus 1, as with 44 and 45 or 142 and 143. Points step by
// 10 between coordinates and go through putPoint.
void putPair(Groups& groups, const OdDbDxfFormat& format, int code, const double (&values)[2])
{
  putNumber(groups, format, code, values[0]);
  putNumber(groups, format, code + 1, values[1]);
}

void putInt(Groups& groups, int code, long long value)
{
  put(groups, code, std::to_string(value));
}

void putHandle(Groups& groups, int code, const OdDbObjectId& id)
{
  put(groups, code, odDbDxfHandleOf(id));
}

// A whole number outside the enumeration goes to repair, which throws in a read without a sink and
// otherwise lets the function return 2D optimized. Text that is no whole number throws from
// odDbDxfToInt either way.
OdDb::RenderMode renderModeOf(const OdDxfGroupView& group, const OdDbDxfFormat& format)
{
  const long long mode = odDbDxfToInt(group);
  if (mode >= OdDb::k2DOptimized && mode <= OdDb::kGouraudShadedWithWireframe)
    return OdDb::RenderMode(mode);
  format.repair(OdString().format(L"the render mode 281 = %lld is none; 2D optimized is taken", mode));
  return OdDb::k2DOptimized;
}

// Takes a group whose code is one of count consecutive codes from first on and stores it at the
// code's offset: with first 40 and count 4, code 42 fills values[2]. Other codes return false and
// leave the array alone, so calls chain with ||.
bool takeNumber(const OdDxfGroupView& group, int first, double* values, int count)
{
  if (group.code < first || group.code >= first + count)
    return false;
  values[group.code - first] = odDbDxfToDouble(group);
  return true;
}
} // namespace

// The mappers' access to the values the classes keep.
struct OdDbDxfLayoutAccess
{
  // The runs of consecutive codes and the single cases do not overlap, so their order decides
  // nothing. A code in neither, such as 2 or 76, is passed over without a report.
  static void readPlotSettings(OdDbPlotSettings& settings, const OdDxfGroupView& group, const OdDbDxfFormat& format)
  {
    OdDbPlotSettings& s = settings;
    if (takeNumber(group, 40, s.m_margins, 4) || takeNumber(group, 44, s.m_paperSize, 2) ||
        takeNumber(group, 46, s.m_origin, 2) || takeNumber(group, 142, s.m_customScale, 2) ||
        takeNumber(group, 148, s.m_imageOrigin, 2))
      return;
    switch (group.code)
    {
    case 1: s.m_name = format.decode(group.value); break;
    case 4: s.m_mediaName = format.decode(group.value); break;
    case 147: s.m_stdScale = odDbDxfToDouble(group); break;
    case 70: s.m_flags = OdInt16(odDbDxfToInt(group)); break;
    case 72: s.m_units = OdInt16(odDbDxfToInt(group)); break;
    case 73: s.m_rotation = OdInt16(odDbDxfToInt(group)); break;
    case 75: s.m_stdScaleType = OdInt16(odDbDxfToInt(group)); break;
    default: break;
    }
  }

  // Codes 1 and 70 mean something else in readPlotSettings, so the caller must first have settled
  // which part the group belongs to. The viewport id of 331 is queued as a link, not set here.
  static void readLayoutGroup(OdDbLayout& layout, const OdDxfGroupView& group, const OdDbDxfFormat& format)
  {
    if (group.code == 1)
      layout.m_layoutName = format.decode(group.value);
    else if (group.code == 70)
      layout.m_layoutFlags = OdInt16(odDbDxfToInt(group));
    else if (group.code == 71)
      layout.m_tabOrder = int(odDbDxfToInt(group));
    else if (group.code == 331)
      linkLater(layout, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
        static_cast<OdDbLayout&>(from).m_activeViewportId = to;
      });
  }

  // Sorts each group into the plot settings or the layout's own part and hands it to the matching
  // function. The two parts share the codes 1 and 70, so a wrong choice would put m_layoutName
  // into m_name or the reverse.
  static void readLayout(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
  {
    OdDbLayout& layout = static_cast<OdDbLayout&>(object);
    // Without the AcDbLayout marker (a file may mangle it), and always in R12,
    // whose writer puts no markers and the groups of a record's own by code
    // alone, the groups go by code: the first 1 and 70 are the plot
    // settings', a second the layout's, as the writer puts them.
    const bool marked = format.hasSubclasses() && std::any_of(groups.begin(), groups.end(), [](const OdDxfGroupView& group) {
      return group.code == 100 && group.value == "AcDbLayout";
    });
    // Every 330 but the owner names the block record; R12 writes no owner.
    const std::size_t ownerAt = format.hasSubclasses() ? odDbDxfOwnerAt(groups) : groups.size();
    // Without a marker these flags sort by occurrence. For the groups 1 "A", 70 688, 1 "B", 70 1
    // the first exchange on each flag returns false and sends "A" and 688 to the plot settings;
    // the second returns true and sends "B" and 1 to the layout.
    bool inLayout = false, nameSeen = false, flagsSeen = false;
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
      const OdDxfGroupView& group = groups[i];
      // In a marked record the position alone decides and the three tests below do not apply. In
      // an unmarked one 71 and 331 are the layout's wherever they stand, as the plot settings have
      // neither.
      bool layoutsOwn = inLayout;
      if (!marked && group.code == 1)
        layoutsOwn = std::exchange(nameSeen, true);
      else if (!marked && group.code == 70)
        layoutsOwn = std::exchange(flagsSeen, true);
      else if (!marked)
        layoutsOwn = group.code == 71 || group.code == 331;
      if (group.code == 100)
        inLayout = group.value == "AcDbLayout";
      else if (group.code == 330)
      {
        if (i != ownerAt)
          linkLater(layout, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
            static_cast<OdDbLayout&>(from).setBlockTableRecordId(to);
          });
      }
      else if (layoutsOwn)
        readLayoutGroup(layout, group, format);
      else
        readPlotSettings(layout, group, format);
    }
  }

  // The 1 and 70 written here must stay ahead of those of writeLayout, because a record without
  // markers is read back by their order. The reader has no case for the putDefault codes.
  static void writePlotSettings(const OdDbPlotSettings& s, Groups& groups, const OdDbDxfFormat& format)
  {
    putMarker(groups, format, "AcDbPlotSettings");
    put(groups, 1, format.encode(s.m_name));
    putDefault(groups, format, 2, "none_device");
    put(groups, 4, format.encode(s.m_mediaName));
    putDefault(groups, format, 6, "");
    for (int i = 0; i < 4; ++i)
      putNumber(groups, format, 40 + i, s.m_margins[i]);
    putPair(groups, format, 44, s.m_paperSize);
    putPair(groups, format, 46, s.m_origin);
    for (const int code : {48, 49, 140, 141})
      putDefault(groups, format, code, "0.0");
    putPair(groups, format, 142, s.m_customScale);
    putInt(groups, 70, s.m_flags);
    putInt(groups, 72, s.m_units);
    putInt(groups, 73, s.m_rotation);
    putDefault(groups, format, 74, "5");
    putDefault(groups, format, 7, "");
    putInt(groups, 75, s.m_stdScaleType);
    putDefault(groups, format, 76, "0");
    putDefault(groups, format, 77, "2");
    putDefault(groups, format, 78, "300");
    putNumber(groups, format, 147, s.m_stdScale);
    putPair(groups, format, 148, s.m_imageOrigin);
  }

  static void writeLayout(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
  {
    const OdDbLayout& layout = static_cast<const OdDbLayout&>(object);
    writePlotSettings(layout, groups, format);
    putMarker(groups, format, "AcDbLayout");
    put(groups, 1, format.encode(layout.m_layoutName));
    putInt(groups, 70, layout.m_layoutFlags);
    putInt(groups, 71, layout.m_tabOrder);
    // Left out while only the codes are wanted. In the extents, 14 gives a minimum of 1e+20 above
    // the maximum of -1e+20 in 15, which marks a box that holds nothing.
    if (!format.codesOnly)
    {
      // Limits of the paper, empty extents, the world system.
      const double (&paper)[2] = layout.m_paperSize;
      groups.insert(groups.end(), {{10, "0.0"}, {20, "0.0"}, {11, format.number(paper[0])},
                                   {21, format.number(paper[1])}, {12, "0.0"}, {22, "0.0"}, {32, "0.0"},
                                   {14, "1e+20"}, {24, "1e+20"}, {34, "1e+20"}, {15, "-1e+20"},
                                   {25, "-1e+20"}, {35, "-1e+20"}, {146, "0.0"}, {13, "0.0"}, {23, "0.0"},
                                   {33, "0.0"}, {16, "1.0"}, {26, "0.0"}, {36, "0.0"}, {17, "0.0"},
                                   {27, "1.0"}, {37, "0.0"}, {76, "0"}});
    }
    putHandle(groups, 330, layout.m_blockId);
    if (!layout.m_activeViewportId.isNull())
      putHandle(groups, 331, layout.m_activeViewportId);
  }

  // Coordinates arrive one per group, so they are gathered in locals and set after the loop, while
  // plain scalars go straight into the viewport. The locals start from the view direction (0, 0,
  // 1) and the X and Y axes for a UCS.
  static void readViewport(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
  {
    OdDbViewport& viewport = static_cast<OdDbViewport&>(object);
    Triple center, direction, target, ucs[3];
    double viewCenter[2] = {0.0, 0.0};
    direction.v[2] = 1.0;
    ucs[1].v[0] = ucs[2].v[1] = 1.0;
    bool hasUcs = false;
    for (const OdDxfGroupView& group : groups)
    {
      // 12 and 22 are ten apart, so takeNumber is asked for each with a count of 1; a count of 2
      // would take 12 and 13.
      if (readEntityGroup(viewport, group, format) || center.take(group, 10) || direction.take(group, 16) ||
          target.take(group, 17) || takeNumber(group, 12, viewCenter, 1) || takeNumber(group, 22, viewCenter + 1, 1))
        continue;
      if (ucs[0].take(group, 110) || ucs[1].take(group, 111) || ucs[2].take(group, 112))
      {
        // One of these nine groups is enough: a record with 110 alone gives that origin with the X
        // and Y axes. With none of them setUcs is not called.
        hasUcs = true;
        continue;
      }
      switch (group.code)
      {
      case 40: viewport.m_width = odDbDxfToDouble(group); break;
      case 41: viewport.m_height = odDbDxfToDouble(group); break;
      case 42: viewport.m_lensLength = odDbDxfToDouble(group); break;
      case 45: viewport.m_viewHeight = odDbDxfToDouble(group); break;
      case 51: viewport.m_twist = odDbDxfToDouble(group) * kDegree; break;
      case 68: viewport.m_status = OdInt16(odDbDxfToInt(group)); break;
      case 69: viewport.m_number = OdInt16(odDbDxfToInt(group)); break;
      case 90: viewport.m_flags = OdInt32(odDbDxfToInt(group)); break;
      case 281: viewport.setRenderMode(renderModeOf(group, format)); break;
      // Each 331 queues a link of its own, and each link resolved appends one layer id.
      case 331:
        linkLater(viewport, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
          static_cast<OdDbViewport&>(from).m_frozenLayers.append(to);
        });
        break;
      case 340:
        linkLater(viewport, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
          static_cast<OdDbViewport&>(from).m_clipEntityId = to;
        });
        break;
      default: break;
      }
    }
    viewport.m_center = center.point();
    viewport.m_viewCenter = OdGePoint2d(viewCenter[0], viewCenter[1]);
    viewport.m_viewDirection = direction.vector();
    viewport.m_viewTarget = target.point();
    if (hasUcs)
      viewport.setUcs(ucs[0].point(), ucs[1].vector(), ucs[2].vector());
  }

  static void writeViewport(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
  {
    const OdDbViewport& viewport = static_cast<const OdDbViewport&>(object);
    writeEntityPart(viewport, groups, format);
    putMarker(groups, format, "AcDbViewport");
    const OdGePoint3d& c = viewport.m_center;
    putPoint(groups, format, 10, c.x, c.y, c.z);
    putNumber(groups, format, 40, viewport.m_width);
    putNumber(groups, format, 41, viewport.m_height);
    putInt(groups, 68, viewport.m_status);
    putInt(groups, 69, viewport.m_number);
    // A version without subclass markers ends here; the view, UCS, frozen layers and clipping
    // entity are written for the later ones only.
    if (!format.hasSubclasses())
      return;
    putNumber(groups, format, 12, viewport.m_viewCenter.x);
    putNumber(groups, format, 22, viewport.m_viewCenter.y);
    if (!format.codesOnly)
      groups.insert(groups.end(), {{13, "0.0"}, {23, "0.0"}, {14, "10.0"}, {24, "10.0"}, {15, "10.0"}, {25, "10.0"}});
    const OdGeVector3d& d = viewport.m_viewDirection;
    putPoint(groups, format, 16, d.x, d.y, d.z);
    const OdGePoint3d& t = viewport.m_viewTarget;
    putPoint(groups, format, 17, t.x, t.y, t.z);
    putNumber(groups, format, 42, viewport.m_lensLength);
    putDefault(groups, format, 43, "0.0");
    putDefault(groups, format, 44, "0.0");
    putNumber(groups, format, 45, viewport.m_viewHeight);
    putDefault(groups, format, 50, "0.0");
    // Undoes the reader's change to radians; degreesOf keeps the twist from gathering last-bit
    // errors over repeated saves.
    putNumber(groups, format, 51, degreesOf(viewport.m_twist));
    putDefault(groups, format, 72, "100");
    for (const OdDbObjectId& layerId : viewport.m_frozenLayers)
      putHandle(groups, 331, layerId);
    putInt(groups, 90, viewport.m_flags);
    if (!viewport.m_clipEntityId.isNull())
      putHandle(groups, 340, viewport.m_clipEntityId);
    putInt(groups, 281, viewport.renderMode());
    OdGePoint3d origin;
    OdGeVector3d xAxis, yAxis;
    viewport.getUcs(origin, xAxis, yAxis);
    putPoint(groups, format, 110, origin.x, origin.y, origin.z);
    putPoint(groups, format, 111, xAxis.x, xAxis.y, xAxis.z);
    putPoint(groups, format, 112, yAxis.x, yAxis.y, yAxis.z);
  }
};

namespace
{
// The codes in a row are those its read function takes, each listed once even where two parts
// share it, as 1 and 70. The style codes that readEntityGroup also takes are not listed, nor are
// the putDefault ones. A new case in a read function needs its code here to keep this so.
const OdDbDxfMapper kLayoutMappers[] = {
  {"LAYOUT", &OdDbLayout::desc, false,
   {1, 4, 40, 41, 42, 43, 44, 45, 46, 47, 142, 143, 70, 72, 73, 75, 147, 148, 149, 71, 330, 331},
   &OdDbDxfLayoutAccess::readLayout, &OdDbDxfLayoutAccess::writeLayout},
  {"VIEWPORT", &OdDbViewport::desc, true,
   {8, 62, 10, 20, 30, 40, 41, 68, 69, 12, 22, 16, 26, 36, 17, 27, 37, 42, 45, 51, 331, 90, 340, 281, 110, 120,
    130, 111, 121, 131, 112, 122, 132},
   &OdDbDxfLayoutAccess::readViewport, &OdDbDxfLayoutAccess::writeViewport},
};
} // namespace

// count receives the number of rows behind the returned pointer. The table is static, so the
// caller frees nothing.
const OdDbDxfMapper* odDbDxfLayoutMappers(std::size_t& count)
{
  count = sizeof kLayoutMappers / sizeof kLayoutMappers[0];
  return kLayoutMappers;
}
