#pragma once

// A baseline JPEG (JFIF) encoder with full-resolution colour (YCbCr 4:4:4) and the standard
// Huffman tables. Qt's own JPEG writer always halves the colour resolution in both directions,
// which turns thin coloured lines (the slip's one-pixel red box borders) into a brownish smear;
// keeping every colour sample keeps them crisp at little extra size.

#include <QByteArray>
#include <QImage>

namespace makeslip {

// The image (any format; alpha is dropped) as a JPEG file's bytes. Quality 1 to 100 scales the
// standard quantisation tables as libjpeg does. The density field says 96 dots per inch.
QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace makeslip
