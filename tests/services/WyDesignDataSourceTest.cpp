#include <gtest/gtest.h>

#include "host/FakeReserved.h"
#include "services/WyDesignDataSource.h"
#include "services/WyDesignResourceModel.h"

namespace
{
class DataSource : public CWyDesignDataSource
{
public:
  WY_FAKE_RESERVED(01)
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  WY_FAKE_RESERVED(11)
  WY_FAKE_RESERVED(12)
  WY_FAKE_RESERVED(13)
  WY_FAKE_RESERVED(14)
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)
  WY_FAKE_RESERVED(17)
  WY_FAKE_RESERVED(18)
  WY_FAKE_RESERVED(19)
};

class Model : public CWyDesignResourceModel
{
public:
  WY_FAKE_RESERVED(01)
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  WY_FAKE_RESERVED(11)
};

TEST(WyDesignDataSource, KeepsItsModelAndNeitherCopiesNorPastes)
{
  DataSource source;
  EXPECT_EQ(source.GetModel(), nullptr);
  Model model;
  source.SetModel(&model);
  EXPECT_EQ(source.GetModel(), &model);
  EXPECT_EQ(source.Copy(), 2);
  EXPECT_EQ(source.Paste(), 2);
}
} // namespace
