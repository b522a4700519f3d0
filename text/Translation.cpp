#include "text/Translation.h"

#include <utility>

namespace vantrel {
namespace {

// Set at start-up, before any thread or window that could read it.
Translation& Installed()
{
    static Translation installed;
    return installed;
}

} // namespace

void InstallTranslation(Translation translation)
{
    Installed() = std::move(translation);
}

std::string Tr(const char* context, const char* source)
{
    const Translation& installed = Installed();
    return installed ? installed(context, source) : std::string(source);
}

std::string WithArgs(std::string text, std::initializer_list<std::string_view> args)
{
    int number = 1;
    for (const std::string_view arg : args) {
        const std::string marker = "%" + std::to_string(number++);
        if (const std::size_t at = text.find(marker); at != std::string::npos)
            text.replace(at, marker.size(), arg);
    }
    return text;
}

} // namespace vantrel
