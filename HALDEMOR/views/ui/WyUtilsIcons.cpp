/*
 * Turns an icon number into a resource path and then into a QIcon. GetIcon checks the number,
 * decides between dark and light, has GetIconPath build the path from the table, and passes it to
 * LoadIconFromResource. The number is the row's position in kIcons, so the order of the rows is
 * part of the interface. Pictures come from the icon handler, except PNG files under a light
 * theme, which are loaded and scaled directly. Failures give an empty path or an empty icon, so
 * callers that need a picture must test for that.
 */
#include <iterator>

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include "core/WyString.h"
#include "views/ui/WyUtilsViews.h"
#include "services/accessors/WyIconHandler.h"
#include "views/ui/WyUiTheme.h"

namespace
{
// The values index kPrefixes, so a new enumerator needs its string at the same position there.
enum Prefix
{
  kSvgIcons,
  kXref,
  kDesignResources,
  kMText,
  kImages,
  kShared
};

// In the order of Prefix. Each string ends in a slash because GetIconPath appends "dark/" or
// "light/" straight after it.
const char* const kPrefixes[] = {":/images/svg_icons/", ":/images/xref/svg_icons/",
                                 ":/images/DesignResources/svg_icons/", ":/images/mtext/svg_icons/",
                                 ":/images/", ":/images/shared/svg_icons/"};

// One row of the table: the folder and the file names below its theme folder. Rows may share a
// picture, as 49 and 50 do, and 148 and 149 come to the same file in the light set.
struct IconEntry
{
  Prefix prefix;
  // Must be set in every row, since it also serves the light set when light is null.
  const char* dark;
  // Null when the light set has the dark set's file name.
  const char* light;
};

// By number; names are case-sensitive and some contain blanks.
const IconEntry kIcons[] = {
  {kSvgIcons, "command/new.svg", nullptr}, // 0
  {kSvgIcons, "command/tb_new.svg", nullptr}, // 1
  {kSvgIcons, "command/open.svg", nullptr}, // 2
  {kSvgIcons, "command/open-cloud-files.svg", nullptr}, // 3
  {kSvgIcons, "command/fc_f_sav.svg", "command/save.svg"}, // 4
  {kSvgIcons, "command/save_all.svg", nullptr}, // 5
  {kSvgIcons, "command/save_as.svg", nullptr}, // 6
  {kSvgIcons, "command/SavetoCloudStorage.svg", nullptr}, // 7
  {kSvgIcons, "command/close.svg", nullptr}, // 8
  {kSvgIcons, "command/close_all.svg", nullptr}, // 9
  {kSvgIcons, "command/close_others.svg", nullptr}, // 10
  {kSvgIcons, "leftArrow.svg", nullptr}, // 11
  {kSvgIcons, "rightArrow.svg", nullptr}, // 12
  {kSvgIcons, "command/help.svg", nullptr}, // 13
  {kSvgIcons, "qgroup/PickStyle0_32x.svg", nullptr}, // 14
  {kSvgIcons, "qgroup/PickStyle1.svg", nullptr}, // 15
  {kSvgIcons, "constraint_icons/constr_parameters_add_24.svg", nullptr}, // 16
  {kSvgIcons, "constraint_icons/constr_parameters_de_24.svg", nullptr}, // 17
  {kXref, "refresh.svg", nullptr}, // 18
  {kXref, "reload_all_ref.svg", nullptr}, // 19
  {kSvgIcons, "command/attachdrawing.svg", nullptr}, // 20
  {kSvgIcons, "command/attach_image.svg", nullptr}, // 21
  {kSvgIcons, "reference/insert_PDF_24x.svg", nullptr}, // 22
  {kSvgIcons, "reference/insert_DGN_24x.svg", nullptr}, // 23
  {kSvgIcons, "Pickadd_Single.svg", "PICKADD_Single.svg"}, // 24
  {kSvgIcons, "PICKADD_Multi.svg", nullptr}, // 25
  {kSvgIcons, "Select_Entities.svg", nullptr}, // 26
  {kSvgIcons, "QSELECT.svg", nullptr}, // 27
  {kDesignResources, "home.svg", nullptr}, // 28
  {kDesignResources, "preview.svg", nullptr}, // 29
  {kDesignResources, "favourites.svg", nullptr}, // 30
  {kDesignResources, "back.svg", nullptr}, // 31
  {kDesignResources, "next.svg", nullptr}, // 32
  {kDesignResources, "up.svg", nullptr}, // 33
  {kDesignResources, "tree.svg", nullptr}, // 34
  {kDesignResources, "view.svg", nullptr}, // 35
  {kDesignResources, "block.svg", nullptr}, // 36
  {kDesignResources, "blocks.svg", nullptr}, // 37
  {kDesignResources, "dimension_style.svg", nullptr}, // 38
  {kDesignResources, "layers.svg", nullptr}, // 39
  {kDesignResources, "Linestyle.svg", nullptr}, // 40
  {kDesignResources, "xref.svg", nullptr}, // 41
  {kDesignResources, "sheet.svg", nullptr}, // 42
  {kDesignResources, "tablestyle.svg", nullptr}, // 43
  {kDesignResources, "textstyle.svg", nullptr}, // 44
  {kDesignResources, "multileaderstyle.svg", nullptr}, // 45
  {kSvgIcons, "cancel.svg", nullptr}, // 46
  {kSvgIcons, "pan.svg", nullptr}, // 47
  {kSvgIcons, "zoom.svg", nullptr}, // 48
  {kSvgIcons, "orbit/constrained orbit.svg", nullptr}, // 49
  {kSvgIcons, "orbit/constrained orbit.svg", nullptr}, // 50
  {kSvgIcons, "orbit/free orbit.svg", nullptr}, // 51
  {kSvgIcons, "orbit/continuous orbit.svg", nullptr}, // 52
  {kSvgIcons, "orbit/constrainedX-axis orbit.svg", nullptr}, // 53
  {kSvgIcons, "orbit/constrainedY-axis orbit.svg", nullptr}, // 54
  {kSvgIcons, "zoom_win.svg", nullptr}, // 55
  {kSvgIcons, "zoom_prev.svg", nullptr}, // 56
  {kSvgIcons, "zoom/zoom_fit.svg", nullptr}, // 57
  {kSvgIcons, "command/Annotation_ArrowDown.svg", nullptr}, // 58
  {kSvgIcons, "command/checkmark.svg", nullptr}, // 59
  {kMText, "more.svg", nullptr}, // 60
  {kSvgIcons, "CloudStorage.svg", nullptr}, // 61
  {kSvgIcons, "CloudCommenting.svg", nullptr}, // 62
  {kSvgIcons, "view/view_1.svg", nullptr}, // 63
  {kSvgIcons, "view/view_2.svg", nullptr}, // 64
  {kSvgIcons, "view/view_3.svg", nullptr}, // 65
  {kSvgIcons, "view/view_4.svg", nullptr}, // 66
  {kSvgIcons, "view/view_5.svg", nullptr}, // 67
  {kSvgIcons, "view/view_6.svg", nullptr}, // 68
  {kSvgIcons, "command/switch_windows.svg", nullptr}, // 69
  {kSvgIcons, "command/hide_frame.svg", nullptr}, // 70
  {kSvgIcons, "command/print_and_show_frame.svg", nullptr}, // 71
  {kSvgIcons, "command/no_print_and_show_frame.svg", nullptr}, // 72
  {kSvgIcons, "command/snap_underlay_off.svg", nullptr}, // 73
  {kSvgIcons, "command/snap_underlay_on.svg", nullptr}, // 74
  {kSvgIcons, "transparency/trans_by_layer.svg", nullptr}, // 75
  {kSvgIcons, "transparency/trans_by_block.svg", nullptr}, // 76
  {kSvgIcons, "transparency/trans_by_alpha.svg", nullptr}, // 77
  {kSvgIcons, "SilenceIcons/anno_symbol.svg", nullptr}, // 78
  {kSvgIcons, "SilenceIcons/non_anno_styles.svg", nullptr}, // 79
  {kSvgIcons, "render/new_distancelight.svg", nullptr}, // 80
  {kSvgIcons, "render/new_point_light.svg", nullptr}, // 81
  {kSvgIcons, "render/new_spotlight.svg", nullptr}, // 82
  {kSvgIcons, "File/error_check.svg", "command/error_check.svg"}, // 83
  {kSvgIcons, "matrixtoolbar/rightArrows.svg", nullptr}, // 84
  {kSvgIcons, "matrixtoolbar/leftArrows.svg", nullptr}, // 85
  {kSvgIcons, "matrixtoolbar/upArrows.svg", nullptr}, // 86
  {kSvgIcons, "matrixtoolbar/downArrows.svg", nullptr}, // 87
  {kSvgIcons, "layers/layer_preview.svg", nullptr}, // 88
  {kSvgIcons, "command/LAYER_STATE.svg", nullptr}, // 89
  {kSvgIcons, "layers/layer_set_current.svg", nullptr}, // 90
  {kSvgIcons, "layers/layer_deleted.svg", nullptr}, // 91
  {kSvgIcons, "layers/newLayerFreeze.svg", nullptr}, // 92
  {kSvgIcons, "layers/Layer_add.svg", nullptr}, // 93
  {kSvgIcons, "layers/expand_filter.svg", nullptr}, // 94
  {kSvgIcons, "layers/add_row.svg", nullptr}, // 95
  {kSvgIcons, "layers/delete_row.svg", nullptr}, // 96
  {kSvgIcons, "layers/delete_all_rows.svg", nullptr}, // 97
  {kSvgIcons, "layers/filters_list.svg", nullptr}, // 98
  {kSvgIcons, "layers/filters_list_all.svg", nullptr}, // 99
  {kSvgIcons, "layers/group_filter.svg", nullptr}, // 100
  {kSvgIcons, "layers/group_filter_selected.svg", nullptr}, // 101
  {kSvgIcons, "layers/print.svg", nullptr}, // 102
  {kSvgIcons, "layers/no_print.svg", nullptr}, // 103
  {kSvgIcons, "layers/properties_filter.svg", nullptr}, // 104
  {kSvgIcons, "layers/properties_filter_selected.svg", nullptr}, // 105
  {kSvgIcons, "layers/status_layer_off.svg", nullptr}, // 106
  {kSvgIcons, "layers/status_layer_on.svg", nullptr}, // 107
  {kSvgIcons, "layers/used_layer.svg", nullptr}, // 108
  {kSvgIcons, "layers/unused_layer.svg", nullptr}, // 109
  {kSvgIcons, "custom_block/parameter_utils/visibility-mode.svg", nullptr}, // 110
  {kImages, "add-entities.svg", nullptr}, // 111
  {kImages, "associate-comment.svg", nullptr}, // 112
  {kImages, "associate-comment-resolved.svg", nullptr}, // 113
  {kImages, "comment-title.svg", nullptr}, // 114
  {kImages, "delete-thread.svg", nullptr}, // 115
  {kImages, "edit-thread.svg", nullptr}, // 116
  {kImages, "filter-list.svg", nullptr}, // 117
  {kImages, "general-comment.svg", nullptr}, // 118
  {kImages, "general-comment-resolved.svg", nullptr}, // 119
  {kImages, "markup.svg", nullptr}, // 120
  {kImages, "markup-resolved.svg", nullptr}, // 121
  {kImages, "more-options.svg", nullptr}, // 122
  {kImages, "new-comments.svg", nullptr}, // 123
  {kImages, "next.svg", nullptr}, // 124
  {kImages, "pause.svg", nullptr}, // 125
  {kImages, "play.svg", nullptr}, // 126
  {kImages, "previous.svg", nullptr}, // 127
  {kImages, "record.svg", nullptr}, // 128
  {kImages, "remove-entities.svg", nullptr}, // 129
  {kImages, "reopen-thread.svg", nullptr}, // 130
  {kImages, "reply-comment.svg", nullptr}, // 131
  {kImages, "resolve-annotation.svg", nullptr}, // 132
  {kImages, "stop.svg", nullptr}, // 133
  {kImages, "ZoomFit.svg", nullptr}, // 134
  {kImages, "export-pdf.svg", nullptr}, // 135
  {kImages, "refresh.svg", nullptr}, // 136
  {kImages, "refresh-update.svg", nullptr}, // 137
  {kImages, "arrow-down.svg", nullptr}, // 138
  {kImages, "arrow-up.svg", nullptr}, // 139
  {kImages, "download.svg", nullptr}, // 140
  {kImages, "fullImage.svg", nullptr}, // 141
  {kSvgIcons, "collapse-all-threads.svg", nullptr}, // 142
  {kSvgIcons, "expand-all-threads.svg", nullptr}, // 143
  {kImages, "stamp_lost-16.svg", nullptr}, // 144
  {kImages, "resolved_stamp_lost-16.svg", nullptr}, // 145
  {kSvgIcons, "layers/merge-layer.svg", nullptr}, // 146
  {kSvgIcons, "reference/xref-notification.svg", nullptr}, // 147
  {kImages, "broken-link.svg", nullptr}, // 148
  {kImages, "broken-link-resolved.svg", "broken-link.svg"}, // 149
  {kImages, "remove_deleted_entities.svg", nullptr}, // 150
  {kSvgIcons, "reference/external_reference.svg", nullptr}, // 151
  {kSvgIcons, "layers/layer_options.svg", nullptr}, // 152
  {kShared, "report.svg", nullptr}, // 153
  {kShared, "settings.svg", nullptr}, // 154
};
// Catches a row too many or too few, but not rows in the wrong order. A row inserted in the middle
// together with a raised kLastIcon would still compile and shift every later icon by one, so new
// rows belong at the end.
static_assert(std::size(kIcons) == CWyUtilsViews::kLastIcon + 1, "one entry per icon number");

// The dark "more" picture is drawn for light backgrounds and shown inverted.
const int kInvertedInDark = 60;

// Takes an int so that a value outside the enumeration, cast to IconID, can be tested too. It
// guards the array access in GetIconPath; as the rows count from 0, kFirstIcon must not be
// negative.
bool isIconNumber(int id)
{
  return id >= CWyUtilsViews::kFirstIcon && id <= CWyUtilsViews::kLastIcon;
}
} // namespace

// Builds prefix, theme folder and file name into one path, without looking whether such a resource
// exists. Number 4 gives ":/images/svg_icons/dark/command/fc_f_sav.svg" in dark and
// ":/images/svg_icons/light/command/save.svg" in light; a number out of range gives a null string.
QString CWyUtilsViews::GetIconPath(IconID id, bool dark)
{
  if (!isIconNumber(id))
    return QString();
  const IconEntry& entry = kIcons[id];
  // Reads as (dark || !entry.light) ? entry.dark : entry.light. Number 24 has both names although
  // they differ only in case, because resource paths are case-sensitive.
  const char* name = dark || !entry.light ? entry.dark : entry.light;
  // The theme folder comes before any subfolder in the name: number 102 in dark is
  // ":/images/svg_icons/dark/layers/print.svg".
  return QString::fromLatin1(kPrefixes[entry.prefix]) + (dark ? "dark/" : "light/") + QString::fromUtf8(name);
}

// The host's dark flag alone is enough for the dark set; the theme number counts only when
// hostFlagOnly is false. With theme 2 and the host flag clear, hostFlagOnly = true gives the light
// picture and false the dark one.
QIcon CWyUtilsViews::GetIcon(IconID id, int size, bool hostFlagOnly)
{
  if (!isIconNumber(id))
    return QIcon();
  const bool dark = WyUiTheme::hostDarkInterface() || (!hostFlagOnly && WyUiTheme::isDarkTheme());
  // Inversion is asked for only when the dark file of number 60 is used; its light file is shown
  // as it is.
  return LoadIconFromResource(GetIconPath(id, dark), size, dark && id == kInvertedInDark);
}

// Chooses between two ways of loading. The names in kIcons all end in ".svg", so icons asked for
// by number take the handler's way; the direct way serves callers that pass a PNG path themselves.
QIcon CWyUtilsViews::LoadIconFromResource(const QString& path, int size, bool invert)
{
  // The theme number decides here, not the host's flag, so a PNG under theme 0 or 1 is loaded
  // directly even when the host is dark. The suffix test is case-sensitive: a name ending in
  // ".PNG" goes to the handler.
  if (WyUiTheme::isDarkTheme() || !path.endsWith(QLatin1String(".png")))
  {
    CWyIconHandler* pHandler = GetWyIconHandler();
    if (!pHandler)
      return QIcon();
    if (!invert)
      return pHandler->GetIcon(CWyString(path), size, CWyString());
    // Inverting needs pixels, so the handler is asked for a pixmap, and the icon made from it
    // holds just that one picture.
    QImage image = pHandler->GetPixmap(CWyString(path), size, CWyString()).toImage();
    // InvertRgb leaves alpha alone, so transparent parts stay transparent while an opaque (40, 40,
    // 40) becomes (215, 215, 215). Inverting alpha as well would turn the empty background solid.
    image.invertPixels(QImage::InvertRgb);
    return QIcon(QPixmap::fromImage(image));
  }
  QPixmap pixmap;
  if (!pixmap.load(path))
    return QIcon();
  // On this way size and invert play no part: the picture keeps its own dimensions times the
  // factor. The casts cut off fractions, so at a factor of 1.25 a side of 16 pixels becomes 20 and
  // one of 17 becomes 21.
  const double f = dpiFactor();
  // Both sides already carry the same factor, so ignoring the aspect ratio just makes Qt use
  // exactly the computed size. The fast transformation does no smoothing, which keeps hard pixel
  // edges.
  return QIcon(pixmap.scaled(int(pixmap.width() * f), int(pixmap.height() * f), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation));
}
