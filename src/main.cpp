/*
 * Prepares, creates and sets up the application, then runs the main window's event loop.
 */
#include "app/Main_Window.h"
#include "app/programstart.h"

#include <QApplication>

int main(int argc, char **argv)
{
    PrepareApplication();
    QApplication app(argc, argv);
    SetUpApplication();
    Main_Window window;
    StartMainWindow(window);
    return QApplication::exec();
}
