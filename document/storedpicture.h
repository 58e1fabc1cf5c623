#pragma once

#include <QImage>
#include <QString>

// Pictures stored in an experiment document as Base64 text of an image file
// in any format Qt reads.
namespace StoredPicture {

// Pictures larger than this on either side are refused.
constexpr int MaxSide = 16384;

// The decoded picture; a null image for an empty text, for data that does not
// decode, and for a picture whose declared size is unknown or exceeds MaxSide
// on a side (checked before the pixels are decoded). Safe on any thread.
QImage decode(const QString &base64Text);

} // namespace StoredPicture
