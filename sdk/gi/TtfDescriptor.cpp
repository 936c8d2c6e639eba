/*
 * Packs the bold and italic switches, character set and pitch of a typeface into one flags word.
 */
#include "gi/TtfDescriptor.h"

OdTtfDescriptor::OdTtfDescriptor(const OdString& typeface, bool bold, bool italic, int charset,
                                 int pitchAndFamily)
    : m_typeface(typeface)
{
  setTtfFlags(bold, italic, charset, pitchAndFamily);
}

void OdTtfDescriptor::setTtfFlags(bool bold, bool italic, int charset, int pitchAndFamily)
{
  // Masking keeps wide values out of neighbouring bits; bold with charset 0 and pitch 34 gives
  // 0x02000022.
  m_flags = OdUInt32(bold) << 25 | OdUInt32(italic) << 24 | OdUInt32(charset & 0xFF) << 8 |
            OdUInt32(pitchAndFamily & 0xFF);
}
