#include "batch/LayerCache.h"

namespace vantrel::batch {

std::shared_ptr<const LayerPattern> LayerCache::Held(const Key& key)
{
    const auto found = m_layers.find(key);
    if (found == m_layers.end())
        return nullptr;
    m_recent.splice(m_recent.begin(), m_recent, found->second);
    return found->second->second;
}

std::shared_ptr<const LayerPattern> LayerCache::Layer(std::optional<std::array<int, 2>> footprint,
                                                      PalletSize pallet, int overhang)
{
    const std::array<int, 2> size = footprint.value_or(std::array<int, 2>{0, 0});
    const Key key{size[0], size[1], pallet.length, pallet.width, LimitedOverhang(overhang)};
    {
        const std::lock_guard lock(m_mutex);
        if (std::shared_ptr<const LayerPattern> held = Held(key))
            return held;
    }
    auto layer = std::make_shared<const LayerPattern>(CalcLoadLayer(footprint, pallet, overhang));
    const std::lock_guard lock(m_mutex);
    // Another row may have worked the same layer out meanwhile.
    if (std::shared_ptr<const LayerPattern> held = Held(key))
        return held;
    m_recent.emplace_front(key, layer);
    m_layers.emplace(key, m_recent.begin());
    m_held += layer->cases.size();
    // The newest layer stays, however large it is.
    while ((m_held > m_bound.cases || m_recent.size() > m_bound.layers) && m_recent.size() > 1) {
        const auto& [oldest, held] = m_recent.back();
        m_held -= held->cases.size();
        m_layers.erase(oldest);
        m_recent.pop_back();
    }
    return layer;
}

std::size_t LayerCache::HeldCases() const
{
    const std::lock_guard lock(m_mutex);
    return m_held;
}

std::size_t LayerCache::HeldLayers() const
{
    const std::lock_guard lock(m_mutex);
    return m_recent.size();
}

} // namespace vantrel::batch
