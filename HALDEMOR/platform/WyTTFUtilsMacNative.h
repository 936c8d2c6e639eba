// CWyTTFUtilsMacNative: the platform side of the TrueType font database. It
// lists the installed fonts and hands each one to a callback as a
// CWyFontInfo. The name is that of the macOS build; on Linux the fonts come
// from fontconfig, whose weight scale (FC_WEIGHT) is the one the database
// stores.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "core/WyString.h"

// One enumerated font face.
struct CWyFontInfo
{
  bool bBold = false;
  bool bItalic = false;
  // 1 for a fixed-pitch font, else 0.
  unsigned char nPitchAndFamily = 0;
  CWyString familyName;
  CWyString osFamilyName;
  CWyString filePath;
  // The face inside a collection file; 0 for a single-face file. A named
  // instance of a variable font carries its instance number above the low
  // 16 bits, as fontconfig and FreeType's FT_New_Face take it.
  int nFaceIndex = 0;
  // FC_WEIGHT: 0 thin, 50 light, 75 book, 80 regular, 100 medium, 180
  // demibold, 200 bold, 210 black, with fontconfig's steps in between.
  int nWeight = 0;
};

class HALDEMOR_EXPORT CWyTTFUtilsMacNative
{
public:
  using Callback = void (*)(const void* context, CWyFontInfo* info);

  // Calls callback once per font face that has a family, a file and a single
  // weight, ordered by PostScript name. The record is reused for every call.
  // In full-dump mode a description of every face is collected as well;
  // faces without slant or width are then left out.
  void EnumerateFonts(Callback callback, const void* context, bool fullDump);
  // The text collected in full-dump mode.
  QString DebugDump() const;

  // The file and the face index of the font with this full or PostScript
  // name: 0 on success, -1 when a pointer is null or no font has the name.
  static int FileForFont(const char* name, QString* path, long* faceIndex);
  // The face index alone, with the same results.
  static int IndexForFont(const char* name, long* faceIndex);

private:
  void dumpFace(const struct _FcPattern* font, const CWyFontInfo& info, int slant, int width);

  QString m_dump;
  QString m_lastDumpedFamily;
};
