// A status bar that records every text it is given.
#pragma once
#include <utility>
#include <vector>

#include <QtCore/QString>

#include "FakeReserved.h"
#include "core/WyString.h"
#include "services/WyStatusBar.h"

class CWyFakeStatusBar : public CWyStatusBar
{
public:
  void SetText(const CWyString& text, bool show) override { texts.emplace_back(QString(text), show); }
  WY_FAKE_RESERVED(02)
  WY_FAKE_RESERVED(03)
  WY_FAKE_RESERVED(04)
  WY_FAKE_RESERVED(05)
  WY_FAKE_RESERVED(06)
  WY_FAKE_RESERVED(07)
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)

  std::vector<std::pair<QString, bool>> texts;
};
