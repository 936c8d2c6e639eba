#include "platform/WyTTFUtilsMacNative.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace
{
struct PatternDeleter
{
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct ObjectSetDeleter
{
  void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};
struct FontSetDeleter
{
  void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSet = std::unique_ptr<FcFontSet, FontSetDeleter>;

// Every face fontconfig knows, with the properties the enumeration reads.
FontSet listFonts(FcPattern* pattern)
{
  const std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_SLANT, FC_WEIGHT, FC_WIDTH, FC_SPACING, FC_FILE,
                       FC_INDEX, FC_FULLNAME, FC_POSTSCRIPT_NAME, nullptr));
  if (!objects)
    return nullptr;
  return FontSet(FcFontList(nullptr, pattern, objects.get()));
}

const char* stringOf(const FcPattern* font, const char* object)
{
  FcChar8* value = nullptr;
  return FcPatternGetString(font, object, 0, &value) == FcResultMatch
             ? reinterpret_cast<const char*>(value)
             : nullptr;
}

bool integerOf(const FcPattern* font, const char* object, int& value)
{
  return FcPatternGetInteger(font, object, 0, &value) == FcResultMatch;
}

// A face with the keys of its order: PostScript name, with file and face as
// tie-breakers, so that the order is total and the same on every run. The
// keys are read once, not at every comparison.
struct SortedFace
{
  explicit SortedFace(const FcPattern* face) : font(face)
  {
    const char* name = stringOf(face, FC_POSTSCRIPT_NAME);
    const char* path = stringOf(face, FC_FILE);
    postScriptName = name ? name : "";
    file = path ? path : "";
    integerOf(face, FC_INDEX, index);
  }
  bool operator<(const SortedFace& other) const
  {
    if (const int c = std::strcmp(postScriptName, other.postScriptName))
      return c < 0;
    if (const int c = std::strcmp(file, other.file))
      return c < 0;
    return index < other.index;
  }

  const FcPattern* font;
  const char* postScriptName;
  const char* file;
  int index = 0;
};

std::vector<SortedFace> sortedFaces(const FcFontSet& fonts)
{
  std::vector<SortedFace> faces(fonts.fonts, fonts.fonts + fonts.nfont);
  std::sort(faces.begin(), faces.end());
  return faces;
}

// A variable face reports a weight range instead of one weight; its named
// instances are listed on their own and are the ones kept.
bool readInfo(const SortedFace& face, CWyFontInfo& info)
{
  const FcPattern* font = face.font;
  const char* family = stringOf(font, FC_FAMILY);
  int weight = 0;
  if (!family || !*face.file || !integerOf(font, FC_WEIGHT, weight))
    return false;
  int slant = FC_SLANT_ROMAN, spacing = FC_PROPORTIONAL;
  integerOf(font, FC_SLANT, slant);
  integerOf(font, FC_SPACING, spacing);
  info.bBold = weight >= FC_WEIGHT_BOLD;
  info.bItalic = slant != FC_SLANT_ROMAN;
  info.nPitchAndFamily = spacing >= FC_MONO ? 1 : 0;
  info.familyName = CWyString::from_utf8_str(family);
  info.osFamilyName = info.familyName;
  info.filePath = QString::fromLocal8Bit(face.file);
  info.nFaceIndex = face.index;
  info.nWeight = weight;
  return true;
}
} // namespace

void CWyTTFUtilsMacNative::EnumerateFonts(Callback callback, const void* context, bool fullDump)
{
  const Pattern all(FcPatternCreate());
  const FontSet fonts = all ? listFonts(all.get()) : nullptr;
  if (!fonts || !callback)
    return;
  CWyFontInfo info;
  for (const SortedFace& face : sortedFaces(*fonts))
  {
    if (!readInfo(face, info))
      continue;
    if (fullDump)
    {
      int slant = 0, width = 0;
      if (!integerOf(face.font, FC_SLANT, slant) || !integerOf(face.font, FC_WIDTH, width))
        continue;
      dumpFace(face.font, info, slant, width);
    }
    callback(context, &info);
  }
}

void CWyTTFUtilsMacNative::dumpFace(const FcPattern* font, const CWyFontInfo& info, int slant,
                                    int width)
{
  const QString& family = info.familyName;
  if (family != m_lastDumpedFamily)
  {
    m_dump += QLatin1String("\n\n") + family;
    m_lastDumpedFamily = family;
  }
  const char* style = stringOf(font, FC_STYLE);
  // One substitution pass, so that a '%' in a style or a path stays as it is.
  m_dump += QString("\n  Sl=%1  Wt=%2  Wi=%3  Fixed=%4  Style=%5  File=%6 #%7")
                .arg(QString::number(slant), QString::number(info.nWeight), QString::number(width),
                     QString::number(info.nPitchAndFamily), QString::fromUtf8(style ? style : ""),
                     info.filePath, QString::number(info.nFaceIndex));
}

QString CWyTTFUtilsMacNative::DebugDump() const
{
  return m_dump;
}

int CWyTTFUtilsMacNative::FileForFont(const char* name, QString* path, long* faceIndex)
{
  if (!name || !path || !faceIndex)
    return -1;
  *faceIndex = 0;
  for (const char* object : {FC_FULLNAME, FC_POSTSCRIPT_NAME})
  {
    const Pattern pattern(FcPatternBuild(nullptr, object, FcTypeString, name, nullptr));
    const FontSet fonts = pattern ? listFonts(pattern.get()) : nullptr;
    if (!fonts || fonts->nfont == 0)
      continue;
    const SortedFace first = sortedFaces(*fonts).front();
    *path = QString::fromLocal8Bit(first.file);
    *faceIndex = first.index;
    return 0;
  }
  return -1;
}

int CWyTTFUtilsMacNative::IndexForFont(const char* name, long* faceIndex)
{
  QString path;
  return FileForFont(name, &path, faceIndex);
}
