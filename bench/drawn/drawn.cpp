// Draws what a user sees of the window, for comparing two builds pixel for pixel
// (bench/samepixels.sh): the window as shown (at the screen's scale, QT_SCALE_FACTOR) with the
// first processor's jumpers, the same after choosing the last processor, and the window's picture
// on a PDF page at its own size (96 design pixels to the inch).
//
//   drawn OUTDIR      writes OUTDIR/start.png, OUTDIR/last.png and OUTDIR/page.pdf

#include "orvexwindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    orvex::OrvexWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    if (!window.grab().toImage().save(out.filePath(QStringLiteral("start.png"))))
        return 1;
    auto* list = window.findChild<QComboBox*>(QStringLiteral("cbocpu"));
    list->setCurrentIndex(list->count() - 1);
    if (!window.grab().toImage().save(out.filePath(QStringLiteral("last.png"))))
        return 1;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(out.filePath(QStringLiteral("page.pdf")));
    QPainter painter;
    if (!painter.begin(&printer))
        return 1;
    painter.scale(printer.resolution() / 96.0, printer.resolution() / 96.0);
    window.paintPicture(painter);
    return painter.end() ? 0 : 1;
}
