#include "displayfailure.h"

#include "exitstatus.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orvex {

namespace {

const char* const kNoDisplayAnswered =
    QT_TRANSLATE_NOOP("orvex::CommandLine", "cannot open the window: no display answered (%1)");

QtMessageHandler g_previousHandler = nullptr;
std::string g_noDisplayMessage; // said in the user's language, made before the application

// A message Qt gave while it looked for the display, held until the outcome is known.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString message;
};
std::vector<HeldMessage> g_held;

void pass(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler != nullptr)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void messageWhileConnecting(QtMsgType type, const QMessageLogContext& context,
                            const QString& message)
{
    if (type == QtFatalMsg) {
        // Qt gives up when no platform could be opened; it would abort (and dump core). What
        // it said on the way (each platform it tried, each plugin it could not load) is the
        // same failure in pieces: one line says it, naming the display that was tried.
        std::fprintf(stderr, "orvex: %s\n", g_noDisplayMessage.c_str());
        std::fflush(stderr);
        std::_Exit(kNoDisplay);
    }
    const auto text = [](const char* s) { return std::string(s != nullptr ? s : ""); };
    g_held.push_back({type, text(context.file), text(context.function), text(context.category),
                      context.line, message});
}

} // namespace

DisplayFailureReport::DisplayFailureReport(const SplitArguments& arguments,
                                           const Translations& translations)
{
    g_noDisplayMessage = translations.translate("orvex::CommandLine", kNoDisplayAnswered)
                             .arg(displaysNamed(arguments, translations))
                             .toLocal8Bit()
                             .toStdString();
    g_previousHandler = qInstallMessageHandler(messageWhileConnecting);
    m_installed = true;
}

DisplayFailureReport::~DisplayFailureReport()
{
    connected();
}

void DisplayFailureReport::connected()
{
    if (!m_installed)
        return;
    qInstallMessageHandler(g_previousHandler);
    m_installed = false;
    // The display answered: what Qt said meanwhile goes where it would have gone.
    for (const HeldMessage& m : g_held)
        pass(m.type,
             QMessageLogContext(m.file.c_str(), m.line, m.function.c_str(), m.category.c_str()),
             m.message);
    g_held.clear();
}

} // namespace orvex
