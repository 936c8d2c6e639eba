/*
 * Maps family names, aliases, file names and full font names to the TrueType faces that the system
 * enumeration reports. initialize empties the tables and runs the enumeration, whose callback
 * turns each accepted face into a style and hands it to addNewFace, which files it under its
 * family and records alias and file mappings. The finders search these tables and return pointers
 * to styles that the families own, so a result lasts no longer than its style's place there.
 * Choosing between styles rests on packed attributes, in which bold and italic outweigh everything
 * else.
 */
#include "platform/WyTTFDatabase.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QStringView>
#include <QtCore/QTextStream>

#include "db/core/DbSystemServices.h"
#include "db/tables/DbTextStyleTableRecord.h"
#include "documents/WyHostAppServices.h"
#include "gi/GiTextStyle.h"
#include "platform/WyTTFUtilsMacNative.h"
#include "services/accessors/WySystemServices.h"
#include "services/diagnostics/WyIncrementalTimer.h"

// getStyleByFile recognises this object by its address, so pass kDefault itself, not an equal
// copy, to ask for a file's face without a preferred style.
const CWyTTFAttributes CWyTTFAttributes::kDefault;
// While this is set, initialize asks the enumerator for its low-level details and writes them to
// the stream. The stream is not owned here.
QTextStream* g_dbg_FullDump = nullptr;

namespace
{
// Ten bits, 0 to 1023, the room that pack gives the weight. An unmasked weight of 4096 would land
// on bit 28 and turn the face bold.
constexpr std::uint16_t kWeightMask = 0x3FF;

bool equalNoCase(const QString& a, const QString& b)
{
  return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

bool sameText(const QString& a, const QString& b)
{
  return a == b;
}

// The text after the later of the last '/' and '\'; the whole text when it
// has neither.
QString afterLastSeparator(const QString& path)
{
  // A missing separator gives -1, so with neither the cut falls at 0 and the whole text is kept.
  // For "C:\Fonts/a.ttf" the later one is at 8 and the result is "a.ttf".
  const int cut = std::max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
  return path.mid(cut + 1);
}

QString translatedStyle(const QString& styleName)
{
  return QCoreApplication::translate("QFontDatabase", styleName.toLocal8Bit().constData());
}

// False when the local code page lacks a character of the text, since the round trip then gives
// back something else. getFullFontName leaves such a style name untranslated, as translatedStyle
// would look up a damaged key.
bool survivesLocal8Bit(const QString& text)
{
  return QString::fromLocal8Bit(text.toLocal8Bit()) == text;
}

// The first of the styles with the smallest distance; a later one wins only
// when strictly nearer.
template <class Styles, class Accept>
const CWyTTFStyle* nearest(const Styles& styles, const CWyTTFAttributes& attributes, Accept accept)
{
  const CWyTTFStyle* best = nullptr;
  std::uint32_t bestDistance = 0;
  for (const auto& style : styles)
  {
    if (!accept(*style))
      continue;
    const std::uint32_t d = style->attributes().distance(attributes);
    if (!best || d < bestDistance)
    {
      best = style.get();
      bestDistance = d;
    }
  }
  return best;
}

// Substitutes for Chinese family names that drawings carry but that fonts
// report under their Latin names.
const struct
{
  const wchar_t* requested;
  const wchar_t* substitute;
} kFixes[] = {
    {L"\u6A19\u6977\u9AD4", L"DFKai-SB"},
    {L"\u7D30\u660E\u9AD4", L"MingLiu"},
    {L"\u65B0\u7D30\u660E\u9AD4", L"PMingLiu"},
    {L"\u5B8B\u4F53", L"SimSun"},
    {L"\u9ED1\u4F53", L"SimHei"},
};

// An empty result means that the name has no substitute; lookForFamily then treats it as
// unresolved.
CWyString familyFix(const CWyString& name)
{
  for (const auto& fix : kFixes)
    if (equalNoCase(name, QString::fromWCharArray(fix.requested)))
      return CWyString(fix.substitute);
  return CWyString();
}

// How far a face's weight lies from the usual one of its style name.
int offUsualWeight(const CWyTTFAttributes& attributes)
{
  const int usual = attributes.bold() ? 200 : 80;
  return std::abs(attributes.weight() - usual);
}

// Clones each style, so that a copied family and its source own separate objects and neither is
// left with pointers into the other.
std::vector<std::unique_ptr<CWyTTFStyle>> copiesOf(const std::vector<std::unique_ptr<CWyTTFStyle>>& styles)
{
  std::vector<std::unique_ptr<CWyTTFStyle>> copies;
  copies.reserve(styles.size());
  for (const auto& style : styles)
    copies.push_back(std::make_unique<CWyTTFStyle>(*style));
  return copies;
}

bool isTrueTypeFile(const QString& path)
{
  return path.endsWith(".ttf", Qt::CaseInsensitive) || path.endsWith(".ttc", Qt::CaseInsensitive);
}
} // namespace

// Font paths share long prefixes; equal units fold alike, so the folding
// compare starts at the first unit that differs (at the pair it belongs to).
bool CWyStringLessNoCase::operator()(const CWyString& a, const CWyString& b) const
{
  const QString& left = a;
  const QString& right = b;
  const int common = std::min(left.size(), right.size());
  int i = 0;
  while (i < common && left.at(i) == right.at(i))
    ++i;
  // Characters outside the basic plane can differ in case while sharing their high surrogate:
  // U+10400 and U+10428 are D801 DC00 and D801 DC28. Comparing the low halves alone would lose the
  // case folding, so the pair is taken whole.
  if (i > 0 && left.at(i - 1).isHighSurrogate())
    --i;
  // The views avoid copying the remainders. Names that differ only in case give 0, hence false
  // both ways round, which an ordered container takes as the same key.
  return QStringView(left).mid(i).compare(QStringView(right).mid(i), Qt::CaseInsensitive) < 0;
}

// Gives 177 only when the host's option bit is set and the drawing database works in code page
// 1255; every other case, a missing service included, gives 0. saveInto uses the result for styles
// without a charset of their own.
int GetLegacyCharsetForTTFs()
{
  constexpr OdUInt32 kLegacyCharsetBit = 0x20;
  constexpr int kHebrewCharset = 177;
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (!pHost || !(pHost->GetOptionFlags() & kLegacyCharsetBit))
    return 0;
  // The drawing database's system code page, not the application's own.
  const OdDbSystemServices* pDbServices = pServices->GetSystemServices();
  return pDbServices && pDbServices->systemCodePage() == CP_ANSI_1255 ? kHebrewCharset : 0;
}

// ---------------------------------------------------------------- attributes

void CWyTTFAttributes::set(bool bold, bool italic, std::uint8_t charset,
                           std::uint8_t pitchAndFamily, std::uint16_t weight)
{
  m_bBold = bold;
  m_bItalic = italic;
  m_nCharset = charset;
  m_nPitchAndFamily = pitchAndFamily;
  m_nWeight = weight & kWeightMask;
}

// From the low end: charset in bits 0 to 7, pitch and family in 8 to 15, weight in 16 to 25, bold
// at 28, italic at 29. distance depends on this order, so moving a field changes which style
// counts as nearest.
std::uint32_t CWyTTFAttributes::pack() const
{
  return std::uint32_t(m_nCharset) | std::uint32_t(m_nPitchAndFamily) << 8 |
         std::uint32_t(m_nWeight) << 16 | std::uint32_t(m_bBold) << 28 |
         std::uint32_t(m_bItalic) << 29;
}

// The weight argument still carries the bold and italic bits, as its bits 12 and 13; set masks
// them off.
void CWyTTFAttributes::unpack(std::uint32_t value)
{
  set(value >> 28 & 1, value >> 29 & 1, value & 0xFF, value >> 8 & 0xFF,
      static_cast<std::uint16_t>(value >> 16));
}

CWyTTFAttributes CWyTTFAttributes::fromDescriptor(const OdTtfDescriptor& descriptor)
{
  CWyTTFAttributes attributes;
  // The weight is left at 0, so among styles that agree in bold and italic the search leans
  // towards the lightest one.
  attributes.set(descriptor.isBold(), descriptor.isItalic(),
                 static_cast<std::uint8_t>(descriptor.charSet()),
                 static_cast<std::uint8_t>(descriptor.pitchAndFamily()), 0);
  return attributes;
}

CWyString CWyTTFAttributes::getStyleName() const
{
  if (m_bBold)
    return m_bItalic ? L"Bold Italic" : L"Bold";
  return m_bItalic ? L"Italic" : L"Normal";
}

// Subtracts the smaller packed value from the larger, so the unsigned result cannot wrap. Faces
// alike in bold and italic are at most 0x3FFFFFF apart, others at least 0xC000001, so a style with
// the right flags wins whatever its weight, pitch or charset.
std::uint32_t CWyTTFAttributes::distance(const CWyTTFAttributes& other) const
{
  const std::uint32_t a = pack(), b = other.pack();
  return a > b ? a - b : b - a;
}

bool CWyTTFAttributes::sameFace(const CWyTTFAttributes& other) const
{
  return m_bBold == other.m_bBold && m_bItalic == other.m_bItalic;
}

// --------------------------------------------------------------------- style

CWyTTFStyle::CWyTTFStyle(const CWyString& styleName, const CWyString& family,
                         const CWyTTFAttributes& attributes, const CWyString& filePath,
                         int faceIndex)
    : m_family(family), m_styleName(styleName), m_attributes(attributes)
{
  // With no style name given, one of the four names that the flags imply is used, so lookups by
  // style name have something to match.
  if (m_styleName.isEmpty())
    m_styleName = m_attributes.getStyleName();
  // All three family names start out equal; the OS and drawing names can be set apart afterwards,
  // as enumfont_callback does with the OS name.
  if (!family.isEmpty())
    m_osFamily = m_dwgFamily = family;
  setFile(filePath, faceIndex);
}

void CWyTTFStyle::setFile(const CWyString& path, int faceIndex)
{
  m_filePath = path;
  m_nFaceIndex = faceIndex;
  m_fileName = m_bareFileName = afterLastSeparator(path);
}

bool CWyTTFStyle::isFromFile(const CWyString& name) const
{
  // An empty name is refused first, or it would match a style that has no file.
  return !name.isEmpty() && (equalNoCase(m_bareFileName, name) || equalNoCase(m_fileName, name) ||
                             equalNoCase(m_filePath, name));
}

// Plain styles give the family name alone, which findByFullFontName accepts by trying the whole
// text as a family first. Other styles follow the family after a space, the form that
// styleOfSplitName takes apart.
CWyString CWyTTFStyle::getFullFontName(bool translate) const
{
  QString style = m_styleName;
  if (style.isEmpty() || style == "Regular" || style == "Normal")
    return m_family;
  if (translate && survivesLocal8Bit(style))
    style = translatedStyle(style);
  return static_cast<const QString&>(m_family) + ' ' + style;
}

namespace
{
// One body serves the database record and the drawing style, which share these setters. The big
// font is cleared because it belongs with SHX fonts, and a charset of 0, which all enumerated
// faces have, is replaced by the legacy one.
template <class TextStyle> void saveInto(const CWyTTFStyle& style, TextStyle* target)
{
  if (!target)
    return;
  const CWyTTFAttributes& a = style.attributes();
  target->setBigFontFileName(OdString());
  target->setFileName(style.fileName());
  target->setFont(style.dwgFamily(), a.bold(), a.italic(),
                  a.charset() ? a.charset() : GetLegacyCharsetForTTFs(), a.pitchAndFamily());
}
} // namespace

void CWyTTFStyle::saveStyle(OdDbTextStyleTableRecord* record) const
{
  saveInto(*this, record);
}

void CWyTTFStyle::saveStyle(OdGiTextStyle* style) const
{
  saveInto(*this, style);
}

// A typeface name settles it whatever the file is; without one, the extension decides.
bool CWyTTF::isTtfStyle(const OdGiTextStyle& style)
{
  const OdTtfDescriptor& descriptor = style.ttfdecriptor();
  return !descriptor.typeface().isEmpty() || isTrueTypeFile(CWyString(descriptor.fileName()));
}

// -------------------------------------------------------------------- family

CWyTTFFamily::CWyTTFFamily(const CWyString& name) : m_name(name) {}

CWyTTFFamily::CWyTTFFamily(const CWyTTFFamily& other)
  : m_name(other.m_name), m_styles(copiesOf(other.m_styles)), m_fileOnly(copiesOf(other.m_fileOnly))
{
}

CWyTTFFamily& CWyTTFFamily::operator=(const CWyTTFFamily& other)
{
  // The temporary is an rvalue, so this line relies on the class having a move assignment; without
  // one it would call this same operator without end.
  if (this != &other)
    *this = CWyTTFFamily(other);
  return *this;
}

CWyTTFFamily::~CWyTTFFamily() = default;

// Checking just the nearest style is enough: distance puts every style with the same bold and
// italic flags ahead of those without, so when the nearest fails the test, no listed style has
// that face.
const CWyTTFStyle* CWyTTFFamily::getStyle(const CWyTTFAttributes& attributes) const
{
  const CWyTTFStyle* style = findNearestStyle(attributes);
  return style && style->attributes().sameFace(attributes) ? style : nullptr;
}

const CWyTTFStyle* CWyTTFFamily::getStyle(const CWyString& styleName) const
{
  for (const auto& style : m_styles)
    if (equalNoCase(style->styleName(), styleName))
      return style.get();
  // An empty style name is accepted only where it leaves no choice, in a family with a single
  // listed style.
  return styleName.isEmpty() && m_styles.size() == 1 ? m_styles.front().get() : nullptr;
}

const CWyTTFStyle* CWyTTFFamily::getStyleByFile(const CWyString& file,
                                                const CWyTTFAttributes& attributes) const
{
  if (file.isEmpty())
    return nullptr;
  // With real preferences, the family's regular pick for the face is tried first, provided it
  // comes from this file. Otherwise the nearest style of the file is taken from both lists.
  if (&attributes != &CWyTTFAttributes::kDefault)
  {
    const CWyTTFStyle* style = getStyle(attributes);
    if (style && style->isFromFile(file))
      return style;
  }
  const auto fromFile = [&file](const CWyTTFStyle& style) { return style.isFromFile(file); };
  const CWyTTFStyle* style = nearest(m_styles, attributes, fromFile);
  const CWyTTFStyle* other = nearest(m_fileOnly, attributes, fromFile);
  // A style from the file-only list has to be strictly nearer to win, so on a tie the listed one
  // is returned.
  if (!style || (other && other->attributes().distance(attributes) < style->attributes().distance(attributes)))
    return other;
  return style;
}

const CWyTTFStyle* CWyTTFFamily::findNearestStyle(const CWyTTFAttributes& attributes) const
{
  return nearest(m_styles, attributes, [](const CWyTTFStyle&) { return true; });
}

std::vector<CWyString> CWyTTFFamily::getStyleNames() const
{
  std::vector<CWyString> names;
  names.reserve(m_styles.size());
  for (const auto& style : m_styles)
    names.push_back(style->styleName());
  return names;
}

// Takes ownership. A style of the same name is replaced in its place and destroyed, so pointers
// handed out for it become invalid.
CWyTTFStyle* CWyTTFFamily::addNewStyle(CWyTTFStyle* style)
{
  if (!style)
    return nullptr;
  for (auto& existing : m_styles)
  {
    if (!equalNoCase(existing->styleName(), style->styleName()))
      continue;
    // Resetting to the pointer already held would delete the style and keep a dangling pointer to
    // it.
    if (existing.get() != style)
      existing.reset(style);
    return style;
  }
  m_styles.emplace_back(style);
  return style;
}

// Takes ownership as addNewStyle does, but destroys nothing: when two faces share a style name,
// the one nearer the usual weight is listed and the other stays reachable through its file.
CWyTTFStyle* CWyTTFFamily::addFace(CWyTTFStyle* style)
{
  if (!style)
    return nullptr;
  for (auto& existing : m_styles)
  {
    if (!equalNoCase(existing->styleName(), style->styleName()) || existing.get() == style)
      continue;
    // A listed Normal of weight 50 is 30 off, a new one of weight 80 is 0 off, so the new one
    // takes the place and the old one moves to the file-only list. On equal offsets the newcomer
    // wins too.
    if (offUsualWeight(existing->attributes()) < offUsualWeight(style->attributes()))
      m_fileOnly.emplace_back(style);
    else
      m_fileOnly.push_back(std::exchange(existing, std::unique_ptr<CWyTTFStyle>(style)));
    return style;
  }
  return addNewStyle(style);
}

// ------------------------------------------------------------------ database

CWyTTFDatabase* CWyTTFDatabase::instance()
{
  // The lambda runs once, on the first call, and the enumeration is complete before the pointer is
  // handed out; concurrent first callers wait for it.
  static const std::unique_ptr<CWyTTFDatabase> database = []
  {
    auto made = std::make_unique<CWyTTFDatabase>();
    made->initialize();
    return made;
  }();
  return database.get();
}

bool CWyTTFDatabase::initialize()
{
  const CWyIncrementalTimerHelper timer(L"CWyTTFDatabase::initialize", true, true, false);
  // Clearing the families destroys their styles, so results of earlier searches must not be used
  // after this. The lookup cache has to go as well, as its answers depend on the tables being
  // rebuilt.
  m_families.clear();
  m_aliases.clear();
  m_fileMapping.clear();
  m_lookupCache.clear();
  CWyTTFUtilsMacNative enumerator;
  enumerator.EnumerateFonts(enumfont_callback, this, g_dbg_FullDump != nullptr);
  if (g_dbg_FullDump)
    *g_dbg_FullDump << "\n\n\n* * *\nMac OS X low-level font information dump:"
                    << enumerator.DebugDump() << "\n";
  return true;
}

std::vector<CWyString> CWyTTFDatabase::getFamilyNames() const
{
  std::vector<CWyString> names;
  names.reserve(m_families.size());
  for (const auto& entry : m_families)
    names.push_back(entry.first);
  return names;
}

const CWyTTFFamily* CWyTTFDatabase::familyByKey(const CWyString& name) const
{
  const auto found = m_families.find(name);
  return found == m_families.end() ? nullptr : &found->second;
}

// Tries the name as an installed family, then as an alias, then through the substitutes. An alias
// that is found settles the result, even if its target is not in the table.
const CWyTTFFamily* CWyTTFDatabase::getFamily(const CWyString& name) const
{
  if (const CWyTTFFamily* family = familyByKey(name))
    return family;
  const auto alias = m_aliases.find(name);
  if (alias != m_aliases.end())
    return familyByKey(alias->second);
  CWyString resolved;
  return lookForFamily(name, resolved) ? familyByKey(resolved) : nullptr;
}

// Does not try the name itself as a family or an alias, which getFamily has done before calling.
// For the Chinese name of SimSun it starts from "SimSun" and follows aliases from there until an
// installed family turns up.
bool CWyTTFDatabase::lookForFamily(const CWyString& name, CWyString& resolved) const
{
  if (name.isEmpty())
    return false;
  const auto cached = m_lookupCache.find(name);
  if (cached != m_lookupCache.end())
  {
    resolved = cached->second;
    return !resolved.isEmpty();
  }
  CWyString candidate = familyFix(name);
  CWyString fallback = candidate;
  // An alias chain of the installed names could loop; each alias is
  // followed once at most.
  std::size_t aliasSteps = 0;
  while (!candidate.isEmpty())
  {
    if (familyByKey(candidate))
      break;
    const auto alias = m_aliases.find(candidate);
    if (alias != m_aliases.end() && aliasSteps++ < m_aliases.size())
      candidate = alias->second;
    else if (!fallback.isEmpty())
    {
      candidate = fallback;
      fallback.empty();
    }
    else
      candidate.empty();
  }
  // Failures are kept too, as an empty name, so a repeated request for an unknown font is answered
  // by the cache test above.
  m_lookupCache.emplace(name, candidate);
  resolved = candidate;
  return !candidate.isEmpty();
}

const CWyTTFStyle* CWyTTFDatabase::findByFamily(const CWyString& name,
                                                const CWyTTFAttributes& attributes) const
{
  const CWyTTFFamily* family = getFamily(name);
  return family ? family->getStyle(attributes) : nullptr;
}

const CWyTTFStyle* CWyTTFDatabase::findByFile(const CWyString& file,
                                              const CWyTTFAttributes& attributes) const
{
  const auto mapped = m_fileMapping.find(file);
  if (mapped != m_fileMapping.end())
  {
    for (const CWyString& name : mapped->second)
      if (const CWyTTFFamily* family = familyByKey(name))
        if (const CWyTTFStyle* style = family->getStyleByFile(file, attributes))
          return style;
    // A file that is in the mapping is not retried under its bare name, even if none of its
    // families gave a style.
    return nullptr;
  }
  const QString& path = file;
  const QString rest = afterLastSeparator(path);
  // Ends the recursion: a bare name has nothing left to strip and comes back at full length. An
  // unmapped "C:\Fonts\arial.ttf" is thus tried once more as "arial.ttf" and no further.
  if (rest.isEmpty() || rest.size() == path.size())
    return nullptr;
  return findByFile(rest, attributes);
}

const CWyTTFStyle* CWyTTFDatabase::findByFullFontName(const CWyString& fullName,
                                                      bool translate) const
{
  if (fullName.isEmpty())
    return nullptr;
  // The whole text goes first, so that a family such as "Times New Roman" is not split at its
  // spaces. If the family lacks the default face, the split is still tried.
  if (const CWyTTFFamily* family = getFamily(fullName))
    if (const CWyTTFStyle* style = family->getStyle(CWyTTFAttributes::kDefault))
      return style;
  return styleOfSplitName(fullName, translate);
}

// The typeface takes precedence over the file. With exact set, a family without the requested bold
// and italic still leaves the file to be tried; otherwise its nearest style is returned at once.
const CWyTTFStyle* CWyTTFDatabase::findByDescriptor(const OdTtfDescriptor& descriptor,
                                                    bool exact) const
{
  const CWyTTFAttributes attributes = CWyTTFAttributes::fromDescriptor(descriptor);
  if (!descriptor.typeface().isEmpty())
    if (const CWyTTFFamily* family = getFamily(CWyString(descriptor.typeface())))
    {
      if (const CWyTTFStyle* style = family->getStyle(attributes))
        return style;
      if (!exact && !family->styles().empty())
        return family->findNearestStyle(attributes);
    }
  if (descriptor.fileName().isEmpty())
    return nullptr;
  const CWyTTFStyle* style = findByFile(CWyString(descriptor.fileName()), attributes);
  // findByFile settles for the nearest style of the file, so an exact request has to check the
  // flags again.
  return style && exact && !style->attributes().sameFace(attributes) ? nullptr : style;
}

// Splits the full name at ever earlier spaces into a family and a style. No
// family, alias or substitute has a name longer than the longest known, so
// longer family parts are not looked up: the work stays linear in the name.
const CWyTTFStyle* CWyTTFDatabase::styleOfSplitName(const CWyString& fullName, bool translate) const
{
  const QString& full = fullName;
  int end = full.size();
  while (end > 0 && full.at(end - 1).isSpace())
    --end;
  // The extra character leaves room for the space after the longest name. With a longest name of
  // 5, "Arial Bold Italic" is cut to "Arial ", whose space at 5 gives "Arial" and "Bold Italic" on
  // the first pass.
  QString familyPart = full.left(std::min(end, m_nLongestName + 1));
  for (;;)
  {
    const int space = familyPart.lastIndexOf(' ');
    // A space at 0 would leave an empty family name, so it ends the search just as having no space
    // does.
    if (space <= 0)
      return nullptr;
    familyPart.truncate(space);
    const CWyTTFFamily* family = getFamily(familyPart);
    if (!family)
      continue;
    const QString stylePart = full.mid(space + 1).trimmed();
    if (const CWyTTFStyle* style = family->getStyle(CWyString(stylePart)))
      return style;
    if (!translate)
      continue;
    // Style names are stored untranslated, so each is translated for the comparison, which lets a
    // name built by getFullFontName with translate set find its style again.
    for (const auto& style : family->styles())
      if (equalNoCase(stylePart, translatedStyle(style->styleName())))
        return style.get();
  }
}

void CWyTTFDatabase::addNewStyle(CWyTTFStyle* style)
{
  addStyle(style, &CWyTTFFamily::addNewStyle);
}

void CWyTTFDatabase::addNewFace(CWyTTFStyle* style)
{
  addStyle(style, &CWyTTFFamily::addFace);
}

void CWyTTFDatabase::addStyle(CWyTTFStyle* style, CWyTTFStyle* (CWyTTFFamily::*add)(CWyTTFStyle*))
{
  if (!style)
    return;
  // Holds the style until a family takes it, so one with an empty family name is deleted on the
  // early return. After the release, style remains valid, because both add functions keep the
  // object they are given.
  std::unique_ptr<CWyTTFStyle> owned(style);
  CWyTTFFamily* family = addFamily(style->family());
  if (!family)
    return;
  (family->*add)(owned.release());
  const CWyString& name = family->name();
  addFamilyAlias(style->dwgFamily(), name);
  // Registers the file under each distinct spelling, with and without its path, so findByFile can
  // match either form directly.
  addFileMapping(style->fileName(), name, 0);
  if (!sameText(style->bareFileName(), style->fileName()))
    addFileMapping(style->bareFileName(), name, 0);
  if (!sameText(style->filePath(), style->fileName()))
    addFileMapping(style->filePath(), name, 0);
}

// Every name entered as a family or alias has to pass through here, because styleOfSplitName looks
// up no family part longer than this maximum.
void CWyTTFDatabase::noteName(const CWyString& name)
{
  // Zero means that no name has been noted yet. The first call also counts the names in kFixes,
  // which can be requested without being in any table.
  if (!m_nLongestName)
    for (const auto& fix : kFixes)
      m_nLongestName = std::max(m_nLongestName, int(QString::fromWCharArray(fix.requested).size()));
  m_nLongestName = std::max(m_nLongestName, int(static_cast<const QString&>(name).size()));
}

CWyTTFFamily* CWyTTFDatabase::addFamily(const CWyString& name)
{
  if (name.isEmpty())
    return nullptr;
  noteName(name);
  // A family already present is returned as it is, with its styles; a new one is built from the
  // name only when the key is missing.
  return &m_families.try_emplace(name, name).first->second;
}

void CWyTTFDatabase::addFamilyAlias(const CWyString& alias, const CWyString& family)
{
  if (alias.isEmpty() || family.isEmpty() || equalNoCase(alias, family))
    return;
  noteName(alias);
  // emplace leaves an existing entry alone, so the first family to claim an alias keeps it.
  m_aliases.emplace(alias, family);
}

// One file may hold faces of several families, as a .ttc collection can, so each file maps to a
// list. findByFile goes through it in the order of registration.
void CWyTTFDatabase::addFileMapping(const CWyString& file, const CWyString& family, int)
{
  if (file.isEmpty() || family.isEmpty())
    return;
  std::vector<CWyString>& families = m_fileMapping[file];
  for (const CWyString& known : families)
    if (sameText(known, family))
      return;
  families.push_back(family);
}

namespace
{
// The drawing and OS family names are printed only where they differ from the key, and since case
// counts, a mere difference in case shows up as well.
void dumpStyle(QTextStream& out, const CWyString& familyKey, const CWyTTFStyle& style)
{
  const CWyTTFAttributes& a = style.attributes();
  out << "  (" << (a.bold() ? "B " : "- ") << (a.italic() ? "I " : "- ") << "C: 0x"
      << QString::number(a.charset(), 16) << " PF: 0x" << QString::number(a.pitchAndFamily(), 16)
      << " W: " << a.weight() << ") " << style.styleName();
  if (!sameText(style.dwgFamily(), familyKey))
    out << "  FamDWG:" << style.dwgFamily();
  if (!sameText(style.osFamily(), familyKey))
    out << "  FamOS:" << style.osFamily();
  out << "  <" << style.fileName() << ">  <" << style.filePath() << "> #" << style.faceIndex()
      << "\n";
}
} // namespace

bool CWyTTFDatabase::debugDumpFonts(const wchar_t* fileName, bool fullDump) const
{
  QFile file(fileName ? QString::fromWCharArray(fileName) : QStringLiteral("WyTTFDatabase.txt"));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    return false;
  QTextStream out(&file);
  // Encoding and byte order mark are set before the first write, since both apply from the start
  // of the output.
  out.setCodec("UTF-8");
  out.setGenerateByteOrderMark(true);
  // The time is not measured; readers of the dump expect the line.
  out << "CWyTTFDatabase initialized in " << 0 << " ms.\n";
  out << "\nFont families:\n";
  for (const auto& [key, family] : m_families)
  {
    out << key << "\n";
    for (const auto& style : family.styles())
      dumpStyle(out, key, *style);
    out << "\n";
  }
  out << "\nFont aliases:\n";
  for (const auto& [alias, family] : m_aliases)
    out << alias << " -> " << family << "\n";
  out << "\nFile mapping:\n";
  for (const auto& [key, families] : m_fileMapping)
  {
    out << key << " ->";
    for (const CWyString& family : families)
      out << "  " << family << "\n";
  }
  out << "\nFamily lookup cache:\n";
  for (const auto& [requested, resolved] : m_lookupCache)
    out << requested << " -> " << resolved << "\n";
  if (fullDump)
  {
    // The full dump comes from enumerating again into a temporary database, so the tables of this
    // one stay untouched. The previous stream is put back because out is local and ends with this
    // function.
    QTextStream* previous = g_dbg_FullDump;
    g_dbg_FullDump = &out;
    CWyTTFDatabase().initialize();
    g_dbg_FullDump = previous;
  }
  return true;
}

// Called by the enumerator for each face, with the database that initialize passed as context.
// That pointer came from a non-const object, so casting the const away is allowed.
void CWyTTFDatabase::enumfont_callback(const void* context, CWyFontInfo* info)
{
  // Faces from files other than .ttf and .ttc are dropped here and never reach the tables.
  if (!context || !info || !isTrueTypeFile(info->filePath))
    return;
  auto* database = static_cast<CWyTTFDatabase*>(const_cast<void*>(context));
  CWyTTFAttributes attributes;
  attributes.set(info->bBold, info->bItalic, 0, info->nPitchAndFamily,
                 static_cast<std::uint16_t>(info->nWeight));
  // The style name comes from the flags alone, so a family's light and medium faces can both be
  // called Normal. That is why the face goes through addNewFace, which keeps both, and not through
  // addNewStyle, which would delete one.
  auto* style = new CWyTTFStyle(attributes.getStyleName(), info->familyName, attributes,
                                info->filePath, info->nFaceIndex);
  style->setOsFamily(info->osFamilyName);
  database->addNewFace(style);
}
