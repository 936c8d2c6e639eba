#include <gtest/gtest.h>

#include "services/accessors/WyDesignDataSource.h"
#include "services/accessors/WyDesignResourceModel.h"

namespace
{
class DataSource : public CWyDesignDataSource
{
public:
};

class Model : public CWyDesignResourceModel
{
public:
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
