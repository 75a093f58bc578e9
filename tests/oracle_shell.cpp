// Prints the tests' transcription of the board's chart (boardpoints.h) as bash assignments,
// so that the end-to-end scripts check against the same chart as the other tests.

#include "boardpoints.h"

#include <cstdio>

using namespace boardpoints;

int main()
{
    // Pin marks in the order in which the settings rows list them: name, left, top, size (twips).
    std::printf("PIN_MARKS=(\n");
    for (const char* name : kDriven) {
        const Mark& m = mark(QString::fromLatin1(name));
        std::printf("    \"%s %d %d %d\"\n", m.name, m.left, m.top, m.size);
    }
    std::printf(")\n");
    // The marks no setting changes, with their one state (C closed, O open).
    std::printf("FIXED_MARKS=(\n");
    for (const FixedMark& f : kFixed) {
        const Mark& m = mark(QString::fromLatin1(f.name));
        std::printf("    \"%s %d %d %d %c\"\n", m.name, m.left, m.top, m.size,
                    f.colour == 0xFF808080 ? 'C' : 'O');
    }
    std::printf(")\n");
    std::printf("SETTING_ROWS=(\n");
    for (std::size_t s = 1; s < kSettingRows.size(); ++s)
        std::printf("    [%zu]=\"%s\"\n", s, kSettingRows[s]);
    std::printf(")\n");
    std::printf("ENTRY_SETTING=(");
    for (int s : kEntrySetting)
        std::printf(" %d", s);
    std::printf(" )\nFIRST_ENTRY=%d\n", kFirstEntry);
    return 0;
}
