#pragma once

class QWidget;

namespace vantrel {

// Places a window, frame included, in the middle of its screen; its size
// does not change. Every window calls it when it opens.
void CentreForm(QWidget& window);

} // namespace vantrel
