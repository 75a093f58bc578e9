#include "answerwords.h"

#include "catalogue.h"

#include <QCoreApplication>

namespace orvex {

std::string listLine(std::size_t entry, std::string_view gap)
{
    // Appended piece by piece: GCC 12 at -O3 warns (-Wrestrict) of a chain of + on strings.
    std::string line = std::to_string(entry + 1);
    line.append(gap);
    line.append(ProcessorName(CpuCatalogue.at(entry).text));
    return line;
}

QString answerInWords(const BoardReading& r, const Identification& found,
                      std::optional<std::size_t> fitted, const Vocabulary& v)
{
    std::string text;
    // JP4 or JP11 out of place: a warning with the answer, though no processor depends on them.
    for (const Difference& d : found.fixedDifferences)
        text += FixedDifferenceInWords(d, v) + '\n';
    for (std::size_t entry : found.matches)
        text += listLine(entry) + '\n';
    if (!found.nearest.empty()) {
        const std::size_t away = found.nearest.front().differences.size();
        // The command line's words: the context they were first translated in.
        text += (away == 1 ? QCoreApplication::translate("orvex::CommandLine",
                                                         "No processor in the chart is set this "
                                                         "way. The nearest, 1 jumper away:")
                           : QCoreApplication::translate("orvex::CommandLine",
                                                         "No processor in the chart is set this "
                                                         "way. The nearest, %n jumpers away:",
                                                         nullptr, int(away)))
                    .toStdString()
                + '\n';
        for (const Candidate& c : found.nearest) {
            text += listLine(c.entry) + '\n';
            for (const Difference& d : c.differences)
                text += "    " + DifferenceInWords(d, c.entry, v) + '\n';
        }
    }
    if (fitted)
        text += MovesInWords(r, *fitted, v);
    return QString::fromStdString(text);
}

} // namespace orvex
