#pragma once

// Sharing the window's picture: on the clipboard with its words, and saved as a file (PNG at
// the screen's scale, or PDF as the printed page).

#include "pagegeometry.h"

#include <QImage>
#include <QString>

class QMimeData;
class QWidget;

namespace orvex {

/// The picture (kAreaWidth x kAreaHeight design pixels) painted into an image of `scale`
/// image pixels to the design pixel, which carries that scale as its device pixel ratio.
QImage pictureImage(const PaintPicture& paint, qreal scale);

/// One clipboard entry holding both: a text box takes `words`, an image editor `picture`.
QMimeData* wordsAndPicture(const QString& words, const QImage& picture);

/// What a picture is saved as, by the file name's ending: ".pdf" a page, anything else an image.
enum class SavedAs { Image, Page };
SavedAs savedAs(const QString& fileName);

/// Writes the picture to `fileName`: a PDF page of `pageLayout` titled `title` (the printed
/// page), or an image at `scale` in the format its ending names (PNG, JPEG...). The file is
/// replaced whole or not at all. Returns an empty string, or why it could not be written.
QString savePicture(const QString& fileName, const PaintPicture& paint, qreal scale,
                    const QPageLayout& pageLayout, const QString& title);

/// A file name for the picture of what the board shows, e.g. "orvex-intel-pentium-133-mhz-3.3v"
/// for " INTEL PENTIUM 133 MHz (3.3v)": lower case, no spaces, nothing a file system minds.
QString suggestedFileName(const QString& shown);

/// Asks for a file name in the standard file dialog, suggesting `suggested` (no ending) in the
/// user's pictures folder, then saves the picture that `capture` takes then; a failure is told
/// in a message box, with the file name as plain text.
void savePictureAs(QWidget* window, const QString& suggested,
                   const std::function<PaintPicture()>& capture, qreal scale,
                   const QPageLayout& pageLayout, const QString& title);

} // namespace orvex
