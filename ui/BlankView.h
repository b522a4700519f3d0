#pragma once

#include "board/CaseBlank.h"

#include <QWidget>

#include <optional>

namespace vantrel {

// A regular slotted case's blank drawn to scale: the glue flap and four
// panels, the flaps above and below them cut apart, the scores dashed and
// the overall sizes written along two sides. A screen reader hears the
// sizes of every part.
class BlankView : public QWidget {
public:
    explicit BlankView(QWidget* parent);

    void SetBlank(std::optional<CaseBlank> blank);

    QSize sizeHint() const override { return {480, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<CaseBlank> m_blank;
};

} // namespace vantrel
