// CWyWebView: a view that shows web content inside the application, made by
// the factory that the "WyWebWidget" module installs. The module implements
// the operations; the application calls most of them. The application is
// built against this order of operations: ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once

class CWyString;
class CWyWebWidgetManager;
class QString;

class CWyWebView
{
public:
  explicit CWyWebView(CWyWebWidgetManager* manager);
  // Tells the manager that the view is gone, unless it was told already.
  virtual ~CWyWebView();
  CWyWebView(const CWyWebView&) = delete;
  CWyWebView& operator=(const CWyWebView&) = delete;

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  // Hands the address to LoadPage.
  virtual void Load(const CWyString& url);
  // Hands the address to SetPageUrl.
  virtual void SetURL(const CWyString& url);
  // Shows the page at the address.
  virtual void LoadPage(const QString& url) = 0;
  virtual void Reserved06() {}
  virtual void Reserved07() {}
  virtual void Reserved08() {}
  virtual void Reserved09() {}
  virtual void Reserved10() {}
  virtual void Reserved11() {}
  // Sets the address without loading it.
  virtual void SetPageUrl(const QString& url) = 0;
  virtual void Reserved13() {}
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
  virtual void Reserved17() {}
  virtual void Reserved18() {}
  virtual void Reserved19() {}
  virtual void Reserved20() {}
  virtual void Reserved21() {}
  virtual void Reserved22() {}
  virtual void Reserved23() {}
  virtual void Reserved24() {}
  virtual void Reserved25() {}
  virtual void Reserved26() {}
  virtual void Reserved27() {}
  virtual void Reserved28() {}
  virtual void Reserved29() {}
  virtual void Reserved30() {}
  virtual void Reserved31() {}
  virtual void Reserved32() {}
  virtual void Reserved33() {}
  virtual void Reserved34() {}
  virtual void Reserved35() {}
  virtual void Reserved36() {}
  virtual void Reserved37() {}
  virtual void Reserved38() {}
  virtual void Reserved39() {}
  virtual void Reserved40() {}
  virtual void Reserved41() {}
  virtual void Reserved42() {}
  virtual void Reserved43() {}
  virtual void Reserved44() {}
  virtual void Reserved45() {}
  virtual void Reserved46() {}
  virtual void Reserved47() {}
  virtual void Reserved48() {}
  virtual void Reserved49() {}
  virtual void Reserved50() {}
  virtual void Reserved51() {}
  virtual void Reserved52() {}
  virtual void Reserved53() {}
  virtual void Reserved54() {}
  virtual void Reserved55() {}
  virtual void Reserved56() {}
  virtual void Reserved57() {}
  virtual void Reserved58() {}
  virtual void Reserved59() {}
  virtual void Reserved60() {}
  virtual void Reserved61() {}
  virtual void Reserved62() {}
  virtual void Reserved63() {}
  virtual void Reserved64() {}
  virtual void Reserved65() {}
  virtual void Reserved66() {}
  virtual void Reserved67() {}

  CWyWebWidgetManager* m_pManager;
};
