/*
 * Holds the process's one link, created with null functions on first use.
 */
#include "core/WyDrawingLinkPrivate.h"

WyDrawingLink& wyDrawingLink()
{
  static WyDrawingLink link;
  return link;
}
