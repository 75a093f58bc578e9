#include "printing.h"

#include "units.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace orvex {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("orvex::OrvexWindow", text);
}

} // namespace

bool printPicture(QPrinter& printer, const PaintPicture& paint, QString* error)
{
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = tr("The printer could not be opened.");
        return false;
    }
    // At the window's own size if the page takes it, else scaled down to fit one page.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double natural = printer.resolution() / 96.0;
    const double scale =
        std::min({natural, page.width() / kAreaWidth, page.height() / kAreaHeight});
    // Centred across the printable width, at the top of the page.
    painter.translate((page.width() - kAreaWidth * scale) / 2, 0);
    painter.scale(scale, scale);
    paint(painter);
    painter.end();
    return true;
}

} // namespace orvex

bool orvexPrintOnDefaultPrinter(const QString& docName, const orvex::PaintPicture& paint,
                                QString* error)
{
    using orvex::tr;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        *error = tr("No printer is installed, or the print service is not running.");
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(docName);
    // Without a usable queue Qt quietly falls back to writing a PDF nowhere.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid()) {
        *error = tr("The printer \"%1\" cannot be used.").arg(info.printerName());
        return false;
    }
    return orvex::printPicture(printer, paint, error);
}
