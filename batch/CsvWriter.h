#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace vantrel::batch {

// Writes RFC 4180 records, one line each, ended by LF. A field is quoted
// (by libcsv) only when it must be: when it holds a comma, a quote or a
// line break, or starts or ends with a blank that a reader might trim.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& out) : m_out(out) {}

    void Field(std::string_view text);
    void EndRecord();

private:
    std::ostream& m_out;
    std::string m_record;
    bool m_firstField = true;
};

} // namespace vantrel::batch
