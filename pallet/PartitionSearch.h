#pragma once

#include "pallet/LayerPattern.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel {

// The best layer the search finds for a pallet and every part of it that
// raster points bound: one case, two parts side by side, or a first-order
// non-guillotine cut (four blocks round a fifth), each part again the best
// layer found for it. A part's layer is worked out when a larger part first
// needs it and kept. The search sweeps the pallet first with pinwheels
// nested `SweepDepth` deep, then with pinwheels nested to any depth,
// bettering the layers the sweep kept, until the bound or the budget; at
// last every part takes the fullest layer its parts now give, of equal
// ones that of fewest blocks.
class PartitionSearch {
public:
    // Pinwheels within pinwheels of the first sweep: quick, and most layers
    // reach their bound there.
    static constexpr int SweepDepth = 3;
    // Cuts tried in the sweep, and then in the search to any depth: enough
    // for the layers of up to about 150 cases a sales office packs to end
    // in well under 200 ms. Of layers of 101 to 150 cases, one in 160
    // gains a case from the search to any depth at this budget that it
    // would not at a quarter of it. Parts worked out once a budget is
    // spent keep the layer they have.
    static constexpr std::int64_t SweepBudget = 10'000'000;
    static constexpr std::int64_t DeepBudget = 4'000'000;

    PartitionSearch(int length, int width, int l, int w);

    // About the memory the search of such a pallet takes, in bytes.
    static std::size_t Memory(int length, int width, int l, int w);

    // The largest raster point's index not beyond `length`.
    int Index(int length) const { return m_reduced[static_cast<std::size_t>(length)]; }
    // The most cases the search finds room for on part (i, j), its layer
    // then the simplest of that many found.
    int Search(int i, int j);
    // The layer found for part (i, j), its corner at (x, y).
    void Place(int i, int j, int x, int y, std::vector<CasePlacement>& cases) const;
    // No layer of part (i, j) holds more.
    int Bound(int i, int j) const { return m_parts[Cell(i, j)].bound; }
    // A bound on part (i, j) proven otherwise, where the search may stop.
    void Tighten(int i, int j, int bound);
    // The cases of the best layer of part (i, j) found so far.
    int Found(int i, int j) const { return m_parts[Cell(i, j)].value; }

private:
    // The depth of a search whose pinwheels nest without end.
    static constexpr std::int8_t AnyDepth = 127;

    // How a part of the pallet is filled.
    enum class Fill : std::uint8_t {
        Empty,
        Grid,       // cases in rows and columns all one way round, `a` 1 if crosswise
        CutAcross,  // two parts side by side along x, split at `a`
        CutAlong,   // two parts one above the other along y, split at `a`
        FiveBlocks, // a pinwheel of four blocks round a fifth (a, b, c, d)
    };

    struct Choice {
        Fill fill = Fill::Empty;
        std::int16_t a = 0, b = 0, c = 0, d = 0;
    };

    // What is known of a part, kept together as the search reads it all at
    // once.
    struct Part {
        int value = 0; // the cases of the best layer so far
        int bound = 0;
        std::int8_t depth = 0; // how deep the part has been searched
    };

    std::size_t Cell(int i, int j) const
    {
        return static_cast<std::size_t>(j) * m_stride + static_cast<std::size_t>(i);
    }
    // The cases of part (i, j) with pinwheels nested `depth` deep.
    int Value(int i, int j, int depth);
    // What Value(cell, depth) can give at most: the layer once searched that
    // deep, else the bound.
    int Ceiling(std::size_t cell, int depth) const
    {
        const Part& part = m_parts[cell];
        return part.depth >= depth ? part.value : part.bound;
    }
    void Settle(int i, int j);
    void Improve(int i, int j, int depth);

    int m_l;
    int m_w;
    std::vector<int> m_points;
    std::vector<int> m_reduced; // a length's largest raster point, by index
    std::size_t m_stride = 0;   // the parts along x, those as long as the pallet the last
    std::vector<Part> m_parts;
    std::vector<Choice> m_choice;
    std::int64_t m_work = 0;
    bool m_bettered = false; // a part bettered beyond its guillotine layer
    std::int64_t m_workLimit = 0;
};

} // namespace vantrel
