#pragma once
struct Installer;

// Recolouring, the text conversions and the editor's pop-up menu.
void InstallMarkup(const Installer &in);
