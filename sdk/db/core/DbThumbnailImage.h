// The preview a drawing file carries, without opening the drawing.
#pragma once
#include "SdkExport.h"
#include "root/OdArray.h"

class OdStreamBuf;

// The parts a preview may come in; a file fills at most one.
struct OdThumbnailImage
{
  OdBinaryData header;
  OdBinaryData bmp; // a device-independent bitmap: information header, colours, pixels
  OdBinaryData wmf;
  OdBinaryData png;
};

// The preview of the drawing in the stream, read from its start: the
// bytes of a DXF file's THUMBNAILIMAGE section go to the PNG part when they
// begin with the PNG signature, else to the BMP part. A DWG file, and a DXF
// file without the section, leave the thumbnail as it was. Throws
// OdError(eDxfSyntax) for a section whose byte count (group 90) is missing
// or disagrees with its data, or whose data is no hexadecimal text,
// eEndOfFile for a section cut short and eNotSupported for a stream that is
// no drawing.
SDK_EXPORT void odDbGetPreviewBitmap(OdStreamBuf* pStreamBuf, OdThumbnailImage* pThumbnail);
