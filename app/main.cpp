#include "ui/application.h"
#include "ui/web_view.h"

#include <QApplication>
#include <QCoreApplication>

// The windows program: `orvala` runs the commands itself and starts this one
// when it is given none.
int main(int argc, char *argv[])
{
    orvala::ui::prepareWebViews();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); // required by the embedded browser
    QApplication app(argc, argv);
    return orvala::ui::runMainWindow(app);
}
