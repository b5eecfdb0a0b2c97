#pragma once
// Each part of the program installs its commands and windows into the main window.
class Main_Window;

void InstallFileCommands(Main_Window &window);   // app: open, save, save as, autosave, print
void InstallMarkupCommands(Main_Window &window); // markup: recolouring, conversions, tag hiding, pop-up menu
void InstallElementWindows(Main_Window &window); // elements: element dialogs and pickers
void InstallEditCommands(Main_Window &window);   // app: clipboard, Select All, help topics and the help key
void InstallTagBars(Main_Window &window);        // markup: the seven tag toolbars
void InstallWizardWindows(Main_Window &window);  // wizards: find and replace
