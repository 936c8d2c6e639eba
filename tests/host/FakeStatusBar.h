// A status bar that records every text it is given.
#pragma once
#include <utility>
#include <vector>

#include <QtCore/QString>

#include "core/WyString.h"
#include "services/accessors/WyStatusBar.h"

class CWyFakeStatusBar : public CWyStatusBar
{
public:
  void SetText(const CWyString& text, bool show) override { texts.emplace_back(QString(text), show); }

  std::vector<std::pair<QString, bool>> texts;
};
