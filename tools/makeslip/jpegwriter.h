#pragma once

// The slip picture as a baseline JPEG (JFIF) file with full-resolution colour (YCbCr 4:4:4),
// encoded by libjpeg-turbo. Qt's own JPEG writer always halves the colour resolution in both
// directions, which turns thin coloured lines (the slip's one-pixel red box borders) into a
// brownish smear; keeping every colour sample keeps them crisp at little extra size.

#include <QByteArray>
#include <QImage>

namespace makeslip {

// The image (any format; alpha is dropped) as a JPEG file's bytes, quality 1 to 100, with a
// density of 96 dots per inch. Throws std::runtime_error when the encoder fails.
QByteArray encodeJpeg(const QImage& image, int quality);

} // namespace makeslip
