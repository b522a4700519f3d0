#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel::fuzz {

// The input as lines, one after another; an empty text once they run out.
// It reads the input where it lies, which must outlive it.
class Lines {
public:
    explicit Lines(std::string_view input) : m_input(input) {}

    std::string Next()
    {
        if (m_position > m_input.size())
            return {};
        const std::size_t end = std::min(m_input.find('\n', m_position), m_input.size());
        std::string line(m_input.substr(m_position, end - m_position));
        m_position = end + 1;
        return line;
    }

    // Whatever is left, line breaks and all.
    std::string Rest()
    {
        if (m_position > m_input.size())
            return {};
        std::string rest(m_input.substr(m_position));
        m_position = m_input.size() + 1;
        return rest;
    }

    bool Done() const { return m_position > m_input.size(); }

private:
    std::string_view m_input;
    std::size_t m_position = 0;
};

} // namespace vantrel::fuzz
