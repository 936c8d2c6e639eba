// The user's profile record: name composition and the process-wide instance.
#include <gtest/gtest.h>

#include "services/resources/WyUserInfo.h"

namespace
{
class WyUserInfoTest : public ::testing::Test
{
protected:
  void SetUp() override { ResetWyUserInfo(); }
  void TearDown() override { ResetWyUserInfo(); }
};

TEST_F(WyUserInfoTest, FreshInstanceIsEmptyEverywhere)
{
  CWyUserInfo* pInfo = GetWyUserInfo();
  ASSERT_NE(pInfo, nullptr);
  EXPECT_EQ(pInfo, GetWyUserInfo());
  for (const QString* pValue :
       {&pInfo->GetAppId(), &pInfo->GetName(), &pInfo->GetFirstName(), &pInfo->GetLastName(),
        &pInfo->GetEmail(), &pInfo->GetCreatedAt(), &pInfo->GetUserId(),
        &pInfo->GetLanguageOverride(), &pInfo->GetCountryOverride(), &pInfo->GetUserHash()})
    EXPECT_TRUE(pValue->isEmpty());
}

TEST_F(WyUserInfoTest, EveryFieldKeepsItsValueAsGiven)
{
  CWyUserInfoImpl info;
  info.SetAppId(" app ");
  info.SetEmail("a@b");
  info.SetCreatedAt("2026-12-19");
  info.SetUserId("42");
  info.SetLanguageOverride("de");
  info.SetCountryOverride("CH");
  info.SetUserHash("#");
  EXPECT_EQ(info.GetAppId(), " app ");
  EXPECT_EQ(info.GetEmail(), "a@b");
  EXPECT_EQ(info.GetCreatedAt(), "2026-12-19");
  EXPECT_EQ(info.GetUserId(), "42");
  EXPECT_EQ(info.GetLanguageOverride(), "de");
  EXPECT_EQ(info.GetCountryOverride(), "CH");
  EXPECT_EQ(info.GetUserHash(), "#");
}

TEST_F(WyUserInfoTest, NameIsComposedOnceAndKept)
{
  CWyUserInfoImpl info;
  info.SetFirstName("First");
  info.SetLastName("Last");
  EXPECT_EQ(info.GetName(), "First Last");
  info.SetFirstName("Other");
  EXPECT_EQ(info.GetName(), "First Last");
  info.SetName(QString());
  EXPECT_EQ(info.GetName(), "Other Last");
  info.SetName("Shown");
  EXPECT_EQ(info.GetName(), "Shown");
}

TEST_F(WyUserInfoTest, NameNeedsBothParts)
{
  CWyUserInfoImpl firstOnly;
  firstOnly.SetFirstName("First");
  EXPECT_EQ(firstOnly.GetName(), "");
  CWyUserInfoImpl lastOnly;
  lastOnly.SetName("Given");
  lastOnly.SetLastName("Last");
  EXPECT_EQ(lastOnly.GetName(), "Given");
}

TEST_F(WyUserInfoTest, ResetStartsAgainWithEmptyFields)
{
  ResetWyUserInfo();
  EXPECT_EQ(g_wyUserInfo, nullptr);
  GetWyUserInfo()->SetEmail("a@b");
  ResetWyUserInfo();
  EXPECT_EQ(g_wyUserInfo, nullptr);
  EXPECT_TRUE(GetWyUserInfo()->GetEmail().isEmpty());
}
} // namespace
