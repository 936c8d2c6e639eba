#include <chrono>
#include <cstdlib>
#include <thread>

#include "core/WyUtilsBase.h"

namespace
{
// Sets or removes a variable for one test and puts the old state back.
class ScopedEnv
{
public:
  explicit ScopedEnv(const char* name) : m_name(name)
  {
    const char* value = std::getenv(name);
    m_hadValue = value != nullptr;
    if (value)
      m_value = value;
  }
  ~ScopedEnv()
  {
    if (m_hadValue)
      setenv(m_name.c_str(), m_value.c_str(), 1);
    else
      unsetenv(m_name.c_str());
  }
  void set(const char* value) { setenv(m_name.c_str(), value, 1); }
  void unset() { unsetenv(m_name.c_str()); }

private:
  std::string m_name;
  std::string m_value;
  bool m_hadValue;
};

const char kVariable[] = "WY_UTILSBASE_TEST_VARIABLE";

CWyString variableName()
{
  return CWyString(L"WY_UTILSBASE_TEST_VARIABLE");
}
} // namespace

TEST(WyUtilsBase, GetenvTellsUnsetFromSetEmpty)
{
  ScopedEnv env(kVariable);
  env.unset();
  bool found = true;
  EXPECT_TRUE(CWyUtilsBase::getenvW(variableName(), &found).isEmpty());
  EXPECT_FALSE(found);
  env.set("");
  found = false;
  EXPECT_TRUE(CWyUtilsBase::getenvW(variableName(), &found).isEmpty());
  EXPECT_TRUE(found);
  found = false;
  EXPECT_TRUE(CWyUtilsBase::getenvA(variableName(), &found).isEmpty());
  EXPECT_TRUE(found);
  // Without the flag the value alone comes back.
  EXPECT_TRUE(CWyUtilsBase::getenv(variableName()).isEmpty());
}

TEST(WyUtilsBase, GetenvWDecodesLocal8BitAndGetenvALatin1)
{
  // The suites run under a UTF-8 locale: "é" is the two bytes C3 A9.
  ScopedEnv env(kVariable);
  env.set("caf\xc3\xa9");
  const QString wide = CWyUtilsBase::getenvW(variableName());
  EXPECT_EQ(wide, QString::fromUtf8("caf\xc3\xa9"));
  EXPECT_EQ(wide.size(), 4);
  const QString latin = CWyUtilsBase::getenvA(variableName());
  EXPECT_EQ(latin, QString::fromLatin1("caf\xc3\xa9"));
  EXPECT_EQ(latin.size(), 5);
  EXPECT_EQ(QString(CWyUtilsBase::getenv(variableName())), wide);
}

TEST(WyUtilsBase, UserNameIsTheLoginNameOrEmpty)
{
  // getlogin() needs a controlling terminal, which test runners rarely have.
  const char* login = getlogin();
  EXPECT_EQ(QString(CWyUtilsBase::getUserName()), QString::fromLocal8Bit(login));
}

TEST(WyUtilsBase, TickCountIsProcessorTime)
{
  const OdInt64 before = wyGetTickCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const OdInt64 slept = wyGetTickCount() - before;
  EXPECT_GE(slept, 0);
  EXPECT_LT(slept, 50);

  // Work does advance it: spin until 30 ms of processor time have passed by
  // the C library's own clock.
  const OdInt64 start = wyGetTickCount();
  const std::clock_t clockStart = std::clock();
  volatile double sink = 0.0;
  while (std::clock() - clockStart < CLOCKS_PER_SEC * 30 / 1000)
    sink = sink + 1.0;
  EXPECT_GE(wyGetTickCount() - start, 25);
}
