/*
 * Fills a combo box with code pages, preselects one from the LANG environment variable and keeps
 * the user's choice in a static value. The constructor runs the whole setup: LANG yields a
 * two-letter language, the language yields a page number as text, and the number yields the id
 * that is looked up in the list. The tables below drive the last two steps, so supporting another
 * language or page means editing them together. Confirming the dialog writes the static value;
 * cancelling leaves it as it was, 0 at the start.
 */
#include "services/widgets/WyDlgEncoding.h"

#include <cwchar>

#include <QtCore/QRegularExpression>
#include <QtGui/QIcon>

#include "core/WyUtilsBase.h"
#include "root/OdCodePage.h"
#include "ui_WyDlgEncoding.h"

int CWyDlgEncoding::m_encoding = 0;

namespace
{
struct CodePageEntry
{
  const char* label;
  OdCodePageId id;
};

// The labels are translated as they stand, blanks included.
const CodePageEntry kCodePages[] = {
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Western European (Windows) - Codepage 1252"), CP_ANSI_1252},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Unicode - Codepage 1200"), CP_ANSI_1200},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Arabic (DOS) - Codepage 864"), CP_DOS864},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Arabic (ISO) - Codepage 28596"), CP_8859_6},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Arabic - Codepage 1256"), CP_ANSI_1256},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Baltic (ISO) - Codepage 28594"), CP_8859_4},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Baltic - Codepage 1257"), CP_ANSI_1257},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Central European (DOS) - Codepage 852"), CP_DOS852},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Central European (ISO) - Codepage 28592"), CP_8859_2},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Central European - Codepage 1250"), CP_ANSI_1250},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Chinese (PRC/Singapore)- Codepage 936"), CP_ANSI_936},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Chinese (PRC/Singapore GB) - Codepage 2312"), CP_GB2312},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Chinese (Taiwan) - Codepage 950"), CP_ANSI_950},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Chinese (Taiwan Big-5) - Codepage 950"), CP_BIG5},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Cyrillic (DOS) - Codepage 866"), CP_DOS866},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Cyrillic (ISO) - Codepage 28595"), CP_8859_5},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Cyrillic - Codepage 1251"), CP_ANSI_1251},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "French Canadian (DOS) - Codepage 863"), CP_DOS863},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Greek (ISO) - Codepage 28597"), CP_8859_7},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Greek - Codepage 1253"), CP_ANSI_1253},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Greek, Modern (DOS) - Codepage 869"), CP_DOS869},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Hebrew (ISO) - Codepage 28598"), CP_8859_8},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Hebrew - Codepage 1255"), CP_ANSI_1255},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Icelandic (DOS) - Codepage 861"), CP_DOS861},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Japanese - Codepage 932"), CP_ANSI_932},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Japanese (DOS) - Codepage 932"), CP_DOS932},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Korean - Codepage 949"), CP_ANSI_949},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Korean (KSC) - Codepage 5601"), CP_KSC5601},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Korean - Codepage 1361"), CP_ANSI_1361},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Latin 3 (ISO) - Codepage 28593"), CP_8859_3},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Nordic (DOS) - Codepage 865"), CP_DOS865},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "OEM Cyrillic - Codepage 855"), CP_DOS855},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "OEM United States - Codepage 437"), CP_DOS437},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Portuguese (DOS) - Codepage 860"), CP_DOS860},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Roman (Mac) - Codepage 10000"), CP_MACINTOSH},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Thai - Codepage 874"), CP_ANSI_874},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Turkish (DOS) - Codepage 857"), CP_DOS857},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Turkish (ISO) - Codepage 28599"), CP_8859_9},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Turkish - Codepage 1254"), CP_ANSI_1254},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "US-ASCII - Codepage 20127"), CP_ASCII},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Vietnamese - Codepage 1258"), CP_ANSI_1258},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Western European (DOS) - Codepage 850"), CP_DOS850},
  {QT_TRANSLATE_NOOP("CWyDlgEncoding", "Western European (ISO) - Codepage 28591"), CP_8859_1},
};

// The Windows code pages a locale can preselect.
struct LocaleCodePage
{
  const wchar_t* number;
  OdCodePageId id;
};

// Each id here also needs an entry in kCodePages: findData() returns -1 for an absent id, and
// setCurrentIndex(-1) would leave the combo box with nothing selected.
const LocaleCodePage kLocaleCodePages[] = {
  {L"1361", CP_ANSI_1361}, {L"1258", CP_ANSI_1258}, {L"1257", CP_ANSI_1257}, {L"1256", CP_ANSI_1256},
  {L"1255", CP_ANSI_1255}, {L"1254", CP_ANSI_1254}, {L"1253", CP_ANSI_1253}, {L"1252", CP_ANSI_1252},
  {L"1251", CP_ANSI_1251}, {L"1250", CP_ANSI_1250}, {L"1200", CP_ANSI_1200}, {L"950", CP_ANSI_950},
  {L"949", CP_ANSI_949},   {L"936", CP_ANSI_936},   {L"932", CP_ANSI_932},   {L"874", CP_ANSI_874},
};

// The code page of a language of LANG; every other language has 1252.
struct LanguageCodePage
{
  const char* language;
  const wchar_t* number;
};

// Each number must also occur in kLocaleCodePages, or it matches nothing and the list stays on its
// first entry. Languages appear once, as the lookup runs to the end and a later duplicate would
// win.
const LanguageCodePage kLanguageCodePages[] = {
  {"ar", L"1256"}, {"el", L"1253"}, {"ru", L"1251"}, {"zh", L"936"},  {"he", L"1255"},
  {"ja", L"932"},  {"ko", L"1361"}, {"th", L"874"},  {"tr", L"1254"}, {"vi", L"1258"},
};

const wchar_t kDefaultNumber[] = L"1252";
// The longest number and its terminator.
const size_t kNumberRoom = 5;

void writeNumber(wchar_t* out, const wchar_t* number)
{
  // wcsncpy() adds no terminator when the source fills the limit: "1252" takes all four
  // characters, so the fifth is set by hand. A shorter "874" is padded with zeros.
  wcsncpy(out, number, kNumberRoom - 1);
  out[kNumberRoom - 1] = L'\0';
}
} // namespace

CWyDlgEncoding::CWyDlgEncoding(QWidget* parent, const CWyString& fileName)
  : CWyDialog(parent, true, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
    m_pUi(new Ui_CWyDlgEncoding)
{
  m_pUi->setupUi(this);
  m_pUi->l_filename->setText(fileName);
  initializeEncodingList();
  m_bReadOnly = false;
  connect(m_pUi->cb_readOnly, &QCheckBox::clicked, this, &CWyDlgEncoding::setReadOnly);
  connect(m_pUi->buttonBox, &QDialogButtonBox::accepted, this, &CWyDlgEncoding::mapEncoding);
  connect(m_pUi->buttonBox, &QDialogButtonBox::rejected, this, &CWyDlgEncoding::reject);
  // Closing this dialog as the last visible window must not end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
}

// Defined here, where Ui_CWyDlgEncoding is a complete type; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
CWyDlgEncoding::~CWyDlgEncoding() = default;

void CWyDlgEncoding::initializeEncodingList()
{
  QComboBox* pList = m_pUi->cb_encoding;
  // The id is stored as an int, the same type that findData() searches for and mapEncoding() reads
  // back. Entries are appended without clearing, so a second call would list each page twice.
  for (const CodePageEntry& entry : kCodePages)
    pList->addItem(QIcon(), tr(entry.label), int(entry.id));
  wchar_t number[kNumberRoom] = {};
  // Without a usable LANG the first entry stays current, which is the 1252 page, since a combo box
  // selects the first item added to it.
  if (!getLocaleUnix(number))
    return;
  for (const LocaleCodePage& page : kLocaleCodePages)
    if (wcscmp(number, page.number) == 0)
      pList->setCurrentIndex(pList->findData(int(page.id)));
}

bool CWyDlgEncoding::getLocaleUnix(wchar_t* out)
{
  // Written before any early return, so out holds a valid number even when the result is false.
  writeNumber(out, kDefaultNumber);
  bool found = false;
  const QString lang = CWyUtilsBase::getenvW(CWyString(L"LANG"), &found);
  if (!found)
    return false;
  // The underscore is required: "ru_RU.UTF-8" gives "ru" and in the end 1251, while "C", "POSIX"
  // or a bare "ru" give no match and false.
  static const QRegularExpression s_language(QStringLiteral("^([a-z][a-z])(_)"));
  const QRegularExpressionMatch match = s_language.match(lang);
  if (!match.hasMatch())
    return false;
  const QString language = match.captured(1);
  // A language missing from the table, such as "de", keeps 1252 and still returns true.
  for (const LanguageCodePage& page : kLanguageCodePages)
    if (language == QLatin1String(page.language))
      writeNumber(out, page.number);
  return true;
}

int& CWyDlgEncoding::GetCodepage()
{
  return m_encoding;
}

void CWyDlgEncoding::mapEncoding()
{
  // Stored before accept() so that the value is in place when the waiting caller resumes.
  m_encoding = m_pUi->cb_encoding->currentData().toInt();
  accept();
}

void CWyDlgEncoding::setReadOnly(bool readOnly)
{
  m_bReadOnly = readOnly;
}
