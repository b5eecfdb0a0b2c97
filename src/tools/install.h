#pragma once
struct Installer;

// The colour picker and generator, special characters, quick tags, the JavaScript list, the
// custom-tag windows, the script windows and the style-sheet builder.
void InstallTools(const Installer &in);
