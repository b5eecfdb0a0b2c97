#pragma once
struct Installer;

// Find and replace, templates and the table of contents.
void InstallWizards(const Installer &in);
