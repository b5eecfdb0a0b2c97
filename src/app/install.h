#pragma once
// Each part of the program installs its commands and windows into the main window here.
class Main_Window;

void InstallFileCommands(Main_Window &window);
