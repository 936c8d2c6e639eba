// CWyWebView: a view that shows web content inside the application, made by
// the factory that the "WyWebWidget" module installs. The module implements
// the operations; the application calls most of them. The application is
// built against this order of operations: ReservedNN keeps slot NN of an
// operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"

class CWyString;
class CWyWebWidgetManager;
class QString;

class HALDEMOR_EXPORT CWyWebView
{
public:
  explicit CWyWebView(CWyWebWidgetManager* manager);
  // Tells the manager that the view is gone, unless it was told already.
  virtual ~CWyWebView();
  CWyWebView(const CWyWebView&) = delete;
  CWyWebView& operator=(const CWyWebView&) = delete;

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  // Hands the address to LoadPage.
  virtual void Load(const CWyString& url);
  // Hands the address to SetPageUrl.
  virtual void SetURL(const CWyString& url);
  // Shows the page at the address.
  virtual void LoadPage(const QString& url) = 0;
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
  WY_RESERVED_SLOT(10)
  WY_RESERVED_SLOT(11)
  // Sets the address without loading it.
  virtual void SetPageUrl(const QString& url) = 0;
  WY_RESERVED_SLOT(13)
  WY_RESERVED_SLOT(14)
  WY_RESERVED_SLOT(15)
  WY_RESERVED_SLOT(16)
  WY_RESERVED_SLOT(17)
  WY_RESERVED_SLOT(18)
  WY_RESERVED_SLOT(19)
  WY_RESERVED_DECADE(2)
  WY_RESERVED_DECADE(3)
  WY_RESERVED_DECADE(4)
  WY_RESERVED_DECADE(5)
  WY_RESERVED_SLOT(60)
  WY_RESERVED_SLOT(61)
  WY_RESERVED_SLOT(62)
  WY_RESERVED_SLOT(63)
  WY_RESERVED_SLOT(64)
  WY_RESERVED_SLOT(65)
  WY_RESERVED_SLOT(66)
  WY_RESERVED_SLOT(67)

  CWyWebWidgetManager* m_pManager;
};
