#pragma once

// Printing the window's picture. It lives in a module of its own, liborvexprint.so, which the
// program loads at the first Print: Qt's print support is a large library, and linking it would
// cost every start its relocations, for a command most runs never use.

#include <QString>

#include <functional>

class QPainter;
class QPrinter;

#if defined(ORVEX_PRINT_BUILDING)
#define ORVEX_PRINT_EXPORT Q_DECL_EXPORT
#else
#define ORVEX_PRINT_EXPORT Q_DECL_IMPORT
#endif

namespace orvex {

/// Paints the picture into a painter whose unit is one design pixel.
using PaintPicture = std::function<void(QPainter&)>;

/// Prints the picture (kAreaWidth x kAreaHeight design pixels) on `printer`: at its own size
/// if the page takes it, else scaled down to fit one page, centred across the printable width
/// at the top. False with `error` set when the printer cannot be opened.
ORVEX_PRINT_EXPORT bool printPicture(QPrinter& printer, const PaintPicture& paint, QString* error);

} // namespace orvex

/// Prints the picture on the default printer as the document `docName`. False with `error` set
/// to what the user is told when there is no printer, it cannot be used or not be opened. The
/// program finds this by name (kPrintEntry) in the module it loads.
extern "C" ORVEX_PRINT_EXPORT bool orvexPrintOnDefaultPrinter(const QString& docName,
                                                              const orvex::PaintPicture& paint,
                                                              QString* error);

namespace orvex {
inline constexpr char kPrintModule[] = "liborvexprint.so";
inline constexpr char kPrintEntry[] = "orvexPrintOnDefaultPrinter";
} // namespace orvex
