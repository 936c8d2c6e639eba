// CWyHelp: opens the product help, either the platform's help book at a page
// or the web help in the desktop browser. One instance per process, through
// GetWyHelp().
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"

class QUrl;
class QWidget;

class HALDEMOR_EXPORT CWyHelp
{
public:
  // Help ids with either bit open the web page with the context parameter;
  // the id proper is the rest.
  enum
  {
    kContextBit1 = 0x20000,
    kContextBit2 = 0x40000
  };

  // Native help here, always.
  bool IsWebHelpEnable() const;
  // The version, the language name of the web address and its base.
  void GetWebHelpProperties(int& version, CWyString& language, CWyString& base) const;
  // The web address (built when empty) with web, else the help book's
  // welcome page; the parent is not used.
  void OpenHelp(const CWyString& address, bool web, QWidget* pParent, int p);
  // The page of the help id; the topic and the parent are not used.
  void Help(const CWyString& topic, int helpId, bool web, QWidget* pParent, int p);

  // The primary screen's logical dots per inch, rounded, over 96; 1.0
  // without a screen.
  static double htmlHelpDefaultDpiX();
  // Nothing: this build has no premium help.
  void GetPremiumHelp(CWyString& address);

  // Web addresses (http, https), the query-only addresses built without a
  // base, and files inside the help book; nothing else is opened.
  static bool IsOpenableAddress(const QUrl& url);
};

// Never null.
HALDEMOR_EXPORT CWyHelp* GetWyHelp();
