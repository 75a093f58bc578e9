#pragma once

// A display that does not answer, told in one line.

#include "qtoptions.h"
#include "translations.h"

namespace orvex {

/// While it lives, a failure of the application to reach its display (which Qt reports with
/// an abort) ends the program instead with one line naming the display that was tried (from
/// the variables it started with, or Qt's -display and -platform among `arguments`), and the
/// status `kNoDisplay`; Qt's own messages on the way are held back, and passed on once the
/// display answers. Make it before the application, and end it once the application stands.
class DisplayFailureReport
{
public:
    DisplayFailureReport(const SplitArguments& arguments, const Translations& translations);
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;

    /// The application has its display: messages go where they went before.
    void connected();

private:
    bool m_installed = false;
};

} // namespace orvex
