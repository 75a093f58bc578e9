#include "echoed.h"

namespace orvex {

namespace {

// Longest stretch of a user's words a message repeats: a whole screen line with the rest of it.
constexpr qsizetype kMostEchoed = 60;

} // namespace

QString echoed(const QString& words)
{
    QString out;
    qsizetype shown = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QChar c = words.at(i);
        QString piece;
        if (c == QLatin1Char('\n'))
            piece = QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            piece = QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            piece = QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            piece = QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            piece = QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else if (c.isHighSurrogate() && i + 1 < words.size())
            piece = words.mid(i++, 2); // one character in two halves: never cut between them
        else
            piece = c;
        if (shown + 1 > kMostEchoed) {
            out += QChar(0x2026);
            break;
        }
        out += piece;
        ++shown;
    }
    return out;
}

QString echoed(std::string_view words)
{
    return echoed(QString::fromLocal8Bit(words.data(), qsizetype(words.size())));
}

} // namespace orvex
