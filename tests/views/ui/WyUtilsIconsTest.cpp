/*
 * Checks how CWyUtils turns an icon number into a picture path and then into an icon. GetIconPath
 * is compared with a written-out table of dark and light paths, and its folders are checked again
 * by number ranges. GetIcon and LoadIconFromResource run against a fake host, which supplies the
 * theme and the interface flags, and a fake icon handler, which records the path and size of each
 * request. Most checks therefore read the handler's record instead of looking at pixels; the
 * exceptions are the inverted picture and the PNG that is loaded without the handler.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "core/WyString.h"
#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "host/FakeIconHandler.h"
#include "views/ui/WyScreenMetrics.h"

namespace
{
// Each number's dark and light picture, written out in full.
const char* const kIconPaths[][2] = {
    {":/images/svg_icons/dark/command/new.svg", ":/images/svg_icons/light/command/new.svg"}, // 0
    {":/images/svg_icons/dark/command/tb_new.svg", ":/images/svg_icons/light/command/tb_new.svg"}, // 1
    {":/images/svg_icons/dark/command/open.svg", ":/images/svg_icons/light/command/open.svg"}, // 2
    {":/images/svg_icons/dark/command/open-cloud-files.svg", ":/images/svg_icons/light/command/open-cloud-files.svg"}, // 3
    {":/images/svg_icons/dark/command/fc_f_sav.svg", ":/images/svg_icons/light/command/save.svg"}, // 4
    {":/images/svg_icons/dark/command/save_all.svg", ":/images/svg_icons/light/command/save_all.svg"}, // 5
    {":/images/svg_icons/dark/command/save_as.svg", ":/images/svg_icons/light/command/save_as.svg"}, // 6
    {":/images/svg_icons/dark/command/SavetoCloudStorage.svg", ":/images/svg_icons/light/command/SavetoCloudStorage.svg"}, // 7
    {":/images/svg_icons/dark/command/close.svg", ":/images/svg_icons/light/command/close.svg"}, // 8
    {":/images/svg_icons/dark/command/close_all.svg", ":/images/svg_icons/light/command/close_all.svg"}, // 9
    {":/images/svg_icons/dark/command/close_others.svg", ":/images/svg_icons/light/command/close_others.svg"}, // 10
    {":/images/svg_icons/dark/leftArrow.svg", ":/images/svg_icons/light/leftArrow.svg"}, // 11
    {":/images/svg_icons/dark/rightArrow.svg", ":/images/svg_icons/light/rightArrow.svg"}, // 12
    {":/images/svg_icons/dark/command/help.svg", ":/images/svg_icons/light/command/help.svg"}, // 13
    {":/images/svg_icons/dark/qgroup/PickStyle0_32x.svg", ":/images/svg_icons/light/qgroup/PickStyle0_32x.svg"}, // 14
    {":/images/svg_icons/dark/qgroup/PickStyle1.svg", ":/images/svg_icons/light/qgroup/PickStyle1.svg"}, // 15
    {":/images/svg_icons/dark/constraint_icons/constr_parameters_add_24.svg", ":/images/svg_icons/light/constraint_icons/constr_parameters_add_24.svg"}, // 16
    {":/images/svg_icons/dark/constraint_icons/constr_parameters_de_24.svg", ":/images/svg_icons/light/constraint_icons/constr_parameters_de_24.svg"}, // 17
    {":/images/xref/svg_icons/dark/refresh.svg", ":/images/xref/svg_icons/light/refresh.svg"}, // 18
    {":/images/xref/svg_icons/dark/reload_all_ref.svg", ":/images/xref/svg_icons/light/reload_all_ref.svg"}, // 19
    {":/images/svg_icons/dark/command/attachdrawing.svg", ":/images/svg_icons/light/command/attachdrawing.svg"}, // 20
    {":/images/svg_icons/dark/command/attach_image.svg", ":/images/svg_icons/light/command/attach_image.svg"}, // 21
    {":/images/svg_icons/dark/reference/insert_PDF_24x.svg", ":/images/svg_icons/light/reference/insert_PDF_24x.svg"}, // 22
    {":/images/svg_icons/dark/reference/insert_DGN_24x.svg", ":/images/svg_icons/light/reference/insert_DGN_24x.svg"}, // 23
    {":/images/svg_icons/dark/Pickadd_Single.svg", ":/images/svg_icons/light/PICKADD_Single.svg"}, // 24
    {":/images/svg_icons/dark/PICKADD_Multi.svg", ":/images/svg_icons/light/PICKADD_Multi.svg"}, // 25
    {":/images/svg_icons/dark/Select_Entities.svg", ":/images/svg_icons/light/Select_Entities.svg"}, // 26
    {":/images/svg_icons/dark/QSELECT.svg", ":/images/svg_icons/light/QSELECT.svg"}, // 27
    {":/images/DesignResources/svg_icons/dark/home.svg", ":/images/DesignResources/svg_icons/light/home.svg"}, // 28
    {":/images/DesignResources/svg_icons/dark/preview.svg", ":/images/DesignResources/svg_icons/light/preview.svg"}, // 29
    {":/images/DesignResources/svg_icons/dark/favourites.svg", ":/images/DesignResources/svg_icons/light/favourites.svg"}, // 30
    {":/images/DesignResources/svg_icons/dark/back.svg", ":/images/DesignResources/svg_icons/light/back.svg"}, // 31
    {":/images/DesignResources/svg_icons/dark/next.svg", ":/images/DesignResources/svg_icons/light/next.svg"}, // 32
    {":/images/DesignResources/svg_icons/dark/up.svg", ":/images/DesignResources/svg_icons/light/up.svg"}, // 33
    {":/images/DesignResources/svg_icons/dark/tree.svg", ":/images/DesignResources/svg_icons/light/tree.svg"}, // 34
    {":/images/DesignResources/svg_icons/dark/view.svg", ":/images/DesignResources/svg_icons/light/view.svg"}, // 35
    {":/images/DesignResources/svg_icons/dark/block.svg", ":/images/DesignResources/svg_icons/light/block.svg"}, // 36
    {":/images/DesignResources/svg_icons/dark/blocks.svg", ":/images/DesignResources/svg_icons/light/blocks.svg"}, // 37
    {":/images/DesignResources/svg_icons/dark/dimension_style.svg", ":/images/DesignResources/svg_icons/light/dimension_style.svg"}, // 38
    {":/images/DesignResources/svg_icons/dark/layers.svg", ":/images/DesignResources/svg_icons/light/layers.svg"}, // 39
    {":/images/DesignResources/svg_icons/dark/Linestyle.svg", ":/images/DesignResources/svg_icons/light/Linestyle.svg"}, // 40
    {":/images/DesignResources/svg_icons/dark/xref.svg", ":/images/DesignResources/svg_icons/light/xref.svg"}, // 41
    {":/images/DesignResources/svg_icons/dark/sheet.svg", ":/images/DesignResources/svg_icons/light/sheet.svg"}, // 42
    {":/images/DesignResources/svg_icons/dark/tablestyle.svg", ":/images/DesignResources/svg_icons/light/tablestyle.svg"}, // 43
    {":/images/DesignResources/svg_icons/dark/textstyle.svg", ":/images/DesignResources/svg_icons/light/textstyle.svg"}, // 44
    {":/images/DesignResources/svg_icons/dark/multileaderstyle.svg", ":/images/DesignResources/svg_icons/light/multileaderstyle.svg"}, // 45
    {":/images/svg_icons/dark/cancel.svg", ":/images/svg_icons/light/cancel.svg"}, // 46
    {":/images/svg_icons/dark/pan.svg", ":/images/svg_icons/light/pan.svg"}, // 47
    {":/images/svg_icons/dark/zoom.svg", ":/images/svg_icons/light/zoom.svg"}, // 48
    {":/images/svg_icons/dark/orbit/constrained orbit.svg", ":/images/svg_icons/light/orbit/constrained orbit.svg"}, // 49
    {":/images/svg_icons/dark/orbit/constrained orbit.svg", ":/images/svg_icons/light/orbit/constrained orbit.svg"}, // 50
    {":/images/svg_icons/dark/orbit/free orbit.svg", ":/images/svg_icons/light/orbit/free orbit.svg"}, // 51
    {":/images/svg_icons/dark/orbit/continuous orbit.svg", ":/images/svg_icons/light/orbit/continuous orbit.svg"}, // 52
    {":/images/svg_icons/dark/orbit/constrainedX-axis orbit.svg", ":/images/svg_icons/light/orbit/constrainedX-axis orbit.svg"}, // 53
    {":/images/svg_icons/dark/orbit/constrainedY-axis orbit.svg", ":/images/svg_icons/light/orbit/constrainedY-axis orbit.svg"}, // 54
    {":/images/svg_icons/dark/zoom_win.svg", ":/images/svg_icons/light/zoom_win.svg"}, // 55
    {":/images/svg_icons/dark/zoom_prev.svg", ":/images/svg_icons/light/zoom_prev.svg"}, // 56
    {":/images/svg_icons/dark/zoom/zoom_fit.svg", ":/images/svg_icons/light/zoom/zoom_fit.svg"}, // 57
    {":/images/svg_icons/dark/command/Annotation_ArrowDown.svg", ":/images/svg_icons/light/command/Annotation_ArrowDown.svg"}, // 58
    {":/images/svg_icons/dark/command/checkmark.svg", ":/images/svg_icons/light/command/checkmark.svg"}, // 59
    {":/images/mtext/svg_icons/dark/more.svg", ":/images/mtext/svg_icons/light/more.svg"}, // 60
    {":/images/svg_icons/dark/CloudStorage.svg", ":/images/svg_icons/light/CloudStorage.svg"}, // 61
    {":/images/svg_icons/dark/CloudCommenting.svg", ":/images/svg_icons/light/CloudCommenting.svg"}, // 62
    {":/images/svg_icons/dark/view/view_1.svg", ":/images/svg_icons/light/view/view_1.svg"}, // 63
    {":/images/svg_icons/dark/view/view_2.svg", ":/images/svg_icons/light/view/view_2.svg"}, // 64
    {":/images/svg_icons/dark/view/view_3.svg", ":/images/svg_icons/light/view/view_3.svg"}, // 65
    {":/images/svg_icons/dark/view/view_4.svg", ":/images/svg_icons/light/view/view_4.svg"}, // 66
    {":/images/svg_icons/dark/view/view_5.svg", ":/images/svg_icons/light/view/view_5.svg"}, // 67
    {":/images/svg_icons/dark/view/view_6.svg", ":/images/svg_icons/light/view/view_6.svg"}, // 68
    {":/images/svg_icons/dark/command/switch_windows.svg", ":/images/svg_icons/light/command/switch_windows.svg"}, // 69
    {":/images/svg_icons/dark/command/hide_frame.svg", ":/images/svg_icons/light/command/hide_frame.svg"}, // 70
    {":/images/svg_icons/dark/command/print_and_show_frame.svg", ":/images/svg_icons/light/command/print_and_show_frame.svg"}, // 71
    {":/images/svg_icons/dark/command/no_print_and_show_frame.svg", ":/images/svg_icons/light/command/no_print_and_show_frame.svg"}, // 72
    {":/images/svg_icons/dark/command/snap_underlay_off.svg", ":/images/svg_icons/light/command/snap_underlay_off.svg"}, // 73
    {":/images/svg_icons/dark/command/snap_underlay_on.svg", ":/images/svg_icons/light/command/snap_underlay_on.svg"}, // 74
    {":/images/svg_icons/dark/transparency/trans_by_layer.svg", ":/images/svg_icons/light/transparency/trans_by_layer.svg"}, // 75
    {":/images/svg_icons/dark/transparency/trans_by_block.svg", ":/images/svg_icons/light/transparency/trans_by_block.svg"}, // 76
    {":/images/svg_icons/dark/transparency/trans_by_alpha.svg", ":/images/svg_icons/light/transparency/trans_by_alpha.svg"}, // 77
    {":/images/svg_icons/dark/SilenceIcons/anno_symbol.svg", ":/images/svg_icons/light/SilenceIcons/anno_symbol.svg"}, // 78
    {":/images/svg_icons/dark/SilenceIcons/non_anno_styles.svg", ":/images/svg_icons/light/SilenceIcons/non_anno_styles.svg"}, // 79
    {":/images/svg_icons/dark/render/new_distancelight.svg", ":/images/svg_icons/light/render/new_distancelight.svg"}, // 80
    {":/images/svg_icons/dark/render/new_point_light.svg", ":/images/svg_icons/light/render/new_point_light.svg"}, // 81
    {":/images/svg_icons/dark/render/new_spotlight.svg", ":/images/svg_icons/light/render/new_spotlight.svg"}, // 82
    {":/images/svg_icons/dark/File/error_check.svg", ":/images/svg_icons/light/command/error_check.svg"}, // 83
    {":/images/svg_icons/dark/matrixtoolbar/rightArrows.svg", ":/images/svg_icons/light/matrixtoolbar/rightArrows.svg"}, // 84
    {":/images/svg_icons/dark/matrixtoolbar/leftArrows.svg", ":/images/svg_icons/light/matrixtoolbar/leftArrows.svg"}, // 85
    {":/images/svg_icons/dark/matrixtoolbar/upArrows.svg", ":/images/svg_icons/light/matrixtoolbar/upArrows.svg"}, // 86
    {":/images/svg_icons/dark/matrixtoolbar/downArrows.svg", ":/images/svg_icons/light/matrixtoolbar/downArrows.svg"}, // 87
    {":/images/svg_icons/dark/layers/layer_preview.svg", ":/images/svg_icons/light/layers/layer_preview.svg"}, // 88
    {":/images/svg_icons/dark/command/LAYER_STATE.svg", ":/images/svg_icons/light/command/LAYER_STATE.svg"}, // 89
    {":/images/svg_icons/dark/layers/layer_set_current.svg", ":/images/svg_icons/light/layers/layer_set_current.svg"}, // 90
    {":/images/svg_icons/dark/layers/layer_deleted.svg", ":/images/svg_icons/light/layers/layer_deleted.svg"}, // 91
    {":/images/svg_icons/dark/layers/newLayerFreeze.svg", ":/images/svg_icons/light/layers/newLayerFreeze.svg"}, // 92
    {":/images/svg_icons/dark/layers/Layer_add.svg", ":/images/svg_icons/light/layers/Layer_add.svg"}, // 93
    {":/images/svg_icons/dark/layers/expand_filter.svg", ":/images/svg_icons/light/layers/expand_filter.svg"}, // 94
    {":/images/svg_icons/dark/layers/add_row.svg", ":/images/svg_icons/light/layers/add_row.svg"}, // 95
    {":/images/svg_icons/dark/layers/delete_row.svg", ":/images/svg_icons/light/layers/delete_row.svg"}, // 96
    {":/images/svg_icons/dark/layers/delete_all_rows.svg", ":/images/svg_icons/light/layers/delete_all_rows.svg"}, // 97
    {":/images/svg_icons/dark/layers/filters_list.svg", ":/images/svg_icons/light/layers/filters_list.svg"}, // 98
    {":/images/svg_icons/dark/layers/filters_list_all.svg", ":/images/svg_icons/light/layers/filters_list_all.svg"}, // 99
    {":/images/svg_icons/dark/layers/group_filter.svg", ":/images/svg_icons/light/layers/group_filter.svg"}, // 100
    {":/images/svg_icons/dark/layers/group_filter_selected.svg", ":/images/svg_icons/light/layers/group_filter_selected.svg"}, // 101
    {":/images/svg_icons/dark/layers/print.svg", ":/images/svg_icons/light/layers/print.svg"}, // 102
    {":/images/svg_icons/dark/layers/no_print.svg", ":/images/svg_icons/light/layers/no_print.svg"}, // 103
    {":/images/svg_icons/dark/layers/properties_filter.svg", ":/images/svg_icons/light/layers/properties_filter.svg"}, // 104
    {":/images/svg_icons/dark/layers/properties_filter_selected.svg", ":/images/svg_icons/light/layers/properties_filter_selected.svg"}, // 105
    {":/images/svg_icons/dark/layers/status_layer_off.svg", ":/images/svg_icons/light/layers/status_layer_off.svg"}, // 106
    {":/images/svg_icons/dark/layers/status_layer_on.svg", ":/images/svg_icons/light/layers/status_layer_on.svg"}, // 107
    {":/images/svg_icons/dark/layers/used_layer.svg", ":/images/svg_icons/light/layers/used_layer.svg"}, // 108
    {":/images/svg_icons/dark/layers/unused_layer.svg", ":/images/svg_icons/light/layers/unused_layer.svg"}, // 109
    {":/images/svg_icons/dark/custom_block/parameter_utils/visibility-mode.svg", ":/images/svg_icons/light/custom_block/parameter_utils/visibility-mode.svg"}, // 110
    {":/images/dark/add-entities.svg", ":/images/light/add-entities.svg"}, // 111
    {":/images/dark/associate-comment.svg", ":/images/light/associate-comment.svg"}, // 112
    {":/images/dark/associate-comment-resolved.svg", ":/images/light/associate-comment-resolved.svg"}, // 113
    {":/images/dark/comment-title.svg", ":/images/light/comment-title.svg"}, // 114
    {":/images/dark/delete-thread.svg", ":/images/light/delete-thread.svg"}, // 115
    {":/images/dark/edit-thread.svg", ":/images/light/edit-thread.svg"}, // 116
    {":/images/dark/filter-list.svg", ":/images/light/filter-list.svg"}, // 117
    {":/images/dark/general-comment.svg", ":/images/light/general-comment.svg"}, // 118
    {":/images/dark/general-comment-resolved.svg", ":/images/light/general-comment-resolved.svg"}, // 119
    {":/images/dark/markup.svg", ":/images/light/markup.svg"}, // 120
    {":/images/dark/markup-resolved.svg", ":/images/light/markup-resolved.svg"}, // 121
    {":/images/dark/more-options.svg", ":/images/light/more-options.svg"}, // 122
    {":/images/dark/new-comments.svg", ":/images/light/new-comments.svg"}, // 123
    {":/images/dark/next.svg", ":/images/light/next.svg"}, // 124
    {":/images/dark/pause.svg", ":/images/light/pause.svg"}, // 125
    {":/images/dark/play.svg", ":/images/light/play.svg"}, // 126
    {":/images/dark/previous.svg", ":/images/light/previous.svg"}, // 127
    {":/images/dark/record.svg", ":/images/light/record.svg"}, // 128
    {":/images/dark/remove-entities.svg", ":/images/light/remove-entities.svg"}, // 129
    {":/images/dark/reopen-thread.svg", ":/images/light/reopen-thread.svg"}, // 130
    {":/images/dark/reply-comment.svg", ":/images/light/reply-comment.svg"}, // 131
    {":/images/dark/resolve-annotation.svg", ":/images/light/resolve-annotation.svg"}, // 132
    {":/images/dark/stop.svg", ":/images/light/stop.svg"}, // 133
    {":/images/dark/ZoomFit.svg", ":/images/light/ZoomFit.svg"}, // 134
    {":/images/dark/export-pdf.svg", ":/images/light/export-pdf.svg"}, // 135
    {":/images/dark/refresh.svg", ":/images/light/refresh.svg"}, // 136
    {":/images/dark/refresh-update.svg", ":/images/light/refresh-update.svg"}, // 137
    {":/images/dark/arrow-down.svg", ":/images/light/arrow-down.svg"}, // 138
    {":/images/dark/arrow-up.svg", ":/images/light/arrow-up.svg"}, // 139
    {":/images/dark/download.svg", ":/images/light/download.svg"}, // 140
    {":/images/dark/fullImage.svg", ":/images/light/fullImage.svg"}, // 141
    {":/images/svg_icons/dark/collapse-all-threads.svg", ":/images/svg_icons/light/collapse-all-threads.svg"}, // 142
    {":/images/svg_icons/dark/expand-all-threads.svg", ":/images/svg_icons/light/expand-all-threads.svg"}, // 143
    {":/images/dark/stamp_lost-16.svg", ":/images/light/stamp_lost-16.svg"}, // 144
    {":/images/dark/resolved_stamp_lost-16.svg", ":/images/light/resolved_stamp_lost-16.svg"}, // 145
    {":/images/svg_icons/dark/layers/merge-layer.svg", ":/images/svg_icons/light/layers/merge-layer.svg"}, // 146
    {":/images/svg_icons/dark/reference/xref-notification.svg", ":/images/svg_icons/light/reference/xref-notification.svg"}, // 147
    {":/images/dark/broken-link.svg", ":/images/light/broken-link.svg"}, // 148
    {":/images/dark/broken-link-resolved.svg", ":/images/light/broken-link.svg"}, // 149
    {":/images/dark/remove_deleted_entities.svg", ":/images/light/remove_deleted_entities.svg"}, // 150
    {":/images/svg_icons/dark/reference/external_reference.svg", ":/images/svg_icons/light/reference/external_reference.svg"}, // 151
    {":/images/svg_icons/dark/layers/layer_options.svg", ":/images/svg_icons/light/layers/layer_options.svg"}, // 152
    {":/images/shared/svg_icons/dark/report.svg", ":/images/shared/svg_icons/light/report.svg"}, // 153
    {":/images/shared/svg_icons/dark/settings.svg", ":/images/shared/svg_icons/light/settings.svg"}, // 154
};

// Gives each test its own host and handler, since GoogleTest builds a new fixture object for every
// TEST_F. Requests recorded or themes set on these members by one test are therefore not seen
// through them by the next, and a test can expect the record to start empty.
class WyIconsTest : public ::testing::Test
{
protected:
  // Loads an icon and tells which picture was asked for, by comparing the length of the handler's
  // record before and after the call. The icon itself is dropped. A null string means that the
  // call made no request; if a call made several, only the path of the last one would be returned.
  QString loadedPath(int id, int size = 24, bool hostFlagOnly = false)
  {
    // The length has to be taken before GetIcon runs. Looking only at the last entry afterwards
    // could return the path of an earlier call when this one asked for nothing.
    const std::size_t before = m_handler.requests.size();
    CWyUtils::GetIcon(CWyUtils::IconID(id), size, hostFlagOnly);
    return m_handler.requests.size() == before ? QString() : m_handler.requests.back().path;
  }

  // Members are built in the order of declaration and destroyed in reverse, so the host is there
  // before the handler and outlives it. Keep this order when adding members.
  CWyFakeHost m_host;
  CWyFakeIconHandler m_handler;
};

// Compares both sets for each number with the table, where the position of a row is the icon
// number. The dark or light set is given as an argument, so no theme is set here. The pairs are
// written out because one path cannot always be made from the other by swapping the folder: number
// 4 pairs fc_f_sav.svg with save.svg, number 24 differs in letter case, and number 83 lies in File
// in the dark set but in command in the light one.
TEST_F(WyIconsTest, EveryNumberHasADarkAndALightPicture)
{
  // Stops the build when a row is added or removed without a look at the counts that depend on it.
  // These are the two loops up to 155, the number 155 used elsewhere as the first one past the
  // end, and the expected count of svg_icons paths. A row inserted in the middle would also shift
  // the numbers of all rows after it.
  static_assert(sizeof(kIconPaths) / sizeof(kIconPaths[0]) == 155, "the table covers 0 to 154");
  for (int id = 0; id < 155; ++id)
  {
    // Column 0 of the table is the dark picture and column 1 the light one, matching true and
    // false in the calls. The number is printed on failure because the paths alone may not tell
    // which row is wrong, as with 49 and 50.
    EXPECT_EQ(CWyUtils::GetIconPath(CWyUtils::IconID(id), true), kIconPaths[id][0]) << id;
    EXPECT_EQ(CWyUtils::GetIconPath(CWyUtils::IconID(id), false), kIconPaths[id][1]) << id;
  }
  // Two numbers may share a picture, so a path cannot be turned back into a number. Here 49 and 50
  // both give "constrained orbit.svg".
  EXPECT_EQ(CWyUtils::GetIconPath(CWyUtils::IconID(49), true), CWyUtils::GetIconPath(CWyUtils::IconID(50), true));
  // This sharing holds for the light set only: in the dark set 149 has broken-link-resolved.svg
  // while 148 has broken-link.svg.
  EXPECT_EQ(CWyUtils::GetIconPath(CWyUtils::IconID(149), false), CWyUtils::GetIconPath(CWyUtils::IconID(148), false));
}

// The folders by number, a second reading of the table.
TEST_F(WyIconsTest, PrefixesByNumber)
{
  // Returns the part of the path before the dark or light folder. The ranges do not overlap, so
  // the order of the tests does not matter. Numbers between the special ranges fall through to the
  // last line; 142, 143, 146, 147, 151 and 152 do so although their neighbours lie directly under
  // :/images/.
  const auto prefixOf = [](int id) -> const char* {
    if (id == 18 || id == 19)
      return ":/images/xref/svg_icons/";
    if (id >= 28 && id <= 45)
      return ":/images/DesignResources/svg_icons/";
    if (id == 60)
      return ":/images/mtext/svg_icons/";
    if ((id >= 111 && id <= 141) || id == 144 || id == 145 || (id >= 148 && id <= 150))
      return ":/images/";
    if (id == 153 || id == 154)
      return ":/images/shared/svg_icons/";
    return ":/images/svg_icons/";
  };
  // Counts numbers, not paths: the addition below stands outside the loop over dark and light, so
  // each number adds at most one.
  int svgIcons = 0;
  for (int id = 0; id < 155; ++id)
  {
    const QString prefix = prefixOf(id);
    svgIcons += prefix == ":/images/svg_icons/";
    for (const bool dark : {true, false})
    {
      const QString path = CWyUtils::GetIconPath(CWyUtils::IconID(id), dark);
      // The theme folder is part of the compared prefix because every path in the table starts
      // with :/images/. Without it, a path such as :/images/svg_icons/dark/pan.svg would also pass
      // for a number expected directly under :/images/.
      EXPECT_TRUE(path.startsWith(prefix + (dark ? "dark/" : "light/"))) << id << " " << path.toStdString();
    }
  }
  // Guards the ranges in prefixOf. The other folders take 2 numbers (18 and 19), 18 (28 to 45), 1
  // (60), 31 (111 to 141), 2 (144 and 145), 3 (148 to 150) and 2 (153 and 154), together 59, which
  // leaves 155 - 59 = 96.
  EXPECT_EQ(svgIcons, 96);
}

TEST_F(WyIconsTest, NumbersOutsideTheTableGiveEmptyIcons)
{
  // 155 is the first number past the end of the table, -1 lies just before its start and 1000 is
  // far outside. When the table grows, 155 becomes a valid number and has to be raised here.
  for (const int id : {155, -1, 1000})
  {
    EXPECT_TRUE(CWyUtils::GetIcon(CWyUtils::IconID(id), 24).isNull()) << id;
    EXPECT_TRUE(CWyUtils::GetIconPath(CWyUtils::IconID(id), true).isEmpty());
  }
  // An unknown number has to be turned away before the handler is asked. The check follows the
  // loop, so it covers all three numbers at once.
  EXPECT_TRUE(m_handler.requests.empty());
}

// The rows spell out the rule for the dark set. With the host's flag set, each row gives dark,
// whatever its theme. With the flag clear, theme 2 gives dark and themes 0 and 1 give light. When
// hostFlagOnly is true the theme no longer counts: theme 2 with a clear flag gives light, and
// theme 1 with the flag set gives dark.
TEST_F(WyIconsTest, TheThemeAndTheHostFlagChooseTheSet)
{
  const QString dark = ":/images/svg_icons/dark/command/new.svg";
  const QString light = ":/images/svg_icons/light/command/new.svg";
  const struct
  {
    int theme;
    bool hostDark;
    bool hostFlagOnly;
    QString path;
  } cases[] = {
    {1, true, false, dark},  {1, false, false, light}, {2, false, false, dark}, {0, false, false, light},
    {2, false, true, light}, {1, true, true, dark},    {3, true, false, dark},
  };
  for (const auto& c : cases)
  {
    m_host.services.m_theme = c.theme;
    // 0x200000 is a single bit, number 21 counted from 0. The whole field is assigned, so each row
    // starts with the other bits clear and nothing is left from the row before.
    m_host.hostAppServices.m_interfaceFlags = c.hostDark ? 0x200000 : 0;
    // The same icon and size are loaded in every row, and several rows expect the same path. Each
    // call must still reach the handler, because loadedPath returns a null string when no request
    // was added. An icon cache in front of the handler would make the repeated rows fail here.
    EXPECT_EQ(loadedPath(0, 24, c.hostFlagOnly), c.path) << c.theme << c.hostDark << c.hostFlagOnly;
  }
  // The size given to GetIcon has to arrive at the handler unchanged.
  EXPECT_EQ(m_handler.requests.back().size, 24);
  // The record still holds the requests of all rows, so one loop after them is enough to check the
  // flag for both sets.
  for (const CWyFakeIconHandler::Request& request : m_handler.requests)
    EXPECT_FALSE(request.extra) << request.path.toStdString();
}

// Picture 60 has its colours inverted after loading in the dark theme. The path does not show
// this, so the tests that only compare paths would not notice if the inversion were lost or
// applied to the light picture too. Here the same icon is loaded under both themes and a pixel is
// read back.
TEST_F(WyIconsTest, TheDarkMorePictureIsInverted)
{
  m_host.services.m_theme = 2;
  const QImage inverted = CWyUtils::GetIcon(CWyUtils::IconID(60), 16).pixmap(16, 16).toImage();
  // The picture asked for is still the one from the dark set; the inversion comes on top of that
  // choice and does not replace it.
  EXPECT_EQ(m_handler.paths().last(), ":/images/mtext/svg_icons/dark/more.svg");
  const QColor colour(CWyFakeIconHandler::kColour);
  // Inverting takes each channel from 255, so a value of 200 would become 55. The QColor built
  // from a QRgb ignores the alpha, so only red, green and blue are compared, at one sample point
  // within the 16 by 16 image.
  EXPECT_EQ(QColor(inverted.pixel(3, 5)), QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue()));
  m_host.services.m_theme = 1;
  // The second load follows the change of theme and has to give the handler's colour as it is.
  const QImage plain = CWyUtils::GetIcon(CWyUtils::IconID(60), 16).pixmap(16, 16).toImage();
  EXPECT_EQ(QColor(plain.pixel(3, 5)), colour);
}

// In a light theme a PNG loads directly, scaled by the screen's resolution
// over 72 dots per inch, whatever size is asked.
TEST_F(WyIconsTest, LightPngPicturesScaleWithTheScreen)
{
  // The folder and the picture in it are deleted when this object goes out of scope, so it has to
  // live until the last load.
  QTemporaryDir folder;
  const QString png = folder.filePath("picture.png");
  QImage picture(10, 6, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  // Without the saved file the later checks would fail for a misleading reason, so the test ends
  // here if saving does not work.
  ASSERT_TRUE(picture.save(png));
  WyScreenOverride screen;
  // 144 dots per inch over 72 is a factor of 2, which turns the 10 by 6 picture into 20 by 12.
  // Width and height differ so that swapped sides would show.
  screen.logicalDpiX = 144.0;
  WyScreenMetrics::setOverride(&screen);
  // The size 99 is far from both the picture's own size and the scaled one, so a result that
  // followed the request would be noticed.
  const QIcon scaled = CWyUtils::LoadIconFromResource(png, 99, true);
  m_host.services.m_theme = 2;
  CWyUtils::LoadIconFromResource(png, 99, false);
  // The override is taken off before the first ASSERT below. A failing ASSERT returns from the
  // test at once, and the override would then stay in place for later tests while screen, a local
  // variable, is gone.
  WyScreenMetrics::setOverride(nullptr);
  // Stops the test when no size was loaded, because first() must not be called on an empty list.
  ASSERT_EQ(scaled.availableSizes().size(), 1);
  EXPECT_EQ(scaled.availableSizes().first(), QSize(20, 12));
  // The dark theme asks the handler, with the size.
  EXPECT_EQ(m_handler.paths(), QStringList({png}));
  // A single entry here also shows that the first load, made before the theme was set to 2, did
  // not go through the handler.
  EXPECT_EQ(m_handler.sizes(), std::vector<int>({99}));
  m_host.services.m_theme = 1;
  // A PNG that cannot be read has to give a null icon in the light theme, which callers can test
  // for with isNull(). The check comes after those on the handler's record, so it cannot affect
  // them.
  EXPECT_TRUE(CWyUtils::LoadIconFromResource(folder.filePath("missing.png"), 16, false).isNull());
}
} // namespace
