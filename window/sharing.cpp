#include "sharing.h"

#include "units.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace orvex {
QImage pictureImage(const PaintPicture& paint, qreal scale)
{
    const QSize size(int(std::ceil(kAreaWidth * scale)), int(std::ceil(kAreaHeight * scale)));
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    // Printed at its own size, as on the screen: 96 design pixels to the inch.
    const int dotsPerMetre = int(std::lround(96 * scale / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

QMimeData* wordsAndPicture(const QString& words, const QImage& picture)
{
    auto* data = new QMimeData;
    data->setText(words);
    data->setImageData(picture);
    return data;
}

SavedAs savedAs(const QString& fileName)
{
    return QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
               ? SavedAs::Page
               : SavedAs::Image;
}

QString savePicture(const QString& fileName, const PaintPicture& paint, qreal scale,
                    const QPageLayout& pageLayout, const QString& title)
{
    QByteArray page;
    QByteArray format;
    if (savedAs(fileName) == SavedAs::Page) {
        page = pagePdf(pageLayout, paint, title);
        if (page.isEmpty())
            return QCoreApplication::translate("orvex::Sharing", "The page could not be drawn.");
    } else {
        format = QFileInfo(fileName).suffix().toLower().toLatin1();
        if (format.isEmpty())
            format = "png";
        if (!QImageWriter::supportedImageFormats().contains(format))
            return QCoreApplication::translate(
                       "orvex::Sharing",
                       "Pictures are saved as PNG (.png) or PDF (.pdf), not as .%1.")
                .arg(QString::fromLatin1(format));
    }
    // Saved over a regular file or where none is, never over a device, a pipe, a socket or a
    // folder, nor through a link to one: QSaveFile would put a regular file in its place (as
    // root, in place of a device).
    if (const QFileInfo target(fileName); target.exists() && !target.isFile())
        return QCoreApplication::translate("orvex::Sharing",
                                           "It is no regular file (a device, a pipe or a folder): "
                                           "the picture is not written over it.");
    // Written aside and put in place at the end: a failure leaves any older file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (format.isEmpty()) {
        if (file.write(page) != page.size())
            return file.errorString();
    } else {
        QImageWriter writer(&file, format);
        if (!writer.write(pictureImage(paint, scale))) {
            file.cancelWriting();
            return writer.errorString();
        }
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

QString suggestedFileName(const QString& shown)
{
    // Dots go too: "3.3v" would otherwise read as the file's type. Letters of every script
    // stay, with their accents: "orvex-moja-płyta", "orvex-моя-плата".
    QString name = QStringLiteral("orvex");
    bool gap = true;
    for (const QChar c : shown.toLower().normalized(QString::NormalizationForm_C)) {
        if (c.isLetterOrNumber() || c.isMark() || c.isSurrogate()) {
            if (gap)
                name += QLatin1Char('-');
            name += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

void savePictureAs(QWidget* window, const QString& suggested,
                   const std::function<PaintPicture()>& capture, qreal scale,
                   const QPageLayout& pageLayout, const QString& title)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    auto* dialog = new QFileDialog(
        window, QCoreApplication::translate("orvex::Sharing", "Save Picture As"), folder);
    dialog->setObjectName(QStringLiteral("savePicture"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const QStringList filters = {
        QCoreApplication::translate("orvex::Sharing", "PNG image (*.png)"),
        QCoreApplication::translate("orvex::Sharing", "PDF page, as printed (*.pdf)")};
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(QStringLiteral("png"));
    // A name typed without an ending takes the type chosen in the dialog.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog,
                     [dialog, filters](const QString& f) {
                         dialog->setDefaultSuffix(f == filters.at(1) ? QStringLiteral("pdf")
                                                                     : QStringLiteral("png"));
                     });
    dialog->selectFile(suggested);
    QObject::connect(
        dialog, &QFileDialog::fileSelected, window,
        [window, capture, scale, pageLayout, title](const QString& fileName) {
            const QString failure = savePicture(fileName, capture(), scale, pageLayout, title);
            if (failure.isEmpty())
                return;
            auto* box = new QMessageBox(
                QMessageBox::Warning,
                QCoreApplication::translate("orvex::Sharing", "%1 - Save Picture").arg(title),
                QCoreApplication::translate("orvex::Sharing",
                                            "The picture could not be saved as %1.\n\n%2")
                    .arg(QDir::toNativeSeparators(fileName), failure),
                QMessageBox::Ok, window);
            // The file name and the system's words are data, never markup.
            box->setTextFormat(Qt::PlainText);
            box->setObjectName(QStringLiteral("saveFailure"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
    dialog->open();
}

} // namespace orvex
