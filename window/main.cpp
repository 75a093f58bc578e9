#include "commandline.h"
#include "displayfailure.h"
#include "fonts.h"
#include "orvexwindow.h"

#include <QApplication>

namespace {

// The desktop entry's id (ORVEX_APP_ID): on Wayland, the window's app id. On X11, Qt writes
// WM_CLASS as the program file's name and the application name (ORVEX_WM_CLASS), which the
// entry's StartupWMClass names.
constexpr char kDesktopId[] = ORVEX_APP_ID;
constexpr char kWmClass[] = ORVEX_WM_CLASS;

} // namespace

int main(int argc, char* argv[])
{
    // The one place the version is held at run time; --version and the window read it there.
    QCoreApplication::setApplicationVersion(QStringLiteral(ORVEX_VERSION));
    // The user's language, for the command line and the window: loaded once, from the
    // program's resources and Qt's translations (nothing to load for English).
    orvex::Translations translations;
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const orvex::Request request = orvex::readCommandLine(arguments);
    // --help, --version, --list, --show and --identify, a wrong command line and a missing
    // display are answered without a display, by an application of its own that holds the
    // user's language (and gives the help's usage line the program's name as started).
    if (!request.opensWindow()) {
        QCoreApplication app(argc, argv);
        translations.install();
        return orvex::answerCommandLine(request, translations);
    }
    orvex::DisplayFailureReport noDisplay(request.arguments, translations);

    // Qt prefers native Wayland whenever a compositor answers, even beside X11 (XWayland).
    // There the compositor places the window where it likes and Qt draws a title bar of its
    // own, with minimise and maximise: the board's fixed frame and its centring are lost.
    // So where X11 is at hand too, open through it, with Wayland as the fallback should the X
    // server not answer, where a compositor is named too; a platform the user chose wins. Only
    // the environment is read here.
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && !request.arguments.qtValue("platform"))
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
