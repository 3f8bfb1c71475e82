#include "ui/application.h"

#include <QApplication>
#include <gtest/gtest.h>

// The window tests of an installed program. The package test copies this
// program into the installed helper folder beside the windows program, so that
// it finds the program folder as the installed program does, and runs it with a
// home folder of its own, as an ordinary user against a read-only install.
int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    orvala::ui::prepareApplication(app);
    return RUN_ALL_TESTS();
}
