#include "pallet/PartitionSearch.h"

#include "pallet/BlockLayers.h"
#include "pallet/LayerBound.h"
#include "pallet/RasterPoints.h"

#include <algorithm>
#include <initializer_list>

namespace vantrel {

using Area = std::int64_t;

PartitionSearch::PartitionSearch(int length, int width, int l, int w) : m_l(l), m_w(w)
{
    const int longest = std::max(length, width);
    m_points = RasterPoints(longest, l, w);
    m_reduced.assign(static_cast<std::size_t>(longest) + 1, 0);
    for (std::size_t index = 0, point = 0; index < m_reduced.size(); ++index) {
        while (point + 1 < m_points.size() && m_points[point + 1] <= static_cast<int>(index))
            ++point;
        m_reduced[index] = static_cast<int>(point);
    }
    const int across = Index(length);
    const int along = Index(width);
    // Only parts no larger than the pallet are ever asked for.
    m_stride = static_cast<std::size_t>(across) + 1;
    const std::size_t parts = m_stride * (static_cast<std::size_t>(along) + 1);
    m_parts.assign(parts, Part{});
    for (int i = 0; i <= across; ++i)
        for (int j = 0; j <= along; ++j)
            m_parts[Cell(i, j)].bound = BarnesBound(m_points[static_cast<std::size_t>(i)],
                                                    m_points[static_cast<std::size_t>(j)], l, w);
    // The whole pallet's bound is the one shown, and the search stops at
    // it: there the lines' bound is worth its time.
    m_parts[Cell(across, along)].bound = PalletBound(m_points[static_cast<std::size_t>(across)],
                                                     m_points[static_cast<std::size_t>(along)], l, w);
    // The best guillotine layer of every part, of equal ones the simplest:
    // the layer of depth 0 that deeper searches better.
    m_choice.assign(parts, Choice{});
    Settle(across, along);
}

std::size_t PartitionSearch::Memory(int length, int width, int l, int w)
{
    // What is known of every part and how it is filled; the raster points
    // are few beside them.
    return RasterPoints(length, l, w).size() * RasterPoints(width, l, w).size() *
           (sizeof(Part) + sizeof(Choice));
}

int PartitionSearch::Search(int i, int j)
{
    m_workLimit = SweepBudget;
    Value(i, j, SweepDepth);
    m_workLimit = m_work + DeepBudget;
    Value(i, j, AnyDepth);
    if (m_bettered)
        Settle(i, j);
    return m_parts[Cell(i, j)].value;
}

void PartitionSearch::Tighten(int i, int j, int bound)
{
    Part& part = m_parts[Cell(i, j)];
    part.bound = std::min(part.bound, bound);
}

int PartitionSearch::Value(int i, int j, int depth)
{
    Part& part = m_parts[Cell(i, j)];
    if (part.depth < depth) {
        Improve(i, j, depth);
        part.depth = static_cast<std::int8_t>(depth);
    }
    return part.value;
}

// A part's children have been searched at least as deep as when it chose
// them, so the layer placed holds at least as many as the part's value.
void PartitionSearch::Place(int i, int j, int x, int y, std::vector<CasePlacement>& cases) const
{
    const Choice& choice = m_choice[Cell(i, j)];
    const int across = m_points[static_cast<std::size_t>(i)];
    const int along = m_points[static_cast<std::size_t>(j)];
    switch (choice.fill) {
    case Fill::Empty:
        return;
    case Fill::Grid:
        Grid(x, y, across, along, m_l, m_w, choice.a != 0, cases);
        return;
    case Fill::CutAcross:
        Place(Index(choice.a), j, x, y, cases);
        Place(Index(across - choice.a), j, x + choice.a, y, cases);
        return;
    case Fill::CutAlong:
        Place(i, Index(choice.a), x, y, cases);
        Place(i, Index(along - choice.a), x, y + choice.a, cases);
        return;
    case Fill::FiveBlocks: {
        const int x1 = choice.a, x2 = choice.b, y1 = choice.c, y2 = choice.d;
        Place(Index(x1), Index(y2), x, y, cases);
        Place(Index(across - x1), Index(y1), x + x1, y, cases);
        Place(Index(across - x2), Index(along - y1), x + x2, y + y1, cases);
        Place(Index(x2), Index(along - y2), x, y + y2, cases);
        Place(Index(x2 - x1), Index(y2 - y1), x + x1, y + y1, cases);
        return;
    }
    }
}

// Every part up to (i, j) takes, bottom up, the fullest of the layers its
// children now give (once searched, a part's children may have been
// bettered after it chose them) and of those the one of fewest blocks (a
// block being cases in rows and columns all one way round), as a packer
// builds them most easily: a plain grid, a cut in two, or the pinwheel
// the search chose.
void PartitionSearch::Settle(int i, int j)
{
    std::vector<int> blocks(m_parts.size(), 0);
    for (int a = 0; a <= i; ++a) {
        for (int b = 0; b <= j; ++b) {
            const std::size_t cell = Cell(a, b);
            const int across = m_points[static_cast<std::size_t>(a)];
            const int along = m_points[static_cast<std::size_t>(b)];
            const int lengthwise = GridCount(across, along, m_l, m_w);
            const int crosswise = GridCount(across, along, m_w, m_l);
            int most = std::max(lengthwise, crosswise);
            int fewest = most > 0 ? 1 : 0;
            Choice best;
            if (most > 0)
                best = {Fill::Grid, static_cast<std::int16_t>(crosswise > lengthwise ? 1 : 0)};
            const auto better = [&](std::initializer_list<std::size_t> parts, Choice choice) {
                int total = 0;
                int pieces = 0;
                for (const std::size_t part : parts) {
                    total += m_parts[part].value;
                    pieces += blocks[part];
                }
                if (total > most || (total == most && pieces < fewest)) {
                    most = total;
                    fewest = pieces;
                    best = choice;
                }
            };
            for (int k = 1; k < a && 2 * m_points[static_cast<std::size_t>(k)] <= across; ++k) {
                const int split = m_points[static_cast<std::size_t>(k)];
                better({Cell(k, b), Cell(Index(across - split), b)},
                       {Fill::CutAcross, static_cast<std::int16_t>(split)});
            }
            for (int k = 1; k < b && 2 * m_points[static_cast<std::size_t>(k)] <= along; ++k) {
                const int split = m_points[static_cast<std::size_t>(k)];
                better({Cell(a, k), Cell(a, Index(along - split))},
                       {Fill::CutAlong, static_cast<std::int16_t>(split)});
            }
            const Choice& chosen = m_choice[cell];
            if (chosen.fill == Fill::FiveBlocks) {
                const int x1 = chosen.a, x2 = chosen.b, y1 = chosen.c, y2 = chosen.d;
                better({Cell(Index(x1), Index(y2)), Cell(Index(across - x1), Index(y1)),
                        Cell(Index(across - x2), Index(along - y1)), Cell(Index(x2), Index(along - y2)),
                        Cell(Index(x2 - x1), Index(y2 - y1))},
                       chosen);
            }
            m_parts[cell].value = most;
            blocks[cell] = fewest;
            m_choice[cell] = best;
        }
    }
}

// Betters part (i, j)'s layer by four blocks round a fifth,
//   [0,x1]×[0,y2], [x1,X]×[0,y1], [x2,X]×[y1,Y], [0,x2]×[y2,Y] and
//   [x1,x2]×[y1,y2],
// each searched one level less deep, and at any depth also by two parts
// side by side. In the sweep a part first takes the layer of one level
// less deep, as its blocks do. The pinwheel's mirror image holds as many,
// and turning it half round gives x1 + x2 <= X, so neither is tried apart.
// A cut is only followed when what its parts can give at most beats the
// best so far, and the search ends at the part's bound.
void PartitionSearch::Improve(int i, int j, int depth)
{
    const std::size_t cell = Cell(i, j);
    if (depth != AnyDepth)
        Value(i, j, depth - 1);
    const int across = m_points[static_cast<std::size_t>(i)];
    const int along = m_points[static_cast<std::size_t>(j)];
    const int bound = m_parts[cell].bound;
    int most = m_parts[cell].value;
    Choice best = m_choice[cell];
    const auto better = [&](int total, Choice choice) {
        if (total > most) {
            most = total;
            best = choice;
            m_bettered = true;
        }
    };
    // Two parts, the first the smaller.
    for (int k = 1;
         depth == AnyDepth && k < i && 2 * m_points[static_cast<std::size_t>(k)] <= across && most < bound;
         ++k) {
        const int split = m_points[static_cast<std::size_t>(k)];
        const int other = Index(across - split);
        if (Ceiling(Cell(k, j), depth) + Ceiling(Cell(other, j), depth) > most && ++m_work < m_workLimit)
            better(Value(k, j, depth) + Value(other, j, depth),
                   {Fill::CutAcross, static_cast<std::int16_t>(split)});
    }
    for (int k = 1;
         depth == AnyDepth && k < j && 2 * m_points[static_cast<std::size_t>(k)] <= along && most < bound;
         ++k) {
        const int split = m_points[static_cast<std::size_t>(k)];
        const int other = Index(along - split);
        if (Ceiling(Cell(i, k), depth) + Ceiling(Cell(i, other), depth) > most && ++m_work < m_workLimit)
            better(Value(i, k, depth) + Value(i, other, depth),
                   {Fill::CutAlong, static_cast<std::int16_t>(split)});
    }

    const int below = depth == AnyDepth ? AnyDepth : depth - 1;
    const Area caseArea = Area(m_l) * m_w;
    // The raster index of what is left of the part beyond each raster point.
    std::vector<int> beyond(static_cast<std::size_t>(i) + 1);
    for (int k = 0; k <= i; ++k)
        beyond[static_cast<std::size_t>(k)] = Index(across - m_points[static_cast<std::size_t>(k)]);
    for (int a = 1; a < i && most < bound && m_work < m_workLimit; ++a) {
        const int x1 = m_points[static_cast<std::size_t>(a)];
        const int right = beyond[static_cast<std::size_t>(a)];
        for (int c = 1; c < j && most < bound; ++c) {
            const int y1 = m_points[static_cast<std::size_t>(c)];
            const int ceiling2 = Ceiling(Cell(right, c), below);
            const int aboveFirst = Index(along - y1);
            for (int e = c + 1; e < j && most < bound && ++m_work < m_workLimit; ++e) {
                const int y2 = m_points[static_cast<std::size_t>(e)];
                const int ceiling1 = Ceiling(Cell(a, e), below);
                // What blocks 3 to 5 cover, by area.
                const Area rest = Area(across) * along - Area(x1) * y2 - Area(across - x1) * y1;
                if (ceiling1 + ceiling2 + rest / caseArea <= most)
                    continue;
                const int aboveSecond = Index(along - y2);
                const int between = Index(y2 - y1);
                for (int b = a + 1;
                     b < i && x1 + m_points[static_cast<std::size_t>(b)] <= across && most < bound; ++b) {
                    ++m_work;
                    const int middle = Index(m_points[static_cast<std::size_t>(b)] - x1);
                    const int farRight = beyond[static_cast<std::size_t>(b)];
                    if (ceiling1 + ceiling2 + Ceiling(Cell(farRight, aboveFirst), below) +
                            Ceiling(Cell(b, aboveSecond), below) + Ceiling(Cell(middle, between), below) <=
                        most)
                        continue;
                    const int total = Value(a, e, below) + Value(right, c, below) +
                                      Value(farRight, aboveFirst, below) + Value(b, aboveSecond, below) +
                                      Value(middle, between, below);
                    better(total, {Fill::FiveBlocks, static_cast<std::int16_t>(x1),
                                   static_cast<std::int16_t>(m_points[static_cast<std::size_t>(b)]),
                                   static_cast<std::int16_t>(y1), static_cast<std::int16_t>(y2)});
                }
            }
        }
    }
    m_parts[cell].value = most;
    m_choice[cell] = best;
}

} // namespace vantrel
