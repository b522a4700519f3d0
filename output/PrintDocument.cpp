#include "output/PrintDocument.h"

#include "text/NumberText.h"
#include "text/PrintText.h"
#include "text/Translation.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace vantrel {

PrintItem PrintedNumber(float value)
{
    return NumberText(value) + " ";
}

PrintItem PrintedNumber(double value)
{
    return NumberText(value) + " ";
}

PrintItem PrintedNumber(std::int16_t value)
{
    return NumberText(value) + " ";
}

PrintItem PrintedNumber(std::optional<float> value)
{
    return NumberText(value) + " ";
}

PrintItem PrintedNumber(std::optional<double> value)
{
    return (value ? NumberText(*value) : NoValueShown()) + " ";
}

void PrintDocument::Print(std::span<const PrintItem> items, LineEnd end)
{
    m_open = true;
    for (const PrintItem& item : items) {
        if (item.nextZone) {
            const std::size_t zoneStart = (m_column / ZoneWidth + 1) * ZoneWidth;
            m_line.append(zoneStart - m_column, ' ');
            m_column = zoneStart;
            continue;
        }
        Append(item.text);
    }
    if (end == LineEnd::Break)
        BreakLine();
}

// Splits the text at its line breaks, each CR LF or LF CR pair counting once.
void PrintDocument::Append(std::string_view text)
{
    std::size_t begin = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        const char byte = text[position];
        if (byte != '\r' && byte != '\n')
            continue;
        AppendChunk(text.substr(begin, position - begin));
        BreakLine();
        const char partner = byte == '\r' ? '\n' : '\r';
        if (position + 1 < text.size() && text[position + 1] == partner)
            ++position;
        begin = position + 1;
    }
    AppendChunk(text.substr(begin));
}

void PrintDocument::AppendChunk(std::string_view chunk)
{
    const std::string printable = PrintableText(chunk, m_column);
    m_line += printable;
    m_column += TextColumns(printable);
}

void PrintDocument::BreakLine()
{
    m_lines.push_back(std::exchange(m_line, {}));
    m_column = 0;
}

namespace {

// "Estimation report, additional notes and customer letter – ACME LTD".
std::string JobTitle(const std::vector<std::string>& printOuts, const std::string& customer)
{
    std::string title;
    for (std::size_t at = 0; at < printOuts.size(); ++at)
        title += (at == 0                      ? ""
                  : at + 1 == printOuts.size() ? Tr("PrintDocument", " and ")
                                               : ", ") +
                 printOuts[at];
    if (title.empty())
        title = Tr("PrintDocument", "print-out");
    title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return customer.empty() ? title : title + " \u2013 " + customer;
}

} // namespace

void PrintDocument::Holds(std::string_view printOut, std::string_view customer)
{
    if (std::ranges::find(m_printOuts, printOut) == m_printOuts.end())
        m_printOuts.emplace_back(printOut);
    if (!customer.empty())
        m_customer = customer;
}

std::optional<PrintOutcome> PrintDocument::End()
{
    if (!m_open)
        return std::nullopt;
    if (!m_line.empty())
        BreakLine();
    const std::vector<std::string> lines = std::exchange(m_lines, {});
    m_open = false;
    return m_printer.PrintLines(lines,
                                JobTitle(std::exchange(m_printOuts, {}), std::exchange(m_customer, {})));
}

} // namespace vantrel
