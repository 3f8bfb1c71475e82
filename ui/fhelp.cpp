/*
 * Shows the program's help page in an embedded browser frame that fills the window except for a
 * strip at its right edge. The constructor builds and sizes the frame and, when the frame holds a
 * browser, loads the address from helpPageUrl. resizeEvent keeps the frame's size in step with the
 * window.
 */
#include "ui/fhelp.h"

#include "app/program_paths.h"
#include "app/shared_values.h"
#include "app/twips.h"
#include "ui/web_view.h"

#include <QResizeEvent>
#include <QWebEngineView>

namespace orvala::ui {

fhelp::fhelp(const SharedValues &values, QWidget *parent)
    : QWidget(parent), browserFrame_(new WebViewFrame(QStringLiteral("The help page"), this))
{
    setObjectName(QStringLiteral("fhelp"));
    setWindowTitle(QStringLiteral("Help"));
    // This is the same geometry resizeEvent applies. qMax keeps the width at zero when the window
    // is narrower than the 100-twip strip.
    browserFrame_->setGeometry(0, 0, qMax(0, width() - twipsToPixels(100)), height());
    if (QWebEngineView *view = browser()) {
        view->setObjectName(QStringLiteral("wb"));
        view->setUrl(helpPageUrl(values));
    }
}

QWebEngineView *fhelp::browser() const
{
    return browserFrame_->view();
}

QUrl fhelp::helpPageUrl(const SharedValues &values)
{
    QString folder = programFolder();
    // A separator is added only when the folder has none at its end, so a folder given with or
    // without a trailing separator joins to the same path.
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return QUrl::fromLocalFile(nativePath(folder + values.HelpPagePath));
}

void fhelp::resizeEvent(QResizeEvent *event)
{
    browserFrame_->setGeometry(0, 0, qMax(0, event->size().width() - twipsToPixels(100)), event->size().height());
    QWidget::resizeEvent(event);
}

} // namespace orvala::ui
