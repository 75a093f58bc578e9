#include "commandline.h"
#include "fonts.h"
#include "orvexwindow.h"

#include <QApplication>

#include <cstring>

namespace {

// The desktop entry's id (ORVEX_APP_ID): on Wayland, the window's app id. On X11, Qt writes
// WM_CLASS as the program file's name and the application name (ORVEX_WM_CLASS), which the
// entry's StartupWMClass names.
constexpr char kDesktopId[] = ORVEX_APP_ID;
constexpr char kWmClass[] = ORVEX_WM_CLASS;

// The user named a platform: in QT_QPA_PLATFORM, or with Qt's own -platform argument.
bool platformChosen(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help, --version, --list, --show and --identify, a wrong command line and a missing display
    // are answered before the application looks for a display.
    // The user's language, for the command line and the window: loaded once, from the
    // program's resources and Qt's translations (nothing to load for English).
    orvex::Translations translations;
    if (const std::optional<int> status = orvex::runCommandLine(argc, argv, translations))
        return *status;
    orvex::DisplayFailureReport noDisplay(argc, argv, translations);

    // Qt prefers native Wayland whenever a compositor answers, even beside X11 (XWayland).
    // There the compositor places the window where it likes and Qt draws a title bar of its
    // own, with minimise and maximise: the board's fixed frame and its centring are lost.
    // So where X11 is at hand too, open through it, with Wayland as the fallback should the X
    // server not answer, where a compositor is named too; a platform the user chose wins. Only
    // the environment is read here.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && !platformChosen(argc, argv))
        qputenv("QT_QPA_PLATFORM",
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
    // Before any window exists: Qt takes the Wayland app id from it when the window is made.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));

    // Reading the font configuration takes a few milliseconds; the application's constructor
    // meanwhile mostly waits for the display: read it ahead, on a second core.
    orvex::readFontConfigurationAhead();
    QApplication app(argc, argv);
    noDisplay.connected();
    translations.install();
    QApplication::setApplicationName(QString::fromLatin1(kWmClass));
    orvex::OrvexWindow window;
    window.show();
    return QApplication::exec();
}
