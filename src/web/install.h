#pragma once
struct Installer;

// The browser list and the preview in the default browser.
void InstallWeb(const Installer &in);
