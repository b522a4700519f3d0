#pragma once

#include <QProxyStyle>

namespace vantrel {

// The application's style: the one Qt chose, with nothing of it read by
// trying every image format plugin Qt has before the main window shows. The
// icons of the extension buttons a menu bar or tool bar shows when its items
// do not fit are looked up only when first drawn (in this program's windows
// the buttons rarely show), and Fusion's group box image is read as a PNG
// with no plugin in the way.
class ProgramStyle : public QProxyStyle {
public:
    // Works like `styleName`, as QStyleFactory makes it.
    explicit ProgramStyle(const QString& styleName);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

private:
    bool m_groupBoxImageRead = false;
};

} // namespace vantrel
