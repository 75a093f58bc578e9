#include "words.h"

#include "reading.h"

#include <algorithm>
#include <charconv>

namespace orvex {
namespace {

constexpr std::string_view kSpaces = " \t\n\r\f\v";

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::vector<std::string> lowerWords(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(kSpaces, pos)) != std::string_view::npos) {
        const std::size_t end = std::min(text.find_first_of(kSpaces, pos), text.size());
        std::string word(text.substr(pos, end - pos));
        std::transform(word.begin(), word.end(), word.begin(), lower);
        words.push_back(std::move(word));
        pos = end;
    }
    return words;
}

// Every word of the query lies inside some word of the name.
bool nameHolds(const std::vector<std::string>& nameWords, const std::vector<std::string>& query)
{
    return std::all_of(query.begin(), query.end(), [&](const std::string& q) {
        return std::any_of(nameWords.begin(), nameWords.end(),
                           [&](const std::string& w) { return w.find(q) != std::string::npos; });
    });
}

} // namespace

std::string_view ProcessorName(std::string_view listText)
{
    const std::size_t first = listText.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return listText.substr(first, listText.find_last_not_of(' ') - first + 1);
}

std::optional<std::string> SettingInWords(std::string_view listText, std::int32_t tag,
                                          const Vocabulary& v)
{
    const std::optional<int> setting = GetSettingNumber(tag);
    const std::optional<BoardReading> reading = setting ? ReadingOfSetting(*setting) : std::nullopt;
    if (!reading)
        return std::nullopt;
    std::string text(ProcessorName(listText));
    text += '\n';
    return text + ReadingAsLines(*reading, v);
}

std::string ProcessorInWords(std::size_t index, const Vocabulary& v)
{
    const CpuEntry& entry = CpuCatalogue.at(index);
    // Every catalogue tag selects a row (checked beside the catalogue).
    return *SettingInWords(entry.text, entry.tag, v);
}

WhichResult FindProcessor(std::string_view which)
{
    const std::size_t first = which.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {WhichOutcome::Nothing, {}};
    const std::string_view trimmed =
        which.substr(first, which.find_last_not_of(kSpaces) - first + 1);

    // A number: all digits, counted from 1 as the list is numbered.
    if (std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::size_t number = 0;
        const auto [end, error] =
            std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
        if (error != std::errc() || end != trimmed.data() + trimmed.size() || number < 1
            || number > kCpuCount)
            return {WhichOutcome::BadNumber, {}};
        return {WhichOutcome::Found, {number - 1}};
    }

    const std::vector<std::string> query = lowerWords(trimmed);
    std::vector<std::size_t> matches;
    for (std::size_t i = 0; i < kCpuCount; ++i)
        if (nameHolds(lowerWords(CpuCatalogue[i].text), query))
            matches.push_back(i);
    if (matches.empty())
        return {WhichOutcome::NoMatch, {}};
    if (matches.size() > 1)
        return {WhichOutcome::Several, std::move(matches)};
    return {WhichOutcome::Found, std::move(matches)};
}

} // namespace orvex
