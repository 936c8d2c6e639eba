// CWyUtilsDocuments: the families of CWyUtils (snap/WyUtils.h) that the
// documents layer defines, over drawings, names, geometry and the
// application. Each family is defined in a source file named after it
// (documents/utils/WyUtilsAngles.cpp, ...). The classes of the chain CWyUtilsCore
// (core), CWyUtilsServices (services), CWyUtilsDocuments (documents),
// CWyUtilsViews (views) and CWyUtils (snap) each declare the families their
// layer defines, so that a family's header lives in the layer of its bodies
// and includes only run down the layers; a layer calls a family through the
// class of its own layer or a lower one. Add a family as a section of the
// class of the layer that defines it.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "db/ids/DbObjectId.h"
#include "db/objects/DbPlotSettings.h"
#include "db/core/OdDb.h"
#include "documents/utils/WyDimensionCalculator.h"
#include "documents/utils/WyHighlightArray.h"
#include "ge/GeArrays.h"
#include "gi/GiRasterImage.h"
#include "gi/ShxFont.h"
#include "root/OdArray.h"
#include "root/OdTypes.h"
#include "root/SmartPtr.h"
#include "services/utils/WyUtilsServices.h"
#include "snap/WyOsnapPoint.h"

#include <QtCore/QMap>
#include <QtCore/qnamespace.h>
#include <QtGui/qimage.h>

class CWyDatabase;
class CWyString;
class CWyXRefPathDictionary;
class OdDbBlockReference;
class OdDbBlockTableRecord;
class OdDbBreakData;
class OdDbObject;
class OdDbXrefGraphNode;
class CWyTTFStyle;
class CWyUserIO;
class CWyView;
class OdCmColor;
class OdDbDatabase;
class OdDbEntity;
class OdDbObject;
class OdDbObjectId;
class OdDbPolyline;
class OdDbUnderlayReference;
class OdDbVisualStyle;
class OdGeCircArc3d;
class OdGeEllipArc3d;
class OdGeExtents2d;
class OdGeExtents3d;
class OdGeLine3d;
class OdGeLinearEnt3d;
class OdGeLineSeg3d;
class OdGeMatrix3d;
class OdGePlane;
class OdGePoint3d;
class OdGeRay3d;
class OdGeTol;
class OdGeVector3d;
struct OdGsDCPoint;
class OdResBuf;
class OdRxObject;
class OdString;
class QByteArray;
class QFile;
class QPoint;
class QRectF;
class QSize;
class QString;
class QValidator;
class QWidget;

class HALDEMOR_EXPORT CWyUtilsDocuments : public CWyUtilsServices
{
public:
  virtual ~CWyUtilsDocuments();

  // ---- Angle conventions (documents/utils/WyUtilsAngles.cpp)
  //
  // The conventions themselves are CWyUtilsCore's; the database forms read
  // sense and base from the drawing and give 0.0 for a null database.

  using CWyUtilsCore::getAngleOf;
  using CWyUtilsCore::getOrientationOf;
  using CWyUtilsCore::getRemAngleOf;
  using CWyUtilsCore::getRevAngleOf;
  using CWyUtilsCore::getRevOrientationOf;

  // Radians from a value in the angular unit code of AUNITS: 0, 1 and 4
  // degrees, 2 grads, 3 radians. 5100, or -5001 for a null result or an
  // unknown unit code (nothing is written then).
  [[nodiscard]] static int ConvertAngle(double* result, double value, int units);
  static double getOrientationOf(double angle, const CWyDatabase* pDb);
  static double getRevOrientationOf(double angle, const CWyDatabase* pDb);
  static double getAngleOf(double angle, const CWyDatabase* pDb);
  static double getRevAngleOf(double angle, const CWyDatabase* pDb);
  static double getRemAngleOf(double angle, const CWyDatabase* pDb);

  // ---- Fonts (documents/utils/WyUtilsFonts.cpp)

  // A font name of a text style (trimmed) as an installed TrueType style,
  // tried as a file, a full font name and with ".ttf" and ".ttc" appended; or,
  // unless it names a ".ttf" or ".ttc", as an SHX file that the application
  // finds next to database (which may be null), with ".shx" appended when
  // that is what was found. resolvedName is the style's file name or the SHX
  // font name, not a path; false leaves a null style and an empty name.
  static bool ResolveFontName(const CWyString& name, const CWyTTFStyle*& style,
                              CWyString& resolvedName, const OdRxObject* database);

  // Results of ValidateFontType.
  enum FontValidation
  {
    kFontSuits = 0,
    kFontMissing = 1,
    kFontUnsuited = 2
  };

  // The file is a compiled shape file: its first 20 bytes (fewer in a
  // shorter file) contain "shape" and its font has no shape 0. False when
  // the file does not open or holds no SHX font.
  static bool IsShapeFile(const CWyString& path);
  // The kind of font the file holds: TrueType by a "ttf" or "ttc" suffix
  // (any case) without opening it, else a shape file, a big font or an SHX
  // text font by content; kFontTypeUnknown when no SHX font opens from it.
  static OdFontType GetFontType(const CWyString& path);
  // Whether the file suits a text style's font of the type. A TrueType or
  // SHX text font named "*.ttf" suits at once; a TrueType type named
  // "*.shx" is checked as an SHX text font, with another suffix it does not
  // suit. A missing file is kFontMissing; errors of the font loader count as
  // unsuited.
  static int ValidateFontType(OdFontType type, const CWyString& path);

  // ---- The application as a whole (documents/utils/WyUtilsApplication.cpp)

  // How a restricted command runs; 0 for a command outside the table, the
  // meanings of 1 to 3 are the application's.
  enum CommandMode
  {
    kNotRestricted = 0,
    kRestrictedMode1 = 1,
    kRestrictedMode2 = 2,
    kRestrictedMode3 = 3
  };

  // The render mode of a visual style: types 0..6 map to 3, 5, 4, 6, 0, 1, 2,
  // any other type to 7 (6 with flag set); 0 for an empty pointer.
  static int VisualStyleToRenderMode(OdSmartPtr<OdDbVisualStyle> style, bool flag);
  // The render mode of the active viewport of the active document is above
  // 1, or is 0; false without a document or database. A viewport object of
  // the wrong kind throws OdError_NotThatKindOfClass.
  static bool isRendermodeShading();
  static bool isRendermode2DWireframe();
  // The configuration's ACIS feature; false without a configuration.
  static bool isDynamicUcsEnabled();
  // With set, stores value as the add-in log switch; answers the switch.
  static bool HandleARXLogs(bool value, bool set);
  // False on the first call of the process, true on every later one.
  static bool CheckARXLogs();

  // Fills the table of restricted commands anew (64 names with options).
  static void SetRestrictedCommands();
  // True and the name's mode for a name of the table (exact, case matters);
  // otherwise false and mode 0.
  static bool IsRestrictedCommand(const CWyString& name, CommandMode& mode);

  // The drawing partially loaded: the open document's database when asked to
  // use it and the file is open, else read by the host application services
  // with bit 2 (and with flag bit 23) of their option word set during the
  // read. The word is put back also when the read throws. Empty when the
  // read gives nothing.
  static OdSmartPtr<CWyDatabase> loadDbPartialy(const CWyString& fileName, bool flag,
                                                bool useOpenDocument);
  // Completes a field-code units format with the drawing's units and
  // precisions: %lu6 and %au5 take LUNITS and AUNITS, a precision %pr is
  // added after the units code (or %lu2%pr6 appended); formats with %sn or an
  // existing %pr keep the rest. A null database leaves the format alone.
  static void fixPrecision(OdString& format, OdDbDatabase* db);
  // While bit 31 of the host option word is set, appends
  // "[time | a | b | c]" to PerformanceTest.log.
  static void WyLogger(QString a, QString b, QString c);

  static void setPlotContext();
  static void unsetPlotContext();
  static bool isPlotContext();

  // ---- Text of result buffers and colours (documents/utils/WyUtilsText.cpp)
  //
  // ConvertToString and StringFormat are CWyUtilsCore's.

  // -1, 0 or 1 for null buffers, numbers (equal within 1e-10, whatever
  // their numeric types) and buffers of different types (by type code);
  // otherwise the numeric, case-insensitive collation of their plain texts.
  static int CompareResBuf(OdSmartPtr<OdResBuf> a, OdSmartPtr<OdResBuf> b);
  // "7" is index colour 7, "RGB:r,g,b" (any case) a true colour; anything
  // else, or a part outside 0..255, gives the fallback.
  static OdCmColor ConvertStringToColor(const OdString& text, OdCmColor fallback);
  // The index of an index colour, "RGB:r,g,b" for any other colour.
  static OdString ConvertColorToString(const OdCmColor& colour);
  // Joined by the separator, ";" for an empty one.
  static CWyString ConvertFromArray(const std::vector<CWyString>& items, const CWyString& separator);
  // Evaluates text that the user has just typed into a field or the command
  // line, when it reads as LISP ("(...)" or "!..."), and writes the printed
  // value into result (a string without its quotes). Never pass it text that
  // comes from a drawing, a file or another program (field values,
  // attributes, hyperlinks): that would run code the user did not write. To
  // keep to typed text it refuses, with -5001, anything that no single
  // input line holds: line breaks and other control characters. 5100 for
  // text that is no LISP or evaluates to nothing; the result types -5001,
  // 5000, 5014, 5016, 5017, 5019 and 5021 are returned as they are. result
  // is written only when the value is printed.
  static int GetEvaluatedLispExpressionResult(CWyString expression, CWyString& result);

  // ---- Display names (documents/utils/WyUtilsNames.cpp)

  // Millimetres per drawing unit (1.0 for unitless and unknown codes).
  static double GetUnitScalingFactor(OdDb::UnitsValue units);
  // "Inches", "in", ...; unknown codes are named as metres.
  static CWyString GetStringForUnitScalingFactor(OdDb::UnitsValue units);
  static CWyString GetStringForUnitScalingFactorShort(OdDb::UnitsValue units);
  // "ByLayer", "ByBlock", "r,g,b", colour names 1-7, other indices in
  // decimal, "None"; empty for other colour methods.
  static CWyString ColorToDisplayString(OdCmColor colour);
  // "ByLayer", "ByBlock", "Continuous" or the linetype's name; empty for a
  // null id, "Continuous" for an object that is no linetype.
  static CWyString LineTypeToDisplayString(OdDbObjectId linetype);
  // In the host's lineweight units: "0.25 mm" or 0.010 and the inch mark.
  static CWyString LineWeightToDisplayString(OdDb::LineWeight weight);
  // A keyword ("lay", "ck", "fault", ...) or the nearest valid width to a
  // typed number, telling io when it had to round; false, weight unchanged,
  // for an ambiguous keyword or text that is no number. io may be null.
  static bool GetLineWeightForString(CWyString text, OdDb::LineWeight& weight, CWyUserIO* io);
  // "Standard$0" as "Standard : Linear", "$SF"/"$SH" as the shafts.
  static CWyString DimStyleDisplayName(const CWyString& name);

  // ---- Name validators (documents/utils/WyUtilsValidators.cpp)
  //
  // Lengths count UTF-16 units. Block, layer, style and linetype names are
  // trimmed first and may escape characters as \U+XXXX or \M+NXXXX.

  static bool IsValidBlockName(const CWyString& name);
  static bool IsValidLayerName(const CWyString& name);
  static bool IsValidStyleName(const CWyString& name);
  static bool IsValidLineTypeName(const CWyString& name);
  static bool IsValidXRefName(const CWyString& name);
  static bool IsValidMLStyleName(const CWyString& name);
  // New validators owned by parent; an empty field is intermediate.
  static QValidator* GetTableNameValidator(QWidget* parent);
  static QValidator* GetMLStyleNameValidator(QWidget* parent);
  static QValidator* GetFileNameValidator(QWidget* parent);

  // ---- Versions, file filters and encodings (documents/utils/WyUtilsVersions.cpp)

  // "R2018", or "R32 (2018) release [33]"; "Unknown" outside the table.
  static CWyString getDWGVersion(OdDb::DwgVersion version, bool shortForm);
  // The named-objects dictionary holds "ZIVE_SCOPE_NAME".
  static bool isMechanicalDWG(OdSmartPtr<OdDbDatabase> database);
  // "Drawing&*.dwg;*.dxf" as "Drawing (*.dwg *.dxf)&*.dwg;*.dxf&&".
  static CWyString ConvertToQtFilter(const CWyString& filter);
  // The encoding the byte-order mark at the file's position names ("UTF-8",
  // "UTF-16LE", ...), else empty; the file is left at position 0.
  static CWyString DetermineCharFormat(QFile* file);
  static QByteArray ConvertToByteArray(const OdBinaryData& data);
  static OdBinaryData ConvertToBinaryData(const QByteArray& bytes);

  // ---- Interface preferences and natural order (documents/utils/WyUtilsPreferences.cpp)

  // "#rrggbb" of the host's keyword colours; "#F89828" and "#056CB6"
  // without host services.
  static CWyString getKwdDefaultColor();
  static CWyString getKwdOptionColor();
  // On an Arabic or Hebrew system, or when the host's note editor is
  // "OldEditor" (any case).
  static bool isOldNoteEditor();
  // The file dialogs' style switch ("filedialogs"/"usexpstyle" of the
  // current profile); off without a profile or value. Set flips it.
  static bool GetJlToggleXPStyle();
  static void SetJlToggleXPStyle();
  // Natural order: runs of digits compare by value ("Layout9" before
  // "Layout10"), everything else character by character with the case
  // sensitivity; a run of digits sorts before any other character and a
  // string before its continuations. Names equal in this order fall back on
  // QString::compare, so only equal strings (equal but for case, when case
  // is ignored) give 0: a strict weak order that std::sort may use.
  static int LogicalStringCompare(const QString& a, const QString& b, Qt::CaseSensitivity sensitivity);

  // ---- Extents, units and display strings (documents/utils/WyUtilsDisplay.cpp)

  struct BaseString
  {
    enum Type
    {
      kInvalid = 0,
      kInvalidInput = 1,
      kInvalidValue = 2,
      kError = 3
    };
  };

  // A length in millimetres (first or second, as useFirst says) in drawing
  // units; for unitless drawings 1.0, or first / second.
  static double transformMMToUnit(double first, double second, OdDb::UnitsValue units, bool useFirst);
  // The 2D extents of the box of a and b, transformed.
  static void GetBoxExtents(const OdGePoint3d& a, const OdGePoint3d& b, OdGeExtents2d& extents,
                            const OdGeMatrix3d& matrix);
  // The transformed corners of valid extents; false for invalid ones (the 2D
  // form is emptied then, the 3D form left as it was).
  static bool TransformExtents(const OdGeExtents3d& extents, OdGeExtents2d& result, const OdGeMatrix3d& matrix);
  static bool TransformExtents(const OdGeExtents3d& extents, OdGeExtents3d& result, const OdGeMatrix3d& matrix);
  // The viewports among the ids with a non-rectangular clip, appended last
  // first (and taken out of the ids with remove); true when found is not
  // empty afterwards, whatever it held before.
  static bool GetNonRectViewports(CWyHighlightArray_template<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>>& ids,
                                  OdArray<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>>& found, bool remove);
  // True while edits go to model space: the model layout, or a floating
  // viewport of a paper layout.
  static bool IsModelModeActive(const CWyDatabase* database);
  // The move from the base to the point kept to the plane axis that shows
  // most along it in the view; always true.
  static bool OrthoProject(const OdGePlane& plane, const OdGeVector3d& viewDirection, const OdGePoint3d& point,
                           const OdGePoint3d& base, OdGePoint3d& result);
  // The folder of the active drawing's file; empty without one.
  static QString activeDocumentsDirectory();
  // "Invalid" and "Error" come quoted for HTML; unknown types give "".
  static CWyString getBaseString(BaseString::Type type);
  // Between guillemets, as HTML entities when html is set.
  static CWyString quoteString(const CWyString& text, bool html);
  // "ByColor" (any case) and its translation, one way and back.
  static CWyString cvtByNameToDisplayName(CWyString name);
  static CWyString cvtByNameFromDisplayName(CWyString name);

  // ---- Display state, raster images and text frames
  //      (documents/utils/WyUtilsImages.cpp, documents/utils/WyUtilsTextFrame.cpp,
  //      documents/utils/WyUtilsAnnotative.cpp)

  // The source scaled to size (each side at least 1) into result; true.
  // RGB32 and RGB888 scale smoothly; one-bit images are painted when they
  // grow and keep every ink pixel when they shrink in both directions; any
  // other format scales colour and alpha smoothly each on its own into
  // ARGB32. A null source throws OdError(eInvalidInput), result unchanged.
  static bool scaleQImage(const QImage& source, QSize size, QImage& result, int quality);
  // The QPainter render hints that scaleQImage paints one-bit images with.
  static int GetScaleRenderHints(int quality);
  static QImage::Format convertFormat(const OdGiRasterImage::tagPixelFormatInfo& format);
  // Between inches, millimetres and pixels; unknown units leave the value.
  static double ConvertUnits(double value, const OdDbPlotSettings::PlotPaperUnits& from,
                             const OdDbPlotSettings::PlotPaperUnits& to, double pixelsPerInch);
  static QRectF ConvertUnits(const QRectF& rect, const OdDbPlotSettings::PlotPaperUnits& from,
                             const OdDbPlotSettings::PlotPaperUnits& to, double pixelsPerInchX,
                             double pixelsPerInchY);

  // A closed polyline around a text or multiline text, a third of the text
  // height away from it along the text's own directions, with the text's
  // properties and normal; no vertices when the text has no extent. Other
  // entities leave box as it was.
  static void GetBoundingBoxOfText(OdSmartPtr<OdDbEntity> text, OdSmartPtr<OdDbPolyline>& box);

  // For an annotative object of a CWyDatabase: the factor it is shown at
  // (drawing units per paper unit) and whether it shows at all, by the
  // current annotation scale (of the active viewport in a paper layout) and
  // the all-visible setting (the database's, or the paper layout's); false,
  // nothing written, for other objects.
  static bool GetEffectiveAnnotativeScale(OdSmartPtr<OdDbObject> object, double& scale, bool& visible);
  // Visible, shown at the current annotation scale and not hidden by its
  // graphics node.
  static bool IsEntityEffectivelyVisible(OdSmartPtr<OdDbEntity> entity);
  // Whether the entity is one of the records a drawing keeps inside
  // polylines, polyface meshes and blocks: a vertex of any kind, a face
  // record, a block's begin or end, a sequence end.
  static bool IsAuxiliaryEntity(const OdDbEntity* entity);
  // The closed outline of the underlay in the coordinates of its clip
  // boundary: that boundary while it clips (two points as their rectangle),
  // else the extents of its definition's item; empty for a null underlay,
  // one not open for read, or one whose definition has no item.
  static OdGePoint2dArray GetUnderlayBoundary(const OdDbUnderlayReference* underlay);

  static QMap<CWyString, CommandMode> m_RestrictedCommands;

  // ---- View plane and pick aperture
  //      (documents/utils/WyUtilsViewPlane.cpp, documents/utils/WyUtilsAperture.cpp)
  //
  // The view plane runs through the camera position, spanned by the view's
  // right and up axes; plane coordinates are taken along those axes from the
  // camera position. The aperture is the half-size of the pick square in
  // device pixels. A null view fails every query that takes a pointer to a
  // const view except GetViewFocus, GetPixelModelSizeOnPlane and
  // IsPointInsidePointViewAperture, which require one.

  // direction receives the vector from the camera towards the target (the
  // view's length); the camera position, the unit right axis (direction x up)
  // and the unit up axis only where asked. False for a null view or an axis
  // that cannot be made unit; outputs written before stay written.
  static bool GetViewCoords(const CWyView* pView, OdGeVector3d& direction, OdGePoint3d* pCamera = nullptr,
                            OdGeVector3d* pRight = nullptr, OdGeVector3d* pUp = nullptr);
  // The focus of a perspective view; false and focus untouched otherwise.
  static bool GetViewFocus(const CWyView* pView, OdGePoint3d& focus);
  // Grows the extents given by the view's boundary points: in plane
  // coordinates, and as world points. False for a null view, a failing frame
  // or a view without boundary points.
  static bool GetViewportExtents(const CWyView* pView, OdGeExtents2d* pPlaneExtents,
                                 OdGeExtents3d* pWorldExtents = nullptr);
  // Scales the extents about their centre; 1.0 leaves them bit for bit.
  static bool ScaleViewportExtents(OdGeExtents2d& extents, double factor);
  // 1 when the point, projected onto the view plane (from the focus in a
  // perspective view), lies in the visible area scaled by the factor (edges
  // included), 0 when not, -1 when the view cannot tell.
  static int IsPointInsideViewport(const CWyView* pView, const OdGePoint3d& point, double scale);
  // The device pixel's four corners (x, y), (x + 1, y), (x + 1, y + 1),
  // (x, y + 1) mapped onto the plane; false at the first corner that does
  // not map, with the earlier corners written.
  static bool GetPixelModelSizeOnPlane(const CWyView* pView, const OdGsDCPoint& pixel, const OdGePlane& plane,
                                       OdGePoint3d (&corners)[4]);
  // The global tolerance scaled to the view's world extents: true; else the
  // global tolerance itself and false.
  static bool GetViewportTolerance(const CWyView* pView, OdGeTol& tol);

  // Aperture status of GetPointOffsetFromViewPoint.
  enum ApertureStatus
  {
    kApertureUndecided = -1,
    kApertureOutside = 0,
    kApertureInside = 1
  };
  // offset receives the candidate minus the view point, both projected onto
  // the view plane (in a perspective view parallel to the ray from the focus
  // through the view point); pProjected the projected view point. With a
  // status output, whether the candidate lies in the aperture square (box)
  // or in the circle through its corners; an aperture of 0 or DBL_MAX is
  // inside without asking the view. False when the frame, the projection or
  // a corner of the square fails; the status then stays undecided.
  static bool GetPointOffsetFromViewPoint(const CWyView* pView, const OdGePoint3d& candidate,
                                          const OdGePoint3d& viewPoint, OdGeVector3d& offset,
                                          OdGePoint3d* pProjected, int* pStatus, double aperture, bool box);
  // Whether the tested point lies within the aperture of the centre in
  // device coordinates; the flag changes nothing.
  static bool IsPointInsidePointViewAperture(const CWyView* pView, const OdGePoint3d& center,
                                             const OdGePoint3d& point, double aperture, bool flag);
  // Whether the element, projected onto the view plane, crosses the aperture
  // square around the pick point, taken in whole device pixels. An element
  // seen as a point counts only when that point lies in the square. The
  // linear-entity form takes segments, lines and rays; any other type is
  // outside.
  static bool IsLineInsidePointViewAperture(const CWyView* pView, const OdGeLineSeg3d& segment,
                                            const OdGePoint3d& pickPoint, double aperture);
  static bool IsLineInsidePointViewAperture(const CWyView* pView, const OdGeLine3d& line,
                                            const OdGePoint3d& pickPoint, double aperture);
  static bool IsLineInsidePointViewAperture(const CWyView* pView, const OdGeRay3d& ray,
                                            const OdGePoint3d& pickPoint, double aperture);
  static bool IsLineInsidePointViewAperture(const CWyView* pView, const OdGeLinearEnt3d& line,
                                            const OdGePoint3d& pickPoint, double aperture);
  // Whether an end point of the arc lies in the aperture square, or the arc,
  // projected along the view direction, crosses one of its edges.
  static bool IsArcInsidePointViewAperture(const CWyView* pView, const OdGeCircArc3d& arc,
                                           const OdGePoint3d& pickPoint, double aperture);
  static bool IsArcInsidePointViewAperture(const CWyView* pView, const OdGeEllipArc3d& arc,
                                           const OdGePoint3d& pickPoint, double aperture);

  // ---- Object-snap mode bits (documents/utils/WyUtilsOsnap.cpp)

  // The mode word holds mode m (1 to 14) in bit m - 1 and the custom mode 16
  // in bit 15; bit 14 (0x4000) switches running snaps off but for the custom
  // mode when customFlag asks to honour it.
  // Whether the mode is on: never in a word of 0 or, with the switch, for a
  // mode other than custom; the node mode always for the application's
  // inference-point marker (a point of exactly the point class on its layer
  // with its extended data); else the mode's bit. Modes outside 1 to 16 are
  // off.
  static bool IsModeEnabled(short modes, CWyOsnapPoint::OsnapMode mode, OdDbEntity* entity, bool customFlag);
  // Any bit but the switch; with the switch honoured, the custom bit alone.
  static bool HasAnyModeEnabled(short modes, bool customFlag);
  // The slot of the mode in the per-mode candidates: mode - 1, and from mode
  // 15 on mode - 2 with customFlag, so that the custom mode follows mode 14.
  static int GetIndexFromOsnapMode(const CWyOsnapPoint::OsnapMode& mode, bool customFlag);
  // The mode of a slot, the inverse of GetIndexFromOsnapMode; kOsnapNone for
  // an index that holds no mode.
  static CWyOsnapPoint::OsnapMode GetOsnapModeFromIndex(long index, bool customFlag);
  // The SDK's number of the mode; 0 where the SDK has none.
  static OdDb::OsnapMode ConvertToDbOsnapMode(const CWyOsnapPoint::OsnapMode& mode);
  // Modes 1 to 14: 0x3FFF.
  static short GetAllOsnapModes();

  // ---- References, blocks, dimension breaks, hyperlinks and linetypes
  //      (documents/utils/WyUtilsXRefs.cpp, WyUtilsBlocks.cpp, WyUtilsDimBreaks.cpp,
  //      WyUtilsHyperlinks.cpp, WyUtilsLinetypes.cpp)

  // The found paths of references, per open drawing, for the process.
  static CWyXRefPathDictionary* GetXRefPathDictionary();
  // Whether a reference or underlay file of the drawing is missing, with the
  // profile's missing-reference check on; unresolved references are loaded
  // on the way, the drawing's DBMOD put back afterwards.
  static bool IsXRefMissing(OdSmartPtr<CWyDatabase> database);
  // Sets missing when a reference below the node is missing (status 4) or
  // does not load (status 5); never clears it. Each node is looked at once,
  // so drawings that attach each other end the walk.
  static void CheckXRefsFileNotFound(OdSmartPtr<OdDbXrefGraphNode> node, bool& missing);
  // Whether a file of the named definitions dictionary (PDF, DGN, images)
  // is not found by the application's file search.
  static bool CheckUnderlaysFileNotFound(OdSmartPtr<CWyDatabase> database, const char* dictionaryName);

  // Whether the block, or a block it references at any depth, has the name
  // (without regard to case).
  static bool HasReferences(OdDbObjectId block, const CWyString& name);
  // The same from a block reference, through dynamic blocks to their
  // definitions; also true for a reference inside its own definition and
  // for blocks that contain themselves through others.
  static bool HasSelfReferences(OdDbObjectId object, const CWyString& name);
  // The dynamic or custom block definition behind the reference, or null.
  static OdDbObjectId GetDynBlockId(OdSmartPtr<OdDbBlockReference> reference);
  static bool IsDynBlock(const OdDbObjectId& id);
  static CWyString GetDynBlockName(OdSmartPtr<OdDbBlockTableRecord> block);
  // Dissolves a representation block into its definition, or all of them
  // and the definition's dynamic-block data for a definition.
  static bool RemoveDynBlock(const OdDbObjectId& id);
  static bool IsDynBlockSupportEnabled();
  static bool RemoveBlockCustomization(const OdDbObjectId& id, bool removeDynamic, bool removeCustom);
  // "A$C" and a number, drawn until the database's block table lacks the
  // name (any name for a null database).
  static CWyString GenerateUniqueBlockName(OdDbDatabase* db);

  // The target's break data, made in its extension dictionary when missing,
  // open for write.
  static bool getDimBreakDict(OdDbObjectId target, OdSmartPtr<OdDbBreakData>& breakData, OdDbObjectId& breakDataId);
  // A break between the points of the first two records.
  static bool writeDimBreakManual(OdDbObjectId target, std::vector<CWyDimensionCalculator::CAssocPointInfo> points,
                                  int& count);
  static bool writeDimBreakAuto(OdDbObjectId target, OdArray<OdDbObjectId> objects, int& count,
                                OdArray<OdDbObjectId>& brokenIds);
  static bool writeDimBreakAuto(OdDbObjectId target, OdArray<OdDbObjectId> objects, int& count);
  static bool removeDimBreak(OdDbObjectId target);

  // A hyperlink in "PE_URL" extended data: of the object, of a reference's
  // block, or of a child of the object's fields.
  static bool IsHyperLink(const OdDbObject* object, CWyString* url, CWyString* description);
  static bool IsHyperLink(OdDbObjectId object, CWyString* url, CWyString* description);
  static bool SetHyperLink(const OdDbObject* object, CWyString* url);
  static bool SetHyperLink(OdDbObjectId object, CWyString* url);

  // The ids of the linetypes, loaded from "inch.lin" or "mm.lin" (by the
  // drawing's MEASUREMENT) when the drawing lacks them.
  static OdArray<OdDbObjectId> LoadLineType(CWyDatabase* database, const std::vector<CWyString>& names);
  // The "AUTOSPLITDIM" variable of the named-objects dictionary's
  // "AUTOSPLITDIMENSION"; true when either is missing.
  static bool IsAutoSplitDimEnabled(const OdDbDatabase* database);

  static CWyXRefPathDictionary _xrefPathDictionary;
};

// The number of the generated block names: a process-wide generator of its
// own, so no other user of rand() is disturbed.
HALDEMOR_EXPORT int GenerateUniqueBlockID();
