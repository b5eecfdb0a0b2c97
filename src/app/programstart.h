#pragma once
// How the program starts, shared by main() and the benchmark so both measure the same path.
class Main_Window;

// Before the QApplication exists: settings Qt reads at its creation (the drawing in software too).
void PrepareApplication();
// Once the QApplication exists: its name and icon theme.
void SetUpApplication();
// The main window's start-up, then shown maximised on the screen.
void StartMainWindow(Main_Window &window);
