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

} // namespace vantrel
