#include "app/install.h"

void InstallFileCommands(Main_Window &) {}
