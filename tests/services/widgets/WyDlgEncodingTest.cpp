#include <gtest/gtest.h>

#include <cstdlib>

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "host/FakeHost.h"
#include "services/widgets/WyDlgEncoding.h"

namespace
{
// The list as the user sees it: label and drawing code-page number.
const struct
{
  const char* label;
  int id;
} kList[] = {
  {"Western European (Windows) - Codepage 1252", 30}, {"Unicode - Codepage 1200", 43},
  {"Arabic (DOS) - Codepage 864", 19},                {"Arabic (ISO) - Codepage 28596", 7},
  {"Arabic - Codepage 1256", 35},                     {"Baltic (ISO) - Codepage 28594", 5},
  {"Baltic - Codepage 1257", 36},                     {"Central European (DOS) - Codepage 852", 13},
  {"Central European (ISO) - Codepage 28592", 3},     {"Central European - Codepage 1250", 28},
  {"Chinese (PRC/Singapore)- Codepage 936", 39},      {"Chinese (PRC/Singapore GB) - Codepage 2312", 31},
  {"Chinese (Taiwan) - Codepage 950", 41},            {"Chinese (Taiwan Big-5) - Codepage 950", 24},
  {"Cyrillic (DOS) - Codepage 866", 27},              {"Cyrillic (ISO) - Codepage 28595", 6},
  {"Cyrillic - Codepage 1251", 29},                   {"French Canadian (DOS) - Codepage 863", 18},
  {"Greek (ISO) - Codepage 28597", 8},                {"Greek - Codepage 1253", 32},
  {"Greek, Modern (DOS) - Codepage 869", 21},         {"Hebrew (ISO) - Codepage 28598", 9},
  {"Hebrew - Codepage 1255", 34},                     {"Icelandic (DOS) - Codepage 861", 17},
  {"Japanese - Codepage 932", 38},                    {"Japanese (DOS) - Codepage 932", 22},
  {"Korean - Codepage 949", 40},                      {"Korean (KSC) - Codepage 5601", 25},
  {"Korean - Codepage 1361", 42},                     {"Latin 3 (ISO) - Codepage 28593", 4},
  {"Nordic (DOS) - Codepage 865", 20},                {"OEM Cyrillic - Codepage 855", 14},
  {"OEM United States - Codepage 437", 11},           {"Portuguese (DOS) - Codepage 860", 16},
  {"Roman (Mac) - Codepage 10000", 23},               {"Thai - Codepage 874", 37},
  {"Turkish (DOS) - Codepage 857", 15},               {"Turkish (ISO) - Codepage 28599", 10},
  {"Turkish - Codepage 1254", 33},                    {"US-ASCII - Codepage 20127", 1},
  {"Vietnamese - Codepage 1258", 44},                 {"Western European (DOS) - Codepage 850", 12},
  {"Western European (ISO) - Codepage 28591", 2},
};

// Sets LANG for its lifetime (unset for null) and puts it back.
class Lang
{
public:
  explicit Lang(const char* value) : m_had(std::getenv("LANG") != nullptr), m_old(m_had ? std::getenv("LANG") : "")
  {
    value ? setenv("LANG", value, 1) : unsetenv("LANG");
  }
  ~Lang() { m_had ? setenv("LANG", m_old.c_str(), 1) : unsetenv("LANG"); }

private:
  bool m_had;
  std::string m_old;
};

QComboBox* list(CWyDlgEncoding& dialog)
{
  return dialog.findChild<QComboBox*>("cb_encoding");
}

TEST(WyDlgEncoding, TheFormAndItsList)
{
  Lang lang("C");
  CWyFakeHost host;
  CWyDlgEncoding dialog(nullptr, CWyString(L"/drawings/plan.dxf"));
  EXPECT_EQ(dialog.objectName(), "CWyDlgEncoding");
  EXPECT_EQ(dialog.windowTitle(), "Open With Encoding");
  EXPECT_TRUE(dialog.IsStaticDialog());
  EXPECT_EQ(int(dialog.windowFlags()), 0x8003000 | int(Qt::Dialog));
  EXPECT_FALSE(dialog.testAttribute(Qt::WA_QuitOnClose));
  EXPECT_EQ(dialog.findChild<QLabel*>("l_filename")->text(), "/drawings/plan.dxf");
  EXPECT_EQ(dialog.findChild<QLabel*>("label")->text(), "Encoding:");
  EXPECT_EQ(dialog.findChild<QCheckBox*>("cb_readOnly")->text(), "Read only");
  QComboBox* pList = list(dialog);
  ASSERT_EQ(pList->count(), 43);
  for (int i = 0; i < 43; ++i)
  {
    EXPECT_EQ(pList->itemText(i), kList[i].label) << i;
    EXPECT_EQ(pList->itemData(i).toInt(), kList[i].id) << i;
  }
  EXPECT_EQ(pList->currentIndex(), 0);
  EXPECT_FALSE(dialog.IsReadOnly());
}

TEST(WyDlgEncoding, TheLocalePreselectsItsCodePage)
{
  CWyFakeHost host;
  const struct
  {
    const char* lang;
    const char* current;
    bool known;
    const wchar_t* number;
  } cases[] = {
    {"ru_RU.UTF-8", "Cyrillic - Codepage 1251", true, L"1251"},
    {"ko_KR.UTF-8", "Korean - Codepage 1361", true, L"1361"},
    {"zh_TW.UTF-8", "Chinese (PRC/Singapore)- Codepage 936", true, L"936"},
    {"ja_JP.eucJP", "Japanese - Codepage 932", true, L"932"},
    {"tr_TR", "Turkish - Codepage 1254", true, L"1254"},
    {"de_DE.UTF-8", "Western European (Windows) - Codepage 1252", true, L"1252"},
    {"C", "Western European (Windows) - Codepage 1252", false, L"1252"},
    {"C.UTF-8", "Western European (Windows) - Codepage 1252", false, L"1252"},
    {"RU_ru", "Western European (Windows) - Codepage 1252", false, L"1252"},
    {nullptr, "Western European (Windows) - Codepage 1252", false, L"1252"},
  };
  for (const auto& c : cases)
  {
    Lang lang(c.lang);
    CWyDlgEncoding dialog(nullptr, CWyString(L"x.dxf"));
    EXPECT_EQ(list(dialog)->currentText(), c.current) << (c.lang ? c.lang : "unset");
    wchar_t number[5] = {L'?', L'?', L'?', L'?', L'?'};
    EXPECT_EQ(dialog.getLocaleUnix(number), c.known) << (c.lang ? c.lang : "unset");
    EXPECT_EQ(std::wstring(number), c.number);
  }
}

TEST(WyDlgEncoding, ConfirmingStoresTheCodePageAndCancellingDoesNot)
{
  Lang lang("C");
  CWyFakeHost host;
  CWyDlgEncoding::GetCodepage() = 0;
  {
    CWyDlgEncoding dialog(nullptr, CWyString(L"x.dxf"));
    list(dialog)->setCurrentText("Baltic (ISO) - Codepage 28594");
    QTimer::singleShot(0, [&dialog] {
      dialog.findChild<QCheckBox*>("cb_readOnly")->click();
      dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.IsReadOnly());
  }
  EXPECT_EQ(CWyDlgEncoding::GetCodepage(), 5);
  {
    CWyDlgEncoding dialog(nullptr, CWyString(L"x.dxf"));
    list(dialog)->setCurrentIndex(3);
    QTimer::singleShot(0, [&dialog] {
      dialog.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
  }
  EXPECT_EQ(CWyDlgEncoding::m_encoding, 5);
}
} // namespace
