// CWyTTFDatabase: the process-wide catalogue of the installed TrueType fonts,
// built from the platform enumerator. It answers which installed style
// matches a family and attributes, which style lives in a font file and
// which style a full font name ("Arial Bold") denotes. Every name lookup
// ignores case; the first inserted form of a name stays the key.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

struct CWyFontInfo;
class OdDbTextStyleTableRecord;
class OdGiTextStyle;
class OdTtfDescriptor;
class QTextStream;

// The character set that TrueType styles take when they are written into a
// drawing without one: 177 (Hebrew) while bit 0x20 of the host's option
// flags is set and the system code page is ANSI 1255, else 0.
HALDEMOR_EXPORT int GetLegacyCharsetForTTFs();

namespace CWyTTF
{
// The text style names a typeface, or a font file ending in ".ttf" or ".ttc".
HALDEMOR_EXPORT bool isTtfStyle(const OdGiTextStyle& style);
} // namespace CWyTTF

// While set, initialize enumerates in full-dump mode and appends the
// platform's description of every font to this stream.
HALDEMOR_EXPORT extern QTextStream* g_dbg_FullDump;

// CWyString::compareNoCase's order, on the UTF-16 texts directly.
struct HALDEMOR_EXPORT CWyStringLessNoCase
{
  bool operator()(const CWyString& a, const CWyString& b) const;
};

class HALDEMOR_EXPORT CWyTTFAttributes
{
public:
  void set(bool bold, bool italic, std::uint8_t charset, std::uint8_t pitchAndFamily,
           std::uint16_t weight);
  // Bits 0-7 charset, 8-15 pitch and family, 16-25 weight, 28 bold,
  // 29 italic: bold and italic outweigh the weight in a distance.
  std::uint32_t pack() const;
  void unpack(std::uint32_t value);
  // Bold, italic, charset and pitch of a descriptor's flags; weight 0.
  static CWyTTFAttributes fromDescriptor(const OdTtfDescriptor& descriptor);
  // "Bold Italic", "Bold", "Italic" or "Normal".
  CWyString getStyleName() const;
  // The absolute difference of the packed values.
  std::uint32_t distance(const CWyTTFAttributes& other) const;
  bool sameFace(const CWyTTFAttributes& other) const;

  bool bold() const { return m_bBold; }
  bool italic() const { return m_bItalic; }
  std::uint8_t charset() const { return m_nCharset; }
  std::uint8_t pitchAndFamily() const { return m_nPitchAndFamily; }
  std::uint16_t weight() const { return m_nWeight; }

  // All zero; passed by identity to mean "no attributes given".
  static const CWyTTFAttributes kDefault;

private:
  bool m_bBold = false;
  bool m_bItalic = false;
  std::uint8_t m_nCharset = 0;
  std::uint8_t m_nPitchAndFamily = 0;
  std::uint16_t m_nWeight = 0;
};

class HALDEMOR_EXPORT CWyTTFStyle
{
public:
  CWyTTFStyle(const CWyString& styleName, const CWyString& family,
              const CWyTTFAttributes& attributes, const CWyString& filePath, int faceIndex);

  // The bare file name is the text after the later of the last '/' and '\'.
  void setFile(const CWyString& path, int faceIndex);
  bool isFromFile(const CWyString& name) const;
  // The family, then a space and the style unless it is "Regular" or
  // "Normal"; translate uses Qt's "QFontDatabase" context for the style.
  CWyString getFullFontName(bool translate) const;

  // Writes the style into a text style: no big font, the file name and the
  // DWG family with the flags (charset 0 becomes GetLegacyCharsetForTTFs).
  void saveStyle(OdDbTextStyleTableRecord* record) const;
  void saveStyle(OdGiTextStyle* style) const;

  const CWyString& family() const { return m_family; }
  const CWyString& styleName() const { return m_styleName; }
  const CWyTTFAttributes& attributes() const { return m_attributes; }
  const CWyString& dwgFamily() const { return m_dwgFamily; }
  const CWyString& fileName() const { return m_fileName; }
  const CWyString& osFamily() const { return m_osFamily; }
  const CWyString& bareFileName() const { return m_bareFileName; }
  const CWyString& filePath() const { return m_filePath; }
  int faceIndex() const { return m_nFaceIndex; }
  void setOsFamily(const CWyString& family) { m_osFamily = family; }

private:
  CWyString m_family;
  CWyString m_styleName;
  CWyTTFAttributes m_attributes;
  CWyString m_dwgFamily;
  CWyString m_fileName;
  CWyString m_osFamily;
  CWyString m_bareFileName;
  CWyString m_filePath;
  int m_nFaceIndex = 0;
};

class HALDEMOR_EXPORT CWyTTFFamily
{
public:
  explicit CWyTTFFamily(const CWyString& name = CWyString());
  CWyTTFFamily(const CWyTTFFamily& other);
  CWyTTFFamily& operator=(const CWyTTFFamily& other);
  CWyTTFFamily(CWyTTFFamily&&) = default;
  CWyTTFFamily& operator=(CWyTTFFamily&&) = default;
  ~CWyTTFFamily();

  const CWyString& name() const { return m_name; }
  // The nearest style, only when its bold and italic flags are the asked ones.
  const CWyTTFStyle* getStyle(const CWyTTFAttributes& attributes) const;
  // By style name (case ignored); an empty name picks a family's only style.
  const CWyTTFStyle* getStyle(const CWyString& styleName) const;
  const CWyTTFStyle* getStyleByFile(const CWyString& file,
                                    const CWyTTFAttributes& attributes) const;
  // The nearest style whatever its flags; null only for an empty family.
  const CWyTTFStyle* findNearestStyle(const CWyTTFAttributes& attributes) const;
  std::vector<CWyString> getStyleNames() const;
  const std::vector<std::unique_ptr<CWyTTFStyle>>& styles() const { return m_styles; }
  // Takes the style; it replaces a style of the same name (case ignored).
  CWyTTFStyle* addNewStyle(CWyTTFStyle* style);
  // Takes an enumerated face. Styles are named from the bold and italic
  // flags alone, so a light or a heavy face takes the name of the regular
  // one: of the faces of one name the one nearest the usual weight (regular
  // or bold) is the style, the later one at equal distance; the others stay
  // faces that only their file finds.
  CWyTTFStyle* addFace(CWyTTFStyle* style);
  const std::vector<std::unique_ptr<CWyTTFStyle>>& fileOnlyFaces() const { return m_fileOnly; }

private:
  CWyString m_name;
  std::vector<std::unique_ptr<CWyTTFStyle>> m_styles;
  std::vector<std::unique_ptr<CWyTTFStyle>> m_fileOnly;
};

class HALDEMOR_EXPORT CWyTTFDatabase
{
public:
  using Families = std::map<CWyString, CWyTTFFamily, CWyStringLessNoCase>;
  using Names = std::map<CWyString, CWyString, CWyStringLessNoCase>;
  using FileMapping = std::map<CWyString, std::vector<CWyString>, CWyStringLessNoCase>;

  // Made and filled on the first call.
  static CWyTTFDatabase* instance();

  // Clears the maps and fills them from the platform enumerator; every style
  // pointer handed out before becomes invalid.
  bool initialize();

  std::vector<CWyString> getFamilyNames() const;
  const CWyTTFFamily* getFamily(const CWyString& name) const;
  // A substitute family for name; every answer, failures too, is cached.
  bool lookForFamily(const CWyString& name, CWyString& resolved) const;
  const CWyTTFStyle* findByFamily(const CWyString& name, const CWyTTFAttributes& attributes) const;
  const CWyTTFStyle* findByFile(const CWyString& file, const CWyTTFAttributes& attributes) const;
  const CWyTTFStyle* findByFullFontName(const CWyString& fullName, bool translate) const;
  // By the descriptor's typeface, then by its file; exact insists on the
  // descriptor's bold and italic flags.
  const CWyTTFStyle* findByDescriptor(const OdTtfDescriptor& descriptor, bool exact) const;

  void addNewStyle(CWyTTFStyle* style);
  // An enumerated face, kept by CWyTTFFamily::addFace, with the same aliases
  // and file mappings as a style.
  void addNewFace(CWyTTFStyle* style);
  CWyTTFFamily* addFamily(const CWyString& name);
  void addFamilyAlias(const CWyString& alias, const CWyString& family);
  void addFileMapping(const CWyString& file, const CWyString& family, int);

  static void enumfont_callback(const void* context, CWyFontInfo* info);

  // Writes the maps as UTF-8 text with a byte-order mark into fileName
  // (WyTTFDatabase.txt in the current folder when null); fullDump appends the
  // platform's description of every font. False when the file cannot be
  // opened.
  bool debugDumpFonts(const wchar_t* fileName, bool fullDump) const;

  const Names& aliases() const { return m_aliases; }
  const FileMapping& fileMapping() const { return m_fileMapping; }
  const Names& lookupCache() const { return m_lookupCache; }

private:
  void addStyle(CWyTTFStyle* style, CWyTTFStyle* (CWyTTFFamily::*add)(CWyTTFStyle*));
  const CWyTTFFamily* familyByKey(const CWyString& name) const;
  const CWyTTFStyle* styleOfSplitName(const CWyString& fullName, bool translate) const;
  // Keeps the length of the longest family, alias or substitute name.
  void noteName(const CWyString& name);

  Families m_families;
  Names m_aliases;
  FileMapping m_fileMapping;
  mutable Names m_lookupCache;
  int m_nLongestName = 0;
};
