#pragma once

#include <QRgb>
#include <QString>

#include <vector>

class QImage;

// Picture files of the result-file export.

// Whether the picture's bytes are its grey levels, so that the analysis
// reads them as they are stored: an 8-bit grey picture, or an indexed one
// whose colour k is the grey k (the ramp the camera's pictures carry; a
// picture without colours counts as one).
bool picturePixelsAreGreys(const QImage &picture);
// The picture in the form the analysis reads: itself when its bytes are its
// greys, else turned 8-bit grey, an indexed picture by the grey of each
// pixel's colour (a null picture stays null).
QImage pictureAsGreys(const QImage &picture);

// Loads a picture file into a new buffer of width * height bytes, rows joined
// without gaps, one grey level a pixel (pictureAsGreys). False, with width
// and height 0 and an empty buffer, when the file does not load.
bool loadImagePixels(const QString &path, std::vector<unsigned char> &pixels, int &width,
                     int &height);
// The same for a picture in memory (false for a null picture).
bool imagePixels(const QImage &picture, std::vector<unsigned char> &pixels, int &width,
                 int &height);

// Saves width x height bytes (rows of width bytes) as an 8-bit indexed PNG
// whose colour k is palette[k] made opaque. True when the file was written
// whole; otherwise error (when given) gets the reason.
bool saveIndexedPng(const QString &path, const unsigned char *pixels, int width, int height,
                    const QRgb palette[256], QString *error = nullptr);
