#pragma once

#include <QString>

#include <string>

namespace vantrel {

inline QString ToQString(const std::string& text)
{
    return QString::fromStdString(text);
}

// The program writes line breaks as CR LF and LF CR alike; on screen each
// pair, and a lone CR or LF, is one break.
QString WithPlainLineBreaks(const std::string& text);

} // namespace vantrel
