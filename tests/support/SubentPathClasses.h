// The application registers the sub-entity path classes at start; a suite
// that makes paths registers them once with
// `::testing::AddGlobalTestEnvironment(new SubentPathClasses)`.
#pragma once
#include <gtest/gtest.h>

#include "core/WySubentId.h"

class SubentPathClasses : public ::testing::Environment
{
public:
  void SetUp() override
  {
    CWySubentPath::rxInit();
    CWySubentRxPath::rxInit();
  }
  void TearDown() override
  {
    CWySubentRxPath::rxUninit();
    CWySubentPath::rxUninit();
  }
};
