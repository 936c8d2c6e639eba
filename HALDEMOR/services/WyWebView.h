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

  virtual void Reserved01() = 0;
  virtual void Reserved02() = 0;
  // Hands the address to LoadPage.
  virtual void Load(const CWyString& url);
  // Hands the address to SetPageUrl.
  virtual void SetURL(const CWyString& url);
  // Shows the page at the address.
  virtual void LoadPage(const QString& url) = 0;
  virtual void Reserved06() = 0;
  virtual void Reserved07() = 0;
  virtual void Reserved08() = 0;
  virtual void Reserved09() = 0;
  virtual void Reserved10() = 0;
  virtual void Reserved11() = 0;
  // Sets the address without loading it.
  virtual void SetPageUrl(const QString& url) = 0;
  virtual void Reserved13() = 0;
  virtual void Reserved14() = 0;
  virtual void Reserved15() = 0;
  virtual void Reserved16() = 0;
  virtual void Reserved17() = 0;
  virtual void Reserved18() = 0;
  virtual void Reserved19() = 0;
  virtual void Reserved20() = 0;
  virtual void Reserved21() = 0;
  virtual void Reserved22() = 0;
  virtual void Reserved23() = 0;
  virtual void Reserved24() = 0;
  virtual void Reserved25() = 0;
  virtual void Reserved26() = 0;
  virtual void Reserved27() = 0;
  virtual void Reserved28() = 0;
  virtual void Reserved29() = 0;
  virtual void Reserved30() = 0;
  virtual void Reserved31() = 0;
  virtual void Reserved32() = 0;
  virtual void Reserved33() = 0;
  virtual void Reserved34() = 0;
  virtual void Reserved35() = 0;
  virtual void Reserved36() = 0;
  virtual void Reserved37() = 0;
  virtual void Reserved38() = 0;
  virtual void Reserved39() = 0;
  virtual void Reserved40() = 0;
  virtual void Reserved41() = 0;
  virtual void Reserved42() = 0;
  virtual void Reserved43() = 0;
  virtual void Reserved44() = 0;
  virtual void Reserved45() = 0;
  virtual void Reserved46() = 0;
  virtual void Reserved47() = 0;
  virtual void Reserved48() = 0;
  virtual void Reserved49() = 0;
  virtual void Reserved50() = 0;
  virtual void Reserved51() = 0;
  virtual void Reserved52() = 0;
  virtual void Reserved53() = 0;
  virtual void Reserved54() = 0;
  virtual void Reserved55() = 0;
  virtual void Reserved56() = 0;
  virtual void Reserved57() = 0;
  virtual void Reserved58() = 0;
  virtual void Reserved59() = 0;
  virtual void Reserved60() = 0;
  virtual void Reserved61() = 0;
  virtual void Reserved62() = 0;
  virtual void Reserved63() = 0;
  virtual void Reserved64() = 0;
  virtual void Reserved65() = 0;
  virtual void Reserved66() = 0;
  virtual void Reserved67() = 0;

  CWyWebWidgetManager* m_pManager;
};
