// Precompiled header of the test suites.
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>
#include <QtCore/QString>
