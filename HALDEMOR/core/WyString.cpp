#include "core/WyString.h"

#include <cstddef>
#include <cwchar>
#include <new>
#include <utility>

#include <QtCore/QString>
#include <QtCore/QTextCodec>

#include "core/WyStringPrivate.h"
#include "root/OdAnsiString.h"
#include "root/OdArray.h"
#include "root/OdCharMapper.h"
#include "root/OdError.h"
#include "root/OdString.h"

// The header knows whether the address sanitizer is on (GCC and clang tell
// it in different ways) and makes its macros no-ops when it is not.
#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

static_assert(sizeof(CWyString) == sizeof(void*), "CWyString is one pointer wide");

namespace
{
QString fromUcs4(wchar_t const* text, int len = -1)
{
  return QString::fromUcs4(reinterpret_cast<uint const*>(text), len);
}

// The UTF-32 form of a UTF-16 text, as QString::toUcs4 makes it (a lone
// surrogate becomes U+FFFD), ending at the first NUL; written straight into
// the string's buffer.
OdString utf32Of(const QString& text)
{
  OdString wide;
  wchar_t* out = wide.getBuffer(text.size());
  const QChar* in = text.constData();
  const int size = text.size();
  int length = 0;
  for (int i = 0; i < size && !in[i].isNull(); ++i)
  {
    const char16_t unit = in[i].unicode();
    char32_t code = unit;
    if (QChar::isHighSurrogate(unit) && i + 1 < size && in[i + 1].isLowSurrogate())
      code = QChar::surrogateToUcs4(unit, in[++i].unicode());
    else if (QChar::isSurrogate(unit))
      code = QChar::ReplacementCharacter;
    out[length++] = static_cast<wchar_t>(code);
  }
  wide.releaseBuffer(length);
  return wide;
}

// A single wide character is kept as one UTF-16 unit: its low 16 bits.
QChar unitOf(wchar_t ch)
{
  return QChar(static_cast<ushort>(static_cast<unsigned int>(ch) & 0xFFFFu));
}

QChar latin1Of(char ch)
{
  return QLatin1Char(ch);
}

QString fromLocal(char const* text)
{
  return QTextCodec::codecForLocale()->toUnicode(text ? text : "");
}

QString fromCodePage46(char const* text)
{
  return fromUcs4(OdString(text, CP_UTF_8).c_str());
}

// QString::arg with 2 to 9 texts: Qt has one overload per count, so make a
// table of them indexed by count - 2.
using MultiArgFunc = QString (*)(QString const&, QString const* const*);

template <size_t... I>
QString multiArgOf(QString const& pattern, QString const* const* texts, std::index_sequence<I...>)
{
  return pattern.arg(*texts[I]...);
}

template <size_t N>
QString multiArgN(QString const& pattern, QString const* const* texts)
{
  return multiArgOf(pattern, texts, std::make_index_sequence<N>());
}

const MultiArgFunc kMultiArg[] = {multiArgN<2>, multiArgN<3>, multiArgN<4>, multiArgN<5>,
                                  multiArgN<6>, multiArgN<7>, multiArgN<8>, multiArgN<9>};

Qt::CaseSensitivity caseOf(bool noCase)
{
  return noCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
}
} // namespace

// ---------------------------------------------------------------- allocation

// Every string owns one private object, so a copy of a string would cost a
// trip to the general heap and back. Instead each thread keeps a bounded free
// list of them. An object freed on another thread than the one that made it
// joins the freeing thread's list: no list is ever shared, so none needs a
// lock. A thread's list is freed when the thread ends; what that thread frees
// later goes straight back to the heap.
namespace
{
struct FreeBlock
{
  FreeBlock* next;
};

constexpr std::size_t kBlockSize = sizeof(CWyStringPrivate);
static_assert(kBlockSize >= sizeof(FreeBlock), "a free block holds its link");
// Enough for a loop that frees and makes strings in turn; a thread never
// keeps more than a few KiB.
constexpr int kMaxFree = 256;

// Trivially destructible, so it stays usable while the thread ends, after the
// cleanup below has run.
struct FreeList
{
  FreeBlock* head = nullptr;
  int count = 0;
  int limit = 0; // kMaxFree while the cleanup is registered, 0 before and after
  bool registered = false;
};

// The library is loaded with the application, so the list can sit in the
// static TLS block: reaching it costs no call to __tls_get_addr.
thread_local FreeList t_freeList __attribute__((tls_model("initial-exec")));

FreeBlock* pop(FreeList& list)
{
  FreeBlock* block = list.head;
  ASAN_UNPOISON_MEMORY_REGION(block, kBlockSize);
  list.head = block->next;
  --list.count;
  return block;
}

void push(FreeList& list, void* memory)
{
  auto* block = static_cast<FreeBlock*>(memory);
  block->next = list.head;
  list.head = block;
  ++list.count;
  // A string used after it was freed then still trips the address sanitizer.
  ASAN_POISON_MEMORY_REGION(block, kBlockSize);
}

struct ThreadCleanup
{
  ThreadCleanup()
  {
    t_freeList.registered = true;
    t_freeList.limit = kMaxFree;
  }
  ~ThreadCleanup()
  {
    FreeList& list = t_freeList;
    list.limit = 0;
    while (list.head)
      ::operator delete(pop(list));
  }
};

// Makes the thread free its list when it ends.
void registerCleanup()
{
  static thread_local ThreadCleanup cleanup;
  (void)cleanup;
}
} // namespace

// The class is final, so every request is for one block.
void* CWyStringPrivate::operator new(std::size_t)
{
  FreeList& list = t_freeList;
  return list.head ? pop(list) : ::operator new(kBlockSize);
}

void CWyStringPrivate::operator delete(void* block) noexcept
{
  FreeList& list = t_freeList;
  if (list.count < list.limit)
    push(list, block);
  else if (list.registered)
    ::operator delete(block); // full, or the thread is ending
  else
  {
    registerCleanup();
    push(list, block);
  }
}

// ---------------------------------------------------------------- private data

void CWyStringPrivateData::freeCaches()
{
  delete m_pAnsi;
  delete m_pWide;
}

QString& CWyStringPrivate::master()
{
  if (!m_pMaster)
    m_pMaster = new (m_masterStorage) QString();
  return *m_pMaster;
}

void CWyStringPrivate::dropCaches()
{
  dropAnsi();
  delete m_pWide;
  m_pWide = nullptr;
}

void CWyStringPrivate::dropAnsi()
{
  delete m_pAnsi;
  m_pAnsi = nullptr;
}

void CWyStringPrivate::setMaster(QString const& text)
{
  master() = text;
  dropCaches();
}

void CWyStringPrivate::appendToMaster(QString const& text)
{
  master().append(text);
  dropCaches();
}

void CWyStringPrivate::setOdString(OdString const& text)
{
  if (&text != m_pWide)
  {
    if (m_pWide)
      *m_pWide = text;
    else
      m_pWide = new OdString(text);
  }
  master() = fromUcs4(m_pWide->c_str());
  dropAnsi();
}

// Copying must not change the source: a string that never had a master is
// copied as the null text without making one in it, so that threads may copy
// one shared string (the null variant's, say) at the same time.
const QString& CWyStringPrivate::masterOrNull() const
{
  static const QString s_null;
  return m_pMaster ? *m_pMaster : s_null;
}

void CWyStringPrivate::set(CWyStringPrivate const& other)
{
  m_nCodePage = other.m_nCodePage;
  const QString& source = other.masterOrNull();
  dropCaches();
  if (m_pMaster)
    *m_pMaster = source;
  else
    m_pMaster = new (m_masterStorage) QString(source);
}

CWyStringPrivate::CWyStringPrivate(CWyStringPrivate const& source)
{
  m_nCodePage = source.m_nCodePage;
  m_pMaster = new (m_masterStorage) QString(source.masterOrNull());
}

void CWyStringPrivate::clear()
{
  master() = QString();
  dropCaches();
}

OdString& CWyStringPrivate::odString()
{
  if (!m_pWide)
    m_pWide = new OdString(utf32Of(master()));
  return *m_pWide;
}

QByteArray& CWyStringPrivate::ansi()
{
  if (!m_pAnsi)
    m_pAnsi = new QByteArray(master().toLocal8Bit());
  return *m_pAnsi;
}

// ---------------------------------------------------------------- construction

CWyString::CWyString() : m_pData(new CWyStringPrivate) {}

// Not delegating: an exported constructor can be interposed, so calling one
// from another costs a call through the PLT on every copy.
CWyString::CWyString(CWyString const& other) : m_pData(new CWyStringPrivate(*other.m_pData)) {}

// The text and its caches change hands; the source gets a fresh private
// object, mostly from the thread's free list. Only an exhausted heap can
// fail that, and then the program ends.
CWyString::CWyString(CWyString&& other) noexcept : m_pData(std::exchange(other.m_pData, new CWyStringPrivate)) {}

CWyString::CWyString(QString const& text) : CWyString(text, 0u) {}

CWyString::CWyString(QString const& text, unsigned int codePage) : CWyString()
{
  m_pData->master() = text;
  m_pData->m_nCodePage = codePage;
}

CWyString::CWyString(OdString const& text) : CWyString(text, 0u) {}

CWyString::CWyString(OdString const& text, unsigned int codePage) : CWyString()
{
  m_pData->setOdString(text);
  m_pData->m_nCodePage = codePage;
}

CWyString::CWyString(wchar_t const* text) : CWyString(fromUcs4(text), 0u) {}

CWyString::CWyString(wchar_t const* text, unsigned int codePage)
  : CWyString(fromUcs4(text), codePage)
{
}

CWyString::CWyString(wchar_t const* text, int len) : CWyString(fromUcs4(text, len), 0u) {}

CWyString::CWyString(wchar_t const* text, int len, unsigned int codePage)
  : CWyString(fromUcs4(text, len), codePage)
{
}

CWyString::CWyString(wchar_t ch, int count) : CWyString(ch, count, 0u) {}

CWyString::CWyString(wchar_t ch, int count, unsigned int codePage)
  : CWyString(QString(count, unitOf(ch)), codePage)
{
}

CWyString::CWyString(OdAnsiString const& text) : CWyString(text, 0u) {}

CWyString::CWyString(OdAnsiString const& text, unsigned int codePage)
  : CWyString(text.c_str(), text.getLength(), codePage)
{
}

CWyString::CWyString(char const* text, int len) : CWyString(text, len, 0u) {}

CWyString::CWyString(char const* text, int len, unsigned int codePage)
  : CWyString(OdString(text, len, OdCharMapper::ansiCpToAcadCp(codePage)), codePage)
{
}

CWyString::CWyString(char ch, int count) : CWyString(ch, count, 0u) {}

CWyString::CWyString(char ch, int count, unsigned int codePage) : CWyString()
{
  const QByteArray bytes(count, ch);
  m_pData->m_nCodePage = codePage;
  m_pData->setOdString(
    OdString(bytes.constData(), bytes.size(), OdCharMapper::ansiCpToAcadCp(codePage)));
  // The 8-bit form keeps the given bytes, not a re-encoding of the text.
  m_pData->m_pAnsi = new QByteArray(bytes);
}

CWyString::CWyString(Wt::WString const&) : CWyString() {}

CWyString::CWyString(Wt::WString const&, unsigned int) : CWyString() {}

CWyString::~CWyString()
{
  delete m_pData;
}

CWyString CWyString::from_ansi_str(char const* text)
{
  return CWyString(fromLocal(text));
}

CWyString CWyString::from_ansi_str(std::string const& text)
{
  return from_ansi_str(text.c_str());
}

CWyString CWyString::from_utf8_str(char const* text)
{
  return CWyString(QString::fromUtf8(text, -1));
}

CWyString CWyString::from_utf8_str(std::string const& text)
{
  return from_utf8_str(text.c_str());
}

// ---------------------------------------------------------------- assignment

CWyString& CWyString::operator=(CWyString const& other)
{
  if (this != &other)
    m_pData->set(*other.m_pData);
  return *this;
}

// Takes the other's private object and leaves it this one, emptied: no
// allocation.
CWyString& CWyString::operator=(CWyString&& other) noexcept
{
  if (this != &other)
  {
    std::swap(m_pData, other.m_pData);
    other.m_pData->clear();
    other.m_pData->m_nCodePage = 0;
  }
  return *this;
}

CWyString& CWyString::operator=(OdString const& text)
{
  CWyStringPrivate temporary;
  temporary.setOdString(text);
  m_pData->set(temporary);
  return *this;
}

CWyString& CWyString::operator=(char const* text)
{
  m_pData->setOdString(decode(text));
  return *this;
}

CWyString& CWyString::operator=(OdAnsiString const& text)
{
  return *this = text.c_str();
}

CWyString& CWyString::operator=(char ch)
{
  const char text[2] = {ch, 0};
  m_pData->setMaster(QString::fromLatin1(text));
  return *this;
}

CWyString& CWyString::operator=(wchar_t ch)
{
  m_pData->setMaster(QString(unitOf(ch)));
  return *this;
}

CWyString& CWyString::operator=(wchar_t const* text)
{
  m_pData->setMaster(fromUcs4(text));
  return *this;
}

// ---------------------------------------------------------------- conversions

QString& CWyString::master() const
{
  return m_pData->master();
}

OdString& CWyString::utf32() const
{
  return m_pData->odString();
}

CWyString::operator QString const&() const
{
  return master();
}

// A copy, so the cache is not built for it: converting costs what copying
// the cache would.
CWyString::operator OdString() const
{
  const OdString* pCache = m_pData->m_pWide;
  return pCache ? *pCache : utf32Of(m_pData->masterOrNull());
}

CWyString::operator Wt::WString const&() const
{
  throw OdError(eNotSupported);
}

wchar_t const* CWyString::wide_strU() const
{
  return utf32().c_str();
}

char const* CWyString::ansi_str() const
{
  return m_pData->ansi().constData();
}

std::string CWyString::utf8_str() const
{
  OdString const& wide = utf32();
  if (wide.getLength() == 0)
    return std::string();
  OdAnsiCharArray bytes;
  OdCharMapper::unicodeToUtf8(wide.c_str(), wide.getLength(), bytes);
  const std::string text(bytes.getPtr(), bytes.size());
  return text.substr(0, text.find('\0'));
}

char CWyString::getAtA(int i) const
{
  const QByteArray bytes = master().toLocal8Bit();
  return i < bytes.size() ? bytes.at(i) : 0;
}

wchar_t CWyString::getAtWU(int i) const
{
  return master().at(i).unicode();
}

int CWyString::getLength() const
{
  return master().size();
}

int CWyString::getAllocLength() const
{
  return master().capacity();
}

bool CWyString::isNull() const
{
  return master().isNull();
}

bool CWyString::isEmpty() const
{
  return master().isEmpty();
}

void CWyString::empty()
{
  m_pData->clear();
}

unsigned int CWyString::GetCodePage() const
{
  return m_pData->m_nCodePage;
}

void CWyString::SetCodePage(unsigned int codePage)
{
  m_pData->m_nCodePage = codePage;
}

OdCodePageId CWyString::GetCadCodePage(unsigned int codePage) const
{
  return OdCharMapper::ansiCpToAcadCp(codePage);
}

OdString CWyString::decode(char const* text) const
{
  return OdString(text, OdCharMapper::ansiCpToAcadCp(m_pData->m_nCodePage));
}

wchar_t CWyString::decodeChar(char ch) const
{
  return OdString(&ch, 1, OdCharMapper::ansiCpToAcadCp(m_pData->m_nCodePage)).getAt(0);
}

// ---------------------------------------------------------------- appending

CWyString& CWyString::operator+=(CWyString const& other)
{
  m_pData->appendToMaster(other.master());
  return *this;
}

CWyString& CWyString::operator+=(wchar_t const* text)
{
  m_pData->appendToMaster(fromUcs4(text));
  return *this;
}

CWyString& CWyString::operator+=(OdString const& text)
{
  return *this += text.c_str();
}

CWyString& CWyString::operator+=(char const* text)
{
  return *this += decode(text);
}

CWyString& CWyString::operator+=(char ch)
{
  if (ch != 0)
    m_pData->appendToMaster(QString(latin1Of(ch)));
  return *this;
}

CWyString& CWyString::operator+=(wchar_t ch)
{
  m_pData->appendToMaster(QString(unitOf(ch)));
  return *this;
}

CWyString operator+(CWyString const& a, CWyString const& b)
{
  return CWyString(static_cast<QString const&>(a) + static_cast<QString const&>(b));
}

CWyString operator+(CWyString const& a, char b)
{
  CWyString result(a);
  return result += b;
}

CWyString operator+(CWyString const& a, wchar_t b)
{
  CWyString result(static_cast<QString const&>(a));
  return result += b;
}

CWyString operator+(wchar_t a, CWyString const& b)
{
  const wchar_t text[2] = {a, 0};
  CWyString result(text);
  return result += b;
}

CWyString operator+(CWyString const& a, char const* b)
{
  CWyString result(a);
  return result += b;
}

CWyString operator+(CWyString const& a, wchar_t const* b)
{
  CWyString result(a);
  return result += b;
}

CWyString operator+(wchar_t const* a, CWyString const& b)
{
  CWyString result(a);
  return result += b;
}

// ---------------------------------------------------------------- comparing

int CWyString::compare(CWyString const& other) const
{
  return QString::compare(master(), other.master());
}

int CWyString::compare(wchar_t const* text) const
{
  return std::wcscmp(wide_strU(), text);
}

int CWyString::compareA(char const* text) const
{
  return QString::compare(master(), fromLocal(text));
}

int CWyString::compareNoCase(wchar_t const* text) const
{
  return QString::compare(master(), fromUcs4(text), Qt::CaseInsensitive);
}

int CWyString::compareNoCase(CWyString const& other) const
{
  return compareNoCase(other.wide_strU());
}

int CWyString::compareNoCaseA(char const* text) const
{
  return QString::compare(master(), fromCodePage46(text), Qt::CaseInsensitive);
}

bool CWyString::equalNoCase(wchar_t const* text) const
{
  return compareNoCase(text) == 0;
}

bool CWyString::equalNoCase(CWyString const& other) const
{
  return compareNoCase(other) == 0;
}

bool operator<(CWyString const& a, CWyString const& b)
{
  return a.compare(b) < 0;
}

bool CWyString::startsWith(wchar_t const* prefix) const
{
  return master().startsWith(fromUcs4(prefix), caseOf(false));
}

bool CWyString::startsWith(char const* prefix) const
{
  return master().startsWith(fromCodePage46(prefix), caseOf(false));
}

bool CWyString::startsWith(wchar_t const& prefix) const
{
  return master().startsWith(unitOf(prefix), caseOf(false));
}

bool CWyString::startsWith(char const& prefix) const
{
  return master().startsWith(latin1Of(prefix), caseOf(false));
}

bool CWyString::startsWithNoCase(wchar_t const* prefix) const
{
  return master().startsWith(fromUcs4(prefix), caseOf(true));
}

bool CWyString::startsWithNoCase(char const* prefix) const
{
  return master().startsWith(fromCodePage46(prefix), caseOf(true));
}

bool CWyString::startsWithNoCase(wchar_t const& prefix) const
{
  return master().startsWith(unitOf(prefix), caseOf(true));
}

bool CWyString::startsWithNoCase(char const& prefix) const
{
  return master().startsWith(latin1Of(prefix), caseOf(true));
}

// ---------------------------------------------------------------- substrings, case, replace

CWyString CWyString::mid(int pos, int count) const
{
  return CWyString(master().mid(pos, count));
}

CWyString CWyString::mid(int pos) const
{
  return mid(pos, -1);
}

CWyString CWyString::left(int count) const
{
  return CWyString(master().left(count));
}

CWyString CWyString::right(int count) const
{
  return CWyString(master().right(count));
}

CWyString& CWyString::makeUpper()
{
  m_pData->setMaster(master().toUpper());
  return *this;
}

CWyString& CWyString::makeLower()
{
  m_pData->setMaster(master().toLower());
  return *this;
}

CWyString& CWyString::replaceA(char from, char to)
{
  master().replace(latin1Of(from), latin1Of(to));
  m_pData->dropCaches();
  return *this;
}

CWyString& CWyString::replaceW(wchar_t from, wchar_t to)
{
  master().replace(unitOf(from), unitOf(to));
  m_pData->dropCaches();
  return *this;
}

CWyString& CWyString::replaceA(char const* from, char const* to)
{
  master().replace(fromLocal(from), fromLocal(to));
  m_pData->dropCaches();
  return *this;
}

CWyString& CWyString::replace(wchar_t const* from, wchar_t const* to)
{
  master().replace(fromUcs4(from), fromUcs4(to));
  m_pData->dropCaches();
  return *this;
}

// ---------------------------------------------------------------- UTF-32 edits

// Applies an edit to the UTF-32 form in place and writes the result back, so
// the edited text stays cached.
template <class Edit>
int CWyString::editUtf32(Edit edit)
{
  OdString& wide = utf32();
  const int result = edit(wide);
  m_pData->setOdString(wide);
  return result;
}

#define WY_TRIM(expr)                                                                             \
  editUtf32([&](OdString& wide) {                                                                 \
    wide.expr;                                                                                    \
    return 0;                                                                                     \
  });                                                                                             \
  return *this

CWyString& CWyString::trimRight() { WY_TRIM(trimRight()); }
CWyString& CWyString::trimLeft() { WY_TRIM(trimLeft()); }
CWyString& CWyString::trimRightA(char ch) { WY_TRIM(trimRight(decodeChar(ch))); }
CWyString& CWyString::trimLeftA(char ch) { WY_TRIM(trimLeft(decodeChar(ch))); }
CWyString& CWyString::trimRightW(wchar_t ch) { WY_TRIM(trimRight(ch)); }
CWyString& CWyString::trimLeftW(wchar_t ch) { WY_TRIM(trimLeft(ch)); }
CWyString& CWyString::trimRightA(char const* set) { WY_TRIM(trimRight(decode(set).c_str())); }
CWyString& CWyString::trimLeftA(char const* set) { WY_TRIM(trimLeft(decode(set).c_str())); }
CWyString& CWyString::trimRight(wchar_t const* set) { WY_TRIM(trimRight(set)); }
CWyString& CWyString::trimLeft(wchar_t const* set) { WY_TRIM(trimLeft(set)); }

#undef WY_TRIM

int CWyString::removeA(char ch)
{
  return removeW(decodeChar(ch));
}

int CWyString::removeW(wchar_t ch)
{
  return editUtf32([ch](OdString& wide) { return wide.remove(ch); });
}

int CWyString::insertA(int pos, char ch)
{
  return insertW(pos, decodeChar(ch));
}

int CWyString::insertW(int pos, wchar_t ch)
{
  return editUtf32([pos, ch](OdString& wide) { return wide.insert(pos, ch); });
}

int CWyString::insertA(int pos, char const* text)
{
  return insert(pos, decode(text).c_str());
}

int CWyString::insert(int pos, wchar_t const* text)
{
  // The text may point into our own cache, so take a copy before editing.
  const OdString inserted(text);
  return editUtf32([pos, &inserted](OdString& wide) { return wide.insert(pos, inserted.c_str()); });
}

int CWyString::deleteChars(int pos, int count)
{
  return editUtf32([pos, count](OdString& wide) { return wide.deleteChars(pos, count); });
}

// ---------------------------------------------------------------- searching

int CWyString::find(CWyString const& text) const
{
  return find(text.wide_strU());
}

int CWyString::find(wchar_t const* text) const
{
  return find(text, 0);
}

int CWyString::find(wchar_t const* text, int start) const
{
  return utf32().find(text, start);
}

int CWyString::findA(char const* text) const
{
  return findA(text, 0);
}

int CWyString::findA(char const* text, int start) const
{
  return find(decode(text).c_str(), start);
}

int CWyString::findW(wchar_t ch) const
{
  return findW(ch, 0);
}

int CWyString::findW(wchar_t ch, int start) const
{
  return utf32().find(ch, start);
}

int CWyString::findA(char ch) const
{
  return findW(decodeChar(ch), 0);
}

int CWyString::findA(char ch, int start) const
{
  return findW(decodeChar(ch), start);
}

int CWyString::reverseFindW(wchar_t ch) const
{
  return utf32().reverseFind(ch);
}

int CWyString::reverseFindA(char ch) const
{
  return reverseFindW(decodeChar(ch));
}

int CWyString::findOneOf(wchar_t const* set) const
{
  return utf32().findOneOf(set);
}

int CWyString::findOneOfA(char const* set) const
{
  return findOneOf(decode(set).c_str());
}

// ---------------------------------------------------------------- formatting

CWyString& CWyString::format(wchar_t const* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vformat(fmt, args);
  va_end(args);
  return *this;
}

CWyString& CWyString::vformat(wchar_t const* fmt, va_list args)
{
  OdString text;
  text.formatV(fmt, args);
  m_pData->setOdString(text);
  return *this;
}

CWyString& CWyString::format(wchar_t const* fmt, OdString const& value)
{
  OdString text;
  text.format(fmt, value.c_str());
  return *this = text;
}

CWyString& CWyString::formatA(char const* fmt, ...)
{
  va_list args;
  va_start(args, fmt);
  vformatA(fmt, args);
  va_end(args);
  return *this;
}

CWyString& CWyString::vformatA(char const* fmt, va_list args)
{
  OdAnsiString text;
  text.formatV(fmt, args);
  m_pData->setMaster(fromLocal(text.c_str()));
  return *this;
}

CWyString CWyString::arg(long long a, int fieldWidth, int base, unsigned short fillChar) const
{
  return CWyString(master().arg(a, fieldWidth, base, QChar(fillChar)));
}

CWyString CWyString::arg(unsigned long long a, int fieldWidth, int base,
                         unsigned short fillChar) const
{
  return CWyString(master().arg(a, fieldWidth, base, QChar(fillChar)));
}

CWyString CWyString::arg(char a, int fieldWidth, unsigned short fillChar) const
{
  return CWyString(master().arg(a, fieldWidth, QChar(fillChar)));
}

CWyString CWyString::arg(double a, int fieldWidth, char format, int precision,
                         unsigned short fillChar) const
{
  return CWyString(master().arg(a, fieldWidth, format, precision, QChar(fillChar)));
}

CWyString CWyString::arg(CWyString const& a, int fieldWidth, unsigned short fillChar) const
{
  return CWyString(master().arg(a.master(), fieldWidth, QChar(fillChar)));
}

CWyString CWyString::multiArg(int count, CWyString const** args) const
{
  if (count < 1 || count > 9)
    return CWyString();
  if (count == 1)
    return arg(*args[0]);
  QString const* texts[9] = {};
  for (int i = 0; i < count; ++i)
    texts[i] = &args[i]->master();
  return CWyString(kMultiArg[count - 2](master(), texts));
}

// ---------------------------------------------------------------- HTML, splitting

bool CWyString::EncodeHTML()
{
  // Ampersands first, so the entities made below are not escaped again.
  QString& text = master();
  text.replace(QLatin1String("&"), QLatin1String("&amp;"));
  text.replace(QLatin1String("<"), QLatin1String("&lt;"));
  text.replace(QLatin1String(">"), QLatin1String("&gt;"));
  text.replace(QLatin1String(" "), QLatin1String("&nbsp;"));
  m_pData->dropCaches();
  return true;
}

bool CWyString::DecodeHTML()
{
  return false;
}

std::vector<CWyString> CWyString::SplitW(wchar_t separator) const
{
  std::vector<CWyString> pieces;
  for (QString const& piece : master().split(unitOf(separator), Qt::KeepEmptyParts, Qt::CaseSensitive))
    if (!piece.isEmpty())
      pieces.emplace_back(piece);
  return pieces;
}

std::vector<CWyString> CWyString::SplitA(char separator) const
{
  return SplitW(static_cast<wchar_t>(static_cast<signed char>(separator)));
}
