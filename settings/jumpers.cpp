/*
 * Colours the driven pin marks for the processor selected in a list, going from selected index to
 * entry tag, setting number and pin states; any empty step returns early, before a mark is
 * written. Also lists possible caps, names pins and finds marks.
 */
#include "jumpers.h"

namespace orvex {

std::vector<Caps> AllCaps(Jumper j)
{
    std::vector<Caps> all;
    // Tries every bit pattern of places: a three-pin jumper gives 0 to 3, and 0b11 fails because
    // both caps share pin 2.
    for (unsigned v = 0; v < (1U << CapPlaces(j).size()); ++v)
        if (const Caps c{static_cast<std::uint8_t>(v)}; IsPossible(j, c))
            all.push_back(c);
    return all;
}

std::string PinName(const PinMark& m)
{
    if (KindOf(m.jumper) == JumperKind::Rows)
        return {static_cast<char>('A' + m.pin / 2), static_cast<char>('1' + m.pin % 2)};
    return std::to_string(m.pin + 1);
}

const PinMark* FindPinMark(std::string_view name)
{
    for (const PinMark& m : AllPinMarks)
        if (m.name == name)
            return &m;
    return nullptr;
}

ShowResult ShowJumpers(JumperView& view)
{
    // Read afresh every time: the list is the only record of the choice.
    const std::optional<std::int32_t> tag = view.entryTag(view.selectedIndex());
    if (!tag)
        return ShowResult::NoEntry;
    const std::optional<int> setting = GetSettingNumber(*tag);
    if (!setting)
        return ShowResult::TagOverflow;
    const std::optional<PinStates> states = GetPinStates(*setting);
    if (!states)
        return ShowResult::NoRow;
    for (std::size_t i = 0; i < kPinCount; ++i)
        view.setPinFill(PinOrder[i].name,
                        (*states)[i] == PinState::Closed ? kClosedColour : kOpenColour);
    return ShowResult::Shown;
}

} // namespace orvex
