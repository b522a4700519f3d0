#pragma once

#include "board/PalletLoad.h"

#include <array>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <utility>

namespace vantrel::batch {

// The layers of a list, each worked out once for every footprint, pallet
// and overhang while it is among the recent ones: a list of one product in
// many conditions works one layer out. The layers held are bounded in
// number and by their cases in all, the least recently used going first,
// so that a list of a million different cases runs in the memory of a
// short one. Rows worked out side by side share it: a layer is worked out
// outside the lock, and kept once.
struct LayerCacheBound {
    std::size_t layers = 1024;
    std::size_t cases = std::size_t{1} << 20; // about 12 MB
};

class LayerCache {
public:
    explicit LayerCache(LayerCacheBound bound = {}) : m_bound(bound) {}

    // The layer, which lives on for its holder after the cache lets it go.
    std::shared_ptr<const LayerPattern> Layer(std::optional<std::array<int, 2>> footprint, PalletSize pallet,
                                              int overhang);

    // The cases of all the layers held.
    std::size_t HeldCases() const;
    std::size_t HeldLayers() const;

private:
    using Key = std::tuple<int, int, int, int, int>;
    // The most recently used first.
    using Recent = std::list<std::pair<Key, std::shared_ptr<const LayerPattern>>>;

    std::shared_ptr<const LayerPattern> Held(const Key& key);

    LayerCacheBound m_bound;
    mutable std::mutex m_mutex;
    std::size_t m_held = 0;
    Recent m_recent;
    std::map<Key, Recent::iterator> m_layers;
};

} // namespace vantrel::batch
