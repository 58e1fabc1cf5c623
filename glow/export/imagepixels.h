#pragma once

#include <QRgb>
#include <QString>

#include <vector>

class QImage;

// Picture files of the result-file export.

// Loads a picture file into a new buffer of width * height bytes, rows joined
// without gaps. An 8-bit picture gives its bytes as stored (grey levels, or
// palette indices); a picture of any other depth is converted to 8-bit grey
// first, so that the buffer always holds one byte per pixel. False, with
// width and height 0 and an empty buffer, when the file does not load.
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
