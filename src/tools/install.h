#pragma once
struct Installer;

// The colour picker and generator, special characters, quick tags, the JavaScript list and the
// custom-tag windows.
void InstallTools(const Installer &in);
