// Geometry of the busy indicator from exact fractions, read from
// data/text/spinner_arcs.txt, spinner_layout.txt and spinner_dialogs.txt
// (tests/services/oracles/spinner_oracle.py).
#pragma once
#include <vector>

#include "support/OracleTable.h"

// The clockwise span of the percentage ring in sixteenths of a degree.
struct SpinnerArcCase
{
  double progress;
  int span16;
};

inline std::vector<SpinnerArcCase> spinnerArcCases()
{
  return oracleTableOf("spinner_arcs.txt", &SpinnerArcCase::progress, &SpinnerArcCase::span16);
}

// A 150 x 150 spinner: its ring, and its text and label boxes (x, y, width,
// height).
struct SpinnerLayout
{
  int widgetSize;
  double ringCentreX, ringCentreY, ringRadius;
  int textBox[4];
  int labelBox[4];
};

inline SpinnerLayout spinnerLayout()
{
  const std::vector<SpinnerLayout> layouts =
    oracleTableOf("spinner_layout.txt", &SpinnerLayout::widgetSize, &SpinnerLayout::ringCentreX,
                  &SpinnerLayout::ringCentreY, &SpinnerLayout::ringRadius, &SpinnerLayout::textBox,
                  &SpinnerLayout::labelBox);
  return layouts.empty() ? SpinnerLayout() : layouts.front();
}

// The size of a spinner dialog over a parent of a size.
struct SpinnerDialogCase
{
  int parentWidth, parentHeight, width, height;
};

inline std::vector<SpinnerDialogCase> spinnerDialogCases()
{
  return oracleTableOf("spinner_dialogs.txt", &SpinnerDialogCase::parentWidth, &SpinnerDialogCase::parentHeight,
                       &SpinnerDialogCase::width, &SpinnerDialogCase::height);
}
