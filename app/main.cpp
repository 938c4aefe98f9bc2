#include "setup/FormCatalog.h"
#include "shell/mdiMain.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenro"));
    // The desktop shows the window under the menu entry's name and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.quenro.Quenro"));
    FormCatalog::registerAll();
    const std::unique_ptr<mdiMain> window = mdiMain::start();
    if (!window)
        return EXIT_FAILURE;
    return app.exec();
}
