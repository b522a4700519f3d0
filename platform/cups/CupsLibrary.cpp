#include "platform/cups/CupsLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace vantrel {
namespace {

template <typename Function> bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CupsLibrary> Load()
{
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    CupsLibrary cups{};
    const bool complete =
        Find(library, "cupsGetNamedDest", cups.getNamedDest) &&
        Find(library, "cupsFreeDests", cups.freeDests) &&
        Find(library, "cupsCopyDestInfo", cups.copyDestInfo) &&
        Find(library, "cupsFreeDestInfo", cups.freeDestInfo) &&
        Find(library, "cupsGetDestMediaDefault", cups.getDestMediaDefault) &&
        Find(library, "cupsLastErrorString", cups.lastErrorString) &&
        Find(library, "cupsServer", cups.server) && Find(library, "ippPort", cups.port) &&
        Find(library, "cupsEncryption", cups.encryption) && Find(library, "httpConnect2", cups.connect) &&
        Find(library, "httpClose", cups.close) && Find(library, "cupsCreateJob", cups.createJob) &&
        Find(library, "cupsStartDocument", cups.startDocument) &&
        Find(library, "cupsWriteRequestData", cups.writeRequestData) &&
        Find(library, "cupsFinishDocument", cups.finishDocument) &&
        Find(library, "cupsCancelJob2", cups.cancelJob);
    if (!complete) {
        dlclose(library);
        return std::nullopt;
    }
    // Kept loaded for the rest of the run.
    return cups;
}

} // namespace

const CupsLibrary* LoadCups()
{
    static const std::optional<CupsLibrary> cups = Load();
    return cups ? &*cups : nullptr;
}

} // namespace vantrel
