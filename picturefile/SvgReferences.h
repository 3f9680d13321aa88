#pragma once

#include "PictureWork.h"

#include <QByteArray>
#include <QString>

// Whether an SVG document holds all it shows. Qt's SVG reader opens by
// itself the file an <image> names, past every look at the file chosen: a
// FIFO there holds it for good, /dev/zero fills the memory. So a document
// is refused that refers to anything outside itself: an href (xlink:href
// too) or a url(...) in an attribute, a <style> or a style sheet
// instruction that is neither "#..." nor a "data:" URI, and any @import.

enum class SvgReferences { Inside, Outside, Stopped };

// Looks at the whole document as Qt's reader parses it, up to an error in
// it, where that reader stops too. Stops when `work` is stopped.
SvgReferences SvgReferencesOf(const QByteArray& document, const PictureWork& work);

// The reason for a person, as a sentence.
QString SvgRefersOutsideReason();
