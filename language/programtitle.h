#pragma once

#include <QString>

namespace orvex {

/// The program's name as the user sees it: the window's title, the print job's title, the
/// title of a page saved as PDF. Set once, with the program's id and version, by the build.
inline QString programTitle()
{
    return QStringLiteral(ORVEX_TITLE);
}

} // namespace orvex
