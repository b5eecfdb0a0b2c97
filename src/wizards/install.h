#pragma once
struct Installer;

// Find and replace, templates, the table of contents, the multimedia wizard and the compliance test.
void InstallWizards(const Installer &in);
