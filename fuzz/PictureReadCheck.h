#pragma once

#include <QByteArray>

#include <string>

// Takes any bytes as a picture chosen for "Bild importieren", through
// ReadGreyPictureBytes (every format the import dialog offers: PNG, GIF,
// JPEG, BMP, SVG and SVGZ, ICO, PBM, PGM, PPM, XBM, XPM), and checks what
// must hold for any bytes:
// - the reading ends within its limit of processor time, however hard the
//   bytes make it work;
// - taken, it gives 1 to 10 000 pictures, none empty, each as many grey
//   pixels as its size says, all of them within the limit of decoded bytes,
//   each shown 10 to 60 000 ms, and the first and the last fit onto the
//   board;
// - refused, it gives no picture and a message that names the file.
// Reads within 1 MiB and 300 ms, so that a fuzzer's time and memory catch
// any work the limits do not bound. Needs a QGuiApplication (an SVG draws
// text). Empty when all holds; otherwise the first thing that did not.
std::string CheckPictureBytes(const QByteArray& bytes);
