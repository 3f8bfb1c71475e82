#include "ui/fhelp.h"

#include "app/program_paths.h"
#include "app/shared_values.h"
#include "app/twips.h"

#include <QResizeEvent>
#include <QWebEngineView>

namespace orvala::ui {

fhelp::fhelp(const SharedValues &values, QWidget *parent) : QWidget(parent), browser_(new QWebEngineView(this))
{
    setObjectName(QStringLiteral("fhelp"));
    setWindowTitle(QStringLiteral("Help"));
    browser_->setObjectName(QStringLiteral("wb"));
    browser_->setGeometry(0, 0, qMax(0, width() - twipsToPixels(100)), height());
    browser_->setUrl(helpPageUrl(values));
}

QUrl fhelp::helpPageUrl(const SharedValues &values)
{
    QString folder = programFolder();
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('\\');
    return QUrl::fromLocalFile(nativePath(folder + values.HelpPagePath));
}

void fhelp::resizeEvent(QResizeEvent *event)
{
    browser_->setGeometry(0, 0, qMax(0, event->size().width() - twipsToPixels(100)), event->size().height());
    QWidget::resizeEvent(event);
}

} // namespace orvala::ui
