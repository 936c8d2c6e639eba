// The test "WyWebWidget" module registers itself with the dynamic linker
// when the executable that links it starts. Starting it installs its view
// factory in the process-wide CWyWebWidgetManager; stopping it takes the
// factory away again. Its views keep the addresses they were given.
#pragma once
#include <QtCore/QString>

#include "services/modules/WyWebView.h"

#define WEBVIEW_RESERVED(N)                                                        \
  void Reserved##N() override {}

class CWyRecordingWebView : public CWyWebView
{
public:
  using CWyWebView::CWyWebView;

  WEBVIEW_RESERVED(01)
  WEBVIEW_RESERVED(02)
  void LoadPage(const QString& url) override { m_loadedPage = url; }
  WEBVIEW_RESERVED(06)
  WEBVIEW_RESERVED(07)
  WEBVIEW_RESERVED(08)
  WEBVIEW_RESERVED(09)
  WEBVIEW_RESERVED(10)
  WEBVIEW_RESERVED(11)
  void SetPageUrl(const QString& url) override { m_pageUrl = url; }
  WEBVIEW_RESERVED(13)
  WEBVIEW_RESERVED(14)
  WEBVIEW_RESERVED(15)
  WEBVIEW_RESERVED(16)
  WEBVIEW_RESERVED(17)
  WEBVIEW_RESERVED(18)
  WEBVIEW_RESERVED(19)
  WEBVIEW_RESERVED(20)
  WEBVIEW_RESERVED(21)
  WEBVIEW_RESERVED(22)
  WEBVIEW_RESERVED(23)
  WEBVIEW_RESERVED(24)
  WEBVIEW_RESERVED(25)
  WEBVIEW_RESERVED(26)
  WEBVIEW_RESERVED(27)
  WEBVIEW_RESERVED(28)
  WEBVIEW_RESERVED(29)
  WEBVIEW_RESERVED(30)
  WEBVIEW_RESERVED(31)
  WEBVIEW_RESERVED(32)
  WEBVIEW_RESERVED(33)
  WEBVIEW_RESERVED(34)
  WEBVIEW_RESERVED(35)
  WEBVIEW_RESERVED(36)
  WEBVIEW_RESERVED(37)
  WEBVIEW_RESERVED(38)
  WEBVIEW_RESERVED(39)
  WEBVIEW_RESERVED(40)
  WEBVIEW_RESERVED(41)
  WEBVIEW_RESERVED(42)
  WEBVIEW_RESERVED(43)
  WEBVIEW_RESERVED(44)
  WEBVIEW_RESERVED(45)
  WEBVIEW_RESERVED(46)
  WEBVIEW_RESERVED(47)
  WEBVIEW_RESERVED(48)
  WEBVIEW_RESERVED(49)
  WEBVIEW_RESERVED(50)
  WEBVIEW_RESERVED(51)
  WEBVIEW_RESERVED(52)
  WEBVIEW_RESERVED(53)
  WEBVIEW_RESERVED(54)
  WEBVIEW_RESERVED(55)
  WEBVIEW_RESERVED(56)
  WEBVIEW_RESERVED(57)
  WEBVIEW_RESERVED(58)
  WEBVIEW_RESERVED(59)
  WEBVIEW_RESERVED(60)
  WEBVIEW_RESERVED(61)
  WEBVIEW_RESERVED(62)
  WEBVIEW_RESERVED(63)
  WEBVIEW_RESERVED(64)
  WEBVIEW_RESERVED(65)
  WEBVIEW_RESERVED(66)
  WEBVIEW_RESERVED(67)

  QString m_loadedPage;
  QString m_pageUrl;
};

#undef WEBVIEW_RESERVED

// How often the module has been started and stopped, over all its lives.
int webWidgetModuleStarts();
int webWidgetModuleStops();
