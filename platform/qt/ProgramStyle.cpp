#include "platform/qt/ProgramStyle.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>

#include <optional>

namespace vantrel {
namespace {

// An icon of a style, looked up from it when it is first needed.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(const QStyle& style, QStyle::StandardPixmap which) : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon& Icon()
    {
        if (!m_icon)
            m_icon = m_style.standardIcon(m_which);
        return *m_icon;
    }

    const QStyle& m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

} // namespace

ProgramStyle::ProgramStyle(const QString& styleName) : QProxyStyle(QStyleFactory::create(styleName)) {}

void ProgramStyle::polish(QWidget* widget)
{
    // Fusion draws group boxes with a PNG of its own. Qt offers every image
    // file to each image format plugin before its built-in PNG reader, which
    // loads all the plugins (and Qt SVG with one): over a millisecond before
    // the main window first shows. Read once while no plugin folder is set,
    // the image is found in the pixmap cache (whose key holds neither format
    // nor folders) when the first group box is drawn. Setting the folders
    // back lets the plugin loaders find the plugins again; none is loaded
    // until an image needs one.
    if (!m_groupBoxImageRead && qobject_cast<QGroupBox*>(widget) &&
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0) {
        const QStringList pluginFolders = QCoreApplication::libraryPaths();
        QCoreApplication::setLibraryPaths({});
        QPixmap(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "PNG");
        QCoreApplication::setLibraryPaths(pluginFolders);
        m_groupBoxImageRead = true;
    }
    QProxyStyle::polish(widget);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                 const QWidget* widget) const
{
    if (standardIcon == SP_ToolBarHorizontalExtensionButton ||
        standardIcon == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(*baseStyle(), standardIcon));
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

} // namespace vantrel
