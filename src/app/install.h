#pragma once
// The shell's own windows and commands, and the order in which the program's parts install theirs.
class AutosaveTimer;
class Main_Window;
struct Installer;

// The shell's windows: splash, tips, page list, file, project, options, New and about windows.
void InstallShellWindows(const Installer &in, AutosaveTimer &autosave);
void InstallFileCommands(const Installer &in, AutosaveTimer &autosave); // save, print, autosave
void InstallProjectCommands(const Installer &in);                       // Save Project As
void InstallEditCommands(Main_Window &window); // clipboard, Select All, help topics and the help key
