#include "reading.h"

#include "catalogue.h"

#include <algorithm>

namespace orvex {
namespace {

// Every setting of the chart reads back whole: each jumper in a state a cap can leave it in,
// and its pins drawn again exactly as the chart has them.
constexpr bool everySettingReadsWhole()
{
    for (int setting = 1; setting <= kSettingCount; ++setting) {
        const BoardReading r = *ReadingOfSetting(setting);
        for (const std::optional<Caps>& c : r.caps)
            if (!c)
                return false;
        if (PinsOf(r) != *GetPinStates(setting) || ReadingOfMarks(MarksOf(r)) != r)
            return false;
    }
    return true;
}
static_assert(everySettingReadsWhole(),
              "every settings row must be caps on whole places: a three-pin jumper on 1-2 or "
              "2-3, JP9's rows and JP1's pairs capped whole");

// The fixed marks drawn from the fixed caps are the drawing's own: JP4 on 1-2, JP11 and row F
// of JP9 bare.
constexpr bool fixedMarksAsDrawn()
{
    const MarkStates marks = MarksOf(*ReadingOfSetting(1));
    for (std::size_t i = kPinCount; i < AllPinMarks.size(); ++i) {
        const bool capped = AllPinMarks[i].jumper == Jumper::JP4 && AllPinMarks[i].pin < 2;
        if ((marks[i] == PinState::Closed) != capped)
            return false;
    }
    return true;
}
static_assert(fixedMarksAsDrawn());

} // namespace

BoardReading ReadingOfEntry(std::size_t index)
{
    // Every catalogue tag selects a row (checked beside the catalogue).
    return *ReadingOfSetting(CpuCatalogue.at(index).tag / 100);
}

Identification Identify(const BoardReading& r)
{
    Identification id;
    for (Jumper j : AllJumpers)
        if (IsFixed(j) && r[j] && *r[j] != FixedCaps(j))
            id.fixedDifferences.push_back({j, *r[j], FixedCaps(j)});

    // The distance from an entry is the number of driven jumpers read whose caps differ.
    std::vector<Candidate> all;
    for (std::size_t entry = 0; entry < kCpuCount; ++entry) {
        const BoardReading want = ReadingOfEntry(entry);
        Candidate c{entry, {}};
        for (Jumper j : AllJumpers)
            if (!IsFixed(j) && r[j] && *r[j] != *want[j])
                c.differences.push_back({j, *r[j], *want[j]});
        if (c.differences.empty())
            id.matches.push_back(entry);
        all.push_back(std::move(c));
    }
    if (!id.matches.empty())
        return id;
    const auto fewest = std::min_element(all.begin(), all.end(), [](const auto& a, const auto& b) {
                            return a.differences.size() < b.differences.size();
                        })->differences.size();
    std::copy_if(all.begin(), all.end(), std::back_inserter(id.nearest),
                 [&](const Candidate& c) { return c.differences.size() == fewest; });
    return id;
}

std::vector<Move> MovesTo(const BoardReading& r, std::size_t entry)
{
    const BoardReading want = ReadingOfEntry(entry);
    std::vector<Move> moves;
    for (Jumper j : AllJumpers)
        if (r[j] != want[j] && (r[j] || !IsFixed(j)))
            moves.push_back({j, r[j], *want[j]});
    return moves;
}

} // namespace orvex
